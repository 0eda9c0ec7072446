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

private:
    QWidget* parent() const;
    QPointer<QWidget> owner_;
};

// The messages keep the system's "\r\n" line ends; a Qt message box wants "\n".
QString messageBoxText(const QString& text);

} // namespace kelvora::app
