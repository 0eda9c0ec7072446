// A button drawn with the shell's pictures: one picture normally, another while hovered or
// pressed (the close and minimise buttons).
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace kelvora::app {

class ImageButton : public QAbstractButton {
    Q_OBJECT

public:
    ImageButton(const QImage& normal, const QImage& active, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QImage normal_;
    QImage active_;
    bool hovered_ = false;
};

} // namespace kelvora::app
