// The base of the editor's own windows (the item and user editors, the emoji picker, the
// status-bar window): a dialog window owned by the window it was opened from, so the window
// manager keeps it above its owner and never shows it as a program of its own; Escape
// closes it as its cancel button does; it says when it closed.
#pragma once

#include <QWidget>

namespace kelvora::app {

class EditorWindow : public QWidget {
    Q_OBJECT

public:
    // `owner`: a widget of the window it belongs to (its top-level window owns it).
    explicit EditorWindow(QWidget* owner);

    // Centred on `over` (its frame on the screen), kept on the screen.
    void centreOn(const QWidget* over);
    // Shown (where it was placed), raised and given the focus.
    void showOnTop();

Q_SIGNALS:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Moves the window by `topLeft` (global), kept inside the screen that holds it.
    void moveOnScreen(QPoint topLeft);
};

} // namespace kelvora::app
