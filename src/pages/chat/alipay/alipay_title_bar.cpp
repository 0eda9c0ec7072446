// The Alipay-style chat's title bar.
#include "pages/chat/alipay/alipay_title_bar.h"

#include "draw/colour.h"
#include "pages/chat/alipay/alipay_controls.h"
#include "pages/title_bands.h"

namespace kelvora::pages {

namespace {

// The contact button's left edge, from the bar's right edge.
constexpr int kButtonFromRight = 74;

} // namespace

// Starts the light bar with its colour, back arrow, friends text and white text colour. It then
// adds the contact button 74 px from the right edge, centres the rich title between the end of the
// left part and that button, and finishes the bar.
void drawAlipayTitleBar(screen::title_bar::Canvas& canvas)
{
    const int w = canvas.width;
    const core::Form& form = canvas.context.form;
    const title_bands::LightBarStart start = title_bands::startLightBar(
        canvas, draw::makeArgb(0xD2821B), canvas.picture(QStringLiteral("17\\ios_back.png")),
        alipayFriendsTitle(form), draw::makeArgb(0xFFFFFF));
    canvas.drawPicture(canvas.picture(QStringLiteral("17\\Head_Mess.png")), w - kButtonFromRight, 64);
    canvas.format.alignment = draw::StringAlignment::Center;
    canvas.drawRichTitle(
        form.text(alipay::kTitleBox), title_bands::lightBarTitleFont(canvas), canvas.height - 70, true,
        screen::title_bar::titleRoom(w, start.sideEnd, static_cast<float>(w - kButtonFromRight)));
    title_bands::finishLightBar(canvas);
}

// The test uses the box's number, but the brackets show its text as typed. A box reading 12 gives
// 朋友(12); 0 or less gives just 朋友.
QString alipayFriendsTitle(const core::Form& form)
{
    const QString friends = QStringLiteral("朋友");
    if (form.number(alipay::kUnreadBox) > 0)
        return friends + QLatin1Char('(') + form.text(alipay::kUnreadBox) + QLatin1Char(')');
    return friends;
}

} // namespace kelvora::pages
