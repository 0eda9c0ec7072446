// Drawing pictures on a Graphics: scaled, faded, placed at natural size, and as round avatars.
// Coordinates are layer pixels. A null picture, or an empty box, draws nothing.
#pragma once

#include "draw/rect.h"

#include <QImage>

namespace kelvora::draw {

class Graphics;

// The whole picture scaled into the rectangle, sampled by the graphics' interpolation mode.
void drawImageRect(Graphics& graphics, const QImage& picture, const RectF& rect);

// Alpha 255: exactly drawImageRect. Any other alpha: the picture at its natural size at the
// rectangle's corner, cut to the rectangle's size, with its alpha multiplied by alpha / 255
// (alpha clamped to 0..255). Callers pass the picture's own size for the faded form.
void drawImageAlpha(Graphics& graphics, const QImage& picture, const RectF& rect, int alpha);

// The picture at its natural size (its pixels over its device pixel ratio): at (x, y), or with `centre` at
// (x + (width − picture width) / 2, y + (height − picture height) / 2), each rounded to the
// nearest whole pixel.
void drawImageAt(Graphics& graphics, const QImage& picture, const RectF& rect, bool centre);

// The picture stretched over the box (x, y, width, height) and cut to the ellipse inscribed
// in it, with a smooth edge when the graphics anti-aliases: a round avatar covering the same
// pixels as the square picture drawn into that box would.
void drawCircleImage(Graphics& graphics, const QImage& picture, int x, int y, int width, int height);

// drawCircleImage made on a width × height picture of its own first, then drawn with
// drawImageAlpha at (x, y, width, height). The round picture is made with the graphics'
// smoothing and interpolation modes.
void drawCircleImageAlpha(Graphics& graphics, const QImage& picture, int x, int y, int width, int height,
                          int alpha);

} // namespace kelvora::draw
