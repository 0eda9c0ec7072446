// The preview box "displaybox": the export picture (drawn as the export draws it, without a
// colour key) scaled smoothly into the box with the screen's proportions, at
// the screen's pixel ratio, top-aligned and centred across; and the scroll bar "Scroll" beside
// it with its wheel rule.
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

    // The workspace whose screen the box shows; it must outlive the box.
    void setWorkspace(screen::Workspace* workspace) { workspace_ = workspace; }

    // The layers changed: the box shows them at its next painting.
    void present(screen::ComposeMode mode);
    // What the box shows now, in device pixels (its device pixel ratio set).
    const QImage& picture() const;
    // Where the screen is drawn inside the box (logical pixels); empty before the first page.
    QRect screenRect() const;

Q_SIGNALS:
    // A wheel turned over the box, in eighths of a degree (QWheelEvent::angleDelta).
    void wheelTurned(int angleDelta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void refresh() const;

    screen::Workspace* workspace_ = nullptr;
    mutable QImage picture_;
    mutable bool stale_ = true;
};

// The largest rectangle of `screen`'s proportions inside `box`, top-aligned and centred
// across. Empty when either is empty.
QRect fittedScreenRect(QSize box, QSize screen);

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
