// The bottom of the camera cut-out models' screens: the home indicator over light and dark
// pages, and the safe area a chat page's input bar grows into in its own colour.
#include "core/prompter.h"
#include "screen/compose.h"
#include "support/page_world.h"

#include <QImage>
#include <cstring>
#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

// The workspace's layers stacked as the screenshot, in output pixels.
QImage stacked(const Workspace& workspace)
{
    const QSize size = outputSize(workspace.device);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    int y = 0;
    for (const QImage* layer : {&workspace.layers.bars, &workspace.layers.page, &workspace.layers.input}) {
        if (layer->isNull())
            continue;
        for (int row = 0; row < layer->height(); ++row)
            std::memcpy(picture.scanLine(y + row), layer->constScanLine(row),
                        static_cast<size_t>(layer->bytesPerLine()));
        y += layer->height();
    }
    return picture;
}

std::unique_ptr<Workspace> screenOf(int pageType, DeviceModel device)
{
    QString error;
    auto workspace = kelvora::test::installedWorkspace(5, error);
    if (!workspace) {
        ADD_FAILURE() << error.toStdString();
        return nullptr;
    }
    core::ScriptedPrompter prompter;
    kelvora::test::choosePage(*workspace, pageType, static_cast<int>(device), prompter);
    return workspace;
}

// The output-pixel rectangle of the home indicator on `device`'s screenshot.
QRect indicatorPixels(DeviceModel device)
{
    const qreal scale = deviceScale(device);
    const QSize screen = designSize(device);
    const QRect bar = homeIndicatorRect(screen);
    return {qRound(bar.x() * scale), qRound(bar.y() * scale), qRound(bar.width() * scale),
            qRound(bar.height() * scale)};
}

TEST(CutOutScreens, HomeIndicatorIsDarkOnLightPagesAndLightOnDarkOnes)
{
    struct Case {
        int pageType;
        DeviceModel device;
        bool dark; // the indicator
    } cases[] = {
        {5, DeviceModel::Notch61, true},    // a white page
        {1, DeviceModel::Island61, true},   // the light WeChat input bar
        {22, DeviceModel::Island67, false}, // the call screen's night wallpaper
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageType);
        auto workspace = screenOf(c.pageType, c.device);
        ASSERT_TRUE(workspace);
        const QImage picture = stacked(*workspace);
        ASSERT_EQ(picture.size(), outputSize(c.device));
        const QRect bar = indicatorPixels(c.device);
        // 134 × 5 pt, 8 pt above the bottom: 402 × 15 output pixels, 24 above the edge.
        EXPECT_EQ(bar.size(), QSize(402, 15));
        EXPECT_EQ(picture.height() - bar.bottom() - 1, 24);
        const QRgb middle = picture.pixel(bar.center());
        if (c.dark)
            EXPECT_LT(qGray(middle), 40);
        else
            EXPECT_GT(qGray(middle), 215);
        // Fully rounded: its end pixels on the middle row are inked, its corners are not.
        EXPECT_NE(picture.pixel(bar.left() + 1, bar.center().y()),
                  picture.pixel(bar.left() - 3, bar.center().y()));
        const QRgb corner = picture.pixel(bar.topLeft());
        const QRgb outside = picture.pixel(bar.left() - 3, bar.top());
        EXPECT_LT(std::abs(qGray(corner) - qGray(outside)), std::abs(qGray(middle) - qGray(outside)));
        // Nothing of it a row above or below.
        EXPECT_EQ(picture.pixel(bar.center().x(), bar.top() - 2),
                  picture.pixel(bar.left() - 3, bar.top() - 2));
    }
}

TEST(CutOutScreens, ChatInputBarGrowsIntoTheSafeAreaInItsOwnColour)
{
    // The QQ red-packet view (21) shades its blurred bar, the safe area below included.
    for (int pageType : {1, 16, 17, 21}) {
        SCOPED_TRACE(pageType);
        auto workspace = screenOf(pageType, DeviceModel::Notch61);
        ASSERT_TRUE(workspace);
        const QImage& input = workspace->layers.input;
        ASSERT_FALSE(input.isNull());
        // The bar's own height plus 34 pt.
        EXPECT_EQ(workspace->layerSizes.input.height(), workspace->module()->inputBar.height + 68);
        const int barBottom = qRound(workspace->module()->inputBar.height * 1.5) - 1;
        for (int x : {4, input.width() - 5}) {
            EXPECT_EQ(input.pixel(x, input.height() - 3), input.pixel(x, barBottom)) << x;
            EXPECT_EQ(input.pixel(x, input.height() - 3), input.pixel(x, barBottom - 2)) << x;
        }
    }
}

TEST(CutOutScreens, PagesWithANoteAtTheBottomKeepItAboveTheSafeArea)
{
    // The card wall's and the wallet's notes and the red-packet records' prompt bars stand
    // above the 34-pt area; below them the page's or the bar's background runs on, with
    // nothing but the home indicator on it.
    for (int pageType : {9, 19, 20, 23}) {
        SCOPED_TRACE(pageType);
        auto workspace = screenOf(pageType, DeviceModel::Notch61);
        ASSERT_TRUE(workspace);
        const QImage picture = stacked(*workspace);
        const QRect indicator = indicatorPixels(DeviceModel::Notch61);
        const int safeTop = picture.height() - qRound(bottomSafeArea(DeviceModel::Notch61) * 1.5);
        // Each column goes on as it was just above the area.
        const int above = safeTop - 3;
        int other = 0;
        for (int y = safeTop; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                other += !indicator.adjusted(-2, -2, 2, 2).contains(x, y) &&
                         picture.pixel(x, y) != picture.pixel(x, above);
        EXPECT_EQ(other, 0);
        const QRgb background = picture.pixel(2, above);
        // The note itself is still on the screen, just above.
        int ink = 0;
        for (int y = safeTop - 90; y < safeTop; ++y)
            for (int x = 0; x < picture.width(); ++x)
                ink += picture.pixel(x, y) != background;
        EXPECT_GT(ink, 50);
    }
}

TEST(CutOutScreens, ScrollRangeCountsInDesignPixels)
{
    // The red-packet list is longer than the screen: the scroll range is its overflow in the
    // pages' own pixels on every model, not in the larger layer's output pixels.
    for (const DeviceModel device : {DeviceModel::IPhone6, DeviceModel::Island67}) {
        SCOPED_TRACE(static_cast<int>(device));
        auto workspace = screenOf(24, device);
        ASSERT_TRUE(workspace);
        int height = 0;
        kelvora::test::drawPageLayer(*workspace, 0, &height);
        screen::compose(*workspace, ComposeMode::All);
        const core::Control& scroll = workspace->form.control(kScrollBarName);
        ASSERT_GT(height, workspace->layerSizes.page.height());
        EXPECT_EQ(scroll.maximum, height - workspace->layerSizes.page.height());
    }
}

} // namespace
} // namespace kelvora::screen
