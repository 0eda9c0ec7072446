// The likes list's editor tab.
#include "app/tabs/likes/likes_tab.h"

#include "app/tabs/tab_widgets.h"
#include "pages/chat/likes/likes_controls.h"
#include "pages/chat/likes/likes_editor.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace kelvora::app {

using namespace pages::likes;
using Mode = WeChatUserEditorWindow::Mode;

LikesTab::LikesTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent)
{
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 4, 4, 4);
    auto* hint = new QLabel(QStringLiteral("点赞的人（双击名字可修改）"));
    hint->setObjectName(QStringLiteral("_likesHint"));
    rows->addWidget(hint);
    auto* names = new QListWidget;
    names->setObjectName(kNameList);
    rows->addWidget(names, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tab_widgets::makeButton(kAdd, QStringLiteral("加入")));
    buttons->addStretch();
    rows->addLayout(buttons);

    pages::declareLikesEditor(session.workspace.form);
    bindControls(kTabControls);
    onButton(kAdd, [this] { openNameEditor(Mode::AddLike); });
    connect(names, &QListWidget::itemDoubleClicked, this, [this] { openNameEditor(Mode::EditLike); });
}

LikesTab::~LikesTab() = default;

void LikesTab::closeWindows()
{
    if (nameEditor_)
        nameEditor_->close();
}

void LikesTab::openNameEditor(Mode mode)
{
    if (nameEditor_)
        return;
    if (mode == Mode::EditLike && session().workspace.form.selectedIndex(kNameList) < 0)
        return;
    nameEditor_ = std::make_unique<WeChatUserEditorWindow>(session(), this, mode);
    connect(nameEditor_.get(), &EditorWindow::closed, this, [this] {
        if (nameEditor_)
            nameEditor_.release()->deleteLater();
    });
    nameEditor_->centreOn(editorWindow());
    nameEditor_->showOnTop();
}

} // namespace kelvora::app
