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

// The QQ bar's unread count is centred here; the back arrow and "消息" of the stored
// picture lie left of it.
constexpr float kQqCountX = 141;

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
    // The title keeps clear of the count (or of where it would stand) and, as the bar is
    // symmetric, of as much on the right, where the stored picture has its button.
    const QString count = qqUnreadCount(form);
    const draw::Font countFont = canvas.font(1, 30);
    const float countHalf =
        count.isEmpty() ? 0 : draw::measureText(count, countFont, canvas.format, {}).bounds.width / 2;
    const float leftEnd = kQqCountX + countHalf;
    const int room = titleRoom(canvas.width, leftEnd, static_cast<float>(canvas.width) - leftEnd);
    canvas.drawRichTitle(form.text(QStringLiteral("编辑框69")), canvas.font(1, 35), 0, false, room);

    canvas.graphics.resetTransform();
    canvas.graphics.translate(0, 59);
    if (!count.isEmpty())
        drawAt(canvas, count, countFont, kQqCountX, 0);
}

void drawQqRedPacketYear(Canvas& canvas)
{
    canvas.format.alignment = draw::StringAlignment::Far;
    draw::nudgeTransform(canvas.graphics, 27);
    drawAt(canvas, redPacketPagesYear(canvas.context.form), canvas.font(1, 35),
           static_cast<float>(canvas.width - 30), 0);
}

} // namespace kelvora::screen::title_bar
