// The program's message boxes: core::Prompter shown as QMessageBox with the caption and icon
// each message names, so handlers that talk through a Prompter show real boxes here and
// scripted ones in tests.
#pragma once

#include "core/prompter.h"

#include <QPointer>
#include <QWidget>

namespace kelvora::app {

class MessageBoxPrompter final : public core::Prompter {
public:
    // Boxes belong to the active modal window, else the active window, else `owner`.
    explicit MessageBoxPrompter(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    void show(const QString& text, core::PromptIcon icon, const QString& caption) override;
    bool ask(const QString& text, const QString& caption, core::PromptIcon icon) override;
    core::PromptAnswer askOrCancel(const QString& text, const QString& caption,
                                   core::PromptIcon icon) override;

    // Shows the message over `window` (the window of the field it is about), whichever window
    // is active.
    void showOver(QWidget* window, const QString& text, core::PromptIcon icon);

private:
    QWidget* parent() const;
    QPointer<QWidget> owner_;
};

// A message about a widget of `window`: over that window with a message box prompter, as any
// other message with another prompter (the tests' scripted one).
void showOverWindow(core::Prompter& prompter, QWidget* window, const QString& text, core::PromptIcon icon);

// The messages keep the system's "\r\n" line ends; a Qt message box wants "\n".
QString messageBoxText(const QString& text);

} // namespace kelvora::app
