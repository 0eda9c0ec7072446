// Title bars of the chat pages drawn over their stored pictures: QQ, and the QQ red-packet
// pages with a year.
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

void drawQqChat(Canvas& canvas)
{
    const core::Form& form = canvas.context.form;
    const QString subtitle = form.text(QStringLiteral("编辑框70"));
    if (subtitle.isEmpty()) {
        canvas.graphics.translate(0, 55);
    } else {
        // The line above the title pushes it up: the title then sits at y = 48.
        canvas.graphics.translate(0, 93);
        drawAt(canvas, subtitle, canvas.font(1, 20), 0, 0, static_cast<float>(canvas.width));
        canvas.graphics.translate(0, -45);
    }
    canvas.drawRichTitle(form.text(QStringLiteral("编辑框69")), canvas.font(1, 35), 0, false);

    canvas.graphics.resetTransform();
    canvas.graphics.translate(0, 59);
    const QString count = qqUnreadCount(form);
    if (!count.isEmpty())
        drawAt(canvas, count, canvas.font(1, 30), 141, 0);
}

void drawQqRedPacketYear(Canvas& canvas)
{
    canvas.format.alignment = draw::StringAlignment::Far;
    draw::nudgeTransform(canvas.graphics, 27);
    drawAt(canvas, redPacketPagesYear(canvas.context.form), canvas.font(1, 35),
           static_cast<float>(canvas.width - 30), 0);
}

} // namespace kelvora::screen::title_bar
