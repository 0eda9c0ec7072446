// Filling and stroking on a Graphics: rectangles, lines, rounded rectangles, gradients, frames.
// Coordinates are layer pixels; colours are ARGB values (see draw/colour.h).
#pragma once

#include "draw/rect.h"

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <cstdint>
#include <optional>

namespace kelvora::draw {

class Graphics;

// A solid brush of one ARGB colour.
QBrush createSolidBrush(Argb colour);

// A pen as GDI+ makes one: flat caps, mitred joins, width in world units (negative widths
// count as 0, which strokes as 1 px).
QPen createPen(Argb colour, float width = 1.0f);

// Fills (x, y, width − 1, height − 1): one pixel narrower and lower than the rectangle, so a
// 1 × 1 rectangle fills nothing.
void fillRect(Graphics& graphics, const RectF& rect, Argb colour);

// Fills every pixel of `rect`, to its last column and row, on whole pixels whatever the
// smoothing: the one rule for a fill meant to cover a layer (or a band of it) edge to edge.
// fillRect stops one pixel short of both edges and, anti-aliased, half covers the first column
// and row; either shows the layer's white as a seam.
void fillWholeRect(Graphics& graphics, const RectF& rect, Argb colour);

// One straight line of that colour and width.
void drawLine(Graphics& graphics, Argb colour, float x1, float y1, float x2, float y2, float width = 1.0f);

// A closed path of four quarter arcs in d × d squares at (x, y), (x + width − d − 1, y),
// (x + width − d − 1, y + height − d − 1) and (x, y + height − d − 1): the right and bottom
// arcs end one pixel inside the rectangle. A diameter of 0 or less gives square corners
// (the same one-pixel-inside rectangle).
QPainterPath createRoundRectPath(const RectF& rect, int diameter, Qt::FillRule fillRule = Qt::OddEvenFill);

// Fills createRoundRectPath of the rectangle; the diameter is truncated to whole pixels.
void fillRoundRect(Graphics& graphics, const RectF& rect, float diameter, Argb colour);

enum class GradientMode { Horizontal = 0, Vertical = 1 };

// A linear gradient from `start` to `end` spanning the whole rectangle (left to right or top
// to bottom), mirrored beyond it, filling (x, y, width − 1, height − 1).
void fillGradientRect(Graphics& graphics, const RectF& rect, Argb start, Argb end,
                      GradientMode mode = GradientMode::Vertical);

// drawFrame styles. Any other value is itself the ARGB colour of a solid outline.
enum FrameStyle : std::uint32_t {
    kFrameNone = 0,
    kFrameRaised = 1,
    kFrameSunken = 2,
    kFrameSolid = 3,  // default colour grey 100, 100, 100 (alpha 254)
    kFrameDashed = 4, // default colour black at alpha 120
};

// A rectangle outline. Raised and sunken frames use their own black and white pens (the
// colour is ignored); solid and dashed frames outline (x, y, width − 1, height − 1) with
// `colour`, or their default colour when none is given.
void drawFrame(Graphics& graphics, const RectF& rect, std::uint32_t style,
               std::optional<Argb> colour = std::nullopt, float width = 1.0f);

} // namespace kelvora::draw
