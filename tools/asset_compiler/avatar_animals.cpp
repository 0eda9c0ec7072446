// Avatar motifs with faces: round blob characters, cats, bears and pandas, owls and birds.
#include "avatar_motifs.h"

#include <QPainter>

namespace kelvora::assets {

namespace {

// The shared face ink as a ready QColor, used for pupils, mouths and noses.
const QColor kInk = QColor(kFaceInk);

// Leaves the brush set to `colour`, so any later shape that sets no brush of its own is filled
// with it.
void dot(QPainter& painter, double x, double y, double r, const QColor& colour)
{
    painter.setBrush(colour);
    painter.drawEllipse(QPointF(x, y), r, r);
}

// A pair of eyes at (x ± spread, y) in one of four moods: plain, happy arcs, bright, wink.
void paintEyes(QPainter& painter, Dice& dice, double x, double y, double spread, double size)
{
    // One roll sets the mood for both eyes: 0 plain dots, 1 both closed arcs, 2 dots with a white
    // highlight, 3 a wink with only the right eye (side > 0, at x + spread) closed.
    const int mood = dice.between(0, 3);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = x + side * spread;
        const bool closed = mood == 1 || (mood == 3 && side > 0);
        if (closed) {
            QPainterPath arc;
            // The arc runs from lower left to lower right, with its control point 1.4 sizes above
            // y, so it bows upward like a closed, smiling eye.
            arc.moveTo(ex - size * 1.4, y + size * 0.6);
            arc.quadTo(ex, y - size * 1.4, ex + size * 1.4, y + size * 0.6);
            strokeInk(painter, arc, size * 0.9);
        } else {
            dot(painter, ex, y, size, kInk);
            if (mood == 2)
                dot(painter, ex + size * 0.35, y - size * 0.35, size * 0.38, Qt::white);
        }
    }
}

void paintMouth(QPainter& painter, Dice& dice, double x, double y, double width)
{
    // Three mouths, one per value of the roll; any value other than 0 and 1 gives the small "o".
    switch (dice.between(0, 2)) {
    case 0: { // smile
        QPainterPath smile;
        smile.moveTo(x - width / 2, y);
        smile.quadTo(x, y + width * 0.55, x + width / 2, y);
        strokeInk(painter, smile, width * 0.16);
        break;
    }
    case 1: { // open laugh with a tongue
        QPainterPath mouth;
        mouth.moveTo(x - width / 2, y);
        // Both control points lie 0.75 width below y, so the curve sags to about 0.56 width below
        // y at its middle, then closes back along the top line.
        mouth.cubicTo(x - width / 2, y + width * 0.75, x + width / 2, y + width * 0.75, x + width / 2, y);
        mouth.closeSubpath();
        painter.setBrush(kInk);
        painter.drawPath(mouth);
        painter.save();
        // Clipping to the mouth means the tongue, centred 0.62 width below y (just past the
        // mouth's lowest point), shows only as a rounded top inside the opening.
        painter.setClipPath(mouth);
        dot(painter, x, y + width * 0.62, width * 0.3, QColor(0xFFF28C9B));
        painter.restore();
        break;
    }
    default: // small "o"
        painter.setBrush(kInk);
        painter.drawEllipse(QPointF(x, y + width * 0.15), width * 0.16, width * 0.2);
        break;
    }
}

void paintCheeks(QPainter& painter, double x, double y, double spread)
{
    // Alpha 110 lets the skin show through, so the cheeks tint it rather than cover it.
    painter.setBrush(QColor(255, 140, 150, 110));
    painter.drawEllipse(QPointF(x - spread, y), 5.5, 3.6);
    painter.drawEllipse(QPointF(x + spread, y), 5.5, 3.6);
}

} // namespace

