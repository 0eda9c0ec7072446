// A 5-pixel shadow around a frameless window: a separate, click-through window 5 pixels larger
// on every side, painted with five rings of the shadow colour at alpha 5, 20, 35, 50 and 65
// (outermost first), kept under the window and following its moves and resizes. The owner
// keeps it no longer than the window.
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

namespace kelvora::app {

inline constexpr int kShadowSize = 5;

// The shadow's place for a window at `window` (grown by 5 on every side; empty for an empty
// window).
QRect shadowGeometry(const QRect& window);

class WindowShadow : public QWidget {
    Q_OBJECT

public:
    WindowShadow(QWidget* target, QColor colour = Qt::black);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    QPointer<QWidget> target_;
    QColor colour_;
};

} // namespace kelvora::app
