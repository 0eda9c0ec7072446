// The widget map test hook.
#include "app/widget_map.h"

#include "core/atomic_file.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace kelvora::app {

namespace {

QString line(const QString& key, const QRect& rect)
{
    return QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
        .arg(key)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The widget's rectangle on the screen, less what its parents clip away (a navigation item
// is wider than the closed bar that holds it).
QRect onScreen(const QWidget* widget)
{
    const QWidget* window = widget->window();
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window;
         parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return shown.isEmpty() ? QRect() : QRect(window->mapToGlobal(shown.topLeft()), shown.size());
}

QString standardButtonName(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return QStringLiteral("Ok");
    case QMessageBox::Yes:
        return QStringLiteral("Yes");
    case QMessageBox::No:
        return QStringLiteral("No");
    case QMessageBox::Cancel:
        return QStringLiteral("Cancel");
    default:
        return {};
    }
}

} // namespace

WidgetMap::WidgetMap(QObject* parent) : QObject(parent), path_(qEnvironmentVariable("KELVORA_WIDGET_MAP"))
{
    if (path_.isEmpty())
        return;
    connect(&timer_, &QTimer::timeout, this, &WidgetMap::write);
    timer_.start(250);
}

QString WidgetMap::describe()
{
    QString map;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        map += line(QStringLiteral("window:") + window->windowTitle(), window->frameGeometry());
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            // Widgets of a window owned by this one (a message box) are listed with their window.
            if (!widget->isVisible() || widget->window() != window)
                continue;
            const QString name = widget->objectName();
            const QRect shown = onScreen(widget);
            if (shown.isEmpty())
                continue;
            if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
                map += line(name, shown);
            auto* button = qobject_cast<QAbstractButton*>(widget);
            if (button && name.isEmpty() && !button->text().isEmpty())
                map += line(QStringLiteral("text:") + button->text().remove(u'&'), shown);
            // A message box's buttons also by their role: their captions follow the language.
            if (auto* box = qobject_cast<QMessageBox*>(window); box && button) {
                const QString role = standardButtonName(box->standardButton(button));
                if (!role.isEmpty())
                    map += line(QStringLiteral("box:") + role, shown);
            }
            auto* tabs = qobject_cast<QTabWidget*>(widget);
            if (tabs && !name.isEmpty() && tabs->tabBar()->isVisible()) {
                for (int i = 0; i < tabs->count(); ++i)
                    map += line(QStringLiteral("tab:%1:%2").arg(name).arg(i),
                                QRect(tabs->tabBar()->mapToGlobal(tabs->tabBar()->tabRect(i).topLeft()),
                                      tabs->tabBar()->tabRect(i).size()));
            }
        }
    }
    if (const QWidget* focused = QApplication::focusWidget(); focused && !focused->objectName().isEmpty())
        map += line(QStringLiteral("focus:") + focused->objectName(), onScreen(focused));
    return map;
}

void WidgetMap::write()
{
    // The tests read the map as a whole: a failed write says why instead of leaving them to
    // wait for a map that never comes.
    QString error;
    if (!core::writeFileAtomically(path_, describe().toUtf8(), &error))
        qWarning("widget map: %s", qPrintable(error));
}

} // namespace kelvora::app
