// The WeChat-style chat's editor tab.
#include "app/tabs/wechat/wechat_tab.h"

#include "app/tabs/wechat/wechat_item_editor_window.h"
#include "app/tabs/wechat/wechat_user_editor_window.h"
#include "draw/emoji_picker.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_editor.h"
#include "pages/chat/wechat/wechat_setup.h"
#include "pages/chat/wechat/wechat_users.h"
#include "ui_wechat_tab.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace kelvora::app {

using namespace pages::wechat;

namespace {

// Destroys a window of ours once the event that closes it is over.
template <typename Window> void dispose(std::unique_ptr<Window>& window)
{
    // release() empties the member at once, so the tab sees no window and may open a new one;
    // deleteLater destroys the window only after control returns to the event loop, not during the
    // closing signal.
    if (window)
        window.release()->deleteLater();
}

} // namespace

// The editor's fixed content (the notice entry, the hints, the header) comes from the page,
// not from the widgets' own state.
WeChatTab::WeChatTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::WeChatTab>,
                {pages::declareWeChatEditor, kTabControls})
{
    showHints();
    connectHandlers();
}

// Defined here because both window classes are complete in this file, and unique_ptr needs the
// full type to destroy them.
WeChatTab::~WeChatTab() = default;

void WeChatTab::showHints()
{
    // The first notice is chosen; the greeting and the notice show, greyed while their box is
    // empty, the texts an empty box stands for (kept as the boxes' tags).
    core::Form& form = session().workspace.form;
    form.setSelectedIndex(kNoticeCombo, 0);
    // widgetAs yields null when the named widget is missing or is not a line edit, and that box
    // then gets no placeholder.
    for (const QString& name : {kPacketBox, kPacketNoticeBox}) {
        if (auto* box = binder().widgetAs<QLineEdit>(name))
            box->setPlaceholderText(form.tag(name));
    }
}

void WeChatTab::connectHandlers()
{
    onComposingButton(kSendButton, [this] { pages::sendWeChatItem(workspace(), prompter()); });
    onComposingButton(kInsertButton, [this] { pages::insertWeChatItem(workspace(), prompter()); });
    onComposingButton(kSingleChat, [this] { pages::chooseSingleChat(workspace()); });
    onComposingButton(kGroupChat, [this] { pages::chooseGroupChat(workspace()); });
    onComposingButton(kDefaultColour, [this] { pages::chooseDefaultBackground(workspace()); });
    onComposingButton(kChosenColour, [this] { pages::chooseBackgroundColour(workspace(), choosers()); });
    onComposingButton(kChosenPicture, [this] { pages::chooseBackgroundPicture(workspace(), choosers()); });
    onButton(kPicturePathButton,
             [this] { pages::pickPicturePath(workspace().form, kPictureBox, choosers()); });
    onButton(kPacketNoticeHelpButton, [this] { pages::explainPacketNotice(prompter()); });

    onButton(kTextEmoji, [this] { Q_EMIT emojiRequested(1); });
    onButton(kUserNameEmoji, [this] { Q_EMIT emojiRequested(2); });
    onButton(kPacketNoticeEmoji, [this] { Q_EMIT emojiRequested(4); });

    onComposingButton(kImportAvatar,
                      [this] { pages::importWeChatAvatar(workspace(), choosers(), prompter()); });
    onComposingButton(kRandomAvatar, [this] { pages::randomWeChatAvatar(workspace()); });
    // mayAddWeChatUser may prompt first, and a refusal opens nothing.
    onButton(kAddUser, [this] {
        if (pages::mayAddWeChatUser(workspace(), prompter()))
            openUserEditor();
    });
    onComposingButton(kDeleteUser, [this] { pages::deleteWeChatUser(workspace(), prompter()); });
    onComposingButton(kRemoveAll, [this] { pages::removeAllWeChatItems(workspace(), prompter()); });

    // A change of the selected user loads that user's fields, and no composed signal follows.
    if (auto* users = binder().widgetAs<QListWidget>(kUserList))
        connect(users, &QListWidget::currentRowChanged, this,
                [this] { pages::showSelectedWeChatUser(workspace()); });
    if (auto* name = binder().widgetAs<QLineEdit>(kUserName)) {
        // The name is drawn as it is typed, as every other field is; leaving the box (or a name
        // the emoji picker put in) saves it too.
        const auto save = [this] {
            // Both connections below run this: the selected user is saved from the Form and the
            // preview is asked to redraw.
            pages::saveSelectedWeChatUser(workspace());
            Q_EMIT composed();
        };
        // Queued: the box tells of an edit before the Form holds the new text.
        connect(name, &QLineEdit::textEdited, this, save, Qt::QueuedConnection);
        connect(name, &QLineEdit::editingFinished, this, save);
    }
    if (auto* items = binder().widgetAs<QTreeWidget>(kItemList)) {
        connect(items, &QTreeWidget::customContextMenuRequested, this, [this] {
            // The row comes from the Form's selection, not from the click position; a negative
            // index means nothing is selected, and then no editor opens.
            const int row = workspace().form.selectedIndex(kItemList);
            if (row >= 0)
                openItemEditor(row);
        });
    }
}

