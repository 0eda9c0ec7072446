// The export picture: the full device size, bars over a white page with no transparent pixel,
// pure red kept (the preview drops it), and the PNG's text chunks.
#include "output/export_image.h"
#include "output/png_encoding.h"
#include "screen/compose.h"
#include "unit/screen/workspace_fixture.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

namespace kelvora::output {
namespace {

std::unique_ptr<screen::Workspace>
pageOnDevice(int page, int device, const QByteArray& archive = {},
             screen::PageCatalogue catalogue = screen::fixture::programPages())
{
    auto ws = screen::fixture::makeWorkspace(archive, std::move(catalogue));
    ws->pageType = page;
    ws->form.setSelectedIndex(screen::kDeviceComboName, device);
    screen::applyDeviceModel(*ws);
    return ws;
}

TEST(ExportImage, EmptyPageShowsTheBarsOverWhiteWithNoTransparentPixel)
{
    const QColor barBlue(20, 40, 200);
    auto ws = pageOnDevice(5, 2,
                           screen::fixture::archiveOf({{QStringLiteral("Header\\5_2.PNG"),
                                                        screen::fixture::solidPng({750, 128}, barBlue)}}));
    const QImage picture = renderExportImage(*ws).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), QSize(750, 1334));

    // The title bar, below the status bar's row of texts and icons.
    EXPECT_EQ(QColor(picture.pixel(375, 100)), barBlue);
    EXPECT_EQ(QColor(picture.pixel(749, 127)), barBlue);
    for (int y = 128; y < 1334; ++y) {
        for (int x = 0; x < 750; ++x)
            ASSERT_EQ(picture.pixel(x, y), qRgba(255, 255, 255, 254)) << x << "," << y;
    }
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 750; ++x)
            ASSERT_GE(qAlpha(picture.pixel(x, y)), 254) << x << "," << y;
    }
}

TEST(ExportImage, HasTheDeviceSizeWhateverThePreview)
{
    EXPECT_EQ(renderExportImage(*pageOnDevice(1, 0)).size(), QSize(640, 960));
    EXPECT_EQ(renderExportImage(*pageOnDevice(22, 1)).size(), QSize(640, 1136));
    // Before any device choice there is no screen to export.
    auto none = screen::fixture::makeWorkspace();
    EXPECT_TRUE(renderExport(*none).isEmpty());
}

int drawRedPixel(draw::Graphics& graphics, const screen::PageContext&)
{
    graphics.image().setPixel(10, 20, qRgb(255, 0, 0));
    return 0;
}

TEST(ExportImage, PureRedStaysInTheExport)
{
    screen::fixture::TestPages pages;
    pages.replace(27, {drawRedPixel});
    auto ws = pageOnDevice(27, 2, {}, pages.catalogue());

    const QImage picture = renderExportImage(*ws);
    EXPECT_EQ(picture.pixel(10, 128 + 20), qRgb(255, 0, 0));
}

TEST(ExportImage, PngCarriesTheMockUpLabel)
{
    auto ws = pageOnDevice(5, 0);
    QByteArray png = renderExport(*ws);
    QBuffer buffer(&png);
    QImageReader reader(&buffer, "png");
    EXPECT_EQ(reader.text(QStringLiteral("Software")), QStringLiteral("Kelvora " KELVORA_VERSION));
    EXPECT_EQ(reader.text(QStringLiteral("Description")),
              QStringLiteral("Mock-up picture composed with Kelvora"));
    const QImage decoded = reader.read();
    EXPECT_EQ(decoded.size(), QSize(640, 960));
    // The encoding keeps the pixels, alpha 254 included.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32).pixel(300, 500), qRgba(255, 255, 255, 254));
}

} // namespace
} // namespace kelvora::output
