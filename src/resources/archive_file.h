// Reading an archive file from disk and judging whether a loaded archive can be used: the one
// rule the program, its page set-up and the archive command share.
#pragma once

#include "resources/resource_archive.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace kelvora::resources {

// The largest archive read into memory: far beyond the shipped page archive (about 2 MB),
// small enough that a hostile or endless source cannot exhaust memory.
inline constexpr qint64 kMaxArchiveBytes = qint64(64) * 1024 * 1024;

// The bytes of the archive file `path`. Only a regular file of at most kMaxArchiveBytes is
// read (a folder, device or pipe is refused unread). Nothing, with a one-line reason naming
// the file in `error`, when it is missing, unreadable or too large.
std::optional<QByteArray> readArchiveFile(const QString& path, QString& error);

// Why an archive that loaded with `outcome` and `count` entries cannot be used as a whole,
// as one line naming `name`; empty when it is whole and holds at least one entry. A damaged
// archive is refused even though the entries before the damage were read: an index that lies
// once cannot be trusted for the rest.
QString archiveRefusal(const QString& name, ResourceArchive::LoadOutcome outcome, int count);

} // namespace kelvora::resources
