// The likes list's editor tab.
#include "app/tabs/likes/likes_tab.h"

#include "pages/chat/likes/likes_controls.h"
#include "pages/chat/likes/likes_editor.h"
#include "ui_likes_tab.h"

#include <QListWidget>

namespace kelvora::app {

using namespace pages::likes;
using Mode = WeChatUserEditorWindow::Mode;

LikesTab::LikesTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::LikesTab>, {pages::declareLikesEditor, kTabControls})
{
    // A double click on any row opens the editor in edit mode. The row itself isn't passed on;
    // openNameEditor checks the form's selection instead.
    onButton(kAdd, [this] { openNameEditor(Mode::AddLike); });
    if (auto* names = binder.widgetAs<QListWidget>(kNameList))
        connect(names, &QListWidget::itemDoubleClicked, this, [this] { openNameEditor(Mode::EditLike); });
}

LikesTab::~LikesTab() = default;

void LikesTab::closeWindows()
{
    // Only an open editor is closed; with none open this does nothing.
    if (nameEditor_)
        nameEditor_->close();
}

void LikesTab::openNameEditor(Mode mode)
{
    // At most one editor exists at a time, so a second request while one is open is ignored.
    if (nameEditor_)
        return;
    // Edit mode needs a selected row in the name list, and an index below 0 means there is none.
    if (mode == Mode::EditLike && session().workspace.form.selectedIndex(kNameList) < 0)
        return;
    nameEditor_ = std::make_unique<WeChatUserEditorWindow>(session(), this, mode);
    // On close the unique_ptr gives up the window and deleteLater destroys it from the event loop,
    // not inside its own signal. nameEditor_ is null again, so a new editor can open.
    connect(nameEditor_.get(), &EditorWindow::closed, this, [this] {
        if (nameEditor_)
            nameEditor_.release()->deleteLater();
    });
    nameEditor_->centreOn(editorWindow());
    nameEditor_->showOnTop();
}

} // namespace kelvora::app
