// The shared title-bar bands.
#include "pages/title_bands.h"

#include "draw/canvas_shapes.h"
#include "draw/text.h"

namespace kelvora::pages::title_bands {

using screen::title_bar::Canvas;

namespace {

// The text colour of drawBandTitle.
const draw::Argb kWhite = draw::makeArgb(0xFFFFFF);

// Where the light bars' back arrow stands, and their side text beside it.
constexpr int kLightBackX = 31;
// The arrow's top edge; the side text's vertical centre lies half the arrow's height below it.
constexpr int kLightBackY = 67;
// The left edge of the side text.
constexpr int kLightSideX = 55;

constexpr int kAndroidBackX = 18;

} // namespace

void fill(Canvas& canvas, draw::Argb colour)
{
    // The rectangle runs from (0, 0) over the canvas's full width and height.
    draw::fillWholeRect(canvas.graphics, draw::makeRect(0, 0, canvas.width, canvas.height), colour);
}

int middle(const Canvas& canvas)
{
    // Halfway between row 43 and the bottom, truncated: height 128 gives 43 + 85 / 2 = 85.5, so
    // 85.
    return draw::truncatePixel(43 + (canvas.height - 43) / 2.0f);
}

LightBarStart startLightBar(Canvas& canvas, draw::Argb band, const QImage& back, const QString& side,
                            draw::Argb sideColour)
{
    // Set first and left as it is, so later text on the bar is vertically centred on its
    // rectangle's y.
    canvas.format.lineAlignment = draw::StringAlignment::Center;
    fill(canvas, band);
    canvas.drawPicture(back, kLightBackX, kLightBackY);
    const int backHeight = back.height();

    const draw::Font font = lightBarSideFont(canvas);
    canvas.format.alignment = draw::StringAlignment::Near;
    const draw::RectF besideArrow =
        draw::makeRect(kLightSideX, draw::truncatePixel(backHeight / 2.0f + kLightBackY), 0, 0);
    // Measured with the same font and format as the draw below, so callers can place pieces right
    // after it.
    const float sideEnd = besideArrow.x + draw::measureText(side, font, canvas.format, {}).bounds.width;
    canvas.drawText(side, font, sideColour, besideArrow);
    return {backHeight, sideEnd};
}

draw::Font lightBarSideFont(const Canvas& canvas)
{
    return canvas.font(1, 32);
}

draw::Font lightBarTitleFont(const Canvas& canvas)
{
    return canvas.font(1, 35);
}

void finishLightBar(Canvas& canvas)
{
    // The last row, height - 1, keeps the line inside the canvas.
    const float bottom = static_cast<float>(canvas.height - 1);
    draw::drawLine(canvas.graphics, draw::makeArgb(0xE0E0E0), 0, bottom, static_cast<float>(canvas.width),
                   bottom);
}

QImage drawAndroidBack(Canvas& canvas, int y)
{
    const QImage back = canvas.picture(QStringLiteral("9\\android\\back.png"));
    // Subtracting half the height centres the arrow on y: y 85 with a 40-px arrow puts its top at
    // 65.
    canvas.drawPicture(back, kAndroidBackX, y - back.height() / 2.0f);
    return back;
}

void drawBandTitle(Canvas& canvas, const QString& title, int y)
{
    // Only the horizontal alignment is set here; the vertical placement about y follows the line
    // alignment the format already holds.
    canvas.format.alignment = draw::StringAlignment::Center;
    canvas.drawText(title, canvas.font(5, 35), kWhite, draw::makeRect(0, y, canvas.width, 0));
}

} // namespace kelvora::pages::title_bands
