// Fills, lines, rounded rectangles, gradients and frames: pixel centres on whole coordinates,
// sizes one pixel short, arcs one pixel inside.
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/graphics.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace kelvora::draw {
namespace {

using test::blankLayer;
using test::inkRect;
using test::rawPixel;

constexpr Argb kBlack = 0xFF000000;

// The alpha of rows 125 to 129 in one column.
std::vector<int> rowAlphas(const QImage& image, int x)
{
    std::vector<int> alphas;
    for (int y = 125; y < 130; ++y)
        alphas.push_back(qAlpha(rawPixel(image, x, y)));
    return alphas;
}

TEST(CanvasShapes, LinesAreCentredOnWholeCoordinates)
{
    // A line at y = 127 of width w covers 127 ± w / 2, pixel i covering i ± 0.5: width 1
    // lights row 127 alone and fully. Aliased, a pixel counts when its centre is inside,
    // with a centre on the top edge in and one on the bottom edge out.
    struct Case {
        SmoothingMode smoothing;
        float width;
        std::vector<int> alphas; // rows 125..129
    };
    const Case cases[] = {
        {SmoothingMode::AntiAlias, 1, {0, 0, 255, 0, 0}},     {SmoothingMode::None, 1, {0, 0, 255, 0, 0}},
        {SmoothingMode::None, 0, {0, 0, 255, 0, 0}}, // a zero-width pen still draws one pixel
        {SmoothingMode::AntiAlias, 2, {0, 128, 255, 128, 0}}, {SmoothingMode::None, 2, {0, 255, 255, 0, 0}},
        {SmoothingMode::AntiAlias, 3, {0, 255, 255, 255, 0}}, {SmoothingMode::None, 3, {0, 255, 255, 255, 0}},
    };
    for (const Case& c : cases) {
        QImage layer = blankLayer(40, 140);
        Graphics graphics(layer);
        graphics.setSmoothingMode(c.smoothing);
        drawLine(graphics, kBlack, 5, 127, 30, 127, c.width);
        const std::vector<int> alphas = rowAlphas(layer, 15);
        for (std::size_t i = 0; i < alphas.size(); ++i)
            EXPECT_NEAR(alphas[i], c.alphas[i], 1)
                << "row " << 125 + i << ", smoothing " << int(c.smoothing) << ", width " << c.width;
        EXPECT_TRUE(QRect(0, 125, 40, 5).contains(inkRect(layer))) << "nothing lit outside rows 125..129";
    }
}

TEST(CanvasShapes, FillRectLeavesTheLastColumnAndRowOut)
{
    QImage layer = blankLayer(30, 30);
    Graphics graphics(layer);
    fillRect(graphics, makeRect(10, 10, 1, 1), kBlack);
    EXPECT_TRUE(inkRect(layer).isEmpty());

    fillRect(graphics, makeRect(2, 3, 5, 4), kBlack);
    EXPECT_EQ(inkRect(layer), QRect(2, 3, 4, 3));
    EXPECT_EQ(test::countPixels(layer, kBlack), 4 * 3);

    // Anti-aliased, the edges fall on pixel centres and cover half of those pixels.
    QImage smooth = blankLayer(30, 30);
    Graphics smoothGraphics(smooth);
    smoothGraphics.setSmoothingMode(SmoothingMode::AntiAlias);
    fillRect(smoothGraphics, makeRect(2, 3, 5, 4), kBlack);
    EXPECT_EQ(qAlpha(rawPixel(smooth, 4, 4)), 255);
    EXPECT_NEAR(qAlpha(rawPixel(smooth, 2, 4)), 128, 2);
    EXPECT_NEAR(qAlpha(rawPixel(smooth, 6, 4)), 128, 2);
    EXPECT_EQ(qAlpha(rawPixel(smooth, 7, 4)), 0);
}

TEST(CanvasShapes, RoundRectArcsSitOnePixelInsideTheRightAndBottom)
{
    const QPainterPath path = createRoundRectPath(makeRect(0, 0, 100, 40), 10);
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 99, 39));
    EXPECT_EQ(path.fillRule(), Qt::OddEvenFill);
    // The top-right arc's square is at (89, 0): centre (94, 5), radius 5. At x = 96 its edge
    // is at y ≈ 0.42 (a square at (90, 0) would put it at y ≈ 0.10).
    EXPECT_TRUE(path.contains(QPointF(93, 0.2)));
    EXPECT_FALSE(path.contains(QPointF(96, 0.2)));
    EXPECT_TRUE(path.contains(QPointF(96, 0.6)));
    // Bottom-left square at (0, 29): centre (5, 34).
    EXPECT_FALSE(path.contains(QPointF(1, 38.5)));
    EXPECT_TRUE(path.contains(QPointF(5, 38.8)));

    EXPECT_EQ(createRoundRectPath(makeRect(5, 5, 20, 10), 0).boundingRect(), QRectF(5, 5, 19, 9));
    EXPECT_EQ(createRoundRectPath(makeRect(0, 0, 10, 10), 4, Qt::WindingFill).fillRule(), Qt::WindingFill);
}

