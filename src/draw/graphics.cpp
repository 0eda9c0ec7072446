// Graphics: GDI+-style drawing state over QPainter.
#include "draw/graphics.h"

#include "resources/finer_pieces.h"
#include "resources/picture_cache.h"

#include <QGlyphRun>
#include <QPainterPathStroker>

#include <cmath>

namespace kelvora::draw {

// fromRgba reads the value as 0xAARRGGBB, keeping the alpha as given.
QColor toQColor(Argb argb)
{
    return QColor::fromRgba(argb);
}

namespace {

// Device shift of vector geometry (see graphics.h): half a pixel, or 1/64 px less when
// aliased. 1/64 is Qt's coordinate precision, so the shift survives its rounding.
constexpr qreal kHalfPixel = 0.5;
constexpr qreal kAliasedShift = 0.5 - 1.0 / 64.0;

// Whether every segment of `path` (already in device space) is a horizontal or vertical line.
bool rectilinear(const QPainterPath& path)
{
    // Element 0 of a path is its first move, so a line always has a previous element to compare
    // with. The 1.0 offset lets qFuzzyCompare judge coordinates near zero. A line counts as
    // axis-aligned when its x or its y matches the point before it.
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isCurveTo())
            return false;
        if (e.isLineTo()) {
            const QPainterPath::Element previous = path.elementAt(i - 1);
            if (!qFuzzyCompare(1.0 + e.x, 1.0 + previous.x) && !qFuzzyCompare(1.0 + e.y, 1.0 + previous.y))
                return false;
        }
    }
    return true;
}

qreal snapped(qreal value, qreal scale)
{
    // Rounds in output pixels and returns layer pixels. At scale 1.5, 10.2 becomes 15.3, then 15,
    // then 10.0. 10.5 becomes 15.75, then 16, then about 10.667.
    return std::round(value * scale) / scale;
}

// `path` with every point on a whole output pixel (the layer's coordinates scaled by `scale`).
QPainterPath snapToPixels(const QPainterPath& path, qreal scale)
{
    QPainterPath result = path;
    for (int i = 0; i < result.elementCount(); ++i) {
        const QPainterPath::Element e = result.elementAt(i);
        // Every element is moved, control points of curves included. fillPath only calls this for
        // paths that rectilinear accepted.
        result.setElementPositionAt(i, snapped(e.x, scale), snapped(e.y, scale));
    }
    return result;
}

} // namespace

Graphics::Graphics(QImage& target) : target_(target)
{
    // Without begin the painter stays inactive, which is what every active() check tests.
    if (target_.isNull())
        return;
    // target_ is a reference, so the caller's image itself is replaced by the converted copy
    // before the painter begins on it.
    if (target_.format() != QImage::Format_ARGB32_Premultiplied)
        target_ = target_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    scale_ = target_.devicePixelRatio();
    painter_.begin(&target_);
}

Graphics::~Graphics()
{
    if (painter_.isActive())
        painter_.end();
}

bool Graphics::antialiasShapes() const
{
    // Default, HighSpeed and None all leave shapes aliased.
    return state_.smoothing == SmoothingMode::AntiAlias || state_.smoothing == SmoothingMode::HighQuality;
}

bool Graphics::antialiasText() const
{
    // SystemDefault, the anti-aliased hints and ClearTypeGridFit all smooth text.
    return state_.textHint != TextRenderingHint::SingleBitPerPixel &&
           state_.textHint != TextRenderingHint::SingleBitPerPixelGridFit;
}

bool Graphics::smoothPictures() const
{
    // Every mode but NearestNeighbor samples smoothly, Default and LowQuality included.
    return state_.interpolation != InterpolationMode::NearestNeighbor;
}

void Graphics::setClip(const RectF& rect)
{
    QPainterPath path;
    path.addRect(rect.toQt());
    // The rectangle is mapped by the transform in force now, and the result replaces any earlier
    // clip.
    state_.clip = state_.world.map(path);
}

void Graphics::intersectClip(const RectF& rect)
{
    QPainterPath path;
    path.addRect(rect.toQt());
    path = state_.world.map(path);
    // With no clip yet, the clip becomes the rectangle itself.
    state_.clip = state_.clip ? state_.clip->intersected(path) : path;
}

