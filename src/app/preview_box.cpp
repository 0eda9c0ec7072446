// Preview box and its scroll bar.
#include "app/preview_box.h"

#include "output/export_image.h"

#include <QPainter>
#include <QWheelEvent>

namespace kelvora::app {

namespace {

const QColor kAround(0xFC, 0xFC, 0xFC); // the shell's content colour around the screen

} // namespace

QRect fittedScreenRect(QSize box, QSize screen)
{
    if (box.isEmpty() || screen.isEmpty())
        return {};
    const QSize fitted = screen.scaled(box, Qt::KeepAspectRatio);
    return QRect(QPoint((box.width() - fitted.width()) / 2, 0), fitted);
}

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewBox::present(screen::ComposeMode)
{
    stale_ = true;
    update();
}

QRect PreviewBox::screenRect() const
{
    return workspace_ ? fittedScreenRect(size(), workspace_->designSize) : QRect();
}

const QImage& PreviewBox::picture() const
{
    refresh();
    return picture_;
}

void PreviewBox::refresh() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (!stale_ && picture_.size() == pixels && picture_.devicePixelRatio() == ratio)
        return;
    stale_ = false;
    picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    picture_.fill(kAround);
    const QRect shown = screenRect();
    if (!shown.isEmpty() && !workspace_->layers.page.isNull()) {
        // The export itself, scaled once to the box's device pixels: red stays red and nothing
        // of an earlier picture shows through. Not the editor's own layers stacked: those are
        // drawn anti-aliased over white, and a fill that stops half a pixel short there (the
        // top row of the QQ and Alipay input bars) showed a lighter strip the export lacks.
        const QImage screen = output::renderExportImage(*workspace_);
        const QRect target((QPointF(shown.topLeft()) * ratio).toPoint(),
                           (QSizeF(shown.size()) * ratio).toSize());
        QPainter painter(&picture_);
        painter.fillRect(target, Qt::white);
        painter.drawImage(target.topLeft(),
                          screen.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    picture_.setDevicePixelRatio(ratio);
}

void PreviewBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture());
}

void PreviewBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    stale_ = true;
}

void PreviewBox::wheelEvent(QWheelEvent* event)
{
    Q_EMIT wheelTurned(event->angleDelta().y());
    event->accept();
}

int wheelScrollPosition(int position, int maximum, int degrees)
{
    return qBound(0, position - 10 * degrees, qMax(0, maximum));
}

PreviewScrollBar::PreviewScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

void PreviewScrollBar::turnWheel(int angleDelta)
{
    setValue(wheelScrollPosition(value(), maximum(), angleDelta / 8));
}

void PreviewScrollBar::wheelEvent(QWheelEvent* event)
{
    turnWheel(event->angleDelta().y());
    event->accept();
}

} // namespace kelvora::app
