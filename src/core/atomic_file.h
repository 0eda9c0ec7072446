// Writing a file whole or not at all: the bytes go to a file beside the target, which is
// renamed over it once everything is written, so a failed or interrupted write leaves the old
// file as it was.
#pragma once

#include <QByteArray>
#include <QString>

namespace kelvora::core {

// Writes `bytes` to `path`, making its folder when needed. False with a one-line reason naming
// the file in `error` (when given) when it cannot be written.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace kelvora::core
