// Shared by the bar tests: a page context over an archive of solid pieces of known sizes,
// the carried fonts, and colour probes.
#pragma once

#include "core/form.h"
#include "core/random.h"
#include "core/status_bar_settings.h"
#include "resources/picture_cache.h"
#include "resources/resource_archive.h"
#include "screen/page_context.h"
#include "screen/page_data.h"
#include "unit/screen/workspace_fixture.h"
#include "unit/draw/text_fixture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <memory>

namespace kelvora::screen::fixture {

// A picture of one colour.
inline QImage solid(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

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
        return PageContext{pageType, module,   device,  layers, form, data, statusBar, archive_,
                           *cache_,  draw::test::carriedFonts(), random};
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

inline QImage blankLayer(QSize size, QRgb fill = 0)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(fill);
    return layer;
}

// Whether the pixel's colour (alpha aside) is within `tolerance` of `colour` on every channel.
inline bool looksLike(const QImage& image, int x, int y, QRgb colour, int tolerance = 2)
{
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return false;
    const QColor pixel = image.pixelColor(x, y); // unpremultiplied
    return pixel.alpha() > 0 && qAbs(pixel.red() - qRed(colour)) <= tolerance &&
           qAbs(pixel.green() - qGreen(colour)) <= tolerance &&
           qAbs(pixel.blue() - qBlue(colour)) <= tolerance;
}

// The bounds of the pixels that look like `colour`; empty when none.
inline QRect boundsOf(const QImage& image, QRgb colour, int tolerance = 2)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (looksLike(image, x, y, colour, tolerance))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The bounds of the pixels that are not fully transparent; empty when none.
inline QRect inkRect(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace kelvora::screen::fixture
