// The incoming-call wallpaper pieces.
#include "draw/canvas_wallpaper.h"

#include "draw/canvas_bitmaps.h"
#include "draw/canvas_pictures.h"
#include "draw/graphics.h"

namespace kelvora::draw {

namespace {

constexpr float kBlurFactor = 0.03f;
// The stretched small copy overflows the screen by these fractions, so its soft right and
// bottom borders fall outside the picture.
constexpr double kOverflowX = 0.1;
constexpr double kOverflowY = 0.07;

// The middle of `picture` with the screen's shape: all of its height and the middle of its
// width for a screen narrower than the picture, and the other way round.
QImage coverCut(const QImage& picture, QSize screen)
{
    if (picture.isNull() || screen.isEmpty())
        return picture;
    const qreal wide = qreal(screen.width()) / screen.height();
    QSize cut(qRound(picture.height() * wide), picture.height());
    if (cut.width() > picture.width())
        cut = QSize(picture.width(), qRound(picture.width() / wide));
    cut = cut.expandedTo(QSize(1, 1));
    if (cut == picture.size())
        return picture;
    return picture.copy(
        QRect(QPoint((picture.width() - cut.width()) / 2, (picture.height() - cut.height()) / 2), cut));
}

} // namespace

WallpaperPieces prepareWallpaper(const QImage& chosen, WallpaperMode mode, QSize screen, QSize barsLayer,
                                 QSize pageLayer, WallpaperFit fit)
{
    const QImage picture = fit == WallpaperFit::Cover ? coverCut(chosen, screen) : chosen;
    QImage full = createCanvasBitmap(screen.width(), screen.height());
    if (full.isNull())
        return {};
    {
        Graphics graphics(full);
        const double sw = screen.width();
        const double sh = screen.height();
        if (mode == WallpaperMode::Sharp) {
            drawImageRect(graphics, picture, {0, 0, static_cast<float>(sw), static_cast<float>(sh)});
        } else {
            const QImage small = scaleImage(picture, kBlurFactor);
            graphics.setCompositingQuality(CompositingQuality::GammaCorrected);
            graphics.setInterpolationMode(InterpolationMode::HighQualityBilinear);
            graphics.setPixelOffsetMode(PixelOffsetMode::None);
            drawImageRect(
                graphics, small,
                {0, 0, static_cast<float>(sw + sw * kOverflowX), static_cast<float>(sh + sh * kOverflowY)});
        }
    }
    WallpaperPieces pieces;
    pieces.bars = cloneImageArea(
        full, {0, 0, static_cast<float>(barsLayer.width()), static_cast<float>(barsLayer.height())});
    pieces.page =
        cloneImageArea(full, {0, static_cast<float>(barsLayer.height()),
                              static_cast<float>(pageLayer.width()), static_cast<float>(pageLayer.height())});
    return pieces;
}

WallpaperPieces WallpaperCache::pieces(const QImage& picture, WallpaperMode mode, QSize screen,
                                       QSize barsLayer, QSize pageLayer, WallpaperFit fit)
{
    // Equal keys mean equal pixels: a picture's key changes whenever its pixels do.
    const bool same = made_ && picture.cacheKey() == picture_.cacheKey() && mode == mode_ && fit == fit_ &&
                      screen == screen_ && barsLayer == bars_ && pageLayer == page_;
    if (!same) {
        pieces_ = prepareWallpaper(picture, mode, screen, barsLayer, pageLayer, fit);
        picture_ = picture;
        mode_ = mode;
        fit_ = fit;
        screen_ = screen;
        bars_ = barsLayer;
        page_ = pageLayer;
        made_ = true;
    }
    return pieces_;
}

} // namespace kelvora::draw
