// The QQ-style chat's title bar.
#include "pages/chat/qq/qq_title_bar.h"

#include "draw/colour.h"
#include "draw/text.h"
#include "pages/chat/qq/qq_controls.h"
#include "screen/bars.h"

namespace kelvora::pages {

namespace {

const draw::Argb kTitleWhite = draw::makeArgb(0xFFFFFF);

// The unread count follows "消息" of the stored picture (its ink ends at x = 118) as the
// rest of one line: a gap of 4 before its first glyph (centred at x = 141, "(25)" touched the
// word and "(99+)" covered it), its box one padding further left.
constexpr float kCountX = 122;
constexpr float kCountTop = 63;

void drawAt(screen::title_bar::Canvas& canvas, const QString& text, const draw::Font& font, float x, float y,
            float width = 0)
{
    draw::drawText(canvas.graphics, draw::RectF{x, y, width, 0}, text, font, kTitleWhite, canvas.format);
}

} // namespace

void drawQqTitleBar(screen::title_bar::Canvas& canvas)
{
    const core::Form& form = canvas.context.form;
    const QString subtitle = form.text(qq::kSubtitleBox);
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
    const float leftEnd =
        kCountX + (count.isEmpty() ? 0 : draw::measureText(count, countFont, canvas.format, {}).bounds.width);
    const int room =
        screen::title_bar::titleRoom(canvas.width, leftEnd, static_cast<float>(canvas.width) - leftEnd);
    canvas.drawRichTitle(form.text(qq::kTitleBox), canvas.font(1, 35), 0, false, room);

    canvas.graphics.resetTransform();
    // On the baseline of "消息" (its ink ends at y = 46, an ideograph's depth below the
    // baseline): at 59 the digits stood 4 px above it.
    canvas.graphics.translate(0, kCountTop);
    if (!count.isEmpty()) {
        draw::StringFormat afterWord = canvas.format;
        afterWord.alignment = draw::StringAlignment::Near;
        draw::drawText(canvas.graphics,
                       draw::RectF{kCountX - static_cast<float>(countFont.emSize / 6), 0, 0, 0}, count,
                       countFont, kTitleWhite, afterWord);
    }
}

QString qqUnreadCount(const core::Form& form)
{
    const int count = form.number(qq::kUnreadBox);
    if (count == 0)
        return {};
    return QLatin1Char('(') + (count >= 99 ? QStringLiteral("99+") : form.text(qq::kUnreadBox)) +
           QLatin1Char(')');
}

void placePacketViewTitleBar(draw::Graphics& graphics, const screen::PageContext& context,
                             const QImage& title)
{
    screen::stretchTitleBar(graphics, context, title, 8, 150);
}

} // namespace kelvora::pages
