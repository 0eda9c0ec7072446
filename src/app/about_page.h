// The shell's about page: the about picture filling the page and two links.
#pragma once

#include <QImage>
#include <QWidget>

namespace kelvora::app {

class AboutPage : public QWidget {
    Q_OBJECT

public:
    AboutPage(const QImage& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

} // namespace kelvora::app