void paintBlobFace(QPainter& painter, Dice& dice)
{
    paintSoftBackground(painter, dice);
    const QColor skin = friendlyColour(dice);
    // 0 gives no topper, 1 a sprout drawn before the head, 2 curls drawn after it; the head's top
    // edge is at y 24, where the sprout's stem starts, so the head hides the stem's foot.
    const int topper = dice.between(0, 2);
    if (topper == 1) { // a sprout
        QPainterPath stem;
        stem.moveTo(50, 24);
        stem.quadTo(49, 16, 52, 10);
        strokeInk(painter, stem, 2.4, QColor(0xFF5E9E5A));
        painter.setBrush(QColor(0xFF7CC576));
        painter.save();
        painter.translate(52, 12);
        painter.rotate(-30);
        painter.drawEllipse(QPointF(-7, 0), 7, 3.6);
        // The first leaf is rotated by -30 degrees; adding 60 turns the second to +30, mirroring
        // it about the stem tip.
        painter.rotate(60);
        painter.drawEllipse(QPointF(7, 0), 7, 3.6);
        painter.restore();
    }
    painter.setBrush(skin);
    painter.drawEllipse(QPointF(50, 56), 34, 32);
    if (topper == 2) { // a tuft of three curls
        painter.setBrush(skin.darker(118));
        for (int i = -1; i <= 1; ++i)
            painter.drawEllipse(QPointF(50 + i * 9, 26 - (i == 0 ? 3 : 0)), 7, 7);
    }
    paintEyes(painter, dice, 50, 52, 12, 3.4);
    if (dice.chance(0.75))
        paintCheeks(painter, 50, 62, 21);
    paintMouth(painter, dice, 50, 65, 16);
}

void paintCat(QPainter& painter, Dice& dice)
{
    paintSoftBackground(painter, dice);
    static const std::vector<QRgb> kFur = {0xFFF6B26B, 0xFFF5E6CC, 0xFFC9C9D6,
                                           0xFFF8C8A0, 0xFFD7C4EC, 0xFFE8D5B0};
    const QColor fur = QColor::fromRgb(dice.pick(kFur));
    const QColor innerEar(0xFFF4A7B9);
    for (int side = -1; side <= 1; side += 2) {
        // Side -1 is the left ear. The ears are drawn before the head so the head covers their
        // lower corners, and each inner triangle sits inside its ear.
        QPolygonF ear({QPointF(50 + side * 30, 44), QPointF(50 + side * 26, 12), QPointF(50 + side * 6, 32)});
        painter.setBrush(fur);
        painter.drawPolygon(ear);
        QPolygonF inner(
            {QPointF(50 + side * 26, 38), QPointF(50 + side * 24.5, 19), QPointF(50 + side * 12, 32)});
        painter.setBrush(innerEar);
        painter.drawPolygon(inner);
    }
    painter.setBrush(fur);
    painter.drawEllipse(QPointF(50, 58), 34, 30);
    if (dice.chance(0.5)) { // forehead stripes
        for (int i = -1; i <= 1; ++i) {
            QPainterPath stripe;
            stripe.moveTo(50 + i * 6, 30);
            stripe.lineTo(50 + i * 6, 37);
            strokeInk(painter, stripe, 2.6, fur.darker(135));
        }
    }
    // Half the cats get upright oval eyes with a fixed gleam; the rest use the shared moods of
    // paintEyes.
    if (dice.chance(0.5)) {
        painter.setBrush(QColor(0xFF3D3B4F));
        painter.drawEllipse(QPointF(37, 55), 3.6, 5);
        painter.drawEllipse(QPointF(63, 55), 3.6, 5);
        dot(painter, 38, 53, 1.3, Qt::white);
        dot(painter, 64, 53, 1.3, Qt::white);
    } else {
        paintEyes(painter, dice, 50, 55, 13, 3.2);
    }
    painter.setBrush(innerEar.darker(110));
    // The nose is a small triangle pointing down, in a darker shade of the inner-ear pink.
    painter.drawPolygon(QPolygonF({QPointF(46.5, 63), QPointF(53.5, 63), QPointF(50, 67)}));
    QPainterPath mouth;
    // Two arcs meet under the nose at (50, 68), making a "w"-shaped mouth.
    mouth.moveTo(44, 68);
    mouth.quadTo(47, 72, 50, 68);
    mouth.quadTo(53, 72, 56, 68);
    strokeInk(painter, mouth, 1.8);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 2; ++k) {
            QPainterPath whisker;
            // Two whiskers per side fan outward: the upper one rises from y 66 to 63, the lower
            // one drops from y 70 to 71.
            whisker.moveTo(50 + side * 16, 66 + k * 4);
            whisker.lineTo(50 + side * 30, 63 + k * 8);
            strokeInk(painter, whisker, 1.2, QColor(61, 59, 79, 150));
        }
    }
}

