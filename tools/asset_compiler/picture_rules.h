// The pixel rules every stored piece keeps: no colour-key red, magenta only as stretch
// markers, and byte-stable encoding.
#pragma once

#include "piece_spec.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

namespace kelvora::assets {

// The preview skips pixels of exactly (255, 0, 0) as transparent, and the page code reads
// opaque magenta as a stretch marker. Nudges every such pixel of `image` (ARGB32, not
// premultiplied) by one step of red and returns how many it changed; `solid` counts those
// at least half opaque. (Anti-aliased edges of red art come out as faint key-red pixels once
// un-premultiplied: those are expected and harmless, solid ones are a drawing mistake.)
int nudgeKeyColours(QImage& image, int* solid = nullptr);

// Paints the four opaque magenta markers of a stretchable centre (see PieceSpec::stretch).
void paintStretchMarkers(QImage& image, const QRect& centre);

// PNG (no time or text chunks, fixed compression) or JPEG (fixed quality, baseline).
QByteArray encodePicture(const QImage& image, PieceFormat format);

// Counts pixels of exactly (255, 0, 0) with any alpha above 0.
int countKeyRed(const QImage& image);

} // namespace kelvora::assets
