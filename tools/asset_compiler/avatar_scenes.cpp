// Avatar motifs without faces: small landscapes, geometric patterns and flowers.
#include "avatar_motifs.h"
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace kelvora::assets {

void paintLandscape(QPainter& painter, Dice& dice)
{
    // Dawn, day, dusk or night: the hue of the sky and how light it is.
    const double skyHue = dice.pick(std::vector<double>{0.58, 0.55, 0.08, 0.72, 0.95});
    // Night is rolled apart from the hue, and it darkens the sky, the hills and the water and
    // whitens the sun.
    const bool night = dice.chance(0.2);
    // The gradient covers y 0 to 70; below it the fill keeps the end colour, which the hills then
    // cover.
    QLinearGradient sky(0, 0, 0, 70);
    sky.setColorAt(0, dice.soft(skyHue, 0.45, night ? 0.3 : 0.68));
    sky.setColorAt(1, dice.soft(skyHue + 0.08, 0.55, night ? 0.5 : 0.86));
    painter.fillRect(QRectF(0, 0, 100, 100), sky);

    const QPointF sun{dice.uniform(22, 78), dice.uniform(22, 40)}; // braces: left-to-right draws
    const double sunRadius = dice.uniform(8, 12);
    painter.setBrush(QColor(255, 250, 235, 70));
    // A faint halo, 1.7 times the sun's radius at alpha 70, is drawn before the disc so the disc
    // covers its middle.
    painter.drawEllipse(sun, sunRadius * 1.7, sunRadius * 1.7);
    painter.setBrush(night ? QColor(0xFFF4F1DE) : QColor(0xFFFFE6A7));
    painter.drawEllipse(sun, sunRadius, sunRadius);

    const double hillHue = dice.pick(std::vector<double>{0.3, 0.38, 0.6, 0.75, 0.1});
    const int layers = dice.between(2, 3);
    // Each layer is drawn over the one before: 14 units lower, 0.13 darker, and with a third
    // ridgePath argument 2 smaller. For example, on a day scene layer 2 has base 84, argument 5
    // and lightness 0.46.
    for (int i = 0; i < layers; ++i) {
        const double base = 56 + i * 14;
        const double lightness = (night ? 0.42 : 0.72) - i * 0.13;
        const QPainterPath ridge = ridgePath(dice, 100, base, 9 - i * 2, 100);
        fillRidge(painter, ridge, dice.soft(hillHue, 0.35, lightness),
                  dice.soft(hillHue, 0.4, lightness - 0.08), 100);
    }
    if (dice.chance(0.4)) { // a lake in front
        QLinearGradient water(0, 82, 0, 100);
        water.setColorAt(0, dice.soft(0.55, 0.5, night ? 0.35 : 0.7));
        water.setColorAt(1, dice.soft(0.58, 0.5, night ? 0.25 : 0.55));
        painter.fillRect(QRectF(0, 82, 100, 18), water);
        painter.setBrush(QColor(255, 255, 255, 110));
        // The two white glints sit under the sun's x, as its reflection on the water.
        painter.drawRoundedRect(QRectF(sun.x() - 9, 87, 18, 1.6), 0.8, 0.8);
        painter.drawRoundedRect(QRectF(sun.x() - 5, 92, 10, 1.6), 0.8, 0.8);
    }
}

void paintPattern(QPainter& painter, Dice& dice)
{
    // Three different colours, or the rings and stripes would vanish into one flat square.
    const QColor a = friendlyColour(dice);
    QColor b = friendlyColour(dice);
    // Colours are redrawn until they differ, so the palette must hold at least three colours or
    // these loops never end.
    while (b == a)
        b = friendlyColour(dice);
    QColor c = friendlyColour(dice);
    while (c == a || c == b)
        c = friendlyColour(dice);
    painter.fillRect(QRectF(0, 0, 100, 100), a.lighter(112));
    switch (dice.between(0, 3)) {
    case 0: // rings
        // Radii 70, 58, ... down to 10 make six rings, starting with b and alternating with a;
        // each smaller ring is drawn over the larger one.
        for (int r = 70, i = 0; r > 0; r -= 12, ++i) {
            painter.setBrush(i % 2 ? a : b);
            painter.drawEllipse(QPointF(50, 50), r, r);
        }
        break;
    case 1: { // diagonal stripes
        painter.save();
        painter.translate(50, 50);
        painter.rotate(dice.chance(0.5) ? 45 : -45);
        const QColor colours[] = {a, b, c};
        // Twelve 13-unit stripes span -78 to 78 across and 160 along in the rotated frame, enough
        // to cover the square's half-diagonal of about 71; the colours cycle a, b, c from i = -6.
        for (int i = -6; i < 6; ++i) {
            painter.setBrush(colours[(i + 6) % 3]);
            painter.drawRect(QRectF(i * 13, -80, 13, 160));
        }
        painter.restore();
        break;
    }
    case 2: // a grid of dots
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                painter.setBrush((row + col) % 2 ? b : c);
                // Each dot's radius is rolled on its own; the centres fall at 14, 38, 62 and 86 on
                // both axes.
                const double r = dice.uniform(5, 10);
                painter.drawEllipse(QPointF(14 + col * 24, 14 + row * 24), r, r);
            }
        }
        break;
    default: // overlapping translucent circles
        for (int i = 0; i < 5; ++i) {
            // Each circle draws a fresh colour, which may repeat a, the background's base.
            QColor colour = friendlyColour(dice);
            colour.setAlpha(170);
            painter.setBrush(colour);
            const double r = dice.uniform(22, 38);
            const QPointF centre{dice.uniform(15, 85), dice.uniform(15, 85)};
            painter.drawEllipse(centre, r, r);
        }
        break;
    }
}

void paintFlower(QPainter& painter, Dice& dice)
{
    paintSoftBackground(painter, dice);
    const QColor petal = friendlyColour(dice);
    const QColor heart = dice.chance(0.5) ? QColor(0xFFF6C445) : QColor(0xFFB07D48);
    const QColor leaf(0xFF6DB56D);
    QPainterPath stem;
    stem.moveTo(50, 52);
    stem.quadTo(46, 78, 50, 100);
    strokeInk(painter, stem, 4, leaf.darker(115));
    painter.setBrush(leaf);
    painter.save();
    painter.translate(48, 80);
    painter.rotate(-35);
    painter.drawEllipse(QPointF(-10, 0), 11, 5);
    painter.restore();

    const int petals = dice.between(5, 9);
    const double turn = dice.uniform(0, 360);
    painter.setBrush(petal);
    // The petals are spread evenly, 360/petals degrees apart from a random starting turn; each is
    // an ellipse whose centre lies 17 units from the flower's centre at (50, 44).
    for (int i = 0; i < petals; ++i) {
        painter.save();
        painter.translate(50, 44);
        painter.rotate(turn + 360.0 * i / petals);
        painter.drawEllipse(QPointF(0, -17), 9, 15);
        painter.restore();
    }
    painter.setBrush(heart);
    painter.drawEllipse(QPointF(50, 44), 10, 10);
    painter.setBrush(heart.darker(118));
    // Six darker seeds sit on a ring of radius 5 around the flower's centre.
    for (int i = 0; i < 6; ++i) {
        const double angle = 2 * M_PI * i / 6;
        painter.drawEllipse(QPointF(50 + 5 * std::cos(angle), 44 + 5 * std::sin(angle)), 1.2, 1.2);
    }
}

} // namespace kelvora::assets
