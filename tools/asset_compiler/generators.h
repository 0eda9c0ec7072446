// The generators a manifest can name: C++ painters for pieces an SVG cannot express (baked
// text in the carried fonts, colour emoji, seeded families).
#pragma once

#include "font_book.h"
#include "piece_spec.h"

#include <QImage>
#include <QString>

namespace kelvora::assets {

struct Toolkit {
    const FontBook& fonts;
};

// Draws the piece into `canvas` (transparent, ARGB32 premultiplied, at the piece's size).
// Returns false, with a reason, when the parameters are wrong or a source is missing.
using Generator = bool (*)(const PieceSpec& spec, const Toolkit& toolkit, QImage& canvas, QString* error);

// The generator registered under `name`, or nullptr.
Generator findGenerator(const QString& name);

bool composePiece(const PieceSpec& spec, const Toolkit& toolkit, QImage& canvas, QString* error);
bool emojiPiece(const PieceSpec& spec, const Toolkit& toolkit, QImage& canvas, QString* error);
bool avatarPiece(const PieceSpec& spec, const Toolkit& toolkit, QImage& canvas, QString* error);
bool wallpaperPiece(const PieceSpec& spec, const Toolkit& toolkit, QImage& canvas, QString* error);

} // namespace kelvora::assets
