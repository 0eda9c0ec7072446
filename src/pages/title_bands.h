// Title bars drawn as coloured bands on a blank picture, in the two looks several page families
// share: the light bar with a back arrow and a side text at the top left (the Alipay-style chat
// and the bill pages) and the band with the Android-style back arrow (the QQ wallet and
// red-packet pages). Each page's drawer puts its own texts and pieces on them.
#pragma once

#include "draw/colour.h"
#include "screen/title_bar_canvas.h"

#include <QImage>
#include <QString>

namespace kelvora::pages::title_bands {

// Fills the whole bar, to its last row and column (draw::fillWholeRect).
void fill(screen::title_bar::Canvas& canvas, draw::Argb colour);
// The middle of the part of the bar below the status bar: 85 on a 128-px layer.
int middle(const screen::title_bar::Canvas& canvas);

// --- the light bar ---

struct LightBarStart {
    int backHeight = 0; // the back arrow's height
    float sideEnd = 0;  // where the side text ends
};

// Fills the bar with `band`, puts `back` at (31, 67) and `side` in `sideColour` beside it,
// vertically centred on the arrow; leaves the format's line alignment centred.
LightBarStart startLightBar(screen::title_bar::Canvas& canvas, draw::Argb band, const QImage& back,
                            const QString& side, draw::Argb sideColour);
// The fonts of the light bars' side texts and of their title.
draw::Font lightBarSideFont(const screen::title_bar::Canvas& canvas);
draw::Font lightBarTitleFont(const screen::title_bar::Canvas& canvas);
// The grey line along the light bar's bottom row.
void finishLightBar(screen::title_bar::Canvas& canvas);

// --- the band with the Android-style back arrow ---

// Draws the back arrow at x = 18, centred on `y`, and returns it.
QImage drawAndroidBack(screen::title_bar::Canvas& canvas, int y);
// The band's title in white, centred across the bar on `y`.
void drawBandTitle(screen::title_bar::Canvas& canvas, const QString& title, int y);

} // namespace kelvora::pages::title_bands