TEST(CanvasShapes, FillRoundRectCutsTheCorners)
{
    QImage layer = blankLayer(120, 50);
    Graphics graphics(layer);
    graphics.setSmoothingMode(SmoothingMode::AntiAlias);
    fillRoundRect(graphics, makeRect(10, 5, 100, 40), 20.9f, kBlack); // diameter truncated to 20
    EXPECT_EQ(qAlpha(rawPixel(layer, 11, 6)), 0);
    EXPECT_EQ(qAlpha(rawPixel(layer, 60, 25)), 255);
    EXPECT_EQ(qAlpha(rawPixel(layer, 60, 6)), 255);
    const QRect ink = inkRect(layer);
    EXPECT_EQ(ink.left(), 10);
    EXPECT_EQ(ink.right(), 109); // the shape's right edge at 109 covers half of pixel 109
}

TEST(CanvasShapes, GradientSpansTheWholeRectangleAndFillsOnePixelShort)
{
    QImage layer = blankLayer(20, 110);
    Graphics graphics(layer);
    fillGradientRect(graphics, makeRect(0, 0, 10, 100), 0xFFFF0000, 0xFF0000FF);
    EXPECT_EQ(inkRect(layer), QRect(0, 0, 9, 99));
    // Pixel row i samples the gradient at i / 100 of the way.
    for (int row : {0, 25, 50, 98}) {
        const QRgb pixel = rawPixel(layer, 4, row);
        EXPECT_NEAR(qRed(pixel), 255 * (100 - row) / 100.0, 2) << "row " << row;
        EXPECT_NEAR(qBlue(pixel), 255 * row / 100.0, 2) << "row " << row;
    }

    QImage across = blankLayer(110, 10);
    Graphics acrossGraphics(across);
    fillGradientRect(acrossGraphics, makeRect(0, 0, 100, 10), 0xFFFF0000, 0xFF0000FF,
                     GradientMode::Horizontal);
    EXPECT_NEAR(qRed(rawPixel(across, 50, 3)), 128, 2);
    EXPECT_EQ(rawPixel(across, 50, 0), rawPixel(across, 50, 8));
}