QLineEdit* WeChatTab::emojiField(int target) const
{
    namespace item = item_editor;
    // These flags tell emojiTargetControl which secondary windows exist and which item group
    // shows, so it can choose among fields that are actually present.
    const draw::EmojiTargetWindows windows{
        .userEditorExists = userEditor_ != nullptr,
        .itemGroup2Visible = itemEditor_ && itemEditor_->editor().form.visible(item::kTextGroup),
        .itemGroup7Visible = itemEditor_ && itemEditor_->editor().form.visible(item::kNoticeGroup),
    };
    const screen::PageModule* module = session().workspace.module();
    // Without a page module there are no emoji targets to resolve.
    if (!module)
        return nullptr;
    const auto field = draw::emojiTargetControl(module->emojiTargets, target, windows);
    if (!field)
        return nullptr;
    // A field in a window that no longer exists resolves to null instead of reaching through an
    // empty pointer.
    switch (field->window) {
    case draw::EmojiWindow::Main:
        return binder().widgetAs<QLineEdit>(field->control);
    case draw::EmojiWindow::UserEditor:
        return userEditor_ ? userEditor_->binder().widgetAs<QLineEdit>(field->control) : nullptr;
    case draw::EmojiWindow::ItemEditor:
        return itemEditor_ ? itemEditor_->binder().widgetAs<QLineEdit>(field->control) : nullptr;
    }
    // Reached only for a window value outside the three listed cases.
    return nullptr;
}

void WeChatTab::closeWindows()
{
    if (itemEditor_)
        itemEditor_->close();
    if (userEditor_)
        userEditor_->close();
}

void WeChatTab::openItemEditor(int row)
{
    // Only one item editor at a time: a further right click while one is open does nothing.
    if (itemEditor_)
        return;
    auto editor = std::make_unique<WeChatItemEditorWindow>(session(), row, this);
    // The window has this tab as owner but was never shown; returning drops the local unique_ptr,
    // which destroys it.
    if (!editor->opened())
        return;
    // Stored only after a successful open, so itemEditor_ never holds a window without an item.
    itemEditor_ = std::move(editor);
    connect(itemEditor_.get(), &WeChatItemEditorWindow::composed, this, &EditorTab::composed);
    connect(itemEditor_.get(), &WeChatItemEditorWindow::emojiRequested, this, &EditorTab::emojiRequested);
    // The window's composed and emoji requests are relayed as the tab's own signals; when it
    // closes it is disposed and the slot is freed.
    connect(itemEditor_.get(), &EditorWindow::closed, this, [this] { dispose(itemEditor_); });
    // Centred on the main window.
    const QWidget* main = editorWindow();
    const QRect frame(main->mapToGlobal(QPoint(0, 0)), main->size());
    // Half of the 324 px fixed width is 162, so the window centres horizontally; for example, a
    // main window at x 100 that is 800 wide puts it at 100 + 400 - 162 = 338. The vertical
    // position uses the window's current height.
    itemEditor_->move(frame.x() + frame.width() / 2 - 162,
                      frame.y() + frame.height() / 2 - itemEditor_->height() / 2);
    itemEditor_->showOnTop();
}

void WeChatTab::openUserEditor()
{
    // The user editor is created once and reused while it lives; a later "加入" only brings it to
    // the front.
    if (!userEditor_) {
        userEditor_ = std::make_unique<WeChatUserEditorWindow>(session(), this);
        connect(userEditor_.get(), &WeChatUserEditorWindow::userAdded, this, &EditorTab::composed);
        connect(userEditor_.get(), &WeChatUserEditorWindow::emojiRequested, this, &EditorTab::emojiRequested);
        // Cleared on close like the item editor, so the next "加入" builds a new window.
        connect(userEditor_.get(), &EditorWindow::closed, this, [this] { dispose(userEditor_); });
        // Centred only when created; a reused window stays where it was.
        userEditor_->centreOn(editorWindow());
    }
    userEditor_->showOnTop();
}

} // namespace kelvora::app
