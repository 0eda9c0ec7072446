// The editor tab base.
#include "app/editor_tab.h"

#include <QAbstractItemView>

#include "app/compact_tabs.h"
#include "draw/emoji_picker.h"
#include "screen/page_module.h"

#include <QLineEdit>

namespace kelvora::app {

EditorTab::EditorTab(const Session& session, FormBinder& binder, QWidget* parent)
    : QWidget(parent), session_(session), binder_(binder)
{
}

QLineEdit* EditorTab::emojiField(int target) const
{
    // Pages whose picker targets all lie on the main window need nothing more.
    const screen::PageModule* module = session_.workspace.module();
    if (!module)
        return nullptr;
    const auto field = draw::emojiTargetControl(module->emojiTargets, target);
    return field && field->window == draw::EmojiWindow::Main ? binder_.widgetAs<QLineEdit>(field->control)
                                                             : nullptr;
}

void EditorTab::declareAndBind(const TabControls& controls)
{
    if (controls.declare)
        controls.declare(session_.workspace.form);
    binder_.bind(this);
    binder_.require(controls.names);
    // Every page's row of item kinds fits the tab's width.
    compactTabBars(this);
    // Tab leaves a list for the next field, as it leaves every other control: the rows are
    // walked with the arrow keys, and the keyboard must reach the shell's buttons.
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
        view->setTabKeyNavigation(false);
}

QWidget* EditorTab::editorWindow() const
{
    // The tab sits in a scroll area of "选择夹3" inside MainForm, which the binder's owner is.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (up->objectName() == QStringLiteral("window"))
            return up;
    }
    return window();
}

} // namespace kelvora::app
