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

} // namespace

WallpaperPieces prepareWallpaper(const QImage& picture, WallpaperMode mode, QSize screen, QSize barsLayer,
                                 QSize pageLayer)
{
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
                                       QSize barsLayer, QSize pageLayer)
{
    // Equal keys mean equal pixels: a picture's key changes whenever its pixels do.
    const bool same = made_ && picture.cacheKey() == picture_.cacheKey() && mode == mode_ &&
                      screen == screen_ && barsLayer == bars_ && pageLayer == page_;
    if (!same) {
        pieces_ = prepareWallpaper(picture, mode, screen, barsLayer, pageLayer);
        picture_ = picture;
        mode_ = mode;
        screen_ = screen;
        bars_ = barsLayer;
        page_ = pageLayer;
        made_ = true;
    }
    return pieces_;
}

} // namespace kelvora::draw
