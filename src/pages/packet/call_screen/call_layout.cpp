// Where the incoming-call screen puts its slide bar and buttons.
#include "pages/packet/call_screen/call_layout.h"

namespace kelvora::pages {

CallLayout callLayout(QSize page, screen::DeviceModel device)
{
    constexpr float kBarInset = 70;
    constexpr float kKnobInset = 7;
    constexpr float kKnobSide = 121;
    const float width = static_cast<float>(page.width());
    // On the cut-out models the page runs into the home-indicator area; the controls stay
    // above it.
    const int safeArea = screen::bottomSafeArea(device);
    const float height = static_cast<float>(page.height() - safeArea);
    CallLayout layout;
    layout.bar = {kBarInset, height - 310, width - 2 * kBarInset, kCallBarHeight};
    layout.knob = {layout.bar.x + kKnobInset, layout.bar.y + kKnobInset, kKnobSide, kKnobSide};
    layout.textBox = {layout.knob.x + kKnobSide, layout.knob.y, layout.bar.width - 77 - kKnobSide, kKnobSide};
    // The screens 750 px wide and wider sit their buttons further in and higher.
    const bool wide = page.width() >= 750;
    layout.leftColumn = wide ? 121 : 62;
    layout.buttonTop = page.height() - safeArea - (wide ? 175 : 121) - kCallButtonSide;
    layout.rightColumn = page.width() - layout.leftColumn - kCallButtonSide;
    return layout;
}

} // namespace kelvora::pages
