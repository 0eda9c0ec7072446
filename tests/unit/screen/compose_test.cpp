// The composition pipeline: what each mode redraws, the scroll range from the content height,
// the scroll translation, the darkened title bars, and the preview's scaled colour-keyed copy.
#include "screen/compose.h"
#include "unit/screen/workspace_fixture.h"

#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

using fixture::rawPixel;

// What the test renderers report and see.
int g_contentHeight = 0;
qreal g_seenTranslation = 1;

int reportHeight(draw::Graphics& graphics, const PageContext&)
{
    g_seenTranslation = graphics.transform().dy();
    return g_contentHeight;
}

class Compose : public testing::Test {
protected:
    // A workspace on `page` with the 750 × 1334 screen.
    void open(int page)
    {
        ws->pageType = page;
        ws->form.setSelectedIndex(kDeviceComboName, 2);
        applyDeviceModel(*ws);
    }

    std::unique_ptr<Workspace> ws = fixture::makeWorkspace();
};

TEST_F(Compose, ScrollRangeFollowsTheContentHeight)
{
    fixture::TestPages pages;
    pages.replace(27, {reportHeight});
    ws = fixture::makeWorkspace({}, pages.catalogue());
    open(27);
    const int pageHeight = ws->layerSizes.page.height();

    struct Case {
        int content;
        bool visible;
        int maximum;
        int valueAfter; // with the position at 200 before
    };
    for (const Case& c : {Case{pageHeight + 250, true, 250, 200}, Case{pageHeight + 50, true, 50, 50},
                          Case{pageHeight, false, -1, 0}, Case{10, false, -1, 0}}) {
        ws->form.setRange(kScrollBarName, 0, 300);
        ws->form.setValue(kScrollBarName, 200);
        g_contentHeight = c.content;
        compose(*ws, ComposeMode::All);
        EXPECT_EQ(ws->form.visible(kScrollBarName), c.visible) << c.content;
        if (c.maximum >= 0) {
            EXPECT_EQ(ws->form.control(kScrollBarName).maximum, c.maximum) << c.content;
        }
        EXPECT_EQ(ws->form.value(kScrollBarName), c.valueAfter) << c.content;
    }
}

TEST_F(Compose, PagesWithoutRendererHideTheScrollBar)
{
    open(5);
    ws->form.setRange(kScrollBarName, 0, 300);
    ws->form.setValue(kScrollBarName, 120);
    ws->form.setVisible(kScrollBarName, true);
    compose(*ws, ComposeMode::Page);
    EXPECT_FALSE(ws->form.visible(kScrollBarName));
    EXPECT_EQ(ws->form.value(kScrollBarName), 0);
}

TEST_F(Compose, OnlyPages24To26AreMovedByTheScrollPosition)
{
    for (const auto& [page, expected] : {std::pair{24, -40.0}, std::pair{26, -40.0}, std::pair{27, 0.0}}) {
        fixture::TestPages pages;
        pages.replace(page, {reportHeight});
        ws = fixture::makeWorkspace({}, pages.catalogue());
        open(page);
        g_contentHeight = 5000;
        compose(*ws, ComposeMode::All); // sets the range so the position can be 40
        ws->form.setValue(kScrollBarName, 40);
        compose(*ws, ComposeMode::Page);
        EXPECT_EQ(g_seenTranslation, expected) << page;
    }
}

TEST_F(Compose, ModesRedrawOnlyTheirLayers)
{
    open(5);
    const QRgb marked = qRgba(10, 20, 30, 255);
    ws->layers.bars.fill(marked);
    ws->layers.page.fill(marked);

    compose(*ws, ComposeMode::Page); // page 5 draws nothing, and scrolling does not clear
    EXPECT_EQ(rawPixel(ws->layers.page, 300, 600), marked);
    EXPECT_EQ(rawPixel(ws->layers.bars, 300, 100), marked);

    compose(*ws, ComposeMode::All);
    EXPECT_EQ(rawPixel(ws->layers.page, 300, 600), 0xFFFFFFFFu);
    EXPECT_EQ(rawPixel(ws->layers.page, 749, 1205), 0xFFFFFFFFu);

    ws->layers.page.fill(marked);
    compose(*ws, ComposeMode::Bars);
    EXPECT_EQ(rawPixel(ws->layers.page, 300, 600), marked);
}

TEST_F(Compose, PacketViewAndCallScreenDarkenTheBars)
{
    // Over the white of a cleared layer, black of alpha a leaves 255 − a, to the layer's last
    // column and row (a fill a pixel short showed a light seam there).
    struct Case {
        int page;
        bool systemWallpaper;
        int grey;
        int y;
    };
    for (const Case& c : {Case{21, false, 105, 100}, Case{22, true, 75, 42}, Case{22, false, 240, 42}}) {
        ws->form.setChecked(QStringLiteral("单选框13"), c.systemWallpaper);
        open(c.page);
        compose(*ws, ComposeMode::All);
        const QImage& bars = ws->layers.bars;
        const QColor grey(c.grey, c.grey, c.grey);
        EXPECT_EQ(QColor(bars.pixel(300, c.y)), grey) << c.page;
        EXPECT_EQ(QColor(bars.pixel(bars.width() - 1, c.y)), grey) << c.page;
        EXPECT_EQ(QColor(bars.pixel(300, bars.height() - 1)), grey) << c.page;
    }
}

} // namespace
} // namespace kelvora::screen
