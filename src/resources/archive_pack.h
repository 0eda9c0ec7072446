// Packing a folder into an archive that list, cat and unpack read back exactly.
//
// Every regular file under the folder becomes an entry named by its relative path with
// backslashes between folders, in sorted order. Anything else is refused before the archive
// is written, naming it: a symbolic link (followed, it could read outside the folder or
// without end), a pipe, device or socket, a file name that cannot be stored or could not be
// unpacked to itself (one holding a backslash, which the archive takes for a folder, or a
// colon), and an archive past what the readers read (kMaxArchiveBytes).
#pragma once

#include "resources/resource_archive.h"

#include <QString>
#include <optional>

namespace kelvora::resources {

// Adds the files under `folder` to `writer`. Nothing on success; a one-line reason otherwise.
std::optional<QString> packFolder(const QString& folder, ArchiveWriter& writer);

} // namespace kelvora::resources
