// The incoming-call screen's wallpaper.
#include "pages/packet/call_screen/call_wallpaper.h"

#include "pages/packet/call_screen/call_screen_controls.h"
#include "resources/image_loader.h"
#include "screen/bars.h"
#include "screen/render_caches.h"

namespace kelvora::pages {

using namespace call_screen;

namespace {

// Empty bytes fall back to the bundled picture, whether 默认壁纸 is checked or nothing was picked.
QImage chosenPicture(const screen::PageContext& context)
{
    const core::Form& form = context.form;
    const QByteArray chosen = form.checked(kDefaultWallpaper) ? QByteArray() : form.picture(kWallpaperPath);
    if (chosen.isEmpty())
        return context.pictures.picture(kDefaultWallpaperPicture);
    // With the workspace's caches, the bytes decode through userPictures; without them, they are
    // decoded again on each call.
    return context.caches ? context.caches->userPictures.picture(chosen)
                          : resources::loadImageFromBytes(chosen);
}

} // namespace

// Settles the picture, the mode and the fit first, then cuts them into the bars and page pieces,
// through the caches' backdrops when present or else directly, with the same arguments either way.
screen::Backdrop callWallpaper(const screen::PageContext& context)
{
    const QImage picture = chosenPicture(context);
    // Any state other than the sharp radio being checked, including neither radio checked, gives
    // the blurred mode.
    const auto mode =
        context.form.checked(kSharpWallpaper) ? draw::WallpaperMode::Sharp : draw::WallpaperMode::Blurred;
    const QSize screen = context.screen();
    // The tall screens of the cut-out models would squeeze a wallpaper made for 16:9; the
    // older models keep their stretch.
    const auto fit =
        screen::hasCameraCutOut(context.device) ? draw::WallpaperFit::Cover : draw::WallpaperFit::Stretch;
    if (context.caches)
        return context.caches->backdrops.pieces(picture, mode, screen, context.layers.bars,
                                                context.layers.page, fit);
    return draw::prepareWallpaper(picture, mode, screen, context.layers.bars, context.layers.page, fit);
}

// These alphas match the page's overlayColour (180 in the system mode, 15 otherwise), so the bars
// and the page are shaded alike.
void placeCallTitleBar(draw::Graphics& graphics, const screen::PageContext& context, const QImage& title)
{
    const bool locked = context.form.checked(kLockMode);
    const bool systemMode = context.form.checked(kBlurredWallpaper);
    // The 8-px stretch applies only on the lock screen; the unlocked screen places the piece at
    // the layer's size.
    screen::stretchTitleBar(graphics, context, title, locked ? 8 : 0, systemMode ? 180 : 15);
}

} // namespace kelvora::pages