void Graphics::excludeClip(const RectF& rect)
{
    QPainterPath path;
    path.addRect(rect.toQt());
    path = state_.world.map(path);
    QPainterPath base;
    if (state_.clip) {
        base = *state_.clip;
    } else {
        // With no clip, the hole is cut from the whole target's rectangle.
        base.addRect(QRectF(0, 0, target_.width(), target_.height()));
    }
    state_.clip = base.subtracted(path);
}

void Graphics::applyClip()
{
    if (state_.clip) {
        // QPainter maps a clip path through its current transform, so the transform is cleared
        // first to keep the stored layer-pixel clip where it is.
        painter_.setTransform(QTransform());
        painter_.setClipPath(*state_.clip);
    } else {
        // Drops a clip that an earlier call left on the painter.
        painter_.setClipping(false);
    }
}

void Graphics::applyForVector()
{
    applyClip();
    QTransform device = state_.world;
    const bool qtCentres =
        state_.pixelOffset == PixelOffsetMode::Half || state_.pixelOffset == PixelOffsetMode::HighQuality;
    // The shift applies only outside GDI+'s half-pixel modes and only on an unscaled layer. It is
    // applied after the world transform, so it is in device pixels: an anti-aliased edge at y 127
    // moves to 127.5.
    if (!qtCentres && !scaled()) {
        const qreal shift = antialiasShapes() ? kHalfPixel : kAliasedShift;
        device = device * QTransform::fromTranslate(shift, shift);
    }
    painter_.setTransform(device);
    painter_.setRenderHint(QPainter::Antialiasing, antialiasShapes());
    // Vector fills draw at full opacity whatever an earlier call set.
    painter_.setOpacity(1.0);
}

void Graphics::applyForPicture()
{
    applyClip();
    painter_.setTransform(state_.world);
    painter_.setRenderHint(QPainter::Antialiasing, antialiasShapes());
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, smoothPictures());
}

void Graphics::clear(Argb argb)
{
    if (!active())
        return;
    // The clip, transform and opacity of state_ are bypassed but not changed; the next drawing
    // call applies them again. Source composition writes the colour's alpha instead of blending,
    // and SourceOver is restored for the other calls.
    painter_.setClipping(false);
    painter_.setTransform(QTransform());
    painter_.setOpacity(1.0);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRect(0, 0, target_.width(), target_.height()), toQColor(argb));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Graphics::fillPath(const QPainterPath& path, const QBrush& brush)
{
    if (!active() || path.isEmpty())
        return;
    applyForVector();
    if (scaled()) {
        // On a scaled layer, an axis-aligned path is taken to layer pixels, snapped to whole
        // output pixels and drawn untransformed. The brush gets the world transform so its pattern
        // stays where the shape's transform would put it. Other paths are drawn through the
        // transform as they are.
        const QPainterPath layerPath = state_.world.map(path);
        if (rectilinear(layerPath)) {
            QBrush placed = brush;
            placed.setTransform(brush.transform() * state_.world);
            painter_.setTransform(QTransform());
            painter_.fillPath(snapToPixels(layerPath, scale_), placed);
            return;
        }
    }
    painter_.fillPath(path, brush);
}

void Graphics::fillRect(const QRectF& rect, const QBrush& brush)
{
    // Zero or negative sizes draw nothing.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // Through a path: QPainter's rectangle fast path rounds edges its own way.
    QPainterPath path;
    path.addRect(rect);
    fillPath(path, brush);
}

void Graphics::strokePath(const QPainterPath& path, const QPen& pen)
{
    if (pen.style() == Qt::NoPen)
        return;
    // Qt draws thin pens with a separate line rasteriser that ignores joins and places
    // pixels by other rules; the outline of the stroke, filled, follows the fill rules.
    QPainterPathStroker stroker(pen);
    // Going through fillPath gives strokes the same shift or snapping as fills.
    fillPath(stroker.createStroke(path), pen.brush());
}

void Graphics::drawLine(const QPointF& from, const QPointF& to, const QPen& pen)
{
    QPainterPath path(from);
    path.lineTo(to);
    strokePath(path, pen);
}

void Graphics::fillPathAsPicture(const QPainterPath& path, const QBrush& brush, qreal opacity)
{
    if (!active() || path.isEmpty())
        return;
    applyClip();
    // Uses the world transform only, with no shift, as pictures do. Opacity is set back to 1
    // afterwards.
    painter_.setTransform(state_.world);
    painter_.setRenderHint(QPainter::Antialiasing, antialiasShapes());
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, smoothPictures());
    painter_.setOpacity(opacity);
    painter_.fillPath(path, brush);
    painter_.setOpacity(1.0);
}

