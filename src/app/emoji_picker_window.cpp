// The emoji picker window.
#include "app/emoji_picker_window.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>

namespace kelvora::app {

namespace {

constexpr int kCell = 34;
constexpr int kIcon = 28;

} // namespace

EmojiPickerWindow::EmojiPickerWindow(const std::vector<QImage>& pictures, int target, QWidget* owner)
    : EditorWindow(owner), target_(target), grid_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("表情选择"));
    setFixedSize(400, 285);
    grid_->setObjectName(QStringLiteral("_emojiGrid"));
    grid_->setGeometry(8, 30, 384, 250);
    grid_->setViewMode(QListView::IconMode);
    grid_->setMovement(QListView::Static);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setIconSize(QSize(kIcon, kIcon));
    grid_->setGridSize(QSize(kCell, kCell));
    grid_->setUniformItemSizes(true);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        auto* item = new QListWidgetItem(grid_);
        const QImage& picture = pictures[i];
        if (!picture.isNull())
            item->setIcon(QPixmap::fromImage(
                picture.scaled(kIcon, kIcon, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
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
    if (number >= 1 && number <= grid_->count())
        Q_EMIT picked(number);
}

void EmojiPickerWindow::placeBeside(const QWidget* field)
{
    const QRect box(field->mapToGlobal(QPoint(0, 0)), field->size());
    const QScreen* screen = field->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect(box.topLeft(), QSize(4096, 4096));
    const int frame = frameGeometry().height() - height(); // the title bar, where there is one
    QPoint at(box.left(), box.bottom() + 1 + frame);
    if (at.y() + height() > area.bottom() && box.top() - height() - frame >= area.top())
        at.setY(box.top() - height() - frame);
    moveOnScreen(at);
}

} // namespace kelvora::app
