// Working inside a folder by descriptor, never following links below it.
#include "core/folder.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvora::core {

namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool refuseInFolder(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

std::optional<Folder> Folder::open(const QString& path, QString* error)
{
    // O_DIRECTORY turns a non-folder into ENOTDIR. Without O_NOFOLLOW, the folder itself may be
    // reached through a link, but the methods below never follow links inside it.
    FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) {
        refuseInFolder(error, errno == ENOTDIR
                                  ? QStringLiteral("%1 is not a folder").arg(path)
                                  : QStringLiteral("cannot open %1: %2").arg(path, errnoText(errno)));
        return std::nullopt;
    }
    return Folder(std::move(fd), path);
}

QString Folder::pathOf(const QString& name) const
{
    // Joins with exactly one slash, for messages and subfolder paths: "/tmp" and "a" give
    // "/tmp/a", and "/" and "a" give "/a".
    return path_.endsWith(u'/') ? path_ + name : path_ + u'/' + name;
}

Folder::Kind Folder::kind(const QString& name) const
{
    struct stat status {};
    // Looks at the entry itself, so a link is reported as Link, not as its target. Any error
    // except ENOENT yields Other.
    if (::fstatat(fd(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Other;
    if (S_ISLNK(status.st_mode))
        return Kind::Link;
    if (S_ISDIR(status.st_mode))
        return Kind::Folder;
    return S_ISREG(status.st_mode) ? Kind::File : Kind::Other;
}

QStringList Folder::names() const
{
    QStringList names;
    // The listing reads through a descriptor of its own, which closedir() closes.
    DIR* listing = ::fdopendir(::openat(fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!listing)
        return names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(QFile::decodeName(name));
    }
    ::closedir(listing);
    return names;
}

std::optional<Folder> Folder::newPrivateSubfolder(const QString& name, QString* error) const
{
    // Unlike subfolder(), an existing name is an error here, so the folder returned is always a
    // fresh one with mode 0700.
    if (::mkdirat(fd(), QFile::encodeName(name).constData(), 0700) != 0) {
        refuseInFolder(error,
                       QStringLiteral("cannot make the folder %1: %2").arg(pathOf(name), errnoText(errno)));
        return std::nullopt;
    }
    return subfolder(name, false, error);
}

std::optional<Folder> Folder::subfolder(const QString& name, bool create, QString* error) const
{
    const QByteArray native = QFile::encodeName(name);
    // An existing entry is accepted here, but the O_NOFOLLOW open below rejects a link (ELOOP) or
    // a non-folder (ENOTDIR), and kind() picks which message to give.
    if (create && ::mkdirat(fd(), native.constData(), 0777) != 0 && errno != EEXIST) {
        refuseInFolder(error,
                       QStringLiteral("cannot make the folder %1: %2").arg(pathOf(name), errnoText(errno)));
        return std::nullopt;
    }
    FileDescriptor sub(::openat(fd(), native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!sub.valid()) {
        const int code = errno;
        refuseInFolder(error, code == ELOOP || code == ENOTDIR
                                  ? QStringLiteral("%1 is %2")
                                        .arg(pathOf(name), kind(name) == Kind::Link
                                                               ? QStringLiteral("a symbolic link")
                                                               : QStringLiteral("not a folder"))
                                  : QStringLiteral("cannot open %1: %2").arg(pathOf(name), errnoText(code)));
        return std::nullopt;
    }
    return Folder(std::move(sub), pathOf(name));
}

bool Folder::writeNewFile(const QString& name, const QByteArray& bytes, QString* error) const
{
    // O_EXCL with O_NOFOLLOW never replaces an entry or writes through a link. The bytes are
    // written in place without fsync, so a failed write leaves a partial file under the name.
    FileDescriptor file(::openat(fd(), QFile::encodeName(name).constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.valid())
        return refuseInFolder(error,
                              QStringLiteral("cannot write %1: %2").arg(pathOf(name), errnoText(errno)));
    if (!writeAll(file.get(), bytes) || !file.close())
        return refuseInFolder(error,
                              QStringLiteral("cannot write %1: %2").arg(pathOf(name), errnoText(errno)));
    return true;
}

bool Folder::moveTo(const QString& name, const Folder& target, const QString& targetName) const
{
    const QByteArray from = QFile::encodeName(name);
    const QByteArray to = QFile::encodeName(targetName);
    // Returns false with only errno set. EEXIST means the target name is taken.
    if (::renameat2(fd(), from.constData(), target.fd(), to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that rename: look, then rename.
    struct stat status {};
    // This fallback has a gap between the look and the rename, in which a name can still be taken.
    if (::fstatat(target.fd(), to.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(fd(), from.constData(), target.fd(), to.constData()) == 0;
}

bool Folder::removeTree(const QString& name) const
{
    const QByteArray native = QFile::encodeName(name);
    // Depth first. A link is unlinked, never descended into, because kind() reports it as Link.
    if (kind(name) == Kind::Folder) {
        const std::optional<Folder> inner = subfolder(name, false);
        if (!inner)
            return false;
        bool removed = true;
        for (const QString& child : inner->names())
            removed = inner->removeTree(child) && removed;
        // The folder is removed only after its children. Any child left behind makes this fail
        // with ENOTEMPTY.
        return ::unlinkat(fd(), native.constData(), AT_REMOVEDIR) == 0 && removed;
    }
    // A name already gone counts as removed.
    return ::unlinkat(fd(), native.constData(), 0) == 0 || errno == ENOENT;
}

bool Folder::sync() const
{
    // syncfs flushes the whole file system holding the folder, not only this folder.
    return ::syncfs(fd()) == 0;
}

} // namespace kelvora::core
