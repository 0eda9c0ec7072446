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

// How the picture meets a screen of another shape.
enum class WallpaperFit {
    Stretch, // over the whole screen, whatever its shape (the 2×-pixel models, as ever)
    Cover,   // its middle cut to the screen's shape first, so a tall screen shows no squeeze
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
                                 QSize pageLayer, WallpaperFit fit = WallpaperFit::Stretch);

// The pieces last prepared, made again only when the picture, the mode or a size changes: a
// blurred screen costs more than composing the rest of the page, and the pieces are asked for
// at every compose. One cache belongs to one thread's workspace.
class WallpaperCache {
public:
    WallpaperPieces pieces(const QImage& picture, WallpaperMode mode, QSize screen, QSize barsLayer,
                           QSize pageLayer, WallpaperFit fit = WallpaperFit::Stretch);

private:
    QImage picture_; // held, so that its key cannot pass to another picture
    WallpaperMode mode_ = WallpaperMode::Sharp;
    WallpaperFit fit_ = WallpaperFit::Stretch;
    QSize screen_;
    QSize bars_;
    QSize page_;
    WallpaperPieces pieces_;
    bool made_ = false;
};

} // namespace kelvora::draw
