// The emoji picker window.
#include "app/emoji_picker_window.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>

namespace kelvora::app {

namespace {

// A grid cell is 34 pixels square around a 28-pixel icon, leaving 6 pixels between pictures.
constexpr int kCell = 34;
constexpr int kIcon = 28;

} // namespace

EmojiPickerWindow::EmojiPickerWindow(const std::vector<QImage>& pictures, int target, QWidget* owner)
    : EditorWindow(owner), target_(target), grid_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("表情选择"));
    // The grid fills x 8 to 392 and y 30 to 280 of this 400 × 285 window.
    setFixedSize(400, 285);
    // The leading underscore makes isBindableName reject the name, so the form binder never binds
    // the grid.
    grid_->setObjectName(QStringLiteral("_emojiGrid"));
    grid_->setGeometry(8, 30, 384, 250);
    // Icon mode with static movement lays the pictures out in rows that rewrap with the width, and
    // items cannot be dragged.
    grid_->setViewMode(QListView::IconMode);
    grid_->setMovement(QListView::Static);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setIconSize(QSize(kIcon, kIcon));
    grid_->setGridSize(QSize(kCell, kCell));
    grid_->setUniformItemSizes(true);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto* item = new QListWidgetItem(grid_);
        const QImage& picture = pictures[i];
        // A null picture still gets a cell, so each cell's position matches its number in the set.
        if (!picture.isNull())
            item->setIcon(QPixmap::fromImage(
                picture.scaled(kIcon, kIcon, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // Numbers count from 1: the first picture, index 0, reports 1.
        item->setData(Qt::UserRole, static_cast<int>(i + 1));
        item->setToolTip(QString::number(i + 1));
    }
    connect(grid_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Q_EMIT picked(item->data(Qt::UserRole).toInt()); });
}

int EmojiPickerWindow::count() const
{
    return grid_->count();
}

void EmojiPickerWindow::choose(int number)
{
    // Numbers outside 1..count are dropped without a signal, so choose reports only numbers a
    // click could give.
    if (number >= 1 && number <= grid_->count())
        Q_EMIT picked(number);
}

QPoint emojiPickerPlace(const QRect& field, const QRect& column, const QSize& size, const QRect& area)
{
    // Level with the field, kept on the screen.
    const int top = qBound(area.top(), field.top(), qMax(area.top(), area.bottom() + 1 - size.height()));
    // The first two candidates stay level with the field beside the column; the last two line up
    // with the field's left edge below or above it.
    const QPoint candidates[] = {
        {column.right() + 1, top},
        {column.left() - size.width(), top},
        {field.left(), field.bottom() + 1},
        {field.left(), field.top() - size.height()},
    };
    for (const QPoint& at : candidates) {
        if (area.contains(QRect(at, size)))
            return at;
    }
    // When none fits, below the field is used even if it runs past the screen.
    return candidates[2];
}

void EmojiPickerWindow::placeBeside(const QWidget* field)
{
    const QRect box(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QWidget* column = field->window();
    // The loop keeps overwriting column while it climbs, so the outermost tab widget below the
    // window wins.
    for (const QWidget* up = field->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<const QTabWidget*>(up))
            column = up;
    }
    // A window's frameGeometry includes its title bar; a child widget's rectangle is built from
    // its global top-left.
    const QRect columnBox = column->isWindow() ? column->frameGeometry()
                                               : QRect(column->mapToGlobal(QPoint(0, 0)), column->size());
    const QScreen* screen = field->screen();
    // With no screen, a 4096-pixel square starting at the field is used as the area.
    const QRect area = screen ? screen->availableGeometry() : QRect(box.topLeft(), QSize(4096, 4096));
    // Before the window has been shown, frameGeometry may be no larger than the client area;
    // expandedTo keeps at least the widget's size.
    const QSize frame = frameGeometry().size().expandedTo(size()); // the title bar, where there is one
    const QPoint at = emojiPickerPlace(box, columnBox, frame, area);
    // The offset between pos() and the frame's corner is added, so that the frame lands at the
    // chosen point.
    move(at + (pos() - frameGeometry().topLeft()));
}

} // namespace kelvora::app
