// Turning picture bytes (PNG, JPEG, BMP) into the 32-bit ARGB pictures every page draws with.
//
// Every picture passes here: the page archive's pieces, the pictures a scene carries,
// avatars, backgrounds, the editors' imports. A picture is judged from its structure before
// any pixel memory is given to it, so that no picture, however it lies, can take more than
// the stated memory or time, and then decoded whole: a picture that does not decode to its
// end is refused, never drawn in part.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace kelvora::resources {

// The largest width or height a picture may have.
inline constexpr int kMaxPictureSide = 16384;
// The longer side may be at most this many times the shorter: pages size boxes from a
// picture's shape, and a sliver a pixel high has no shape worth drawing.
inline constexpr int kMaxAspectRatio = 50;
// The most memory decoding one picture may take: what the decoder holds at the full size
// (the whole picture for interlaced PNG and BMP, every coefficient of a progressive JPEG)
// plus the decoded, scaled and converted copies.
inline constexpr qint64 kMaxDecodeBytes = qint64(256) * 1024 * 1024;
// A JPEG is decoded scan by scan, each scan over its part of the picture: an encoder writes
// a few (ten for a usual progressive picture), a hostile file thousands. Bounded by the
// scans and by the 8 × 8 blocks visited over all of them (about 1 s of decoding; a usual
// progressive 8000 × 8000 photo visits 8 million).
inline constexpr int kMaxJpegScans = 256;
inline constexpr qint64 kMaxJpegScanBlocks = qint64(24) * 1000 * 1000;
// Decoded pictures hold at most this many pixels: a larger one is scaled down, keeping its
// shape, as it is decoded. Twice the side of the largest screen is more than any page draws.
inline constexpr qint64 kPicturePixelBudget = qint64(2048) * 2048;
// The largest picture file read from disk.
inline constexpr qint64 kMaxPictureFileBytes = qint64(64) * 1024 * 1024;

// The size a picture whose header says `stored` is decoded to: `stored` itself, or scaled
// down within kPicturePixelBudget; an invalid size when it cannot be decoded at all (a side
// of 0 or beyond kMaxPictureSide, sides further apart than kMaxAspectRatio, or more than
// kMaxDecodeBytes at 4 bytes a pixel at full size).
QSize decodedSize(QSize stored);

// Why the picture in `bytes` is refused, judged from its structure alone: words that follow
// the name of the field that holds it ("not a PNG, JPEG or BMP picture", "it ends early",
// "its sides are 16384 × 1: the longer may be at most 50 times the shorter", …). Empty when
// it may be decoded.
QString pictureRefusal(const QByteArray& bytes);

// decodedSize() of the picture in `bytes`, read from its structure alone; invalid for bytes
// that pictureRefusal() refuses.
QSize pictureSize(const QByteArray& bytes);

// What is wrong with a refused picture.
enum class PictureProblem {
    None,
    NotAPicture, // no PNG, JPEG or BMP, or a header that cannot be read
    EndsEarly,   // cut short
    PastLimits,  // too large, too costly to decode, or of too extreme a shape
    Undecodable, // the decoder failed
};

struct DecodedPicture {
    QImage image;    // null when refused
    QString refusal; // why, as pictureRefusal() says it, or "it cannot be decoded"
    PictureProblem problem = PictureProblem::None;
};

// Decodes PNG, JPEG or BMP bytes into Format_ARGB32_Premultiplied at decodedSize() (a picture
// within the budget keeps its exact pixels), or says why not.
DecodedPicture decodePicture(const QByteArray& bytes);

// decodePicture()'s picture: a null QImage for empty bytes, another format, or a picture
// that is refused or does not decode.
QImage loadImageFromBytes(const QByteArray& bytes);

// loadImageFromBytes of the file's bytes as readPictureFile (file_filter.h) reads them: a
// folder, device, pipe or a file past kMaxPictureFileBytes gives a null QImage unread.
QImage loadImageFromFile(const QString& path);

} // namespace kelvora::resources
