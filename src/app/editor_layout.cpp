// Main editor layout.
#include "app/editor_layout.h"

#include <algorithm>

namespace kelvora::app {

EditorGeometry editorGeometry(QSize editor, QSize screen)
{
    EditorGeometry g;
    g.tabs = QRect(0, 5, 455, 450);
    g.controls = QRect(0, 460, 455, 95);
    const int height = std::max(0, editor.height() - 10);
    int width = std::max(0, editor.width() - 460 - 20);
    if (!screen.isEmpty()) {
        const int proportional = height * screen.width() / screen.height();
        width = std::min(width, std::max(proportional, 275));
    }
    g.box = QRect(460, 5, width, height);
    g.scroll = QRect(g.box.x() + g.box.width(), g.box.y(), kScrollBarWidth, height);
    return g;
}

} // namespace kelvora::app
