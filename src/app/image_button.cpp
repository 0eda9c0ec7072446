// Picture buttons of the shell.
#include "app/image_button.h"

#include <QPainter>

namespace kelvora::app {

ImageButton::ImageButton(const QImage& normal, const QImage& active, QWidget* parent)
    : QAbstractButton(parent), normal_(normal), active_(active)
{
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The active picture shows while the button is hovered or held down, but only if one was
    // given; otherwise the normal picture stays. A null picture draws nothing, and a picture is
    // stretched to the whole button.
    const QImage& picture = (hovered_ || isDown()) && !active_.isNull() ? active_ : normal_;
    if (!picture.isNull())
        painter.drawImage(rect(), picture);
}

void ImageButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    // Hovering changes only this flag, not the button's state, so the repaint has to be asked for
    // here.
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace kelvora::app
