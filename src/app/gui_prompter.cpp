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
    return QMessageBox::NoIcon;
}

} // namespace

QString messageBoxText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

QWidget* MessageBoxPrompter::parent() const
{
    return owner_ ? owner_.data() : QApplication::activeWindow();
}

void MessageBoxPrompter::show(const QString& text, core::PromptIcon icon, const QString& caption)
{
    QMessageBox box(boxIcon(icon), caption, messageBoxText(text), QMessageBox::Ok, parent());
    box.exec();
}

bool MessageBoxPrompter::ask(const QString& text, const QString& caption, core::PromptIcon icon)
{
    QMessageBox box(boxIcon(icon), caption, messageBoxText(text), QMessageBox::Yes | QMessageBox::No,
                    parent());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace kelvora::app
