// The canvas band of the test sheet: fills, frames, lines, stretched bubbles, round avatars,
// turned and scaled pictures and the wallpaper blur, drawn from pictures made here.
#include "cli/sheet_parts.h"

#include "draw/canvas_bitmaps.h"
#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/canvas_wallpaper.h"
#include "draw/colour.h"
#include "draw/graphics.h"
#include "draw/nine_slice.h"

#include <QPainterPath>

namespace kelvora::cli {

namespace {

using namespace kelvora::draw;

// Colours are Argb values with alpha in the top byte; 0xFF is opaque.
constexpr Argb kInk = 0xFF303030;
constexpr Argb kBubbleGreen = 0xFF95EC69;

// A shorthand for makeRect, so that the calls below read as x, y, width, height.
RectF rectAt(int x, int y, int w, int h)
{
    return makeRect(x, y, w, h);
}

// A small landscape: sky gradient, sun, two hills. Coloured enough to show blurs and turns.
QImage landscapePicture(int width, int height)
{
    QImage picture = createCanvasBitmap(width, height);
    Graphics graphics(picture);
    graphics.setSmoothingMode(SmoothingMode::AntiAlias);
    // The width and height are one more than the picture's, the same allowance as the 41-wide
    // rectangles that give the 40-pixel squares in drawFills.
    fillGradientRect(graphics, rectAt(0, 0, width + 1, height + 1), 0xFF2E6FD8, 0xFFF4C27A);
    QPainterPath sun;
    // Sun and hills are placed as fractions of the size, so the same scene appears at 120 × 72 and
    // at 480 × 400.
    sun.addEllipse(QRectF(width * 0.62, height * 0.15, height * 0.3, height * 0.3));
    graphics.fillPath(sun, createSolidBrush(0xFFFFE14D));
    QPainterPath far;
    far.moveTo(0, height * 0.7);
    far.quadTo(width * 0.3, height * 0.35, width * 0.7, height * 0.75);
    far.lineTo(width, height * 0.65);
    far.lineTo(width, height);
    far.lineTo(0, height);
    graphics.fillPath(far, createSolidBrush(0xFF3E8E4F));
    QPainterPath near;
    near.moveTo(0, height * 0.9);
    near.quadTo(width * 0.6, height * 0.6, width, height * 0.95);
    near.lineTo(width, height);
    near.lineTo(0, height);
    graphics.fillPath(near, createSolidBrush(0xFF24603A));
    return picture;
}

// A square avatar: a warm background, a head and shoulders.
QImage avatarPicture(int size)
{
    QImage picture = createCanvasBitmap(size, size);
    Graphics graphics(picture);
    graphics.setSmoothingMode(SmoothingMode::AntiAlias);
    fillGradientRect(graphics, rectAt(0, 0, size + 1, size + 1), 0xFFF7B267, 0xFFF25C54);
    QPainterPath person;
    person.addEllipse(QRectF(size * 0.32, size * 0.18, size * 0.36, size * 0.36));
    // The shoulders ellipse reaches 0.6 + 0.6 = 1.2 of the size, past the bottom edge, and is cut
    // off there.
    person.addEllipse(QRectF(size * 0.14, size * 0.6, size * 0.72, size * 0.6));
    person.setFillRule(Qt::WindingFill);
    graphics.fillPath(person, createSolidBrush(0xFFFFF4E6));
    return picture;
}

// A 40 × 40 chat bubble with a tail on the right, and stretch markers: columns 15 to 22 and
// rows 23 to 28 stretch, so the round corners and the tail keep their shape.
QImage bubblePicture()
{
    QImage picture = createCanvasBitmap(40, 40);
    {
        Graphics graphics(picture);
        graphics.setSmoothingMode(SmoothingMode::AntiAlias);
        // The body is 35 wide, leaving the right-hand columns for the tail, and 41 tall for the
        // last-row allowance.
        fillRoundRect(graphics, rectAt(0, 0, 35, 41), 12, kBubbleGreen);
        QPainterPath tail;
        tail.moveTo(32, 9);
        tail.lineTo(39, 14);
        tail.lineTo(32, 19);
        tail.closeSubpath();
        graphics.fillPath(tail, createSolidBrush(kBubbleGreen));
    }
    // The marker pixels go in row 0 and column 0: 14 and 22 across, 22 and 28 down, bounding the
    // stretching area that the heading describes.
    for (const int x : {14, 22})
        picture.setPixel(x, 0, kStretchMarker);
    for (const int y : {22, 28})
        picture.setPixel(0, y, kStretchMarker);
    return picture;
}

void drawFills(Graphics& graphics)
{
    // Solid squares (fillRect leaves the last row and column out: 40 × 40 pixels each).
    const Argb colours[] = {makeArgb(0x3C14DC), makeArgb(0x32CD32), makeArgb(0xE16941),
                            makeArgb(0x000000, 90)};
    // Four 40-pixel squares spaced 46 apart, at x = 20, 66, 112 and 158.
    for (int i = 0; i < 4; ++i)
        fillRect(graphics, rectAt(20 + i * 46, 20, 41, 41), colours[i]);
    // Round rectangles, diameters 6, 20 and 46.
    fillRoundRect(graphics, rectAt(20, 72, 60, 48), 6, makeArgb(0xB48246));
    fillRoundRect(graphics, rectAt(90, 72, 60, 48), 20, makeArgb(0x7A96E9));
    fillRoundRect(graphics, rectAt(160, 72, 60, 48), 46, makeArgb(0x000000, 30));
    // Gradients: vertical and horizontal, opaque and fading to transparent.
    fillGradientRect(graphics, rectAt(250, 20, 100, 100), 0xFF1E88E5, 0xFFE53935);
    fillGradientRect(graphics, rectAt(360, 20, 100, 100), 0xFF1E88E5, 0xFFE53935, GradientMode::Horizontal);
    // A dark backing under the two fades, so their transparent ends show dark and their opaque
    // ends show the light colour.
    fillRect(graphics, rectAt(470, 20, 260, 101), 0xFF222222);
    fillGradientRect(graphics, rectAt(470, 20, 130, 100), 0x00F8F9FA, 0xFFF8F9FA);
    fillGradientRect(graphics, rectAt(600, 20, 130, 100), 0xFFF8F9FA, 0x00F8F9FA, GradientMode::Horizontal);
}

void drawFrames(Graphics& graphics)
{
    fillRect(graphics, rectAt(10, 138, 731, 86), 0xFFE9ECEF);
    // Six styles: five named frame constants and a plain colour, 0xFFE04040, passed as the style.
    const std::uint32_t styles[] = {kFrameNone,  kFrameRaised, kFrameSunken,
                                    kFrameSolid, kFrameDashed, 0xFFE04040};
    for (int i = 0; i < 6; ++i) {
        drawFrame(graphics, rectAt(20 + i * 120, 145, 100, 32), styles[i]);
        drawFrame(graphics, rectAt(20 + i * 120, 185, 100, 32), styles[i], std::nullopt, 3);
    }
}

void drawLines(Graphics& graphics)
{
    // Left: anti-aliased; right: aliased. Widths 1 and 3, across, down and slanted.
    for (const bool smooth : {true, false}) {
        const int x0 = smooth ? 20 : 390;
        // The guard is scoped to each pass of the loop, so the smoothing mode set for one pass
        // does not carry into the next pass or into later bands.
        Graphics::SaveGuard guard(graphics);
        graphics.setSmoothingMode(smooth ? SmoothingMode::AntiAlias : SmoothingMode::None);
        drawLine(graphics, kInk, x0, 240, x0 + 150, 240);
        drawLine(graphics, kInk, x0, 250, x0 + 150, 250, 3);
        drawLine(graphics, makeArgb(0xE5E5E5), x0, 262, x0 + 150, 262);
        drawLine(graphics, kInk, x0 + 170, 236, x0 + 170, 300);
        drawLine(graphics, kInk, x0 + 182, 236, x0 + 182, 300, 3);
        drawLine(graphics, kInk, x0 + 200, 236, x0 + 340, 300);
        drawLine(graphics, 0xFFCF3A50, x0 + 200, 300, x0 + 340, 236, 3);
        drawLine(graphics, kInk, x0, 280, x0 + 150, 300, 1);
    }
}

void drawBubbles(Graphics& graphics)
{
    const QImage bubble = bubblePicture();
    const std::optional<StretchPicture> piece = prepareStretchPicture(bubble);
    // Nothing is drawn when prepareStretchPicture returns no piece.
    if (!piece)
        return;
    // The cleaned picture at its own 40 × 40 size serves as the reference for the stretched copies
    // at growing widths and heights.
    drawImageAt(graphics, piece->cleaned, rectAt(20, 320, 40, 40), false); // natural size
    drawStretchPiece(graphics, *piece, rectAt(80, 320, 80, 46));
    drawStretchPiece(graphics, *piece, rectAt(180, 320, 200, 62));
    drawStretchPiece(graphics, *piece, rectAt(400, 320, 330, 112));
    // The same piece is drawn through drawNineSlice with its centre, to compare with
    // drawStretchPiece.
    drawNineSlice(graphics, piece->cleaned, rectAt(80, 380, 280, 52), piece->centre, 110, true);
}

void drawPictures(Graphics& graphics)
{
    const QImage avatar = avatarPicture(200);
    // Round avatars of 128, 82 and 40 pixels are drawn from one 200-pixel picture, one of them
    // with 120 passed as alpha, and a square copy sits beside the smallest.
    drawCircleImage(graphics, avatar, 20, 460, 128, 128);
    drawCircleImage(graphics, avatar, 160, 460, 82, 82);
    drawCircleImageAlpha(graphics, avatar, 254, 460, 82, 82, 120);
    drawCircleImage(graphics, avatar, 160, 552, 40, 40);
    drawImageRect(graphics, avatar, rectAt(210, 552, 40, 40));

    const QImage landscape = landscapePicture(120, 72);
    drawImageAt(graphics, cloneImageArea(landscape, rectAt(60, 0, 40, 40)), rectAt(260, 552, 0, 0), false);
    drawImageAt(graphics, landscape, rectAt(350, 460, 120, 72), false);
    // The landscape is turned by 45 and by 90 degrees and halved, each into a 120 × 72 slot,
    // beside the unturned original at 350, 460.
    drawImageAt(graphics, rotateImage(landscape, 45), rectAt(350, 540, 120, 72), false);
    drawImageAt(graphics, rotateImage(landscape, 90), rectAt(480, 460, 120, 72), false);
    drawImageAt(graphics, scaleImage(landscape, 0.5f), rectAt(480, 540, 120, 72), true);
    // Alpha 255 and alpha 130 side by side show full and partial opacity.
    drawImageAlpha(graphics, landscape, rectAt(610, 466, 120, 60), 255);
    drawImageAlpha(graphics, landscape, rectAt(610, 540, 120, 72), 130);
}

void drawWallpapers(Graphics& graphics)
{
    const QImage picture = landscapePicture(480, 400);
    // A 240 × 200 screen is split into 30 rows of bars and 170 of page: 30 + 170 = 200.
    const QSize screen(240, 200);
    const QSize bars(240, 30);
    const QSize page(240, 170);
    int x = 20;
    for (const WallpaperMode mode : {WallpaperMode::Sharp, WallpaperMode::Blurred}) {
        const WallpaperPieces pieces = prepareWallpaper(picture, mode, screen, bars, page);
        drawImageAt(graphics, pieces.bars, rectAt(x, 620, 0, 0), false);
        // The page piece goes 4 pixels below the bars piece, at y = 620 + 30 + 4 = 654.
        drawImageAt(graphics, pieces.page, rectAt(x, 620 + bars.height() + 4, 0, 0), false);
        // The second mode is drawn 260 pixels to the right, at x = 280.
        x += 260;
    }
    // The title bars' strong blur: a 12 % copy stretched past the edges, darkened.
    Graphics::SaveGuard guard(graphics);
    // The clip is 190 × 204 while the stretched copy is 198 × 212, so the copy's outer edges fall
    // outside the clip and are cut off.
    graphics.setClip(rectAt(540, 620, 190, 204));
    // 12 % of 480 × 400 is about 58 × 48, so stretching it to 198 × 212 blurs it heavily.
    drawImageRect(graphics, scaleImage(picture, 0.12f), rectAt(540, 620, 198, 212));
    fillRect(graphics, rectAt(540, 620, 191, 205), makeArgb(0x000000, 150));
}

} // namespace

void drawCanvasSheet(Graphics& graphics)
{
    // The guard scopes the four settings below to this band.
    Graphics::SaveGuard guard(graphics);
    graphics.setCompositingQuality(CompositingQuality::GammaCorrected);
    graphics.setInterpolationMode(InterpolationMode::HighQualityBilinear);
    graphics.setPixelOffsetMode(PixelOffsetMode::None);
    graphics.setSmoothingMode(SmoothingMode::AntiAlias);
    // The bands are drawn top to bottom in order of their y: fills at 20, frames at 138, lines at
    // 236, bubbles at 320, pictures at 460 and wallpapers at 620.
    drawFills(graphics);
    drawFrames(graphics);
    drawLines(graphics);
    drawBubbles(graphics);
    drawPictures(graphics);
    drawWallpapers(graphics);
}

} // namespace kelvora::cli
