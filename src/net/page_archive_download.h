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

// The local copy's name pattern inside the temporary folder: a private, uniquely named file
// per attempt, so two running programs never read each other's half-written copy and a file
// someone else left under a fixed name cannot block the start.
QString archiveTemporaryFileTemplate();

// The start-up status shown before attempt 1, 2 or 3: "从服务器获取rdb" ("正在读取本地资源"
// when the archive is a local file, which no server is asked for), then "尝试第二次获取" and
// "尝试第三次获取". Empty for any other number.
QString archiveAttemptStatus(int attempt, bool local = false);

struct ArchiveDownloadOptions {
    QString temporaryDirectory; // empty: the system's temporary folder
    FetchOptions fetch;         // its deadline bounds all attempts together
    int retryPauseMs = 1'000;   // between attempts, so a server that just failed gets a moment
};

// Fetches the page archive from `address` (see resolveAddress; an invalid address makes
// every attempt fail). Before each of at most three attempts it reports the attempt's status
// (and, while the attempt waits, the status followed by waitingText()); the answer is written
// to a new private file in the temporary folder, read back, and the file removed. An attempt
// fails on any fetch failure or an empty answer. Returns the bytes of the first attempt that
// gave at least one byte, or nullopt after three failed attempts or once options.fetch's
// deadline has passed. Blocks the calling thread.
std::optional<QByteArray> downloadPageArchive(const QUrl& address, const ArchiveDownloadOptions& options,
                                              const StatusCallback& status);

} // namespace kelvora::net
