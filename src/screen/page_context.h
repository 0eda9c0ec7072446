// PageContext: everything a renderer reads while it draws one layer. Renderers only read
// (the random source aside, for the few pictures that vary from draw to draw).
#pragma once

#include "core/form.h"
#include "core/page_lists.h"
#include "core/random.h"
#include "core/status_bar_settings.h"
#include "resources/font_table.h"
#include "resources/picture_cache.h"
#include "resources/resource_archive.h"
#include "screen/device.h"

#include <QImage>

namespace kelvora::draw {
struct EmojiSets;
}

namespace kelvora::screen {

struct PageContext {
    int pageType = 0;
    DeviceModel device = DeviceModel::IPhone6;
    LayerSizes layers;
    const core::Form& form;
    const core::PageLists& lists;
    const core::StatusBarSettings& statusBar;
    const resources::ResourceArchive& archive;  // the page archive
    const resources::PictureCache& pictures;     // decoded pictures of the page archive
    const resources::FontTable& fonts;
    core::Random& random;
    const draw::EmojiSets* emoji = nullptr; // the three emoji picture sets
    int scroll = 0; // position of the scroll bar "Scroll"

    QSize screen() const { return designSize(device); }
};

} // namespace kelvora::screen
