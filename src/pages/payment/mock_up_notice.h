// The notice shown when a payment page that looks like a real bill is chosen: the picture is a
// mock-up and must not be used to deceive anyone.
#pragma once

namespace kelvora::pages {

inline constexpr char16_t kMockUpNotice[] =
    u"禁止使用本功能进行欺骗,敲诈等一切触发法律的事情,本软件便用于个人装逼!\r\n"
    u"点击确认按钮视为同意,若是不同意的话请关闭该软件并卸载!";

} // namespace kelvora::pages
