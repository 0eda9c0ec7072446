// A POSIX file descriptor owned by one object, and writing a whole buffer to one: what the
// file reading and writing helpers share.
#pragma once

#include <QByteArray>

namespace kelvora::core {

class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    int release();
    // Closes now; false (with errno set) when closing reported an error, such as a write
    // that could not be completed.
    bool close();

private:
    int fd_ = -1;
};

// Writes all of `bytes` to `fd`, going on after interrupted and partial writes. False, with
// errno set, on an error.
bool writeAll(int fd, const QByteArray& bytes);

} // namespace kelvora::core
