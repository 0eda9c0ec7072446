// PageContext: everything a renderer reads while it draws one layer. Renderers only read
// (the random source aside, for the few pictures that vary from draw to draw).
#pragma once

#include "core/form.h"
#include "core/random.h"
#include "core/status_bar_settings.h"
#include "draw/canvas_wallpaper.h"
#include "resources/font_table.h"
#include "resources/picture_cache.h"
#include "resources/resource_archive.h"
#include "screen/device.h"
#include "screen/page_data.h"

#include <QImage>

namespace kelvora::draw {
struct EmojiSets;
}

namespace kelvora::screen {

struct PageModule;
struct RenderCaches;

// A picture behind the whole screen, cut at the bars layer's lower edge: the bars piece is the
// title bar's base, the page piece what the page is drawn on.
using Backdrop = draw::WallpaperPieces;

struct PageContext {
    int pageType = 0;
    const PageModule* module = nullptr; // the page type's module; null before the first choice
    DeviceModel device = DeviceModel::IPhone6;
    LayerSizes layers;
    const core::Form& form;
    const PageDataStore& data; // the page families' lists
    const core::StatusBarSettings& statusBar;
    const resources::ResourceArchive& archive; // the page archive
    const resources::PictureCache& pictures;   // decoded pictures of the page archive
    const resources::FontTable& fonts;
    core::Random& random;
    const draw::EmojiSets* emoji = nullptr; // the three emoji picture sets
    int scroll = 0;                         // position of the scroll bar "Scroll"
    // The workspace's caches; null in contexts made without a workspace, where renderers
    // use caches of their own for the one compose.
    RenderCaches* caches = nullptr;
    // The backdrop the page's module made for this compose; null when it has none.
    const Backdrop* backdrop = nullptr;

    QSize screen() const { return designSize(device); }
};

} // namespace kelvora::screen
