// Pictures: new bitmaps (scaled, rotated, cut out), natural-size and faded drawing, round
// avatars and the wallpaper pieces.
#include "draw/canvas_bitmaps.h"
#include "draw/canvas_pictures.h"
#include "draw/canvas_wallpaper.h"
#include "draw/graphics.h"
#include "resources/finer_pieces.h"
#include "resources/picture_cache.h"
#include "support/test_support.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace kelvora::draw {
namespace {

using test::blankLayer;
using test::inkRect;
using test::rawPixel;
using test::solid;

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// Every pixel different, some translucent: any resampling or offset shows.
QImage patternPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture.setPixel(
                x, y, qPremultiply(qRgba(x * 7 % 256, y * 11 % 256, (x * y) % 256, 128 + (x + y) % 128)));
    }
    return picture;
}

// Left half `left`, right half `right`.
QImage halvesPicture(int width, int height, QRgb left, QRgb right)
{
    QImage picture = solid(width, height, left);
    for (int y = 0; y < height; ++y) {
        for (int x = width / 2; x < width; ++x)
            picture.setPixel(x, y, right);
    }
    return picture;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1 && std::abs(qAlpha(a) - qAlpha(b)) <= 1;
}

bool sameArea(const QImage& layer, QPoint at, const QImage& picture)
{
    return layer.copy(QRect(at, picture.size())) == picture;
}

TEST(CanvasPictures, NaturalSizeAtWholeCoordinatesCopiesExactly)
{
    const QImage picture = patternPicture(37, 23);
    for (const SmoothingMode smoothing : {SmoothingMode::None, SmoothingMode::AntiAlias}) {
        QImage layer = blankLayer(90, 60);
        Graphics graphics(layer);
        graphics.setSmoothingMode(smoothing);
        graphics.setInterpolationMode(InterpolationMode::HighQualityBilinear);
        drawImageRect(graphics, picture, makeRect(7, 9, 37, 23));
        drawImageAt(graphics, picture, makeRect(45, 33, 0, 0), false);
        EXPECT_TRUE(sameArea(layer, {7, 9}, picture));
        EXPECT_TRUE(sameArea(layer, {45, 33}, picture));
        EXPECT_EQ(inkRect(layer), QRect(7, 9, 37, 23) | QRect(45, 33, 37, 23));
    }
}

TEST(CanvasPictures, DrawImageAtCentresRoundedToWholePixels)
{
    const QImage picture = solid(40, 20, kRed);
    QImage layer = blankLayer(120, 40);
    Graphics graphics(layer);
    drawImageAt(graphics, picture, makeRect(0, 0, 97, 25), true); // 28.5 and 2.5 round up
    EXPECT_EQ(inkRect(layer), QRect(29, 3, 40, 20));
    EXPECT_EQ(test::countPixels(layer, kRed), 40 * 20);
}

TEST(CanvasPictures, DrawImageAlphaScalesWhenOpaqueAndCutsAtNaturalSizeOtherwise)
{
    const QImage picture = halvesPicture(40, 20, kRed, kBlue);

    QImage scaled = blankLayer(60, 30);
    {
        Graphics graphics(scaled);
        drawImageAlpha(graphics, picture, makeRect(0, 0, 20, 10), 255);
    }
    EXPECT_EQ(inkRect(scaled), QRect(0, 0, 20, 10));
    EXPECT_EQ(rawPixel(scaled, 2, 5), kRed);
    EXPECT_EQ(rawPixel(scaled, 17, 5), kBlue);

    // Any other alpha: natural size, only the part the rectangle covers, faded.
    QImage cut = blankLayer(60, 30);
    {
        Graphics graphics(cut);
        drawImageAlpha(graphics, picture, makeRect(0, 0, 10, 5), 254);
    }
    EXPECT_EQ(inkRect(cut), QRect(0, 0, 10, 5));
    EXPECT_NEAR(qAlpha(rawPixel(cut, 9, 4)), 254, 1); // Qt's opacity steps are 1/256
    EXPECT_EQ(qRed(rawPixel(cut, 9, 4)), qAlpha(rawPixel(cut, 9, 4)));

    QImage half = blankLayer(60, 30);
    {
        Graphics graphics(half);
        drawImageAlpha(graphics, picture, makeRect(5, 5, 40, 20), 128);
        drawImageAlpha(graphics, picture, makeRect(0, 0, 100, 100), -20); // clamped to invisible
    }
    EXPECT_EQ(inkRect(half), QRect(5, 5, 40, 20));
    EXPECT_NEAR(qAlpha(rawPixel(half, 44, 24)), 128, 1);
    EXPECT_EQ(qBlue(rawPixel(half, 44, 24)), qAlpha(rawPixel(half, 44, 24)));
}

