// A picture box: shows the picture whose file bytes a control holds (avatars), scaled to the
// box, and reports clicks.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFrame>
#include <QImage>

namespace kelvora::app {

class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The bytes as a control holds them; empty or undecodable bytes show an empty box.
    void setPicture(const QByteArray& bytes);
    QByteArray picture() const { return bytes_; }
    // The colour shown behind the picture (an icon drawn on a card's colour); an invalid
    // colour shows none.
    void setBackground(const QColor& colour);
    QColor background() const { return background_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QByteArray bytes_;
    QImage image_;
    QColor background_;
};

} // namespace kelvora::app
