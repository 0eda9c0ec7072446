// Shared by the bar tests: a page context over an archive of solid pieces of known sizes and
// the carried fonts.
#pragma once

#include "core/form.h"
#include "core/random.h"
#include "core/status_bar_settings.h"
#include "resources/picture_cache.h"
#include "resources/resource_archive.h"
#include "screen/page_context.h"
#include "screen/page_data.h"
#include "support/pictures.h"
#include "unit/draw/text_fixture.h"
#include "unit/screen/workspace_fixture.h"

#include <QBuffer>
#include <QImage>
#include <memory>

namespace kelvora::screen::fixture {

using kelvora::test::blankLayer;
using kelvora::test::boundsOf;
using kelvora::test::inkRect;
using kelvora::test::looksLike;
using kelvora::test::solid;

class BarsWorld {
public:
    // Adds a piece to the archive; call before the first context().
    void add(const QString& path, const QImage& picture)
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        writer_.add(path, png);
    }
    void add(const QString& path, int width, int height, QRgb colour)
    {
        add(path, solid(width, height, colour));
    }

    PageContext context(int pageType, DeviceModel device = DeviceModel::IPhone6)
    {
        if (!cache_) {
            archive_.loadFromMemory(writer_.toBytes());
            cache_ = std::make_unique<resources::PictureCache>(archive_);
        }
        const PageModule* module = programPages().find(pageType);
        const LayerSizes layers = layerSizes(module->barsHeight, module->inputBar.height, device);
        return PageContext{pageType, module,    device,   layers,  form,
                           data,     statusBar, archive_, *cache_, draw::test::carriedFonts(),
                           random};
    }

    core::Form form;
    PageDataStore data;
    core::StatusBarSettings statusBar;
    core::Random random{7};

private:
    resources::ArchiveWriter writer_;
    resources::ResourceArchive archive_;
    std::unique_ptr<resources::PictureCache> cache_;
};

} // namespace kelvora::screen::fixture
