// Start-up window and its animation.
#include "app/startup_window.h"

#include <QPainter>
#include <cmath>

namespace kelvora::app {

namespace {

// Redraw period in milliseconds. Each paint advances the phase by 0.005, so one sweep from 0 to
// past 1.3 takes about 260 redraws, roughly 2.6 s at one paint per tick.
constexpr int kTimerInterval = 10;
// The status text is centred in rows 170–199 of the 200-high window. The squares are drawn from y
// 170, at the top of this same band.
const QRect kStatusBox(0, 170, kStartupWidth, 30);
constexpr int kSquareSide = 5;
constexpr int kSquareY = 170;
// White as every colour of the program is drawn: alpha 254.
const QColor kWhite(255, 255, 255, 254);

} // namespace

// For c = 0 the cube term is 4·(−0.5)³ = −0.5, so x = 0. For c = 0.5, x = width/2 (175 for 350).
// For c = 1, x = width. The slope 1 + 12(c − 0.5)² is smallest mid-window, so the squares slow
// down in the middle. When c is outside 0..1 they lie off either edge.
std::array<float, 6> startupSquares(float t, int width)
{
    std::array<float, 6> xs{};
    for (int i = 0; i < 6; ++i) {
        // Each square trails the one before it by 0.045 of phase. At t = 1.3 the last one is at c
        // = 1.075 and already past the right edge, so the reset is not seen.
        const float c = t - 0.045f * static_cast<float>(i);
        const float e = c - 0.5f;
        xs[i] = static_cast<float>(width) * (c + 4 * e * e * e + 0.5f) / 2;
    }
    return xs;
}

float nextStartupPhase(float t)
{
    t += 0.005f;
    return t > 1.3f ? 0.0f : t;
}

StartupWindow::StartupWindow(const QImage& background, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), background_(background)
{
    setWindowTitle(QStringLiteral("Kelvora"));
    setFixedSize(kStartupWidth, kStartupHeight);
    // Qt skips erasing the widget because paintEvent covers the whole rect with the image or the
    // fill colour.
    setAttribute(Qt::WA_OpaquePaintEvent);
    status_ = QStringLiteral("正在启动...");
    // The timer only asks for a repaint. The phase moves in paintEvent, so any repaint, including
    // one from setStatus, also moves it one step.
    connect(&timer_, &QTimer::timeout, this, [this] { update(); });
    timer_.start(kTimerInterval);
}

void StartupWindow::setStatus(const QString& text)
{
    status_ = text;
    update();
}

void StartupWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (background_.isNull())
        painter.fillRect(rect(), QColor(0x2B, 0x3A, 0x4F));
    else
        painter.drawImage(rect(), background_);
    painter.setPen(kWhite);
    painter.drawText(kStatusBox, Qt::AlignCenter, status_);

    // The phase is kept in the member and stepped once per paint before the squares are placed.
    phase_ = nextStartupPhase(phase_);
    for (const float x : startupSquares(phase_, width()))
        painter.fillRect(QRectF(x, kSquareY, kSquareSide, kSquareSide), kWhite);
}

} // namespace kelvora::app
