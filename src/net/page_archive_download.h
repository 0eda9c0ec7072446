// Download of the page archive at start-up: up to three attempts through a temporary file.
#pragma once

#include "net/fetch.h"
#include "net/notifier.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <optional>

namespace kelvora::net {

inline constexpr int kArchiveDownloadAttempts = 3;

// The local copy's name inside the temporary folder.
QString archiveTemporaryFileName();

// The start-up status shown before attempt 1, 2 or 3: "从服务器获取rdb", then
// "尝试第二次获取" and "尝试第三次获取". Empty for any other number.
QString archiveAttemptStatus(int attempt);

struct ArchiveDownloadOptions {
    QString temporaryDirectory; // empty: the system's temporary folder
    FetchOptions fetch;
};

// Fetches the page archive from `address` (see resolveAddress; an invalid address makes
// every attempt fail). Before each of at most three attempts it reports the attempt's
// status and deletes <temporary folder>/kelvordb.dat; the answer is written there, read
// back and the file deleted again. An attempt fails on any fetch failure or on an empty
// file. Returns the bytes of the first attempt that gave at least one byte, or nullopt
// after three failed attempts. Blocks the calling thread (each attempt is bounded by the
// fetch time-outs).
std::optional<QByteArray> downloadPageArchive(const QUrl& address, const ArchiveDownloadOptions& options,
                                              const StatusCallback& status);

} // namespace kelvora::net
