// Shapes shared by the landscape avatars and the wallpaper: soft ridges of hills or
// mountains and a layered sky.
#pragma once

#include "dice.h"

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace kelvora::assets {

// A ridge across [0, width] around height `base`, `amplitude` high, closed down to `bottom`:
// three seeded sine waves, so each ridge has its own silhouette.
QPainterPath ridgePath(Dice& dice, double width, double base, double amplitude, double bottom);

// Fills `path` with a vertical gradient from `top` at its highest point to `bottom` at `bottomY`.
void fillRidge(QPainter& painter, const QPainterPath& path, const QColor& top, const QColor& bottom,
               double bottomY);

} // namespace kelvora::assets
