// The main editor's helper windows.
#include "app/editor_windows.h"

#include "app/emoji_picker_window.h"
#include "app/item_editor_window.h"
#include "app/status_bar_window.h"
#include "app/user_editor_window.h"
#include "draw/emoji_picker.h"
#include "pages/chat/wechat/wechat_controls.h"

#include <QLineEdit>

namespace kelvora::app {

namespace {

// Destroys a window of ours once the event that closes it is over.
template <typename Window> void dispose(std::unique_ptr<Window>& window)
{
    if (window)
        window.release()->deleteLater();
}

} // namespace

EditorWindows::EditorWindows(const Session& session, FormBinder& mainBinder, QWidget* mainWindow)
    : session_(session), mainBinder_(mainBinder), mainWindow_(mainWindow),
      statusBar_(std::make_unique<StatusBarWindow>(session.workspace))
{
    connect(statusBar_.get(), &StatusBarWindow::barsChanged, this, &EditorWindows::barsChanged);
}

EditorWindows::~EditorWindows() = default;

void EditorWindows::showStatusBar()
{
    if (!statusBar_->isVisible()) {
        statusBar_->adjustSize();
        const QPoint centre = mainWindow_->mapToGlobal(mainWindow_->rect().center());
        statusBar_->move(centre - QPoint(statusBar_->width() / 2, statusBar_->height() / 2));
    }
    statusBar_->show();
    statusBar_->raise();
    statusBar_->activateWindow();
}

void EditorWindows::openEmojiPicker(int target)
{
    if (picker_)
        return;
    const screen::Workspace& workspace = session_.workspace;
    static const std::vector<QImage> kNone;
    const std::vector<QImage>& pictures =
        workspace.emoji() && workspace.module()
            ? draw::emojiPictures(*workspace.emoji(), workspace.module()->pickerEmojiSet)
            : kNone;
    picker_ = std::make_unique<EmojiPickerWindow>(pictures, target);
    connect(picker_.get(), &EmojiPickerWindow::picked, this,
            [this](int number) { insertEmoji(picker_ ? picker_->target() : 0, number); });
    connect(picker_.get(), &EmojiPickerWindow::closed, this, [this] { dispose(picker_); });
    const QPoint centre = mainWindow_->mapToGlobal(mainWindow_->rect().center());
    picker_->move(centre - QPoint(picker_->width() / 2, picker_->height() / 2));
    picker_->show();
}

void EditorWindows::closeEmojiPicker()
{
    if (picker_)
        picker_->close();
}

QLineEdit* EditorWindows::emojiTarget(int target) const
{
    namespace item = pages::wechat::item_editor;
    const draw::EmojiTargetWindows windows{
        .userEditorExists = userEditor_ != nullptr,
        .itemGroup2Visible = itemEditor_ && itemEditor_->editor().form.visible(item::kTextGroup),
        .itemGroup7Visible = itemEditor_ && itemEditor_->editor().form.visible(item::kNoticeGroup),
    };
    const screen::PageModule* module = session_.workspace.module();
    if (!module)
        return nullptr;
    const auto field = draw::emojiTargetControl(module->emojiTargets, target, windows);
    if (!field)
        return nullptr;
    switch (field->window) {
    case draw::EmojiWindow::Main:
        return mainBinder_.widgetAs<QLineEdit>(field->control);
    case draw::EmojiWindow::UserEditor:
        return userEditor_ ? userEditor_->binder().widgetAs<QLineEdit>(field->control) : nullptr;
    case draw::EmojiWindow::ItemEditor:
        return itemEditor_ ? itemEditor_->binder().widgetAs<QLineEdit>(field->control) : nullptr;
    }
    return nullptr;
}

void EditorWindows::insertEmoji(int target, int number)
{
    QLineEdit* edit = emojiTarget(target);
    if (!edit)
        return;
    const QString tag = draw::emojiTag(draw::emojiSetName(session_.workspace.module()->pickerEmojiSet), number);
    const bool selected = edit->hasSelectedText();
    const draw::CaretEdit result =
        draw::insertAtCaret(edit->text(), selected ? edit->selectionStart() : edit->cursorPosition(),
                            selected ? static_cast<int>(edit->selectedText().size()) : 0, tag);
    edit->setText(result.text); // the binder hands the text to the Form
    edit->setCursorPosition(result.caret);
}

void EditorWindows::openItemEditor(int row)
{
    if (itemEditor_)
        return;
    auto editor = std::make_unique<ItemEditorWindow>(session_, row);
    if (!editor->opened())
        return;
    itemEditor_ = std::move(editor);
    QWidget* shell = mainWindow_->window();
    connect(itemEditor_.get(), &ItemEditorWindow::composed, this, &EditorWindows::composed);
    connect(itemEditor_.get(), &ItemEditorWindow::emojiRequested, this, &EditorWindows::openEmojiPicker);
    connect(itemEditor_.get(), &ItemEditorWindow::closed, this, [this, shell] {
        shell->setEnabled(true);
        dispose(itemEditor_);
    });
    shell->setEnabled(false);
    // Centred on the main window.
    const QRect main(mainWindow_->mapToGlobal(QPoint(0, 0)), mainWindow_->size());
    itemEditor_->move(main.x() + main.width() / 2 - 162,
                      main.y() + main.height() / 2 - itemEditor_->height() / 2);
    itemEditor_->show();
    itemEditor_->raise();
    itemEditor_->activateWindow();
}

void EditorWindows::openUserEditor()
{
    if (!userEditor_) {
        userEditor_ = std::make_unique<UserEditorWindow>(session_);
        connect(userEditor_.get(), &UserEditorWindow::userAdded, this, &EditorWindows::composed);
        connect(userEditor_.get(), &UserEditorWindow::emojiRequested, this, &EditorWindows::openEmojiPicker);
        connect(userEditor_.get(), &UserEditorWindow::closed, this, [this] { dispose(userEditor_); });
        const QPoint centre = mainWindow_->mapToGlobal(mainWindow_->rect().center());
        userEditor_->move(centre - QPoint(userEditor_->width() / 2, userEditor_->height() / 2));
    }
    userEditor_->show();
    userEditor_->raise();
    userEditor_->activateWindow();
}

} // namespace kelvora::app
