// The incoming-call screen's wallpaper: the picture behind its bars and its page, and how its
// piece of the title bar sits on the bars layer.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

#include <QImage>
#include <QString>

namespace kelvora::pages {

// The picture the screen starts with, and shows while "默认壁纸" is checked.
inline const QString kDefaultWallpaperPicture = QStringLiteral("22\\systemBack.jpg");

// The wallpaper cut for the context's sizes, sharp ("联系人壁纸默认") or blurred: the default
// picture while "默认壁纸" is checked or no picture was chosen, else the chosen picture the
// path box holds (a chosen picture that does not decode leaves the pieces transparent).
screen::Backdrop callWallpaper(const screen::PageContext& context);

// The wallpaper's bars piece on the bars layer: stretched 8 px past the layer on the lock
// screen, at the layer's size when unlocked; darkened strongly (alpha 180) in the system
// wallpaper mode, lightly (alpha 15) otherwise.
void placeCallTitleBar(draw::Graphics& graphics, const screen::PageContext& context, const QImage& title);

} // namespace kelvora::pages
