// Preview box and its scroll bar.
#include "app/preview_box.h"

#include <QPainter>
#include <QWheelEvent>

namespace kelvora::app {

PreviewBox::PreviewBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewBox::present(screen::ComposeMode mode)
{
    if (picture_.size() != size()) {
        picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        picture_.fill(Qt::white);
        mode = screen::ComposeMode::All; // a new picture needs every layer
    }
    if (workspace_)
        screen::copyLayersToPreview(workspace_->layers, workspace_->designSize.height(), picture_, mode);
    update();
}

void PreviewBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.size() == size())
        painter.drawImage(0, 0, picture_);
    else
        painter.fillRect(rect(), Qt::white);
}

void PreviewBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!size().isEmpty())
        present(screen::ComposeMode::All);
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
