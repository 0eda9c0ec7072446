// Owned descriptors and whole writes.
#include "core/file_descriptor.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace kelvora::core {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    // Without this guard, a self-move would close the descriptor and then take -1 from release().
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    close();
}

// Hands the descriptor over without closing it, leaving this object invalid so that the destructor
// does nothing.
int FileDescriptor::release()
{
    return std::exchange(fd_, -1);
}

bool FileDescriptor::close()
{
    if (fd_ < 0)
        return true;
    // Not retried on EINTR: on Linux the descriptor is released whatever close() reports.
    return ::close(std::exchange(fd_, -1)) == 0;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that makes no progress counts as failure, with errno set to EIO, so callers
            // always have a reason to report.
            if (written == 0)
                errno = EIO;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

} // namespace kelvora::core
