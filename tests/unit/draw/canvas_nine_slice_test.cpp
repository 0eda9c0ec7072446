// Nine-piece stretching and magenta stretch markers.
#include "draw/graphics.h"
#include "draw/nine_slice.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace kelvora::draw {
namespace {

using test::blankLayer;
using test::inkRect;
using test::rawPixel;

constexpr QRgb kFill = 0xFF20A040;

// A 20 × 20 bubble: one colour on a cross through columns 8 to 11 and rows 9 to 12 (the
// marker columns and rows and the ones that replace them), distinct opaque pixels in the
// corners, markers on the top row at x = 8 and 10 and on the left column at y = 9 and 11.
QImage bubblePicture(bool leftMarkers = true)
{
    QImage picture = test::solid(20, 20, kFill);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if ((x < 8 || x > 11) && (y < 9 || y > 12))
                picture.setPixel(x, y, qRgb(x * 12, y * 12, 90));
        }
    }
    picture.setPixel(8, 0, kStretchMarker);
    picture.setPixel(10, 0, kStretchMarker);
    if (leftMarkers) {
        picture.setPixel(0, 9, kStretchMarker);
        picture.setPixel(0, 11, kStretchMarker);
    }
    return picture;
}

TEST(CanvasNineSlice, MarkersGiveTheCentreAndArePaintedOver)
{
    const QImage original = bubblePicture();
    const std::optional<StretchPicture> piece = prepareStretchPicture(original);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->centre, makeRect(9, 10, 2, 2)); // right border 9, bottom border 8
    EXPECT_EQ(test::countPixels(piece->cleaned, kStretchMarker), 0);
    // Rows 9 and 11 took the rows below them, then columns 8 and 10 the columns to the right.
    EXPECT_EQ(rawPixel(piece->cleaned, 0, 9), rawPixel(original, 0, 10));
    EXPECT_EQ(rawPixel(piece->cleaned, 8, 0), rawPixel(original, 9, 0));
    EXPECT_EQ(rawPixel(piece->cleaned, 10, 0), rawPixel(original, 11, 0));
    EXPECT_EQ(rawPixel(piece->cleaned, 5, 5), rawPixel(original, 5, 5));

    EXPECT_FALSE(prepareStretchPicture(bubblePicture(false)));
    EXPECT_FALSE(prepareStretchPicture(test::solid(20, 20, kFill)));
    EXPECT_FALSE(prepareStretchPicture(QImage()));
}

TEST(CanvasNineSlice, StretchedBubbleKeepsItsCornersAndShowsNoMarker)
{
    const QImage original = bubblePicture();
    const StretchPicture piece = *prepareStretchPicture(original);
    StretchPieces pieces;
    QImage layer = blankLayer(220, 70);
    {
        Graphics graphics(layer);
        graphics.setInterpolationMode(InterpolationMode::HighQualityBilinear);
        drawStretchPiece(graphics, pieces, test::pngOf(original), makeRect(0, 0, 200, 60));
    }
    test::saveForInspection(layer, QStringLiteral("canvas_stretch_bubble"));

    EXPECT_EQ(inkRect(layer), QRect(0, 0, 200, 60));
    EXPECT_EQ(test::countPixels(layer, kStretchMarker), 0);
    // Corners at natural size: 9 × 10 at the top, 9 × 8 at the bottom.
    EXPECT_EQ(layer.copy(0, 0, 9, 10), piece.cleaned.copy(0, 0, 9, 10));
    EXPECT_EQ(layer.copy(191, 0, 9, 10), piece.cleaned.copy(11, 0, 9, 10));
    EXPECT_EQ(layer.copy(0, 52, 9, 8), piece.cleaned.copy(0, 12, 9, 8));
    EXPECT_EQ(layer.copy(191, 52, 9, 8), piece.cleaned.copy(11, 12, 9, 8));
    // The 2 × 2 centre becomes 182 × 42 of its one colour.
    EXPECT_EQ(layer.copy(9, 10, 182, 42), test::solid(182, 42, kFill));

    // Drawn again (from the cache) and drawn from the prepared picture: the same pixels.
    QImage again = blankLayer(220, 70);
    QImage prepared = blankLayer(220, 70);
    {
        Graphics graphics(again);
        graphics.setInterpolationMode(InterpolationMode::HighQualityBilinear);
        drawStretchPiece(graphics, pieces, test::pngOf(original), makeRect(0, 0, 200, 60));
        Graphics preparedGraphics(prepared);
        preparedGraphics.setInterpolationMode(InterpolationMode::HighQualityBilinear);
        drawStretchPiece(preparedGraphics, piece, makeRect(0, 0, 200, 60));
    }
    EXPECT_EQ(again, layer);
    EXPECT_EQ(prepared, layer);
}

TEST(CanvasNineSlice, PicturesThatCannotStretchDrawNothing)
{
    QImage layer = blankLayer(100, 60);
    Graphics graphics(layer);
    StretchPieces pieces;
    drawStretchPiece(graphics, pieces, test::pngOf(bubblePicture(false)), makeRect(0, 0, 80, 50));
    drawStretchPiece(graphics, pieces, QByteArray("not a picture"), makeRect(0, 0, 80, 50));
    drawStretchPiece(graphics, pieces, QByteArray(), makeRect(0, 0, 80, 50));
    EXPECT_TRUE(inkRect(layer).isEmpty());
}

TEST(CanvasNineSlice, AlphaAppliesOnlyWithTheFlagAndBelow255)
{
    struct Case {
        int alpha;
        bool applyAlpha;
        int expectedAlpha;
    };
    const Case cases[] = {
        {255, true, 255},  {128, true, 128}, {0, true, 0},
        {128, false, 255}, {300, true, 255}, {-1, true, 255},
    };
    const QImage picture = test::solid(30, 30, 0xFFFF0000);
    for (const Case& c : cases) {
        QImage layer = blankLayer(80, 50);
        Graphics graphics(layer);
        drawNineSlice(graphics, picture, makeRect(0, 0, 60, 40), makeRect(10, 10, 10, 10), c.alpha,
                      c.applyAlpha);
        SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << " apply " << c.applyAlpha);
        for (const QPoint at : {QPoint(0, 0), QPoint(30, 20), QPoint(59, 39)})
            EXPECT_NEAR(qAlpha(rawPixel(layer, at.x(), at.y())), c.expectedAlpha, 1);
        EXPECT_EQ(qAlpha(rawPixel(layer, 60, 20)), 0);
    }
}

TEST(CanvasNineSlice, DestinationSmallerThanTheBordersLeavesTheMiddleOut)
{
    QImage layer = blankLayer(40, 40);
    Graphics graphics(layer);
    drawNineSlice(graphics, test::solid(30, 30, 0xFFFF0000), makeRect(0, 0, 12, 12), makeRect(10, 10, 10, 10),
                  255, false);
    // Only the four 10 × 10 corners, overlapping inside (0, 0, 12, 12).
    EXPECT_EQ(inkRect(layer), QRect(0, 0, 12, 12));
}

} // namespace
} // namespace kelvora::draw
