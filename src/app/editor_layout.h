// Where the main editor window puts its parts for its size: the tab control "选择夹3" at
// (0, 5) 455 × 450, the preview box "displaybox" at (460, 5) as tall as the window less 10,
// the scroll bar "Scroll" against its right edge, the device choice and the output buttons
// under the tabs.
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

// At the shell's own size (an editor of 755 × 560) the box is 20 narrower than what is left
// of the window right of it. A larger window (a resized or maximised shell) grows the box,
// but no wider than the screen's proportions at the box's height, so the preview grows
// without being stretched sideways. `screen` is the composed screen's size (empty before the
// first page).
EditorGeometry editorGeometry(QSize editor, QSize screen);

} // namespace kelvora::app
