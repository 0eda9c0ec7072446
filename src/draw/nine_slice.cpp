// Nine-piece stretching and stretch markers.
#include "draw/nine_slice.h"

#include "draw/graphics.h"
#include "resources/image_loader.h"

namespace kelvora::draw {

namespace {

constexpr int kOpaque = 255;

// Reads a pixel as a 32-bit value straight from the scan line, so the picture must be in a 32-bit
// format. A position outside the picture gives nullopt.
std::optional<QRgb> pixelAt(const QImage& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return std::nullopt;
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// Copies one pixel; a position outside either picture is skipped, as a failed pixel read or
// write leaves the picture as it was.
void copyPixel(QImage& to, int toX, int toY, const QImage& from, int fromX, int fromY)
{
    const std::optional<QRgb> value = pixelAt(from, fromX, fromY);
    // The destination is bounds-checked through the same read. This is how a marker row at index
    // -1 (a single marker, `last` 0) or one past the edge is skipped.
    if (!value || !pixelAt(to, toX, toY))
        return;
    reinterpret_cast<QRgb*>(to.scanLine(toY))[toX] = *value;
}

// First and last marker along a row (or column), counted from 1; 0 means none. `last` stays
// 0 when there is only one marker.
struct MarkerSpan {
    int first = 0;
    int last = 0;
};

template <typename PixelOf> MarkerSpan findMarkers(int count, PixelOf pixelOf)
{
    MarkerSpan span;
    for (int i = 0; i < count; ++i) {
        // Each marker after the first overwrites `last`, so `last` ends on the final marker.
        if (pixelOf(i) != kStretchMarker)
            continue;
        if (span.first == 0)
            span.first = i + 1;
        else
            span.last = i + 1;
    }
    return span;
}

} // namespace

void drawNineSlice(Graphics& graphics, const QImage& picture, const RectF& destination, const RectF& centre,
                   int alpha, bool applyAlpha)
{
    if (picture.isNull())
        return;
    const float iw = static_cast<float>(picture.width());
    const float ih = static_cast<float>(picture.height());
    const float cx = centre.x;
    const float cy = centre.y;
    const float cw = centre.width;
    const float ch = centre.height;
    const float r = iw - cx - cw;
    const float b = ih - cy - ch;
    const float x = destination.x;
    const float y = destination.y;
    const float w = destination.width;
    const float h = destination.height;

    // Each entry pairs a destination piece with its source piece. With a 30×20 picture, centre
    // {10,5,10,10} and a 100×50 destination: r = 10, b = 5, and the middle piece spans 80×35 from
    // a 10×10 source.
    const RectF pieces[9][2] = {
        {{x, y, cx, cy}, {0, 0, cx, cy}},
        {{x + cx, y, w - cx - r, cy}, {cx, 0, iw - cx - r, cy}},
        {{x + w - r, y, r, cy}, {iw - r, 0, r, cy}},
        {{x, y + cy, cx, h - cy - b}, {0, cy, cx, ch}},
        {{x + cx, y + cy, w - cx - r, h - cy - b}, {cx, cy, cw, ch}},
        {{x + w - r, y + cy, r, h - cy - b}, {iw - r, cy, r, ch}},
        {{x, y + h - b, cx, b}, {0, ih - b, cx, b}},
        {{x + cx, y + h - b, w - cx - r, b}, {cx, ih - b, iw - cx - r, b}},
        {{x + w - r, y + h - b, r, b}, {iw - r, ih - b, r, b}},
    };
    // Only alpha 0..254 fades, for example 128 gives about 0.502. A negative alpha draws opaque.
    const qreal opacity = applyAlpha && alpha >= 0 && alpha < kOpaque ? alpha / qreal(kOpaque) : 1.0;
    for (const auto& [target, source] : pieces)
        graphics.drawImage(target.toQt(), picture, source.toQt(), opacity);
}

std::optional<StretchPicture> prepareStretchPicture(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    // Premultiplying leaves opaque magenta unchanged, so markers still compare equal to
    // kStretchMarker.
    const QImage original = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both reads stay in range: a non-null picture has at least one row and one column.
    const MarkerSpan across = findMarkers(original.width(), [&](int x) { return *pixelAt(original, x, 0); });
    const MarkerSpan down = findMarkers(original.height(), [&](int y) { return *pixelAt(original, 0, y); });
    if (across.first == 0 || down.first == 0)
        return std::nullopt;
    const int left = across.first;
    const int right = across.last;
    const int top = down.first;
    const int bottom = down.last;

    // The rows through the left-column markers take the rows below them...
    QImage cleaned = original.copy();
    for (int x = 0; x < original.width(); ++x) {
        // Row `top - 1` holds the marker and takes row `top`. A `bottom` of 0 makes row -1, which
        // copyPixel skips.
        copyPixel(cleaned, x, top - 1, original, x, top);
        copyPixel(cleaned, x, bottom - 1, original, x, bottom);
    }
    // ...then the columns through the top-row markers the columns to their right.
    const QImage rowsCleaned = cleaned.copy();
    for (int y = 0; y < original.height(); ++y) {
        copyPixel(cleaned, left - 1, y, rowsCleaned, left, y);
        copyPixel(cleaned, right - 1, y, rowsCleaned, right, y);
    }
    // Positions are counted from 1, so `left` is the column just right of the first marker.
    // Markers at indices 3 and 10 give left 4, right 11, width 7.
    const RectF centre = makeRect(left, top, right - left, bottom - top);
    return StretchPicture{cleaned, centre};
}

void drawStretchPiece(Graphics& graphics, const StretchPicture& piece, const RectF& destination, int alpha)
{
    drawNineSlice(graphics, piece.cleaned, destination, piece.centre, alpha, true);
}

const std::optional<StretchPicture>& StretchPieces::get(const QByteArray& bytes)
{
    // Lookup is by the full bytes. A cached nullopt is returned too, so bytes that failed once are
    // not decoded again.
    const auto it = pieces_.constFind(bytes);
    if (it != pieces_.constEnd())
        return *it;
    // A page uses a handful of bubble pictures; starting afresh when full keeps this
    // bounded without bookkeeping.
    if (pieces_.size() >= kCapacity)
        pieces_.clear();
    // The returned reference points into the hash. It is only good until the next get, which may
    // insert or clear.
    return *pieces_.insert(bytes, prepareStretchPicture(resources::loadImageFromBytes(bytes)));
}

void drawStretchPiece(Graphics& graphics, StretchPieces& pieces, const QByteArray& pictureBytes,
                      const RectF& destination, int alpha)
{
    // Empty bytes return before the cache, so they are never stored.
    if (pictureBytes.isEmpty())
        return;
    if (const std::optional<StretchPicture>& piece = pieces.get(pictureBytes))
        drawStretchPiece(graphics, *piece, destination, alpha);
}

} // namespace kelvora::draw
