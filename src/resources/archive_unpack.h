// Unpacking an archive into a folder, whole or not at all.
//
// Every entry is checked before anything is written: its name must stay inside the folder,
// and nothing already in the folder may be a symbolic link or a non-folder on the way to it,
// a folder or a link where the file goes. The entries are then written into a fresh staging
// folder inside the target (no link below the target is ever followed), made durable once,
// and moved into place; existing files of the same names are replaced only then. A failure
// at any point puts back what was moved and leaves the folder as it was.
#pragma once

#include "resources/resource_archive.h"

#include <QString>
#include <optional>

namespace kelvora::resources {

// The deepest an entry may lie below the folder, and the longest relative path it may have.
inline constexpr int kMaxUnpackDepth = 64;
inline constexpr int kMaxUnpackPathBytes = 4000;

// Unpacks every entry of `archive` under `folder` (made when missing). Nothing on success;
// a one-line reason naming the entry or file otherwise, with the folder left as it was.
std::optional<QString> unpackArchive(const ResourceArchive& archive, const QString& folder);

} // namespace kelvora::resources