TEST(CanvasPictures, ScaleImageTruncatesSizesAndAverages)
{
    // One-pixel black and white stripes average to grey when shrunk.
    QImage stripes(100, 50, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 50; ++y)
            stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    }
    const QImage small = scaleImage(stripes, 0.05f);
    ASSERT_EQ(small.size(), QSize(5, 2));
    EXPECT_EQ(small.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_NEAR(qGreen(small.pixel(2, 1)), 128, 12);

    EXPECT_EQ(scaleImage(stripes, 0.5f).size(), QSize(50, 25));
    EXPECT_EQ(scaleImage(stripes, 1.239f).size(), QSize(123, 61));
    EXPECT_TRUE(scaleImage(stripes, 0.01f).isNull()); // 1 × 0.5
    EXPECT_TRUE(scaleImage(stripes, -1.0f).isNull());
    EXPECT_TRUE(scaleImage(stripes, 1e9f).isNull());
    EXPECT_TRUE(scaleImage(QImage(), 2.0f).isNull());
}

TEST(CanvasPictures, RotateKeepsTheSizeAndCutsTheEnds)
{
    // Rotated clockwise by 90 about its centre, a 100 × 50 picture stands 50 wide and 100
    // tall in the middle of the same 100 × 50 bitmap: its left half on top, its ends cut.
    // Qt's smooth sampling may mix in 1/256 of a neighbour even on a quarter turn.
    const QImage rotated = rotateImage(halvesPicture(100, 50, kRed, kBlue), 90);
    ASSERT_EQ(rotated.size(), QSize(100, 50));
    EXPECT_EQ(inkRect(rotated), QRect(25, 0, 50, 50));
    for (const QPoint at : {QPoint(25, 0), QPoint(74, 24)})
        EXPECT_TRUE(near(rawPixel(rotated, at.x(), at.y()), kRed)) << at.x() << "," << at.y();
    for (const QPoint at : {QPoint(25, 25), QPoint(74, 49)})
        EXPECT_TRUE(near(rawPixel(rotated, at.x(), at.y()), kBlue)) << at.x() << "," << at.y();

    EXPECT_EQ(rotateImage(halvesPicture(100, 50, kRed, kBlue), 0), halvesPicture(100, 50, kRed, kBlue));
    EXPECT_TRUE(rotateImage(QImage(), 45).isNull());
}

TEST(CanvasPictures, CloneImageAreaKeepsFormatAndTruncates)
{
    QImage source(50, 40, QImage::Format_ARGB32);
    source.fill(kRed);
    const QImage area = cloneImageArea(source, {10.7f, 5.2f, 20.9f, 10.9f});
    EXPECT_EQ(area.size(), QSize(20, 10));
    EXPECT_EQ(area.format(), QImage::Format_ARGB32);

    const QImage over = cloneImageArea(source, makeRect(40, 30, 20, 20));
    ASSERT_EQ(over.size(), QSize(20, 20));
    EXPECT_EQ(over.pixel(9, 9), kRed);
    EXPECT_EQ(qAlpha(over.pixel(10, 10)), 0);

    EXPECT_TRUE(cloneImageArea(source, makeRect(0, 0, 0, 10)).isNull());
    EXPECT_TRUE(cloneImageArea(QImage(), makeRect(0, 0, 10, 10)).isNull());
    EXPECT_TRUE(createCanvasBitmap(0, 10).isNull());
    const QImage canvas = createCanvasBitmap(3, 2);
    EXPECT_EQ(canvas.size(), QSize(3, 2));
    EXPECT_EQ(test::countPixels(canvas, 0), 6);
}

