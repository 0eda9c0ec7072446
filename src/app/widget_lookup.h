// Finding a window's widgets by their control name, for connecting handlers to them.
#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace kelvora::app {

// Calls `handler` when the button named `name` under `root` is clicked. The button must exist:
// a missing one is a mistake in the window's .ui file, reported at start-up.
template <typename Handler>
void onClicked(QWidget* root, const QString& name, QObject* context, Handler handler)
{
    auto* button = root->findChild<QAbstractButton*>(name);
    if (!button) {
        qWarning("kelvora: no button %s in %s", qPrintable(name), qPrintable(root->objectName()));
        return;
    }
    QObject::connect(button, &QAbstractButton::clicked, context, handler);
}

} // namespace kelvora::app
