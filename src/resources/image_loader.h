// Turning picture bytes (PNG, JPEG, BMP) into the 32-bit ARGB pictures every page draws with.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kelvora::resources {

// The largest width or height a picture may have; anything larger is refused before decoding.
inline constexpr int kMaxPictureSide = 16384;

// Decodes PNG, JPEG or BMP bytes into Format_ARGB32_Premultiplied (opaque pixels keep their
// exact values). Returns a null QImage for empty bytes, another format, undecodable bytes, or
// a picture wider or taller than kMaxPictureSide or larger than Qt's image allocation limit
// (QImageReader::allocationLimit): such a picture is refused from its header, before any
// memory is given to it.
QImage loadImageFromBytes(const QByteArray& bytes);

// The same for a file; a missing or unreadable file gives a null QImage.
QImage loadImageFromFile(const QString& path);

} // namespace kelvora::resources