TEST(CanvasPictures, CircleImageFillsTheEllipseInscribedInItsBox)
{
    const QImage picture = patternPicture(40, 40);
    QImage layer = blankLayer(60, 60);
    Graphics graphics(layer);
    graphics.setSmoothingMode(SmoothingMode::AntiAlias);
    drawCircleImage(graphics, picture, 10, 10, 40, 40);
    test::saveForInspection(layer, QStringLiteral("canvas_circle_image"));

    EXPECT_EQ(inkRect(layer), QRect(10, 10, 40, 40));
    // Inside, the picture is copied pixel for pixel (its size matches the box).
    EXPECT_EQ(layer.copy(20, 20, 20, 20), picture.copy(10, 10, 20, 20));
    EXPECT_EQ(qAlpha(rawPixel(layer, 11, 11)), 0);
    // The round edge is smooth and symmetric about the box's centre (30, 30).
    QImage solid = blankLayer(60, 60);
    Graphics solidGraphics(solid);
    solidGraphics.setSmoothingMode(SmoothingMode::AntiAlias);
    drawCircleImage(solidGraphics, test::solid(40, 40, kRed), 10, 10, 40, 40);
    const int edge = qAlpha(rawPixel(solid, 10, 30));
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    EXPECT_NEAR(qAlpha(rawPixel(solid, 49, 29)), edge, 1);
    EXPECT_NEAR(qAlpha(rawPixel(solid, 30, 10)), edge, 1);
    EXPECT_NEAR(qAlpha(rawPixel(solid, 29, 49)), edge, 1);

    // A larger picture is scaled onto the box.
    QImage small = blankLayer(60, 60);
    Graphics smallGraphics(small);
    smallGraphics.setSmoothingMode(SmoothingMode::AntiAlias);
    drawCircleImage(smallGraphics, halvesPicture(200, 200, kRed, kBlue), 10, 10, 40, 40);
    EXPECT_EQ(rawPixel(small, 20, 30), kRed);
    EXPECT_EQ(rawPixel(small, 40, 30), kBlue);
    EXPECT_EQ(inkRect(small), QRect(10, 10, 40, 40));
}

TEST(CanvasPictures, CircleImageAlphaFadesTheSameRoundPicture)
{
    const QImage picture = halvesPicture(64, 64, kRed, kBlue);
    auto draw = [&](int alpha, bool viaAlpha) {
        QImage layer = blankLayer(80, 80);
        Graphics graphics(layer);
        graphics.setSmoothingMode(SmoothingMode::AntiAlias);
        if (viaAlpha)
            drawCircleImageAlpha(graphics, picture, 8, 6, 64, 64, alpha);
        else
            drawCircleImage(graphics, picture, 8, 6, 64, 64);
        return layer;
    };
    EXPECT_EQ(draw(255, true), draw(255, false));
    const QImage faded = draw(128, true);
    EXPECT_EQ(inkRect(faded), QRect(8, 6, 64, 64));
    EXPECT_NEAR(qAlpha(rawPixel(faded, 20, 38)), 128, 1);
    EXPECT_TRUE(inkRect(draw(0, true)).isEmpty());
}

