// Main editor layout.
#include "app/editor_layout.h"

#include <algorithm>

namespace kelvora::app {

namespace {

constexpr int kTop = 5;
constexpr int kGap = 5;
constexpr int kRightMargin = 3;
constexpr int kDefaultBoxWidth = 275;

} // namespace

EditorGeometry editorGeometry(QSize editor, QSize screen)
{
    EditorGeometry g;
    // Height is the editor's less a top margin at each end, clamped so a tiny editor gives zero
    // instead of a negative size.
    const int height = std::max(0, editor.height() - 2 * kTop);
    // At the shell's size: 755 − 455 − 5 − 17 − 3 = 275, so the box can never push the tabs below
    // 455.
    const int room = std::max(0, editor.width() - kTabsMinimumWidth - kGap - kScrollBarWidth - kRightMargin);
    // isEmpty also covers a zero height, so the division never divides by zero.
    const int wanted = screen.isEmpty() ? kDefaultBoxWidth : height * screen.width() / screen.height();
    const int boxWidth = std::min(wanted, room);
    const int tabsWidth =
        std::max(kTabsMinimumWidth, editor.width() - boxWidth - kGap - kScrollBarWidth - kRightMargin);
    // At 560 high: 560 − 5 − 5 − 95 − 5 = 450 for the tabs.
    const int tabsHeight = std::max(0, editor.height() - kTop - kGap - kControlsHeight - kTop);
    g.tabs = QRect(0, kTop, tabsWidth, tabsHeight);
    g.controls = QRect(0, g.tabs.bottom() + 1 + kGap, tabsWidth, kControlsHeight);
    g.box = QRect(tabsWidth + kGap, kTop, boxWidth, height);
    g.scroll = QRect(g.box.x() + g.box.width(), g.box.y(), kScrollBarWidth, height);
    return g;
}

} // namespace kelvora::app
