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

// The piece's own pixels, or its finer variant's (resources/finer_pieces.h).
enum class PieceScale { Own, Finer };

// Renders, checks and encodes the piece. Fails, with a reason, on a missing source, an SVG
// whose own size differs from the manifest's, a JPEG piece that is not opaque, or an encoded
// picture that does not read back at its size or shows the preview's key red. The finer
// variant is the same drawing scaled by kFinerScale onto finerSize(size) pixels (a piece of
// an odd size leaves its last half pixel empty), without stretch markers.
std::optional<QByteArray> renderPiece(const PieceSpec& spec, const Toolkit& toolkit, RenderNotes& notes,
                                      QString* error, PieceScale scale = PieceScale::Own);

// The pixel size of a finer variant of a piece `size` pixels large: each side times
// kFinerScale, rounded up.
QSize finerSize(QSize size);

// Whether the archive also stores the piece's finer variant: pieces drawn from vectors do.
bool hasFinerVariant(const PieceSpec& spec);

} // namespace kelvora::assets
