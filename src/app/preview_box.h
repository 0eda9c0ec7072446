// The preview box "displaybox": the composed layers copied into a picture of the box's size
// through the red colour key (the width stretched to the box, each height scaled by box
// height / screen height), and the scroll bar "Scroll" beside it with its wheel rule.
#pragma once

#include "screen/compose.h"
#include "screen/workspace.h"

#include <QImage>
#include <QScrollBar>
#include <QWidget>

namespace kelvora::app {

class PreviewBox : public QWidget {
    Q_OBJECT

public:
    explicit PreviewBox(QWidget* parent = nullptr);

    // The workspace whose layers the box shows; it must outlive the box.
    void setWorkspace(const screen::Workspace* workspace) { workspace_ = workspace; }

    // Copies the layers `mode` names into the box picture and repaints. What the box showed
    // stays under pure red pixels.
    void present(screen::ComposeMode mode);
    const QImage& picture() const { return picture_; }

Q_SIGNALS:
    // A wheel turned over the box, in eighths of a degree (QWheelEvent::angleDelta).
    void wheelTurned(int angleDelta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    const screen::Workspace* workspace_ = nullptr;
    QImage picture_;
};

// The scroll position after a wheel turn of `degrees` (positive away from the user): the
// position goes back by 10 per degree and stops at `maximum` (and at 0).
int wheelScrollPosition(int position, int maximum, int degrees);

// "Scroll": a vertical scroll bar that moves by the wheel rule.
class PreviewScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit PreviewScrollBar(QWidget* parent = nullptr);
    // Applies a wheel turn given as QWheelEvent::angleDelta (eighths of a degree).
    void turnWheel(int angleDelta);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace kelvora::app
