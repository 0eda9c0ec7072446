// The motifs of the sample avatars: friendly faces, animals made of simple shapes,
// landscapes, geometric patterns and flowers. Each paints a 100 × 100 design square.
#pragma once

#include "dice.h"

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace kelvora::assets {

using AvatarMotif = void (*)(QPainter& painter, Dice& dice);

void paintBlobFace(QPainter& painter, Dice& dice);
void paintCat(QPainter& painter, Dice& dice);
void paintBear(QPainter& painter, Dice& dice);
void paintBird(QPainter& painter, Dice& dice);
void paintLandscape(QPainter& painter, Dice& dice);
void paintPattern(QPainter& painter, Dice& dice);
void paintFlower(QPainter& painter, Dice& dice);

// Shared by the motifs: the ink of eyes and mouths, a friendly subject colour, and a soft
// background square (a pastel of a random hue).
inline constexpr QRgb kFaceInk = 0xFF3D3B4F;
QColor friendlyColour(Dice& dice);
void paintSoftBackground(QPainter& painter, Dice& dice);
// A stroked path in the face ink with round ends.
void strokeInk(QPainter& painter, const QPainterPath& path, double width,
               const QColor& colour = QColor(kFaceInk));

} // namespace kelvora::assets
