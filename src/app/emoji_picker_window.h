// The emoji picker "表情选择": a small window with the pictures of the current page's set in
// a grid, owned by the window of the box it types into and placed beside that box; a click
// reports the picture's number (from 1).
#pragma once

#include "app/editor_window.h"

#include <QImage>
#include <vector>

class QListWidget;

namespace kelvora::app {

class EmojiPickerWindow : public EditorWindow {
    Q_OBJECT

public:
    // `pictures`: the set's pictures in number order (null entries show empty cells).
    EmojiPickerWindow(const std::vector<QImage>& pictures, int target, QWidget* owner);

    // The target (1..5) the picker was opened for.
    int target() const { return target_; }
    int count() const;
    // Acts as a click on picture `number` (1-based).
    void choose(int number);
    // Below `field` when there is room on its screen, else above it; never over it.
    void placeBeside(const QWidget* field);

Q_SIGNALS:
    void picked(int number);

private:
    int target_;
    QListWidget* grid_;
};

} // namespace kelvora::app
