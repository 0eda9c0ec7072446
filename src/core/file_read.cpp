// Bounded reads of regular files, opened without blocking.
#include "core/file_read.h"

#include "core/file_descriptor.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvora::core {

namespace {

bool refuseRead(ReadFailure* failure, ReadFailure::Kind kind, QString message)
{
    if (failure)
        *failure = {kind, std::move(message)};
    return false;
}

bool refuseReadWithErrno(ReadFailure* failure, const QString& path, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return refuseRead(failure, ReadFailure::Kind::Missing, QStringLiteral("%1 does not exist").arg(path));
    if (error == ELOOP) // a link where none may be
        return refuseRead(failure, ReadFailure::Kind::NotRegular,
                          QStringLiteral("%1 is not a regular file").arg(path));
    return refuseRead(
        failure, ReadFailure::Kind::Unreadable,
        QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// False, with the reason, unless `status` is that of a regular file of at most `maxBytes`.
bool acceptable(const struct stat& status, const QString& path, qint64 maxBytes, ReadFailure* failure)
{
    if (!S_ISREG(status.st_mode))
        return refuseRead(failure, ReadFailure::Kind::NotRegular,
                          QStringLiteral("%1 is not a regular file").arg(path));
    if (status.st_size > maxBytes)
        return refuseRead(failure, ReadFailure::Kind::TooLarge,
                          QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
    return true;
}

} // namespace

int openRegularFile(const QString& path, qint64 maxBytes, ReadFailure* failure, Links links)
{
    if (path.isEmpty()) {
        refuseRead(failure, ReadFailure::Kind::Missing, QStringLiteral("no file given"));
        return -1;
    }
    const QByteArray native = QFile::encodeName(path);
    // A look first, so that a device is not even opened in the usual case.
    struct stat status {};
    const bool follow = links == Links::Follow;
    if ((follow ? ::stat(native.constData(), &status) : ::lstat(native.constData(), &status)) != 0) {
        refuseReadWithErrno(failure, path, errno);
        return -1;
    }
    if (!acceptable(status, path, maxBytes, failure))
        return -1;
    // Without waiting: the path may name a pipe by now.
    int fd = -1;
    do {
        fd = ::open(native.constData(),
                    O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (follow ? 0 : O_NOFOLLOW));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        refuseReadWithErrno(failure, path, errno);
        return -1;
    }
    if (::fstat(fd, &status) != 0) {
        refuseReadWithErrno(failure, path, errno);
        ::close(fd);
        return -1;
    }
    if (!acceptable(status, path, maxBytes, failure)) {
        ::close(fd);
        return -1;
    }
    // Reads of the regular file it is block as usual from here on.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, ReadFailure* failure,
                                          Links links)
{
    FileDescriptor fd(openRegularFile(path, maxBytes, failure, links));
    if (!fd.valid())
        return std::nullopt;
    struct stat status {};
    ::fstat(fd.get(), &status);
    // One byte past the limit tells a file that grew since it was looked at.
    const qint64 limit = maxBytes + 1;
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(std::min<qint64>(status.st_size + 1, limit)));
    qint64 filled = 0;
    while (filled < limit) {
        if (filled == bytes.size())
            bytes.resize(static_cast<qsizetype>(std::min<qint64>(limit, filled * 2 + 4096)));
        const ssize_t got =
            ::read(fd.get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            refuseReadWithErrno(failure, path, errno);
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes) {
        refuseRead(failure, ReadFailure::Kind::TooLarge,
                   QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
        return std::nullopt;
    }
    bytes.truncate(static_cast<qsizetype>(filled));
    return bytes;
}

} // namespace kelvora::core
