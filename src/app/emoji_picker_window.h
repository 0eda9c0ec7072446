// The emoji picker "表情选择": a small window with the pictures of the current page's set in
// a grid, owned by the window of the box it types into and placed beside that box; a click
// reports the picture's number (from 1).
#pragma once

#include "app/editor_window.h"

#include <QImage>
#include <vector>

class QListWidget;

namespace kelvora::app {

// Where a picker of `size` (its frame included) goes for a field at `field` in an editor column
// at `column`, on a screen area `area` (all global): right of the column, left of it, below
// the field, above it, the first that fits the area; the top left of the frame.
QPoint emojiPickerPlace(const QRect& field, const QRect& column, const QSize& size, const QRect& area);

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
    // Beside the editor column that holds `field` (its tab widget, or its window), level with
    // the field, so neither the field nor the buttons next to it are covered; where the
    // screen has no room on either side, below the field, else above it.
    void placeBeside(const QWidget* field);

Q_SIGNALS:
    void picked(int number);

private:
    int target_;
    QListWidget* grid_;
};

} // namespace kelvora::app