TEST(CanvasWallpaper, SharpPiecesAreCutFromTheScreenPicture)
{
    const QImage picture = patternPicture(100, 200);
    const WallpaperPieces pieces =
        prepareWallpaper(picture, WallpaperMode::Sharp, {100, 200}, {100, 20}, {100, 180});
    ASSERT_EQ(pieces.bars.size(), QSize(100, 20));
    ASSERT_EQ(pieces.page.size(), QSize(100, 180));
    EXPECT_EQ(pieces.bars, picture.copy(0, 0, 100, 20));
    EXPECT_EQ(pieces.page, picture.copy(0, 20, 100, 180));
}

// A screen taller than the picture's shape: covered, the picture's middle columns at their
// own shape; stretched, its whole width squeezed in.
TEST(CanvasWallpaper, CoverCutsThePictureToTheScreensShape)
{
    const QImage picture = patternPicture(100, 200);
    const WallpaperPieces covered =
        prepareWallpaper(picture, WallpaperMode::Sharp, {50, 200}, {50, 20}, {50, 180}, WallpaperFit::Cover);
    EXPECT_EQ(covered.bars, picture.copy(25, 0, 50, 20));
    EXPECT_EQ(covered.page, picture.copy(25, 20, 50, 180));
    const WallpaperPieces stretched =
        prepareWallpaper(picture, WallpaperMode::Sharp, {50, 200}, {50, 20}, {50, 180});
    EXPECT_NE(stretched.bars, picture.copy(25, 0, 50, 20));
}

TEST(CanvasWallpaper, BlurredPiecesAreSoftAndCoverTheScreen)
{
    // Fine black and white stripes: the blur leaves no pure black or white behind.
    QImage stripes(600, 1000, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixel(x, y, (x / 3) % 2 ? 0xFFFFFFFF : 0xFF000000);
    }
    const WallpaperPieces pieces =
        prepareWallpaper(stripes, WallpaperMode::Blurred, {300, 500}, {300, 45}, {300, 455});
    ASSERT_EQ(pieces.bars.size(), QSize(300, 45));
    ASSERT_EQ(pieces.page.size(), QSize(300, 455));
    test::saveForInspection(pieces.page, QStringLiteral("canvas_wallpaper_blurred"));
    for (const QPoint at : {QPoint(0, 0), QPoint(150, 200), QPoint(299, 454)}) {
        const QRgb pixel = pieces.page.pixel(at);
        EXPECT_EQ(qAlpha(pixel), 255) << at.x() << "," << at.y();
        EXPECT_GT(qGreen(pixel), 60);
        EXPECT_LT(qGreen(pixel), 195);
    }

    const WallpaperPieces empty =
        prepareWallpaper(QImage(), WallpaperMode::Blurred, {30, 50}, {30, 5}, {30, 45});
    ASSERT_EQ(empty.page.size(), QSize(30, 45));
    EXPECT_TRUE(inkRect(empty.page).isEmpty());
    EXPECT_TRUE(prepareWallpaper(stripes, WallpaperMode::Sharp, {0, 0}, {0, 0}, {0, 0}).page.isNull());
}

// The cache hands back the pieces it made while nothing changed, and pieces made afresh as soon
// as the picture, the mode or any size does.
TEST(CanvasWallpaper, CacheMakesThePiecesAgainWhenAnInputChanges)
{
    struct Inputs {
        QImage picture;
        WallpaperMode mode;
        QSize screen, bars, page;
    };
    const QImage first = patternPicture(100, 200);
    QImage edited = first;
    edited.setPixel(50, 100, 0xFF00FF00); // the same picture, one pixel changed
    const Inputs start{first, WallpaperMode::Sharp, {100, 200}, {100, 20}, {100, 180}};
    const Inputs changes[] = {
        {edited, start.mode, start.screen, start.bars, start.page},
        {patternPicture(120, 200), start.mode, start.screen, start.bars, start.page},
        {first, WallpaperMode::Blurred, start.screen, start.bars, start.page},
        {first, start.mode, {100, 220}, start.bars, {100, 200}},
        {first, start.mode, start.screen, {100, 30}, {100, 170}},
        {first, start.mode, start.screen, start.bars, {100, 150}},
    };
    const auto fresh = [](const Inputs& in) {
        return prepareWallpaper(in.picture, in.mode, in.screen, in.bars, in.page);
    };
    for (const Inputs& change : changes) {
        WallpaperCache cache;
        const auto cached = [&cache](const Inputs& in) {
            return cache.pieces(in.picture, in.mode, in.screen, in.bars, in.page);
        };
        const WallpaperPieces made = cached(start);
        EXPECT_EQ(cached(start).page.cacheKey(), made.page.cacheKey()); // not made again
        const WallpaperPieces changed = cached(change);
        const WallpaperPieces expected = fresh(change);
        EXPECT_EQ(changed.bars, expected.bars);
        EXPECT_EQ(changed.page, expected.page);
        EXPECT_NE(changed.page, made.page); // the change shows: the old pieces would fail above
    }
}

