// Entry names of archives (relative paths with backslashes) to and from relative file paths.
#pragma once

#include <QString>
#include <optional>

namespace kelvora::resources {

// The entry name of a file path relative to the packed folder: "/" becomes "\".
QString entryNameFromRelativePath(const QString& relativePath);

// The relative file path ("/" separated) an entry is unpacked to, or nullopt when the name
// could leave the target folder or name no file: empty, absolute ("\x", "/x"), a drive or
// stream (any ":"), a "." or ".." part, an empty part, or a NUL character. Both "\" and "/"
// separate parts, since either does on the platform the archives come from.
std::optional<QString> relativePathFromEntryName(const QString& name);

} // namespace kelvora::resources
