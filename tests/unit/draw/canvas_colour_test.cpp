// Colour and rectangle helpers: byte order, the 254-alpha rule, the darkness test.
#include "draw/colour.h"
#include "draw/rect.h"

#include <gtest/gtest.h>
#include <limits>

namespace kelvora::draw {
namespace {

TEST(CanvasColour, MakeArgbSwapsRedAndBlueAndStoresAlpha255As254)
{
    struct Case {
        std::uint32_t bgr;
        int alpha;
        Argb expected;
    };
    const Case cases[] = {
        {0x0000FF, 255, 0xFEFF0000}, // red, alpha left out (255)
        {0x0000FF, 128, 0x80FF0000}, {0x0000FF, 254, 0xFEFF0000}, {0x0000FF, 0, 0x00FF0000},
        {0x123456, 255, 0xFE563412}, {0xAA123456, 1, 0x01563412}, // top byte of the editor colour ignored
        {0x000000, 300, 0xFE000000},                              // out of range: clamped, then the 255 rule
        {0x000000, -4, 0x00000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(makeArgb(c.bgr, c.alpha), c.expected)
            << std::hex << c.bgr << " alpha " << std::dec << c.alpha;
    EXPECT_EQ(makeArgb(0x0000FF), 0xFEFF0000u);
}

TEST(CanvasColour, SplitArgbGivesBytesThreeToZero)
{
    EXPECT_EQ(splitArgb(0x80FF1002), (ArgbParts{0x80, 0xFF, 0x10, 0x02}));
    EXPECT_EQ(splitArgb(makeArgb(0x0000FF)), (ArgbParts{254, 255, 0, 0}));
}

TEST(CanvasColour, DarkBelowLuma192IgnoringAlpha)
{
    EXPECT_TRUE(isDarkColour(0xFF000000));
    EXPECT_FALSE(isDarkColour(0xFFFFFFFF));
    EXPECT_FALSE(isDarkColour(0x00FFFFFF));
    // 0.299 × 255 + 0.587 × 194 = 190.1 (dark); with green 198: 192.5 (light).
    EXPECT_TRUE(isDarkColour(0xFFFFC200));
    EXPECT_FALSE(isDarkColour(0xFFFFC600));
}

TEST(CanvasColour, RectHelpers)
{
    RectF rect = makeRect(10, 20, 30, 40);
    EXPECT_EQ(rect, (RectF{10, 20, 30, 40}));
    offsetRect(rect, 15, 5, -15, -10);
    EXPECT_EQ(rect, (RectF{25, 25, 15, 30}));
    EXPECT_EQ(truncatePixel(-2.9f), -2);
    EXPECT_EQ(truncatePixel(2.9f), 2);
    EXPECT_EQ(truncatePixel(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(truncatePixel(1e30f), 16777216);
}

} // namespace
} // namespace kelvora::draw
