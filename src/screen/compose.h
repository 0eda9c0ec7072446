// The composition pipeline: drawing the bars, page and input-bar layers of the current page,
// the scroll range, the device-model choice, and the colour-keyed copy into the preview.
#pragma once

#include "draw/graphics.h"
#include "screen/workspace.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <optional>

namespace kelvora::screen {

enum class ComposeMode {
    All = 0,  // clear every layer to opaque white, then draw all three
    Bars = 1, // redraw the bars layer only, without clearing
    Page = 2, // redraw the page layer only, without clearing (scrolling)
};

// Draws the layers `mode` names into `layers` (null images are skipped), each with a fresh
// drawing context whose smoothing is `smoothing` when given and the default otherwise. Does
// not clear. The page's content height sets the scroll range.
void drawLayers(Workspace& workspace, Layers& layers, std::optional<draw::SmoothingMode> smoothing,
                ComposeMode mode);

// The home indicator of the cut-out models in design pixels: 134 × 5 pt, 8 pt above the
// bottom edge of the screen, centred.
inline constexpr int kHomeIndicatorWidth = 268;
inline constexpr int kHomeIndicatorHeight = 10;
inline constexpr int kHomeIndicatorBottom = 16;

// Where the home indicator lies in the bottom layer of `layer` design pixels.
QRect homeIndicatorRect(QSize layer);

// Draws the fully rounded home indicator over the bottom of `layer` (`designSize` its size in
// design pixels), black over a light picture and white over a dark one.
void drawHomeIndicator(QImage& layer, QSize designSize);

// Composes the workspace's own layers for the preview (anti-aliased smoothing).
void compose(Workspace& workspace, ComposeMode mode);

// The scroll bar "Scroll" after a page of `overflow` = content height − page layer height:
// shown with maximum `overflow` when positive, else hidden with position 0.
void setScrollRange(core::Form& form, int overflow);

// The handler of the device combo box "组合框10": sizes the layers for the selected model
// (an index outside 0..2 keeps the previous screen size and leaves the bars no height),
// resets the scroll position. `selectDeviceModel` then composes everything.
void applyDeviceModel(Workspace& workspace);
void selectDeviceModel(Workspace& workspace);

} // namespace kelvora::screen
