// What a picture file's structure says about the cost of decoding it, read from its markers
// and chunks alone (no pixel is decoded): the memory the decoder needs and, for JPEG, the
// number and size of its scans. The image loader judges a picture by it before decoding.
#pragma once

#include <QByteArray>
#include <QSize>

namespace kelvora::resources {

struct PictureStructure {
    QSize size;
    // Whether the file holds everything up to its end marker (JPEG EOI, PNG IEND); a file cut
    // short still decodes in part with some decoders, which must not pass for a whole picture.
    bool complete = false;
    // Bytes the decoder holds at the full size before any scaling: the whole picture for an
    // interlaced PNG and for BMP, the coefficients of every block for a JPEG whose scans each
    // hold part of the picture (progressive, or one component per scan), a few rows for any
    // other PNG or JPEG (they are scaled as their rows are read).
    qint64 fullSizeBytes = 0;
    // JPEG: the scans, and the 8 × 8 blocks decoded over all of them (a progressive picture
    // visits its blocks once per scan; each scan costs time in proportion).
    int scans = 0;
    qint64 scanBlocks = 0;
};

// The structure of PNG, JPEG or BMP bytes; an invalid size when the format's header cannot be
// read. `format` is the format Qt recognised ("png", "jpeg", "bmp").
PictureStructure readPictureStructure(const QByteArray& bytes, const QByteArray& format);

} // namespace kelvora::resources
