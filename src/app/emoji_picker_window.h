// The emoji picker "表情选择": one small topmost tool window with the pictures of the current
// page's set in a grid; a click reports the picture's number (from 1).
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

class QListWidget;

namespace kelvora::app {

class EmojiPickerWindow : public QWidget {
    Q_OBJECT

public:
    // `pictures`: the set's pictures in number order (null entries show empty cells).
    EmojiPickerWindow(const std::vector<QImage>& pictures, int target, QWidget* parent = nullptr);

    // The target (1..5) the picker was opened for.
    int target() const { return target_; }
    int count() const;
    // Acts as a click on picture `number` (1-based).
    void choose(int number);

Q_SIGNALS:
    void picked(int number);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int target_;
    QListWidget* grid_;
};

} // namespace kelvora::app
