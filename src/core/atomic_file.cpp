// Atomic replacement, streaming to pipes and devices, and new files that never replace.
#include "core/atomic_file.h"

#include "core/file_descriptor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvora::core {

namespace {

bool refuseWrite(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

bool refuseWriteWithErrno(QString* error, const QString& path, int code)
{
    return refuseWrite(
        error, QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(code))));
}

// Creates an unused file beside `target` for the new bytes: hidden, named after the target,
// created exclusively with the usual rights (0666 less the umask).
FileDescriptor createBeside(const QString& target, QString& tempPath)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath =
            info.dir().filePath(QStringLiteral(".%1.%2.part")
                                    .arg(info.fileName())
                                    .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0')));
        FileDescriptor fd(::open(QFile::encodeName(tempPath).constData(),
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.valid() || errno != EEXIST)
            return fd;
    }
    return FileDescriptor();
}

// Writes `bytes` to a new file beside `target`, durable on disk, and hands its path back.
bool writeBeside(const QString& target, const QByteArray& bytes, mode_t keepMode, QString& tempPath,
                 QString* error)
{
    FileDescriptor fd = createBeside(target, tempPath);
    if (!fd.valid())
        return refuseWriteWithErrno(error, target, errno);
    const bool written = (keepMode == 0 || ::fchmod(fd.get(), keepMode) == 0) && writeAll(fd.get(), bytes) &&
                         ::fsync(fd.get()) == 0;
    int code = written ? 0 : errno;
    if (!fd.close() && code == 0)
        code = errno;
    if (code != 0) {
        ::unlink(QFile::encodeName(tempPath).constData());
        return refuseWriteWithErrno(error, target, code);
    }
    return true;
}

// Makes the rename that put `path` in place durable (best effort: some file systems refuse).
void syncFolderOf(const QString& path)
{
    FileDescriptor folder(::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                                 O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

bool replaceAtomically(const QString& path, const QByteArray& bytes, const struct stat* existing,
                       QString* error)
{
    // An existing file's rights stay as they were.
    const mode_t keepMode = existing && S_ISREG(existing->st_mode) ? (existing->st_mode & 07777) : 0;
    QString tempPath;
    if (!writeBeside(path, bytes, keepMode, tempPath, error))
        return false;
    if (::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(path).constData()) != 0) {
        const int code = errno;
        ::unlink(QFile::encodeName(tempPath).constData());
        return refuseWriteWithErrno(error, path, code);
    }
    syncFolderOf(path);
    return true;
}

bool isStream(mode_t mode)
{
    return S_ISFIFO(mode) || S_ISCHR(mode);
}

// Writes to the pipe or character device at `path`, which the caller found there.
bool stream(const QString& path, const QByteArray& bytes, bool followLink, QString* error)
{
    // Waits for a pipe's reader, as writing to any pipe does.
    FileDescriptor fd(::open(QFile::encodeName(path).constData(),
                             O_WRONLY | O_CLOEXEC | O_NOCTTY | (followLink ? 0 : O_NOFOLLOW)));
    if (!fd.valid())
        return refuseWriteWithErrno(error, path, errno);
    struct stat status {};
    // Opened without creating or truncating: what is open now must still be a stream.
    if (::fstat(fd.get(), &status) != 0 || !isStream(status.st_mode))
        return refuseWrite(error,
                           QStringLiteral("cannot write %1: it changed while it was opened").arg(path));
    if (!writeAll(fd.get(), bytes))
        return refuseWriteWithErrno(error, path, errno);
    if (!fd.close())
        return refuseWriteWithErrno(error, path, errno);
    return true;
}

bool writeStandardOutput(const QByteArray& bytes, QString* error)
{
    // What a text stream on stdout holds must go first.
    std::fflush(stdout);
    if (!writeAll(STDOUT_FILENO, bytes))
        return refuseWrite(error, QStringLiteral("cannot write to standard output: %1")
                                      .arg(QString::fromLocal8Bit(std::strerror(errno))));
    return true;
}

QString kindOf(mode_t mode)
{
    return S_ISDIR(mode) ? QStringLiteral("a folder")
                         : QStringLiteral("not a regular file, pipe or character device");
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return refuseWrite(error, QStringLiteral("%1: cannot make the folder %2").arg(path, folder));
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return errno == ENOENT ? replaceAtomically(path, bytes, nullptr, error)
                               : refuseWriteWithErrno(error, path, errno);
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))
        return replaceAtomically(path, bytes, &status, error);
    return refuseWrite(error, QStringLiteral("cannot write %1: it is %2")
                                  .arg(path, S_ISDIR(status.st_mode) ? QStringLiteral("a folder")
                                                                     : QStringLiteral("not a regular file")));
}

bool writeOutputFile(const QString& path, const QByteArray& bytes, OutputTarget target, QString* error)
{
    if (target == OutputTarget::Named && path == QLatin1String("-"))
        return writeStandardOutput(bytes, error);
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) != 0)
        return errno == ENOENT ? replaceAtomically(path, bytes, nullptr, error)
                               : refuseWriteWithErrno(error, path, errno);
    if (S_ISREG(status.st_mode))
        return replaceAtomically(path, bytes, &status, error);
    if (S_ISLNK(status.st_mode)) {
        struct stat linked {};
        if (target == OutputTarget::Named && ::stat(native.constData(), &linked) == 0 &&
            isStream(linked.st_mode))
            return stream(path, bytes, true, error);
        return replaceAtomically(path, bytes, nullptr, error);
    }
    if (isStream(status.st_mode))
        return stream(path, bytes, false, error);
    return refuseWrite(error, QStringLiteral("cannot write %1: it is %2").arg(path, kindOf(status.st_mode)));
}

NewFileOutcome writeNewFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) == 0)
        return NewFileOutcome::Exists;
    QString tempPath;
    if (!writeBeside(path, bytes, 0, tempPath, error))
        return NewFileOutcome::Failed;
    const QByteArray nativeTemp = QFile::encodeName(tempPath);
    // Renamed into place only where nothing is: a name taken since the look is left alone.
    if (::renameat2(AT_FDCWD, nativeTemp.constData(), AT_FDCWD, native.constData(), RENAME_NOREPLACE) == 0) {
        syncFolderOf(path);
        return NewFileOutcome::Written;
    }
    const int code = errno;
    ::unlink(nativeTemp.constData());
    if (code == EEXIST)
        return NewFileOutcome::Exists;
    if (code != EINVAL && code != ENOSYS) {
        refuseWriteWithErrno(error, path, code);
        return NewFileOutcome::Failed;
    }
    // A file system without that rename: the file is created exclusively and written in place.
    FileDescriptor fd(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        if (errno == EEXIST)
            return NewFileOutcome::Exists;
        refuseWriteWithErrno(error, path, errno);
        return NewFileOutcome::Failed;
    }
    const bool ok = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (!fd.close() || !ok) {
        refuseWriteWithErrno(error, path, errno ? errno : EIO);
        ::unlink(native.constData());
        return NewFileOutcome::Failed;
    }
    return NewFileOutcome::Written;
}

} // namespace kelvora::core
