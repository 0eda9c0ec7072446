// The title bar picture (buildTitleBar in bars.h): its base picture, as the page module says,
// and the texts it shows, decided from the main editor's fields.
#pragma once

#include "core/form.h"
#include "screen/bars.h"
#include "screen/device.h"
#include "screen/title_bar_drawers.h"

#include <QString>

namespace kelvora::screen {

// The stored base picture "Header\<P>_<n>.PNG", n = 1 for the 640-px wide models and 2 for
// the 750-px one.
QString titleBarPicturePath(int pictureNumber, DeviceModel device);

// The shrink factor of the QQ red-packet view's bar; the bars layer stretches it back, which
// blurs it.
inline constexpr float kRedPacketViewBarScale = 0.12f;

// QQ chat: the unread count of "编辑框71" in brackets, "(99+)" from 99; empty for 0.
QString qqUnreadCount(const core::Form& form);

// Alipay chat: "朋友", with the count of "编辑框9" in brackets when it is above 0.
QString alipayFriendsTitle(const core::Form& form);

// QQ red-packet pages 19 and 20: the year of "编辑框98" and "年".
QString redPacketPagesYear(const core::Form& form);

// QQ red-packet records (25): the number of "编辑框138" and "年".
QString redPacketRecordsYear(const core::Form& form);

} // namespace kelvora::screen
