// Picture box.
#include "app/picture_box.h"

#include "resources/image_loader.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvora::app {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    // The frame is drawn outside contentsRect(), so the background and picture painted there never
    // cover it.
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
}

void PictureBox::setPicture(const QByteArray& bytes)
{
    // Identical bytes skip decoding and repainting, so setting the same picture again costs only a
    // comparison.
    if (bytes == bytes_)
        return;
    bytes_ = bytes;
    // Empty or undecodable bytes leave image_ null, and paintEvent then draws only the background.
    image_ = resources::loadImageFromBytes(bytes);
    update();
}

void PictureBox::setBackground(const QColor& colour)
{
    if (colour == background_)
        return;
    background_ = colour;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (background_.isValid())
        painter.fillRect(contentsRect(), background_);
    if (image_.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is stretched to fill contentsRect() without keeping its proportions. The smooth
    // transform softens the scaling.
    painter.drawImage(contentsRect(), image_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A click counts only when the left button is released inside the box, so dragging off cancels
    // it. The base handler still runs.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QFrame::mouseReleaseEvent(event);
}

} // namespace kelvora::app
