// One GET of an address (http, https or file) with a time-out and a size limit, run on its own
// event loop so that a worker thread without a running loop can call it.
#pragma once

#include "resources/archive_file.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace kelvora::net {

// How long a fetch has been waiting and what it has received so far.
struct FetchProgress {
    qint64 elapsedMs = 0;
    qint64 receivedBytes = 0;
};
using FetchProgressCallback = std::function<void(const FetchProgress&)>;

struct FetchOptions {
    // An attempt ends when nothing arrives for this long: a silent server must not hold
    // start-up for ever.
    int timeoutMs = 10'000;
    // And in any case after this long, so a server trickling bytes cannot hold it either.
    int attemptLimitMs = 30'000;
    // A larger answer is refused (announced length or bytes actually received); no more than
    // this is ever kept in memory.
    qint64 maxBytes = resources::kMaxArchiveBytes;
    // Ends the attempt too: the time left for everything the caller still has to fetch.
    QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    // Told about once every progressIntervalMs while an attempt runs, so a waiting user sees
    // what is being waited for.
    FetchProgressCallback progress;
    int progressIntervalMs = 1'000;
};

// "等待 <host>（<n> 秒，已收到 <k> KB）" (bytes below 1 KB): what a fetch of `url` is waiting for, for a
// status line.
QString waitingText(const QUrl& url, const FetchProgress& progress);

enum class FetchFailure {
    BadAddress, // empty, malformed, or a scheme other than http, https and file
    Refused,    // connection, file or protocol error, or an HTTP status outside 2xx
    TimedOut,
    TooLarge,
    LocalFile, // the local copy could not be written
};

struct FetchResult {
    std::optional<FetchFailure> failure;
    QByteArray body; // empty on failure
    bool ok() const { return !failure; }
};

// The address a configured address text stands for. http and https addresses with a host,
// and file addresses with an absolute path, are taken as they are; a file address with a
// relative path ("file:page.rdb") is resolved against `dataDirectory`. Anything else
// (empty, malformed, other schemes) gives nullopt.
std::optional<QUrl> resolveAddress(const QString& address, const QString& dataDirectory);

// Fetches the whole body of `url` into memory. Blocks the calling thread.
FetchResult fetchBody(const QUrl& url, const FetchOptions& options = {});

// Fetches `url` into `device`, which must be open for writing: a file the caller created
// privately. Returns the failure, or nullopt on success; on failure the device may hold part
// of the answer. Blocks.
std::optional<FetchFailure> fetchToDevice(const QUrl& url, QIODevice& device,
                                          const FetchOptions& options = {});

} // namespace kelvora::net
