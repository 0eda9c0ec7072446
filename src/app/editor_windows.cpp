// The main editor's shared helper windows.
#include "app/editor_windows.h"

#include "app/emoji_picker_window.h"
#include "app/status_bar_window.h"
#include "draw/emoji_picker.h"

#include <QLineEdit>

namespace kelvora::app {

// The status-bar window is built at once and lives as long as this object; its barsChanged is
// passed on as this object's own signal.
EditorWindows::EditorWindows(const Session& session, QWidget* mainWindow, EmojiFields emojiFields)
    : session_(session), mainWindow_(mainWindow), emojiFields_(std::move(emojiFields)),
      statusBar_(std::make_unique<StatusBarWindow>(session.workspace, session.prompter, mainWindow))
{
    connect(statusBar_.get(), &StatusBarWindow::barsChanged, this, &EditorWindows::barsChanged);
}

EditorWindows::~EditorWindows() = default;

void EditorWindows::showStatusBar()
{
    // Only a window not yet on screen is refilled from the record, sized and centred; an open one
    // keeps its place and is just raised.
    if (!statusBar_->isVisible()) {
        statusBar_->showRecord();
        statusBar_->adjustSize();
        statusBar_->centreOn(mainWindow_);
    }
    statusBar_->showOnTop();
}

void EditorWindows::openEmojiPicker(int target)
{
    // A second request while the picker is open is ignored, so the first target stays.
    if (picker_)
        return;
    const screen::Workspace& workspace = session_.workspace;
    // The static empty vector gives the reference something to bind to when there is no emoji data
    // or page module; the picker then opens with no cells.
    static const std::vector<QImage> kNone;
    const std::vector<QImage>& pictures =
        workspace.emoji() && workspace.module()
            ? draw::emojiPictures(*workspace.emoji(), workspace.module()->pickerEmojiSet)
            : kNone;
    // The picker belongs to the window of the box it types into, and opens beside that box.
    QLineEdit* field = emojiFields_(target);
    picker_ = std::make_unique<EmojiPickerWindow>(pictures, target, field ? field : mainWindow_);
    connect(picker_.get(), &EmojiPickerWindow::picked, this,
            [this](int number) { insertEmoji(picker_ ? picker_->target() : 0, number); });
    connect(picker_.get(), &EditorWindow::closed, this, [this] {
        if (picker_)
            picker_.release()->deleteLater();
    });
    if (field)
        picker_->placeBeside(field);
    else
        picker_->centreOn(mainWindow_);
    picker_->showOnTop();
}

void EditorWindows::closeEmojiPicker()
{
    if (picker_)
        picker_->close();
}

void EditorWindows::insertEmoji(int target, int number)
{
    QLineEdit* edit = emojiFields_(target);
    if (!edit)
        return;
    const QString tag =
        draw::emojiTag(draw::emojiSetName(session_.workspace.module()->pickerEmojiSet), number);
    const bool selected = edit->hasSelectedText();
    // With a selection the tag replaces the selected span from its start; without one it goes in
    // at the caret, replacing nothing.
    const draw::CaretEdit result =
        draw::insertAtCaret(edit->text(), selected ? edit->selectionStart() : edit->cursorPosition(),
                            selected ? static_cast<int>(edit->selectedText().size()) : 0, tag);
    edit->setText(result.text); // the binder hands the text to the Form
    edit->setCursorPosition(result.caret);
    // The user goes on typing where the picture went.
    edit->window()->activateWindow();
    // The box's window is activated first, since the box may sit in a window other than the
    // picker's and would otherwise not take the keys.
    edit->setFocus(Qt::OtherFocusReason);
}

} // namespace kelvora::app
