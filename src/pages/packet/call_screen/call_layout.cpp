// Where the incoming-call screen puts its slide bar and buttons.
#include "pages/packet/call_screen/call_layout.h"

namespace kelvora::pages {

CallLayout callLayout(QSize page, screen::DeviceModel device)
{
    constexpr float kBarInset = 70;
    constexpr float kKnobInset = 7;
    constexpr float kKnobSide = 121;
    const float width = static_cast<float>(page.width());
    const float height = static_cast<float>(page.height());
    CallLayout layout;
    layout.bar = {kBarInset, height - 310, width - 2 * kBarInset, kCallBarHeight};
    layout.knob = {layout.bar.x + kKnobInset, layout.bar.y + kKnobInset, kKnobSide, kKnobSide};
    layout.textBox = {layout.knob.x + kKnobSide, layout.knob.y, layout.bar.width - 77 - kKnobSide, kKnobSide};
    // The 750-px model sits its buttons further in and higher.
    const bool wide = device == screen::DeviceModel::IPhone6;
    layout.leftColumn = wide ? 121 : 62;
    layout.buttonTop = page.height() - (wide ? 175 : 121) - kCallButtonSide;
    layout.rightColumn = page.width() - layout.leftColumn - kCallButtonSide;
    return layout;
}

} // namespace kelvora::pages
