// Drawing pictures: the scaled, faded, natural-size and round forms the pages use.
#include "draw/canvas_pictures.h"

#include "draw/canvas_bitmaps.h"
#include "draw/graphics.h"
#include "resources/picture_cache.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace kelvora::draw {

namespace {

constexpr int kOpaque = 255;

// `picture` with a one-pixel border copying its edge pixels: as a tiled brush texture it
// behaves like a clamped one wherever sampling reaches just past the edge.
QImage withEdgeBorder(const QImage& picture)
{
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (source.isNull())
        return {};
    const int w = source.width();
    const int h = source.height();
    QImage padded(w + 2, h + 2, QImage::Format_ARGB32_Premultiplied);
    if (padded.isNull())
        return {};
    for (int y = 0; y < h + 2; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(std::clamp(y - 1, 0, h - 1)));
        auto* to = reinterpret_cast<QRgb*>(padded.scanLine(y));
        to[0] = from[0];
        std::copy(from, from + w, to + 1);
        to[w + 1] = from[w - 1];
    }
    return padded;
}

} // namespace

void drawImageRect(Graphics& graphics, const QImage& picture, const RectF& rect)
{
    graphics.drawImage(rect.toQt(), picture);
}

void drawImageAlpha(Graphics& graphics, const QImage& picture, const RectF& rect, int alpha)
{
    if (alpha == kOpaque) {
        drawImageRect(graphics, picture, rect);
        return;
    }
    // Source = destination size at natural scale: whatever of the picture lies beyond the
    // rectangle is cut off; beyond the picture there is nothing to draw. A picture made at a
    // device pixel ratio has that many pixels per layer pixel.
    const qreal ratio = picture.devicePixelRatio();
    const QSizeF size = picture.deviceIndependentSize();
    const qreal w = std::min<qreal>(rect.width, size.width());
    const qreal h = std::min<qreal>(rect.height, size.height());
    const qreal opacity = std::clamp(alpha, 0, kOpaque) / qreal(kOpaque);
    graphics.drawImage(QRectF(rect.x, rect.y, w, h), picture, QRectF(0, 0, w * ratio, h * ratio), opacity);
}

void drawImageAt(Graphics& graphics, const QImage& picture, const RectF& rect, bool centre)
{
    if (picture.isNull())
        return;
    // A picture made at a device pixel ratio (a title bar made at the output resolution) is
    // as large as its pixels divided by it.
    const QSizeF size = picture.deviceIndependentSize();
    qreal x = rect.x;
    qreal y = rect.y;
    if (centre) {
        x = std::round(x + (rect.width - size.width()) / 2.0);
        y = std::round(y + (rect.height - size.height()) / 2.0);
    }
    graphics.drawImage(QRectF(QPointF(x, y), size), picture);
}

void drawCircleImage(Graphics& graphics, const QImage& picture, int x, int y, int width, int height)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return;
    // The texture is scaled to the box beforehand so that the brush only has to be moved to
    // a whole pixel: the avatar keeps the pixels a square draw into the box would give. On a
    // layer drawn at a scale the box is fitted in output pixels, so an avatar larger than
    // its box is not first shrunk to design pixels and then scaled up again.
    const qreal scale = graphics.scale();
    const QImage finer =
        scale != 1.0 && graphics.finerPictures() ? graphics.finerPictures()->finer(picture) : QImage();
    const QImage& source = finer.isNull() ? picture : finer;
    const QSize box(qRound(width * scale), qRound(height * scale));
    const Qt::TransformationMode sampling =
        graphics.smoothPictures() ? Qt::SmoothTransformation : Qt::FastTransformation;
    const QImage fitted = source.size() == box ? source : source.scaled(box, Qt::IgnoreAspectRatio, sampling);
    const QImage texture = withEdgeBorder(fitted);
    if (texture.isNull())
        return;
    QBrush brush(texture);
    QTransform place = QTransform::fromTranslate(x - 1 / scale, y - 1 / scale);
    if (scale != 1.0)
        place.scale(1 / scale, 1 / scale);
    brush.setTransform(place);
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(x, y, width, height));
    graphics.fillPathAsPicture(ellipse, brush);
}

void drawCircleImageAlpha(Graphics& graphics, const QImage& picture, int x, int y, int width, int height,
                          int alpha)
{
    if (picture.isNull())
        return;
    // Made at the layer's scale, so the round picture is not scaled up where it is drawn.
    const qreal scale = graphics.scale();
    QImage round = createCanvasBitmap(qRound(width * scale), qRound(height * scale));
    if (round.isNull())
        return;
    round.setDevicePixelRatio(scale);
    {
        Graphics roundGraphics(round);
        roundGraphics.setFinerPictures(graphics.finerPictures());
        roundGraphics.setSmoothingMode(graphics.smoothingMode());
        roundGraphics.setInterpolationMode(graphics.interpolationMode());
        drawCircleImage(roundGraphics, picture, 0, 0, width, height);
    }
    drawImageAlpha(graphics, round, makeRect(x, y, width, height), alpha);
}

} // namespace kelvora::draw
