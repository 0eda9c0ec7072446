// "wallpaper": the incoming-call screen's background, a soft dusk landscape (layered
// mountains under a violet-to-peach sky, a low sun and a lake). Its colours are broad and
// smooth so it stays pleasant when the call screen blurs it.
#include "generators.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace kelvora::assets {

bool wallpaperPiece(const PieceSpec& spec, const Toolkit&, QImage& canvas, QString*)
{
    Dice dice(static_cast<std::uint64_t>(spec.params.value(QStringLiteral("seed")).toInteger(1)));
    const double w = canvas.width();
    const double h = canvas.height();
    const double horizon = h * 0.62;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0.0, QColor(0xFF26285A));
    sky.setColorAt(0.45, QColor(0xFF6C5B9E));
    sky.setColorAt(0.8, QColor(0xFFE59A86));
    sky.setColorAt(1.0, QColor(0xFFF9D3A5));
    painter.fillRect(QRectF(0, 0, w, h), sky);

    for (int i = 0; i < 40; ++i) { // faint stars in the upper sky
        const QPointF star{dice.uniform(0, w), dice.uniform(0, horizon * 0.4)};
        const double radius = dice.uniform(0.8, 2.0);
        painter.setBrush(QColor(255, 255, 255, dice.between(60, 150)));
        painter.drawEllipse(star, radius, radius);
    }

    const QPointF sun(w * 0.68, horizon - h * 0.06);
    QRadialGradient glow(sun, w * 0.55);
    glow.setColorAt(0, QColor(255, 236, 200, 200));
    glow.setColorAt(0.25, QColor(255, 210, 170, 90));
    glow.setColorAt(1, QColor(255, 200, 170, 0));
    painter.fillRect(QRectF(0, 0, w, h), glow);
    painter.setBrush(QColor(0xFFFFF1DA));
    painter.drawEllipse(sun, w * 0.075, w * 0.075);

    struct Layer {
        double base, amplitude;
        QRgb top, bottom;
    };
    const Layer layers[] = {
        {horizon - h * 0.05, h * 0.05, 0xFFB58BB0, 0xFFC99BAA},
        {horizon + h * 0.01, h * 0.06, 0xFF8E6B9E, 0xFFA07AA0},
        {horizon + h * 0.08, h * 0.05, 0xFF5E4A82, 0xFF6E5690},
        {horizon + h * 0.16, h * 0.04, 0xFF3A3163, 0xFF453A70},
    };
    for (const Layer& layer : layers) {
        const QPainterPath ridge = ridgePath(dice, w, layer.base, layer.amplitude, h);
        fillRidge(painter, ridge, QColor::fromRgb(layer.top), QColor::fromRgb(layer.bottom), h);
    }

    // The lake: the sky's colours mirrored, with a shimmer under the sun.
    const double shore = horizon + h * 0.22;
    QLinearGradient lake(0, shore, 0, h);
    lake.setColorAt(0, QColor(0xFFE3A592));
    lake.setColorAt(0.35, QColor(0xFF7D67A3));
    lake.setColorAt(1, QColor(0xFF2B2C5C));
    painter.fillRect(QRectF(0, shore, w, h - shore), lake);
    for (int i = 0; i < 14; ++i) {
        const double y = shore + 10 + i * (h - shore) / 16;
        const double half = w * (0.12 - i * 0.006) * dice.uniform(0.7, 1.2);
        painter.setBrush(QColor(255, 236, 210, 110 - i * 6));
        painter.drawRoundedRect(QRectF(sun.x() - half, y, 2 * half, 4), 2, 2);
    }
    return true;
}

} // namespace kelvora::assets
