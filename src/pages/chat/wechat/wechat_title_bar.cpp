// The WeChat-style chat's title bar.
#include "pages/chat/wechat/wechat_title_bar.h"

#include "draw/canvas_pictures.h"
#include "draw/colour.h"
#include "draw/nudge.h"
#include "draw/text.h"
#include "pages/chat/wechat/wechat_controls.h"

#include <cmath>

namespace kelvora::pages {

using namespace wechat;

void drawWeChatTitleBar(screen::title_bar::Canvas& canvas)
{
    // Where "微信(n)" starts, right of the back arrow.
    constexpr float kBackLabelX = 55;
    const core::Form& form = canvas.context.form;
    canvas.format.alignment = draw::StringAlignment::Near;

    const QString unread = weChatUnreadTitle(form);
    const draw::Font unreadFont = canvas.font(1, 32);
    const draw::Font titleFont = canvas.font(1, 37);
    const bool single = form.checked(kSingleChat);
    const QImage icon =
        canvas.picture(single ? QStringLiteral("1\\danliao.png") : QStringLiteral("1\\qunliao.png"));
    // A long chat name would run over the back label and the chat button.
    const float unreadEnd =
        kBackLabelX + draw::measureText(unread, unreadFont, canvas.format, {}).bounds.width;
    const int room = screen::title_bar::titleRoom(canvas.width, unreadEnd,
                                                  static_cast<float>(canvas.width - icon.width()));

    // The title and the unread line at y = 62, the chat-kind icon at y = 37.
    draw::nudgeTransform(canvas.graphics, 20);
    canvas.drawRichTitle(form.text(kHeader), titleFont, 0, false, room);

    // On the title's baseline: lowered by what the smaller size lacks of the title's ascent.
    draw::nudgeTransform(canvas.graphics, 21);
    const float lowered = titleFont.primaryFace()
                              ? std::round(static_cast<float>((titleFont.emSize - unreadFont.emSize) *
                                                              titleFont.primaryFace()->ascentEm()))
                              : 0;
    draw::drawText(canvas.graphics, draw::RectF{kBackLabelX, lowered, 0, 0}, unread, unreadFont,
                   draw::makeArgb(0xFFFFFF), canvas.format);

    draw::nudgeTransform(canvas.graphics, 22);
    draw::drawImageAt(canvas.graphics, icon, draw::makeRect(canvas.width - icon.width(), 0, 0, 0), false);
}

QString weChatUnreadTitle(const core::Form& form)
{
    const QString title = QStringLiteral("微信");
    const int count = form.number(kUnreadCount);
    if (count <= 0)
        return title;
    // The app stops counting at 999: a longer count would push the title off its room.
    if (count >= 999)
        return title + QStringLiteral("(999+)");
    return title + QLatin1Char('(') + form.text(kUnreadCount) + QLatin1Char(')');
}

} // namespace kelvora::pages
