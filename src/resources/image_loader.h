// Turning picture bytes (PNG, JPEG, BMP) into the 32-bit ARGB pictures every page draws with.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace kelvora::resources {

// The largest width or height a picture may have; anything larger is refused before decoding.
inline constexpr int kMaxPictureSide = 16384;
// The most memory a picture may take while it is decoded at its full size (PNG and BMP are
// decoded whole before they are scaled down): 8192 × 8192 at 4 bytes a pixel.
inline constexpr qint64 kMaxDecodeBytes = qint64(256) * 1024 * 1024;
// Decoded pictures hold at most this many pixels: a larger one is scaled down, keeping its
// shape, as it is decoded. Twice the side of the largest screen is more than any page draws.
inline constexpr qint64 kPicturePixelBudget = qint64(2048) * 2048;
// The largest picture file read from disk.
inline constexpr qint64 kMaxPictureFileBytes = qint64(64) * 1024 * 1024;

// The size a picture whose header says `stored` is decoded to: `stored` itself, or scaled
// down within kPicturePixelBudget; an invalid size when it cannot be decoded at all (a side
// of 0 or beyond kMaxPictureSide, or more than kMaxDecodeBytes at full size).
QSize decodedSize(QSize stored);

// decodedSize() of the picture in `bytes`, read from its header alone; invalid for bytes that
// are no PNG, JPEG or BMP or cannot be decoded.
QSize pictureSize(const QByteArray& bytes);

// Decodes PNG, JPEG or BMP bytes into Format_ARGB32_Premultiplied at decodedSize() (a picture
// within the budget keeps its exact pixels). Returns a null QImage for empty bytes, another
// format, undecodable bytes, or a picture decodedSize() refuses: such a picture is refused
// from its header, before any memory is given to it.
QImage loadImageFromBytes(const QByteArray& bytes);

// loadImageFromBytes of the file's bytes as readPictureFile (file_filter.h) reads them: a
// folder, device, pipe or a file past kMaxPictureFileBytes gives a null QImage unread.
QImage loadImageFromFile(const QString& path);

} // namespace kelvora::resources
