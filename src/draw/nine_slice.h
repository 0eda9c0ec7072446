// Nine-piece stretching of bubble pictures, and the magenta stretch markers that say where a
// picture stretches.
#pragma once

#include "draw/rect.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <optional>

namespace kelvora::draw {

class Graphics;

// Draws `picture` into `destination` in nine pieces around `centre` (in picture pixels):
// corners keep their size, the top and bottom edges stretch across, the left and right edges
// down, the centre both ways. Nothing is rounded. With `applyAlpha` and alpha 0..254 the
// picture is faded to alpha / 255; otherwise (alpha 255 included) it is drawn as it is.
// A piece whose size comes out 0 or negative (destination smaller than the borders, or a
// centre outside the picture) is left out.
void drawNineSlice(Graphics& graphics, const QImage& picture, const RectF& destination, const RectF& centre,
                   int alpha, bool applyAlpha);

// The colour of a stretch marker: opaque magenta.
inline constexpr QRgb kStretchMarker = 0xFFFF00FF;

// A stretchable picture with its markers read and painted over.
struct StretchPicture {
    QImage cleaned;
    RectF centre; // in picture pixels
};

// Reads the markers on the top row and the left column: the centre starts one pixel right
// of (below) the first marker and ends at the last one. The marker rows and columns are then
// overwritten with the row below and the column to the right. Nullopt for a null picture or
// one with no marker on the top row or none on the left column (such a picture is not
// drawn). A single marker on an edge leaves the centre's far side at 0, so its size on that
// axis is negative and the picture draws oddly (but safely): pictures carry two markers on
// each edge.
std::optional<StretchPicture> prepareStretchPicture(const QImage& picture);

// Draws a prepared stretchable picture with drawNineSlice, `alpha` applied.
void drawStretchPiece(Graphics& graphics, const StretchPicture& piece, const RectF& destination,
                      int alpha = 255);

// Prepared stretch pictures by their file bytes, so a bubble drawn again costs neither a
// decode nor a marker scan; the output is the same as without the cache. One cache belongs
// to one workspace and is used by the thread composing it.
class StretchPieces {
public:
    // The prepared picture of PNG `bytes`; empty when they do not decode or carry no markers.
    const std::optional<StretchPicture>& get(const QByteArray& bytes);

private:
    static constexpr qsizetype kCapacity = 64;
    QHash<QByteArray, std::optional<StretchPicture>> pieces_;
};

// Decodes the picture bytes (PNG from an archive) through `pieces`, prepares and draws them.
// Bytes that do not decode, or a picture without markers, draw nothing.
void drawStretchPiece(Graphics& graphics, StretchPieces& pieces, const QByteArray& pictureBytes,
                      const RectF& destination, int alpha = 255);

} // namespace kelvora::draw
