// Pictures the user brought (avatars, picture items) held as file bytes in the records,
// decoded once and remembered, so a transcript drawn again costs no decode.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace kelvora::pages {

// The picture of `bytes` as loadImageFromBytes decodes it (null when it does not decode).
// Decoded pictures are remembered by the bytes' storage: a record's bytes are implicitly
// shared, so the same storage always holds the same picture, and the memo keeps a reference
// so the storage cannot be reused for other bytes while it is remembered. The output is the
// same as decoding every time. Safe to call from several threads.
QImage userPicture(const QByteArray& bytes);

// The size of that picture read from the file header alone (empty when the header is not
// readable or the picture is larger than a picture may be), remembered the same way: what
// a layout needs without decoding pictures that are not on screen.
QSize userPictureSize(const QByteArray& bytes);

} // namespace kelvora::pages
