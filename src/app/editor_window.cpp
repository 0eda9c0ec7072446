// The editor windows' base.
#include "app/editor_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace kelvora::app {

// The parent is the owner's top-level window, not the owner itself, so with Qt::Dialog this is its
// own window tied to that whole window.
EditorWindow::EditorWindow(QWidget* owner) : QWidget(owner ? owner->window() : nullptr, Qt::Dialog) {}

void EditorWindow::centreOn(const QWidget* over)
{
    // The widget's own area in global coordinates; window decorations are not included.
    const QRect frame(over->mapToGlobal(QPoint(0, 0)), over->size());
    moveOnScreen(frame.center() - QPoint(width() / 2, height() / 2));
}

void EditorWindow::moveOnScreen(QPoint topLeft)
{
    // The screen is chosen by where the window's centre would land, falling back to the primary
    // screen when that point is on none.
    const QScreen* screen = QGuiApplication::screenAt(topLeft + QPoint(width() / 2, height() / 2));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // qMax keeps the upper bound at least the lower one, so a window larger than the screen is
        // pinned to the left or top edge.
        topLeft.setX(qBound(area.left(), topLeft.x(), qMax(area.left(), area.right() - width())));
        topLeft.setY(qBound(area.top(), topLeft.y(), qMax(area.top(), area.bottom() - height())));
    }
    move(topLeft);
}

void EditorWindow::showOnTop()
{
    show();
    raise();
    activateWindow();
}

void EditorWindow::keyPressEvent(QKeyEvent* event)
{
    // Only a bare Escape closes; Shift+Escape and other combinations go to the base handler.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    // Every close ends in closed(), whether from Escape, the title bar or close().
    event->accept();
    Q_EMIT closed();
}

} // namespace kelvora::app
