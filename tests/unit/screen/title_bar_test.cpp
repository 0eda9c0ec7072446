// The title bar's base pictures: stored by page and device model, blank, or the page's
// backdrop. The pages' own drawers are tested with their pages.
#include "bars_fixture.h"
#include "screen/title_bar.h"

#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

using fixture::BarsWorld;

constexpr QRgb kBase = 0xFF303236;
constexpr QRgb kPiece = 0xFF8E24AA;
constexpr QRgb kOther = 0xFF2E7D32;

QImage premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(TitleBar, BasePictureByPageTypeAndDeviceModel)
{
    EXPECT_EQ(titleBarPicturePath(2, DeviceModel::IPhone4), QStringLiteral("Header\\2_1.PNG"));
    EXPECT_EQ(titleBarPicturePath(2, DeviceModel::IPhone5), QStringLiteral("Header\\2_1.PNG"));
    EXPECT_EQ(titleBarPicturePath(2, DeviceModel::IPhone6), QStringLiteral("Header\\2_2.PNG"));
    // The QQ chat's red-packet view reads the chat's picture.
    EXPECT_EQ(fixture::programPages().find(21)->titleBar.pictureNumber, 16);

    BarsWorld world;
    world.add(QStringLiteral("Header\\2_1.PNG"), 640, 128, kPiece);
    world.add(QStringLiteral("Header\\2_2.PNG"), 750, 128, kOther);
    // Pages that draw nothing keep the stored picture as it is.
    EXPECT_EQ(buildTitleBar(world.context(2, DeviceModel::IPhone5)),
              premultiplied(fixture::solid(640, 128, kPiece)));
    EXPECT_EQ(buildTitleBar(world.context(2, DeviceModel::IPhone6)),
              premultiplied(fixture::solid(750, 128, kOther)));
    EXPECT_TRUE(buildTitleBar(world.context(5)).isNull()); // no stored picture: no bar

    // A page drawn on a backdrop has its bars piece as the bar; without one it has no bar.
    PageContext call = world.context(22);
    EXPECT_TRUE(buildTitleBar(call).isNull());
    const Backdrop backdrop{premultiplied(fixture::solid(750, 45, kBase)), QImage()};
    call.backdrop = &backdrop;
    EXPECT_EQ(buildTitleBar(call), backdrop.bars);

    // Drawn bands get a picture 10 px taller than the layer, the extra rows left transparent.
    const QImage blank = buildTitleBar(world.context(27, DeviceModel::IPhone4));
    EXPECT_EQ(blank.size(), QSize(640, 138));
    EXPECT_TRUE(fixture::inkRect(blank).isEmpty()); // "Header\weixin_6.png" is missing
}

// On a model drawn at 1.5 the bar is made at the output resolution, so what the page draws on
// it is sharp: from the stored picture's finer variant when the archive has one, else from
// the picture scaled up (an archive made before the variants).
TEST(TitleBar, MadeAtTheOutputResolutionOnTheModelsAtAScale)
{
    for (const bool finer : {true, false}) {
        SCOPED_TRACE(finer ? "with a finer variant" : "without");
        BarsWorld world;
        world.add(QStringLiteral("Header\\2_2.PNG"), 750, 128, kOther);
        if (finer)
            world.add(QStringLiteral("Header\\2_2@3x.PNG"), 1125, 192, kPiece);
        const PageContext context = world.context(2, DeviceModel::Island61);
        const QImage bar = buildTitleBar(context);
        EXPECT_EQ(bar.devicePixelRatio(), 1.5);
        // 786 design pixels wide, and 128 grown by the taller status bar.
        const int height = 128 + statusBarGrowth(DeviceModel::Island61);
        EXPECT_EQ(bar.size(), QSize(1179, qRound(height * 1.5)));
        EXPECT_EQ(bar.pixel(590, 150), finer ? kPiece : kOther);
    }
}

} // namespace
} // namespace kelvora::screen
