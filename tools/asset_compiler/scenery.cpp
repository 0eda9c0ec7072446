// Ridges for landscapes.
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace kelvora::assets {

QPainterPath ridgePath(Dice& dice, double width, double base, double amplitude, double bottom)
{
    struct Wave {
        double length, phase, weight;
    };
    // The weights add up to 1, so the summed offset stays within [-1, 1] and the edge within base
    // ± amplitude. The longest wave spans about one to one and a half widths; the shortest gives
    // small bumps.
    const Wave waves[] = {
        {dice.uniform(0.9, 1.6) * width, dice.uniform(0, 6.28), 0.55},
        {dice.uniform(0.35, 0.6) * width, dice.uniform(0, 6.28), 0.3},
        {dice.uniform(0.12, 0.2) * width, dice.uniform(0, 6.28), 0.15},
    };
    QPainterPath path;
    // The path starts and ends at `bottom`, so the closed shape fills everything below the wavy
    // edge.
    path.moveTo(0, bottom);
    const int steps = 96;
    for (int i = 0; i <= steps; ++i) {
        const double x = width * i / steps;
        double offset = 0;
        for (const Wave& wave : waves)
            offset += wave.weight * std::sin(2 * M_PI * x / wave.length + wave.phase);
        // Y grows downward, so a positive offset raises the edge above `base`.
        path.lineTo(x, base - amplitude * offset);
    }
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

void fillRidge(QPainter& painter, const QPainterPath& path, const QColor& top, const QColor& bottom,
               double bottomY)
{
    // Starts at the bounding box's top, the ridge's highest point.
    QLinearGradient gradient(0, path.boundingRect().top(), 0, bottomY);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillPath(path, gradient);
}

} // namespace kelvora::assets
