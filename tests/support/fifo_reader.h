// A named pipe for tests of writers that stream to one: made in a scratch folder and read on
// a thread of its own, since a writer's open blocks until someone reads.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvora::test {

// Makes the pipe `path`; false when it cannot be made.
inline bool makeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Reads everything written to the pipe at `path` until the writer closes it.
class FifoReader {
public:
    explicit FifoReader(const QString& path) : path_(QFile::encodeName(path))
    {
        thread_ = std::thread([this] {
            const int fd = ::open(path_.constData(), O_RDONLY);
            if (fd >= 0) {
                char chunk[65536];
                for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;)
                    bytes_.append(chunk, got);
                ::close(fd);
            }
            done_ = true;
        });
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;
    ~FifoReader() { finish(); }

    // What was read. A reader still waiting for a writer (none came) is let go first.
    QByteArray finish()
    {
        while (!done_) {
            // Opening for writing without waiting meets a waiting reader and ends its wait.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (thread_.joinable())
            thread_.join();
        return bytes_;
    }

private:
    QByteArray path_;
    QByteArray bytes_;
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

} // namespace kelvora::test
