// One GET of an address (http, https or file) with a time-out and a size limit, run on its own
// event loop so that a worker thread without a running loop can call it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <optional>

namespace kelvora::net {

struct FetchOptions {
    // An attempt ends when nothing arrives for this long: a silent server must not hold
    // start-up for ever.
    int timeoutMs = 15'000;
    // And in any case after this long, so a server trickling bytes cannot hold it either.
    int attemptLimitMs = 300'000;
    // A larger answer is refused (announced length or bytes actually received).
    qint64 maxBytes = qint64(256) * 1024 * 1024;
};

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

// Fetches `url` into the file `path`, which must not exist yet: it is created exclusively,
// so a link planted at that name in a shared folder is not followed. Returns the failure,
// or nullopt on success; on failure the file may hold part of the answer. Blocks.
std::optional<FetchFailure> fetchToFile(const QUrl& url, const QString& path,
                                        const FetchOptions& options = {});

} // namespace kelvora::net
