// Colours and strokes shared by the avatar motifs.
#include "avatar_motifs.h"

#include <QPainter>

namespace kelvora::assets {

QColor friendlyColour(Dice& dice)
{
    static const std::vector<QRgb> kColours = {
        0xFFFFD166, 0xFFF8B195, 0xFFA8E6CF, 0xFF8FD3FE, 0xFFC3B1E1, 0xFFF6C28B,
        0xFF9AD1D4, 0xFFB5E48C, 0xFFFFB4A2, 0xFFFDE68A, 0xFFA0C4FF, 0xFFBDB2FF,
        0xFFFFC6FF, 0xFFE9C46A, 0xFF90BE6D, 0xFFF4A261, 0xFF7FC8A9, 0xFFF7A8C4,
    };
    return QColor::fromRgb(dice.pick(kColours));
}

void paintSoftBackground(QPainter& painter, Dice& dice)
{
    // One draw per statement: the order of a call's arguments is not fixed by the language.
    const double hue = dice.uniform(0, 1);
    const double saturation = dice.uniform(0.4, 0.6);
    const double lightness = dice.uniform(0.82, 0.9);
    painter.fillRect(QRectF(0, 0, 100, 100), dice.soft(hue, saturation, lightness));
}

void strokeInk(QPainter& painter, const QPainterPath& path, double width, const QColor& colour)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

} // namespace kelvora::assets
