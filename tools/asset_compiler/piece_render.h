// Turns one PieceSpec into the bytes stored under its name.
#pragma once

#include "generators.h"
#include "piece_spec.h"

#include <QByteArray>
#include <optional>

namespace kelvora::assets {

struct RenderNotes {
    int nudgedPixels = 0;      // key-colour pixels moved off the key (see nudgeKeyColours)
    int nudgedSolidPixels = 0; // those of them at least half opaque: art that uses a key colour
};

// Renders, checks and encodes the piece. Fails, with a reason, on a missing source, an SVG
// whose own size differs from the manifest's, a JPEG piece that is not opaque, or an encoded
// picture that does not read back at its size or shows the preview's key red.
std::optional<QByteArray> renderPiece(const PieceSpec& spec, const Toolkit& toolkit, RenderNotes& notes,
                                      QString* error);

} // namespace kelvora::assets
