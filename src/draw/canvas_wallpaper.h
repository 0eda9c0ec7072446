// The incoming-call wallpaper: a picture fitted to the screen, sharp or blurred, cut into the
// backgrounds of the bars layer and the page layer.
#pragma once

#include <QImage>
#include <QSize>

namespace kelvora::draw {

enum class WallpaperMode {
    Sharp,   // the picture stretched over the screen
    Blurred, // shrunk to 3 % and stretched back, overflowing the right and bottom edges
};

struct WallpaperPieces {
    QImage bars; // (0, 0) to the bars layer's size
    QImage page; // from (0, bars layer height), the page layer's size
};

// Makes the two wallpaper pieces from `picture`. Pure: the caller keeps the pieces until it
// makes new ones. A null or tiny picture (under 34 px a side when blurred) leaves the pieces
// transparent; a piece whose layer size is empty is null, as is everything when the screen
// size is empty.
WallpaperPieces prepareWallpaper(const QImage& picture, WallpaperMode mode, QSize screen, QSize barsLayer,
                                 QSize pageLayer);

} // namespace kelvora::draw