void Graphics::drawImage(const QRectF& destination, const QImage& picture, QRectF source, qreal opacity)
{
    if (!active() || picture.isNull() || destination.isEmpty() || source.isEmpty())
        return;
    applyForPicture();
    painter_.setOpacity(opacity);

    // A finer variant is looked up only on a scaled layer with a picture cache set. When a null
    // image comes back, the given picture is drawn.
    QImage finer = scaled() && finer_ ? finer_->finer(picture) : QImage();
    if (!finer.isNull()) {
        // The same part of the piece, in the variant's pixels.
        constexpr qreal f = resources::kFinerScale;
        // The source rectangle is in the given picture's pixels, so it is multiplied by
        // kFinerScale to cover the same part of the variant.
        source = QRectF(source.x() * f, source.y() * f, source.width() * f, source.height() * f);
    }
    const QImage& drawn = finer.isNull() ? picture : finer;

    // GDI+'s high-quality modes average when they shrink a picture; QPainter's bilinear
    // sampling does not. For a plain (translated) transform, shrink the picture first.
    const bool highQuality = state_.interpolation == InterpolationMode::HighQuality ||
                             state_.interpolation == InterpolationMode::HighQualityBilinear ||
                             state_.interpolation == InterpolationMode::HighQualityBicubic;
    // Only scaling and translation with positive scales count as plain: no rotation, shear or
    // mirroring.
    const bool plain =
        state_.world.type() <= QTransform::TxScale && state_.world.m11() > 0 && state_.world.m22() > 0;
    QRectF target = destination;
    // Example at scale 1.5 with an identity world: destination x 10.2 to 20.2 maps to 15.3 and
    // 30.3 output pixels. These round to 15 and 30, giving 10 to 20. A rectangle that rounds to
    // nothing is not drawn.
    if (scaled() && plain) {
        // Whole output pixels: a picture at a half-pixel offset would be resampled soft.
        const QRectF mapped = state_.world.mapRect(destination);
        const QPointF topLeft(snapped(mapped.left(), scale_), snapped(mapped.top(), scale_));
        const QPointF bottomRight(snapped(mapped.right(), scale_), snapped(mapped.bottom(), scale_));
        target = QRectF(topLeft, bottomRight);
        if (target.isEmpty())
            return;
        painter_.setTransform(QTransform());
    }
    // The target size is compared in output pixels against the source's pixels.
    const bool shrinks =
        target.width() * scale_ < source.width() || target.height() * scale_ < source.height();
    // Restricted to translation at most, so the shrunk copy maps one to one onto its target.
    // toAlignedRect widens a fractional source to whole pixels. At scale 1, a 200×200 source into
    // a 50×50 target is smoothed down to 50×50 and then drawn unscaled.
    if (highQuality && shrinks && state_.world.type() <= QTransform::TxTranslate) {
        // Shrunk to the output pixels the picture will cover.
        const QSize size(qMax(1, qRound(target.width() * scale_)), qMax(1, qRound(target.height() * scale_)));
        const QImage part = drawn.copy(source.toAlignedRect());
        const QImage shrunk = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter_.drawImage(target, shrunk, QRectF(0, 0, shrunk.width(), shrunk.height()));
    } else {
        painter_.drawImage(target, drawn, source);
    }
    // Resets the opacity so later calls start from 1.
    painter_.setOpacity(1.0);
}

void Graphics::drawGlyphRun(const QPointF& origin, const QGlyphRun& run, const QColor& colour)
{
    if (!active())
        return;
    applyClip();
    painter_.setTransform(state_.world);
    // Both hints follow the text hint, so glyphs and their edges smooth or stay aliased together.
    painter_.setRenderHint(QPainter::TextAntialiasing, antialiasText());
    painter_.setRenderHint(QPainter::Antialiasing, antialiasText());
    painter_.setOpacity(1.0);
    painter_.setPen(colour);
    painter_.drawGlyphRun(origin, run);
}

void Graphics::fillTextOutline(const QPainterPath& outline, const QColor& colour)
{
    if (!active() || outline.isEmpty())
        return;
    applyClip();
    painter_.setTransform(state_.world);
    // Outlines take the text's anti-aliasing, not the shape smoothing mode, and are not shifted.
    painter_.setRenderHint(QPainter::Antialiasing, antialiasText());
    painter_.setOpacity(1.0);
    painter_.fillPath(outline, colour);
}

} // namespace kelvora::draw
