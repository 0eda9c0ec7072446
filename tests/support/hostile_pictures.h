// Pictures whose structure lies or costs too much, made in code from pictures Qt writes: what
// the picture loader must refuse before decoding, and the pieces fuzzing starts from.
#pragma once

#include <QByteArray>
#include <QImage>

namespace kelvora::test {

// `picture` as a progressive JPEG (ten scans for a colour picture).
QByteArray progressiveJpeg(const QImage& picture);

// The JPEG with its last scan repeated `copies` more times before its end marker: each copy
// is decoded over the whole picture again, as a hostile file's thousands of refinement scans
// are.
QByteArray withRepeatedLastScan(const QByteArray& jpeg, int copies);

// The JPEG with its frame header claiming `width` × `height` (its scans unchanged), and with
// its colour kept at the full resolution (no component subsampled) when `fullColour`.
QByteArray withJpegSize(const QByteArray& jpeg, int width, int height, bool fullColour = false);

// A PNG signature, a header chunk claiming a size, an empty data chunk and the end chunk: a
// whole structure without a pixel, a few dozen bytes.
QByteArray pngHeaderClaiming(quint32 width, quint32 height, bool interlaced = false);

} // namespace kelvora::test
