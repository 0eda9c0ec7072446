// What each look of title bar draws on its base picture. A page module names one of these (or
// its own) as its title bar's drawer.
#pragma once

namespace kelvora::screen::title_bar {

struct Canvas;

void drawQqRedPacketYear(Canvas& canvas);     // QQ red-packet pages with a year on the right
void drawBillDetailBar(Canvas& canvas);       // light bar: "返回", "账单详细", the more icon
void drawBillListBar(Canvas& canvas);         // light bar: "生活", "筛选"
void drawAlipayChatBar(Canvas& canvas);       // the Alipay-style chat's orange bar with its title
void drawWalletBillBar(Canvas& canvas);       // blue bar: "QQ红包", "账单"
void drawWalletAccountBar(Canvas& canvas);    // blue bar: "QQ钱包", "账户"
void drawRedPacketDetailBar(Canvas& canvas);  // red bar: "QQ红包", "红包记录"
void drawRedPacketRecordsBar(Canvas& canvas); // red bar: "红包记录" and the year
void drawWeChatTop(Canvas& canvas);           // the WeChat top picture stretched twice as wide
void drawWhiteTop(Canvas& canvas);            // a plain white band

} // namespace kelvora::screen::title_bar
