// The main editor's helper windows: the status-bar settings "window5", the emoji picker, the
// item editor "设置Item" and the user editor "window2". Opens them, keeps one of each, and
// writes a picked emoji into the edit box its target names.
#pragma once

#include "app/form_binder.h"
#include "app/session.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QLineEdit;

namespace kelvora::app {

class EmojiPickerWindow;
class ItemEditorWindow;
class StatusBarWindow;
class UserEditorWindow;

class EditorWindows : public QObject {
    Q_OBJECT

public:
    // `mainBinder` binds the main window's widgets; `mainWindow` is that window.
    EditorWindows(const Session& session, FormBinder& mainBinder, QWidget* mainWindow);
    ~EditorWindows() override;

    StatusBarWindow& statusBar() { return *statusBar_; }
    void showStatusBar();

    // Opens the picker for target 1..5 unless one is open (the earlier target stays).
    void openEmojiPicker(int target);
    void closeEmojiPicker();
    EmojiPickerWindow* emojiPicker() const { return picker_.get(); }
    // Writes the tag of picture `number` of the current page's set into the target's edit box
    // at the caret, over any selection. Targets without an edit box do nothing.
    void insertEmoji(int target, int number);

    // Opens "设置Item" on row `row` of the item list; the shell is disabled until it closes.
    void openItemEditor(int row);
    ItemEditorWindow* itemEditor() const { return itemEditor_.get(); }
    void openUserEditor();
    UserEditorWindow* userEditor() const { return userEditor_.get(); }

Q_SIGNALS:
    void composed();    // a window's handler composed the screen
    void barsChanged(); // a status-bar option changed

private:
    QLineEdit* emojiTarget(int target) const;

    Session session_;
    FormBinder& mainBinder_;
    QWidget* mainWindow_;
    std::unique_ptr<StatusBarWindow> statusBar_;
    // The picker and the two editors are windows of their own, without a parent: they stay
    // usable while the shell is disabled for the item editor.
    std::unique_ptr<EmojiPickerWindow> picker_;
    std::unique_ptr<ItemEditorWindow> itemEditor_;
    std::unique_ptr<UserEditorWindow> userEditor_;
};

} // namespace kelvora::app
