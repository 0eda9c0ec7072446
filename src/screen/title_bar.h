// The title bar picture of each page type (buildTitleBar in bars.h): its base picture and the
// texts it shows, decided from the main editor's fields.
#pragma once

#include "core/form.h"
#include "screen/bars.h"
#include "screen/device.h"

#include <QString>

namespace kelvora::screen {

// Page type 21 (the QQ chat's red-packet view) has the QQ chat's bar, shrunk at the end.
int titleBarPageType(int pageType);

// Page types whose bar is drawn on a transparent picture of the layer's width and its height
// plus 10 rather than on a stored picture: 3, 4, 15, 17, 18, 23, 24, 25, 26, 27.
bool titleBarOnBlankPicture(int pageType);

// The stored picture of the other page types: "Header\<P>_<n>.PNG", n = 1 for the 640-px wide
// models and 2 for the 750-px one (21 reads 16's).
QString titleBarPicturePath(int pageType, DeviceModel device);

// The shrink factor of page type 21's bar; the bars layer stretches it back, which blurs it.
inline constexpr float kRedPacketViewBarScale = 0.12f;

// WeChat chat: "微信" and the unread count of "编辑框11" in brackets; nothing for 0 or less,
// "(999+)" for exactly 999, the text as typed otherwise.
QString weChatUnreadTitle(const core::Form& form);

// QQ chat: the unread count of "编辑框71" in brackets, "(99+)" from 99; empty for 0.
QString qqUnreadCount(const core::Form& form);

// Alipay chat: "朋友", with the count of "编辑框9" in brackets when it is above 0.
QString alipayFriendsTitle(const core::Form& form);

// QQ red-packet pages 19 and 20: the year of "编辑框98" and "年".
QString redPacketPagesYear(const core::Form& form);

// QQ red-packet records (25): the number of "编辑框138" and "年".
QString redPacketRecordsYear(const core::Form& form);

} // namespace kelvora::screen
