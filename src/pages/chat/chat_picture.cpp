// Building the bubble picture of a picture item.
#include "pages/chat/chat_picture.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/graphics.h"
#include "draw/picture_frame.h"
#include "resources/image_loader.h"

#include <QBuffer>
#include <QPainterPath>

namespace kelvora::pages {

namespace {

// The bubble's room on the page: pictures never come closer than this to the far edge.
constexpr int kPageMargin = 110;
constexpr qreal kCorner = 10; // the corner arcs' square

// GDI+ measures arcs clockwise from the x axis with y down; QPainterPath counter-clockwise.
void addArc(QPainterPath& path, qreal x, qreal y, qreal startDegrees, qreal sweepDegrees)
{
    const QRectF box(x, y, kCorner, kCorner);
    if (path.elementCount() == 0)
        path.arcMoveTo(box, -startDegrees);
    path.arcTo(box, -startDegrees, -sweepDegrees);
}

void addLine(QPainterPath& path, QPointF from, QPointF to)
{
    path.lineTo(from);
    path.lineTo(to);
}

// The owner's bubble: corners on the left and right, the tail pointing right at y = 28.
QPainterPath ownBubble(qreal w, qreal h)
{
    const qreal f = w - 21;
    const qreal g = h - 11;
    QPainterPath path;
    addArc(path, f, 0, 270, 90);
    addLine(path, {f + 5, 0}, {5, 0});
    addArc(path, 0, 0, 180, 90);
    addLine(path, {0, 5}, {0, g + 5});
    addArc(path, 0, g, 90, 90);
    addLine(path, {5, g + 10}, {f + 5, g + 10});
    addArc(path, f, g, 0, 90);
    addLine(path, {f + 10, g + 5}, {f + 10, g - 50});
    for (QPointF tail : {QPointF(w - 10, 35), QPointF(w, 28), QPointF(w - 10, 21), QPointF(w - 10, 5)})
        path.lineTo(tail);
    path.closeSubpath();
    return path;
}

// Everyone else's bubble: the tail points left at y = 28.
QPainterPath otherBubble(qreal w, qreal h)
{
    const qreal f = w - 11;
    const qreal g = h - 11;
    QPainterPath path;
    addArc(path, 10, 0, 180, 90);
    addArc(path, f, 0, 270, 90);
    addArc(path, f, g, 0, 90);
    addArc(path, 10, g, 90, 90);
    for (QPointF tail : {QPointF(10, 35), QPointF(0, 28), QPointF(10, 21), QPointF(10, 5)})
        path.lineTo(tail);
    path.closeSubpath();
    return path;
}

} // namespace

QImage buildChatPicture(const QString& path, int sender, int height, int pageWidth,
                        const resources::PictureCache& pieces)
{
    const QImage picture = resources::loadImageFromFile(path);
    if (picture.isNull() || height <= 0)
        return {};
    // As wide as the picture's shape makes it, at most to the page's margin and at least a
    // third of the height; a picture of a more extreme shape is cropped to fill the bubble.
    const draw::FrameFit fit = draw::fitFrame(
        picture.size(), static_cast<int>(static_cast<double>(height) / picture.height() * picture.width()),
        height, height / 3, pageWidth - kPageMargin);
    const int width = fit.width;
    if (width <= 0)
        return {};
    const QImage source = fit.source == picture.rect() ? picture : picture.copy(fit.source);

    QImage bubble(width, height, QImage::Format_ARGB32_Premultiplied);
    bubble.fill(Qt::transparent);
    {
        draw::Graphics graphics(bubble);
        graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
        const QPainterPath shape = sender == 1 ? ownBubble(width, height) : otherBubble(width, height);
        // The picture stretched over the whole bubble. Scaled smoothly once, so a large photo
        // averages down instead of skipping pixels, then laid on texel for pixel.
        const QImage fitted = source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        graphics.fillPathAsPicture(shape, QBrush(fitted));
        graphics.strokePath(shape, draw::createPen(draw::makeArgb(0xB1B7B4)));
        if (height == kChatVideoHeight) {
            const QImage play = pieces.picture(kChatVideoPlayMark);
            draw::drawImageAt(
                graphics, play,
                draw::RectF{width / 2.0f - play.width() / 2.0f, height / 2.0f - play.height() / 2.0f, 0, 0},
                false);
        }
    }
    return bubble;
}

QByteArray chatPictureBytes(const QImage& picture)
{
    QByteArray png;
    if (picture.isNull())
        return png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

} // namespace kelvora::pages
