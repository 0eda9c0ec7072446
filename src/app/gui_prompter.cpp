// QMessageBox implementation of core::Prompter.
#include "app/gui_prompter.h"

#include <QApplication>
#include <QMessageBox>

namespace kelvora::app {

namespace {

QMessageBox::Icon boxIcon(core::PromptIcon icon)
{
    switch (icon) {
    case core::PromptIcon::Information:
        return QMessageBox::Information;
    case core::PromptIcon::Warning:
        return QMessageBox::Warning;
    case core::PromptIcon::Error:
        return QMessageBox::Critical;
    case core::PromptIcon::Question:
        return QMessageBox::Question;
    }
    // Reached only for a value that matches none of the four cases; the box then shows no icon.
    return QMessageBox::NoIcon;
}

} // namespace

QString messageBoxText(const QString& text)
{
    QString shown = text;
    // Only "\r\n" pairs are replaced; a lone "\r" stays as it is.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QWidget* MessageBoxPrompter::parent() const
{
    // A box belongs to the window the user works in (an item editor over the shell), so that
    // window, not the shell under it, comes back on top when the box closes.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // owner_ is a QPointer, so a destroyed owner reads null and the box opens without a parent.
    return owner_.data();
}

namespace {

int showBox(QMessageBox& box, QWidget* parent)
{
    const int answer = box.exec();
    if (parent) {
        // Once the box closes, its parent is brought to the top and activated again, so focus
        // returns to the window the box belonged to.
        parent->raise();
        parent->activateWindow();
    }
    return answer;
}

} // namespace

void MessageBoxPrompter::show(const QString& text, core::PromptIcon icon, const QString& caption)
{
    QWidget* owner = parent();
    QMessageBox box(boxIcon(icon), caption, messageBoxText(text), QMessageBox::Ok, owner);
    showBox(box, owner);
}

void MessageBoxPrompter::showOver(QWidget* window, const QString& text, core::PromptIcon icon)
{
    // The box takes the default caption, and its parent is the given window rather than the active
    // one.
    QMessageBox box(boxIcon(icon), core::defaultCaption(), messageBoxText(text), QMessageBox::Ok, window);
    showBox(box, window);
}

void showOverWindow(core::Prompter& prompter, QWidget* window, const QString& text, core::PromptIcon icon)
{
    // Only a message box prompter can put a box over a chosen window; with any other prompter, or
    // with a null window, the message goes through the prompter's own show.
    if (auto* boxes = dynamic_cast<MessageBoxPrompter*>(&prompter); boxes && window)
        boxes->showOver(window, text, icon);
    else
        prompter.show(text, icon);
}

bool MessageBoxPrompter::ask(const QString& text, const QString& caption, core::PromptIcon icon)
{
    QWidget* owner = parent();
    QMessageBox box(boxIcon(icon), caption, messageBoxText(text), QMessageBox::Yes | QMessageBox::No, owner);
    // No is the default button, so pressing Enter declines rather than agrees.
    box.setDefaultButton(QMessageBox::No);
    return showBox(box, owner) == QMessageBox::Yes;
}

core::PromptAnswer MessageBoxPrompter::askOrCancel(const QString& text, const QString& caption,
                                                   core::PromptIcon icon)
{
    QWidget* owner = parent();
    QMessageBox box(boxIcon(icon), caption, messageBoxText(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, owner);
    // Enter keeps the work; Escape (or the window's close button) changes nothing.
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (showBox(box, owner)) {
    case QMessageBox::Yes:
        return core::PromptAnswer::Yes;
    case QMessageBox::No:
        return core::PromptAnswer::No;
    // Escape and the window's close button both give Cancel, and so does any answer that is
    // neither Yes nor No.
    default:
        return core::PromptAnswer::Cancel;
    }
}

} // namespace kelvora::app
