// Where the main editor window puts its parts for its size: the tab control "选择夹3" at
// (0, 5), the device choice and the output buttons under it, the preview box "displaybox"
// right of them as tall as the window less 10, the scroll bar "Scroll" against its right edge.
#pragma once

#include <QRect>
#include <QSize>

namespace kelvora::app {

struct EditorGeometry {
    QRect tabs;
    QRect controls; // the device combo and the buttons
    QRect box;
    QRect scroll;
};

inline constexpr int kScrollBarWidth = 17;
inline constexpr int kTabsMinimumWidth = 455;
inline constexpr int kControlsHeight = 95;

// The box is as wide as the screen's proportions at the box's height ask, but leaves the tabs
// at least their 455 pixels; everything else goes to the tabs, so a larger window gives the
// editors (and their lists) the room the preview does not need. At the shell's own size (an
// editor of 755 × 560) this is the tabs 455 × 450 and a box of 275 × 550. `screen` is the
// composed screen's size (empty before the first page).
EditorGeometry editorGeometry(QSize editor, QSize screen);

} // namespace kelvora::app
