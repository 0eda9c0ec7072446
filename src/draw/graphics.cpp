// Graphics: GDI+-style drawing state over QPainter.
#include "draw/graphics.h"

#include <QGlyphRun>

namespace kelvora::draw {

QColor toQColor(Argb argb)
{
    return QColor::fromRgba(argb);
}

Graphics::Graphics(QImage& target) : target_(target)
{
    if (target_.format() != QImage::Format_ARGB32_Premultiplied)
        target_ = target_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    painter_.begin(&target_);
}

Graphics::~Graphics()
{
    painter_.end();
}

bool Graphics::antialiasShapes() const
{
    return state_.smoothing == SmoothingMode::AntiAlias || state_.smoothing == SmoothingMode::HighQuality;
}

bool Graphics::antialiasText() const
{
    return state_.textHint != TextRenderingHint::SingleBitPerPixel &&
           state_.textHint != TextRenderingHint::SingleBitPerPixelGridFit;
}

bool Graphics::smoothPictures() const
{
    return state_.interpolation != InterpolationMode::NearestNeighbor;
}

void Graphics::setClip(const RectF& rect)
{
    QPainterPath path;
    path.addRect(rect.toQt());
    state_.clip = state_.world.map(path);
}

void Graphics::intersectClip(const RectF& rect)
{
    QPainterPath path;
    path.addRect(rect.toQt());
    path = state_.world.map(path);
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
        base.addRect(QRectF(0, 0, target_.width(), target_.height()));
    }
    state_.clip = base.subtracted(path);
}

void Graphics::applyClip()
{
    if (state_.clip) {
        painter_.setTransform(QTransform());
        painter_.setClipPath(*state_.clip);
    } else {
        painter_.setClipping(false);
    }
}

void Graphics::applyForVector()
{
    applyClip();
    QTransform device = state_.world;
    const bool qtCentres = state_.pixelOffset == PixelOffsetMode::Half ||
                           state_.pixelOffset == PixelOffsetMode::HighQuality;
    if (!qtCentres)
        device = device * QTransform::fromTranslate(0.5, 0.5);
    painter_.setTransform(device);
    painter_.setRenderHint(QPainter::Antialiasing, antialiasShapes());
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
    painter_.setClipping(false);
    painter_.setTransform(QTransform());
    painter_.setOpacity(1.0);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.fillRect(QRect(0, 0, target_.width(), target_.height()), toQColor(argb));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Graphics::fillPath(const QPainterPath& path, const QBrush& brush)
{
    applyForVector();
    painter_.fillPath(path, brush);
}

void Graphics::fillRect(const QRectF& rect, const QBrush& brush)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    applyForVector();
    painter_.fillRect(rect, brush);
}

void Graphics::strokePath(const QPainterPath& path, const QPen& pen)
{
    applyForVector();
    painter_.strokePath(path, pen);
}

void Graphics::drawLine(const QPointF& from, const QPointF& to, const QPen& pen)
{
    applyForVector();
    painter_.setPen(pen);
    painter_.drawLine(from, to);
}

void Graphics::drawImage(const QRectF& destination, const QImage& picture, const QRectF& source,
                         qreal opacity)
{
    if (picture.isNull() || destination.isEmpty() || source.isEmpty())
        return;
    applyForPicture();
    painter_.setOpacity(opacity);

    // GDI+'s high-quality modes average when they shrink a picture; QPainter's bilinear
    // sampling does not. For a plain (translated) transform, shrink the picture first.
    const bool highQuality = state_.interpolation == InterpolationMode::HighQuality ||
                             state_.interpolation == InterpolationMode::HighQualityBilinear ||
                             state_.interpolation == InterpolationMode::HighQualityBicubic;
    const bool shrinks = destination.width() < source.width() || destination.height() < source.height();
    if (highQuality && shrinks && state_.world.type() <= QTransform::TxTranslate) {
        const QSize size(qMax(1, qRound(destination.width())), qMax(1, qRound(destination.height())));
        const QImage part = picture.copy(source.toAlignedRect());
        const QImage shrunk = part.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter_.drawImage(destination, shrunk, QRectF(0, 0, shrunk.width(), shrunk.height()));
    } else {
        painter_.drawImage(destination, picture, source);
    }
    painter_.setOpacity(1.0);
}

void Graphics::drawGlyphRun(const QPointF& origin, const QGlyphRun& run, const QColor& colour)
{
    applyClip();
    painter_.setTransform(state_.world);
    painter_.setRenderHint(QPainter::TextAntialiasing, antialiasText());
    painter_.setRenderHint(QPainter::Antialiasing, antialiasText());
    painter_.setOpacity(1.0);
    painter_.setPen(colour);
    painter_.drawGlyphRun(origin, run);
}

} // namespace kelvora::draw