// On a layer drawn at 1.5, an archive piece is drawn from its finer variant, output pixel
// for output pixel; an archive without one (every archive before them), a picture painted on
// since it was handed out and a layer at scale 1 keep the piece, scaled as before.
TEST(ScaledLayer, ArchivePiecesComeFromTheirFinerVariants)
{
    // The piece is plain blue; its variant has one-pixel stripes no scaled-up piece can show.
    QImage stripes = solid(30, 30, kBlue);
    for (int y = 0; y < stripes.height(); ++y) {
        for (int x = 0; x < stripes.width(); x += 2)
            stripes.setPixel(x, y, kRed);
    }
    resources::ArchiveWriter writer;
    writer.add(QStringLiteral("a.png"), test::pngOf(solid(20, 20, kBlue)));
    writer.add(resources::finerName(QStringLiteral("a.png")), test::pngOf(stripes));
    writer.add(QStringLiteral("old.png"), test::pngOf(solid(20, 20, kBlue)));
    resources::ResourceArchive archive;
    ASSERT_EQ(archive.loadFromMemory(writer.toBytes()), resources::ResourceArchive::LoadOutcome::Complete);
    const resources::PictureCache pictures(archive);
    QImage paintedOn = pictures.picture(QStringLiteral("a.png"));
    paintedOn.setPixel(0, 0, kBlue);

    struct Case {
        const char* name;
        QImage picture;
        qreal scale;
        bool finer;
    };
    const Case cases[] = {
        {"piece with a variant at 1.5", pictures.picture(QStringLiteral("a.png")), 1.5, true},
        {"piece of an old archive", pictures.picture(QStringLiteral("old.png")), 1.5, false},
        {"picture painted on", paintedOn, 1.5, false},
        {"piece with a variant at 1", pictures.picture(QStringLiteral("a.png")), 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage layer = blankLayer(qRound(40 * c.scale), qRound(40 * c.scale));
        layer.setDevicePixelRatio(c.scale);
        {
            Graphics graphics(layer);
            graphics.setFinerPictures(&pictures);
            // At an odd design coordinate: 1.5 × 3 = 4.5 lands on output pixel 5.
            drawImageAt(graphics, c.picture, {3, 3, 0, 0}, false);
        }
        layer.setDevicePixelRatio(1);
        const int at = qRound(3 * c.scale);
        const int side = qRound(20 * c.scale);
        EXPECT_EQ(inkRect(layer), QRect(at, at, side, side));
        int redPixels = 0;
        for (int y = at; y < at + side; ++y) {
            for (int x = at; x < at + side; ++x) {
                const QRgb expected = c.finer ? stripes.pixel(x - at, y - at) : kBlue;
                ASSERT_EQ(rawPixel(layer, x, y), expected) << x << "," << y;
                redPixels += rawPixel(layer, x, y) == kRed;
            }
        }
        EXPECT_EQ(redPixels > 0, c.finer);
    }
}

} // namespace
} // namespace kelvora::draw
