// The main editor's shared helper windows: the status-bar settings "window5" and the emoji
// picker. Keeps one of each and writes a picked emoji into the edit box its target names on
// the current page (the tab answers which box that is).
#pragma once

#include "app/session.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QLineEdit;
class QWidget;

namespace kelvora::app {

class EmojiPickerWindow;
class StatusBarWindow;

class EditorWindows : public QObject {
    Q_OBJECT

public:
    // The edit box of picker target 1..5 on the current page, or null.
    using EmojiFields = std::function<QLineEdit*(int target)>;

    // `mainWindow`: the main editor window, which the windows open over.
    EditorWindows(const Session& session, QWidget* mainWindow, EmojiFields emojiFields);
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

Q_SIGNALS:
    void barsChanged(); // a status-bar option changed

private:
    Session session_;
    QWidget* mainWindow_;
    EmojiFields emojiFields_;
    std::unique_ptr<StatusBarWindow> statusBar_;
    std::unique_ptr<EmojiPickerWindow> picker_;
};

} // namespace kelvora::app
