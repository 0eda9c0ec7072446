// Where the incoming-call screen puts its slide bar and buttons on the page layer.
#pragma once

#include "draw/rect.h"
#include "screen/device.h"

#include <QSize>

namespace kelvora::pages {

struct CallLayout {
    draw::RectF bar;     // the lock screen's slide bar, a pill
    draw::RectF knob;    // the white knob at its left end
    draw::RectF textBox; // the slide text, right of the knob
    int leftColumn = 0;  // x of the decline and remind buttons
    int rightColumn = 0; // x of the answer and message buttons
    int buttonTop = 0;   // y of the decline and answer circles
};

inline constexpr int kCallButtonSide = 135;
inline constexpr int kCallBarHeight = 135;

// The layout on a page layer of `page` size (the screen less the 45-px bars) of `device`.
CallLayout callLayout(QSize page, screen::DeviceModel device);

} // namespace kelvora::pages
