// The start-up window: 350 × 200, the navigation background, a white status line at the
// bottom and six small squares sweeping across it, redrawn every 10 ms while the start-up
// worker runs.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <array>

namespace kelvora::app {

inline constexpr int kStartupWidth = 350;
inline constexpr int kStartupHeight = 200;

// The x of each of the six squares at phase `t` in a window `width` wide: square i runs
// c = t − 0.045 i behind the first, eased by c + 4 (c − 0.5)³.
std::array<float, 6> startupSquares(float t, int width);
// The phase after one redraw: + 0.005, back to 0 past 1.3.
float nextStartupPhase(float t);

class StartupWindow : public QWidget {
    Q_OBJECT

public:
    explicit StartupWindow(const QImage& background, QWidget* parent = nullptr);

    // Replaces the status line. Call on the window's thread (the worker posts to it).
    void setStatus(const QString& text);
    QString status() const { return status_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage background_;
    QString status_;
    QTimer timer_;
    float phase_ = 0;
};

} // namespace kelvora::app