void paintBear(QPainter& painter, Dice& dice)
{
    paintSoftBackground(painter, dice);
    // About a third of the bears are pandas; a panda gets white fur, dark ears and eye patches,
    // and no inner ears.
    const bool panda = dice.chance(0.35);
    static const std::vector<QRgb> kBrown = {0xFFC8A27A, 0xFFD9B48F, 0xFFB98B63, 0xFFE3C08D};
    const QColor fur = panda ? QColor(0xFFF7F7F4) : QColor::fromRgb(dice.pick(kBrown));
    const QColor dark = panda ? QColor(0xFF3D3B4F) : fur.darker(125);
    painter.setBrush(dark);
    painter.drawEllipse(QPointF(25, 31), 11, 11);
    painter.drawEllipse(QPointF(75, 31), 11, 11);
    if (!panda) {
        painter.setBrush(fur.lighter(112));
        painter.drawEllipse(QPointF(25, 31), 6, 6);
        painter.drawEllipse(QPointF(75, 31), 6, 6);
    }
    painter.setBrush(fur);
    painter.drawEllipse(QPointF(50, 57), 33, 31);
    if (panda) {
        painter.setBrush(dark);
        for (int side = -1; side <= 1; side += 2) {
            painter.save();
            painter.translate(50 + side * 13, 54);
            // The rotation is side × -25, so the left patch turns +25 degrees and the right -25,
            // tilting the patches apart.
            painter.rotate(side * -25);
            painter.drawEllipse(QPointF(0, 0), 7.5, 9.5);
            painter.restore();
            dot(painter, 50 + side * 13, 53, 2.6, Qt::white);
        }
    } else {
        paintEyes(painter, dice, 50, 52, 13, 3.2);
    }
    // The muzzle spans y 58 to 78, and the nose is drawn afterwards near its top so it stays on
    // top of the muzzle.
    painter.setBrush(panda ? QColor(0xFFFFFFFF) : fur.lighter(125));
    painter.drawEllipse(QPointF(50, 68), 13, 10);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(50, 63.5), 4.6, 3.2);
    QPainterPath mouth;
    mouth.moveTo(45, 70);
    mouth.quadTo(50, 74, 55, 70);
    strokeInk(painter, mouth, 1.8);
    if (dice.chance(0.6))
        paintCheeks(painter, 50, 66, 22);
}

void paintBird(QPainter& painter, Dice& dice)
{
    paintSoftBackground(painter, dice);
    const QColor feathers = friendlyColour(dice);
    // An owl gets two ear tufts and larger eyes (white radius 11, pupil 5, against 8 and 4); any
    // other bird gets a single crest.
    const bool owl = dice.chance(0.5);
    painter.setBrush(feathers.darker(112));
    if (owl) {
        painter.drawPolygon(QPolygonF({QPointF(22, 36), QPointF(24, 14), QPointF(38, 28)}));
        painter.drawPolygon(QPolygonF({QPointF(78, 36), QPointF(76, 14), QPointF(62, 28)}));
    } else {
        painter.drawEllipse(QPointF(50, 22), 5, 8); // a crest
    }
    painter.setBrush(feathers);
    painter.drawEllipse(QPointF(50, 60), 34, 34);
    painter.setBrush(feathers.darker(112));
    // The wings are drawn after the body, so they overlap its left and right edges.
    painter.drawEllipse(QPointF(19, 66), 7, 15);
    painter.drawEllipse(QPointF(81, 66), 7, 15);
    painter.setBrush(feathers.lighter(125));
    painter.drawEllipse(QPointF(50, 76), 20, 15);
    for (int side = -1; side <= 1; side += 2) {
        dot(painter, 50 + side * 13, 48, owl ? 11 : 8, Qt::white);
        // The pupil sits 1 unit below the centre of the white, and the gleam is offset up and to
        // the right.
        dot(painter, 50 + side * 13, 49, owl ? 5 : 4, kInk);
        dot(painter, 50 + side * 13 + 1.6, 47, 1.5, Qt::white);
    }
    painter.setBrush(QColor(0xFFF4A261));
    painter.drawPolygon(QPolygonF({QPointF(45, 57), QPointF(55, 57), QPointF(50, 65)}));
}

} // namespace kelvora::assets
