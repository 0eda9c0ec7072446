// Title bars drawn over their stored pictures: the QQ red-packet pages with a year (the QQ
// chat draws its own, in its page's folder).
#include "draw/canvas_pictures.h"
#include "draw/colour.h"
#include "draw/nudge.h"
#include "draw/text.h"
#include "screen/title_bar.h"
#include "screen/title_bar_canvas.h"

namespace kelvora::screen::title_bar {

namespace {

const draw::Argb kWhite = draw::makeArgb(0xFFFFFF);

void drawAt(Canvas& canvas, const QString& text, const draw::Font& font, float x, float y, float width = 0)
{
    draw::drawText(canvas.graphics, draw::RectF{x, y, width, 0}, text, font, kWhite, canvas.format);
}

} // namespace

void drawQqRedPacketYear(Canvas& canvas)
{
    canvas.format.alignment = draw::StringAlignment::Far;
    draw::nudgeTransform(canvas.graphics, 27);
    drawAt(canvas, redPacketPagesYear(canvas.context.form), canvas.font(1, 35),
           static_cast<float>(canvas.width - 30), 0);
}

} // namespace kelvora::screen::title_bar
