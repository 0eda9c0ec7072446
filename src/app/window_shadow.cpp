// Window shadow.
#include "app/window_shadow.h"

#include <QEvent>
#include <QPainter>

namespace kelvora::app {

// Grows the rectangle by kShadowSize on each side. For example, a window at (10,10) sized 100×50
// gets a shadow at (5,5) sized 110×60.
QRect shadowGeometry(const QRect& window)
{
    if (window.isEmpty())
        return {};
    return window.adjusted(-kShadowSize, -kShadowSize, kShadowSize, kShadowSize);
}

// The shadow is a parentless top-level tool window, so it can sit outside the target's bounds. It
// ignores input and focus. The filter on the target makes every move or resize of the target reach
// follow().
WindowShadow::WindowShadow(QWidget* target, QColor colour)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      target_(target), colour_(colour)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    target->installEventFilter(this);
}

bool WindowShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            follow();
            break;
        default:
            break;
        }
    }
    // Never swallows an event: the target still handles every event it watched.
    return QWidget::eventFilter(watched, event);
}

void WindowShadow::follow()
{
    // The shadow hides when the target is gone (the QPointer is null), hidden, minimized,
    // maximized or full screen. In those states the ring would frame nothing or lie off screen.
    const bool shown =
        target_ && target_->isVisible() &&
        !(target_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    if (!shown) {
        hide();
        return;
    }
    const QRect place = shadowGeometry(target_->frameGeometry());
    setGeometry(place);
    // Only the ring is part of the window, so nothing of it can cover the window itself.
    setMask(QRegion(rect()).subtracted(
        QRegion(rect().adjusted(kShadowSize, kShadowSize, -kShadowSize, -kShadowSize))));
    if (!isVisible())
        show();
    // Lowered on each follow, not only on show, so that raising the target or showing the shadow
    // never leaves the ring above the window.
    lower();
    update();
}

void WindowShadow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), Qt::transparent);
    const int alphas[kShadowSize] = {5, 20, 35, 50, 65};
    for (int i = 1; i <= kShadowSize; ++i) {
        QColor ring = colour_;
        ring.setAlpha(alphas[i - 1]);
        painter.setPen(ring);
        // Ring i is a one-pixel outline inset by i-1. At width 110, ring 1 spans x 0..109 and ring
        // 5 spans x 4..105. This leaves 5..104, the window's own area, unpainted.
        painter.drawRect(QRect(i - 1, i - 1, width() - 2 * i + 1, height() - 2 * i + 1));
    }
}

} // namespace kelvora::app