TEST(CanvasShapes, FrameStyles)
{
    const QRect box(10, 10, 20, 12); // R = 29, B = 21
    const RectF rect = makeRect(box.x(), box.y(), box.width(), box.height());
    auto frame = [&](std::uint32_t style, std::optional<Argb> colour) {
        QImage layer = blankLayer(40, 40);
        Graphics graphics(layer);
        drawFrame(graphics, rect, style, colour);
        return layer;
    };

    EXPECT_TRUE(inkRect(frame(kFrameNone, 0xFF000000)).isEmpty());

    // Solid: the outline of (x, y, W − 1, H − 1), drawn over W × H pixels; grey 100 at 254.
    const QImage solid = frame(kFrameSolid, std::nullopt);
    EXPECT_EQ(inkRect(solid), box);
    EXPECT_EQ(rawPixel(solid, 10, 15), qPremultiply(qRgba(100, 100, 100, 254)));
    EXPECT_EQ(rawPixel(solid, 29, 21), qPremultiply(qRgba(100, 100, 100, 254)));
    EXPECT_EQ(qAlpha(rawPixel(solid, 11, 11)), 0);
    EXPECT_EQ(rawPixel(frame(kFrameSolid, 0xFF00FF00), 20, 10), 0xFF00FF00);

    // Dashed: black at 120 by default, 3 on and 1 off.
    const QImage dashed = frame(kFrameDashed, std::nullopt);
    const QRgb dash = qPremultiply(qRgba(0, 0, 0, 120));
    std::vector<int> top;
    for (int x = 10; x < 29; ++x) // the corner pixel 29 belongs to the right side's dash too
        top.push_back(rawPixel(dashed, x, 10) == dash ? 1 : 0);
    EXPECT_EQ(top, (std::vector<int>{1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1}));

    // Any other style value is the outline colour itself.
    const QImage coloured = frame(0xFFFF0000, 0xFF00FF00);
    EXPECT_EQ(rawPixel(coloured, 20, 10), 0xFFFF0000);
    EXPECT_EQ(rawPixel(coloured, 29, 15), 0xFFFF0000);

    // Raised: dark top and left, light bottom and right; sunken the other way round.
    const QRgb dark160 = qPremultiply(qRgba(0, 0, 0, 160));
    const QRgb dark168 = qPremultiply(qRgba(0, 0, 0, 168));
    const QRgb light = qPremultiply(qRgba(255, 255, 255, 245));
    const QImage raised = frame(kFrameRaised, std::nullopt);
    EXPECT_EQ(rawPixel(raised, 20, 10), dark160);
    EXPECT_EQ(rawPixel(raised, 10, 15), dark160);
    EXPECT_EQ(rawPixel(raised, 20, 21), light);
    EXPECT_EQ(rawPixel(raised, 29, 15), light);
    const QImage sunken = frame(kFrameSunken, std::nullopt);
    EXPECT_EQ(rawPixel(sunken, 20, 10), light);
    EXPECT_EQ(rawPixel(sunken, 10, 15), light);
    EXPECT_EQ(rawPixel(sunken, 20, 21), dark168);
    EXPECT_EQ(rawPixel(sunken, 29, 15), dark168);
}

TEST(CanvasShapes, NullLayerDrawsNothingAndDoesNotCrash)
{
    QImage none;
    Graphics graphics(none);
    fillRect(graphics, makeRect(0, 0, 10, 10), kBlack);
    drawFrame(graphics, makeRect(0, 0, 10, 10), kFrameDashed);
    fillGradientRect(graphics, makeRect(0, 0, 10, 10), kBlack, 0xFFFFFFFF);
    EXPECT_TRUE(none.isNull());
}

// On a layer drawn at 1.5 output pixels a design pixel, fills and hairlines at any design
// coordinate cover whole output pixels: no half-covered row or column, no seam between
// neighbours.
TEST(ScaledLayer, FillsAndHairlinesLandOnWholeOutputPixels)
{
    for (const SmoothingMode smoothing : {SmoothingMode::None, SmoothingMode::AntiAlias}) {
        QImage layer = blankLayer(60, 60);
        layer.setDevicePixelRatio(1.5);
        {
            Graphics graphics(layer);
            graphics.setSmoothingMode(smoothing);
            // Two neighbours at odd coordinates, a hairline and a 3-px line.
            fillRect(graphics, {1, 1, 9, 7}, makeArgb(0x0000FF));
            fillRect(graphics, {9, 1, 9, 7}, makeArgb(0x0000FF));
            drawLine(graphics, makeArgb(0x00FF00), 1, 21, 30, 21);
            drawLine(graphics, makeArgb(0x00FF00), 1, 27, 30, 27, 3);
        }
        int partial = 0;
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x) {
                const int alpha = qAlpha(layer.pixel(x, y));
                partial += alpha != 0 && alpha < 250;
            }
        EXPECT_EQ(partial, 0) << static_cast<int>(smoothing);
        // The two fills (design columns 1..8 and 9..16) meet without a gap.
        layer.setDevicePixelRatio(1);
        const QRect fills = inkRect(layer.copy(0, 0, 60, 15));
        EXPECT_EQ(fills, QRect(2, 2, 24, 9));
        for (int x = fills.left(); x <= fills.right(); ++x)
            EXPECT_GT(qAlpha(layer.pixel(x, 6)), 250) << x;
        // The hairline is one or two output pixels thick, never blurred over three.
        const QRect hairline = inkRect(layer.copy(0, 25, 60, 10));
        EXPECT_GE(hairline.height(), 1);
        EXPECT_LE(hairline.height(), 2);
    }
}

} // namespace
} // namespace kelvora::draw
