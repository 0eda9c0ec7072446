// The navigation bar.
#include "app/nav_bar.h"

#include "app/shell_pictures.h"

#include <QAbstractButton>
#include <QPainter>

namespace kelvora::app {

// One 45-pixel item: its picture, its caption to the right (seen while the bar is open) and
// a light mark when selected.
class NavButton : public QAbstractButton {
public:
    // Each button is 140 wide and 45 tall. The caption lies beyond the first 45 pixels, so the
    // 45-pixel bar hides it until it widens.
    NavButton(int item, const QImage& picture, const QString& caption, QWidget* parent)
        : QAbstractButton(parent), item_(item), picture_(picture)
    {
        setText(caption);
        setToolTip(caption);
        setCursor(Qt::PointingHandCursor);
        resize(kNavOpenWidth, kNavClosedWidth);
    }
    int item() const { return item_; }
    void setSelectedMark(bool selected)
    {
        selected_ = selected;
        update();
    }
    void setCaptionShown(bool shown)
    {
        captionShown_ = shown;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Both the selection mark and a pressed button use the same translucent white wash.
        if (selected_ || isDown())
            painter.fillRect(rect(), QColor(255, 255, 255, 48));
        // The picture always fills the left 45 by 45 square, whatever the bar's width.
        if (!picture_.isNull())
            painter.drawImage(QRect(0, 0, kNavClosedWidth, kNavClosedWidth), picture_);
        if (captionShown_) {
            painter.setPen(Qt::white);
            // The caption starts 4 pixels right of the picture and is centred on the button's
            // height.
            painter.drawText(QRect(kNavClosedWidth + 4, 0, width() - kNavClosedWidth - 4, height()),
                             Qt::AlignVCenter | Qt::AlignLeft, text());
        }
    }

private:
    int item_;
    QImage picture_;
    bool selected_ = false;
    bool captionShown_ = false;
};

namespace {

constexpr int kStepInterval = 10;

// Placement of one item: a y of -1 puts the item at 0 until setBarHeight() moves it to the bottom.
struct ItemPlace {
    int item;
    int y; // -1: at the bottom
    const QString& picture;
    const char16_t* caption;
};

} // namespace

// Each direction gives six widths that end at the other state's width. Opening goes 45, 65, 85,
// 105, 125 and then a last step of 15 to 140; closing mirrors this back down to 45.
std::vector<int> navBarSteps(bool opening)
{
    if (opening)
        return {45, 65, 85, 105, 125, 140};
    return {140, 120, 100, 80, 60, 45};
}

NavBar::NavBar(const UiPictures& pictures, QWidget* parent)
    : QWidget(parent), background_(pictures.picture(ui_names::kBackground))
{
    const ItemPlace places[] = {
        {kNavMenu, 0, ui_names::kNavMenu, u"菜单"},          {kNavHome, 45, ui_names::kNavHome, u"首页"},
        {kNavEditor, 90, ui_names::kNavEditor, u"功能"},     {kNavAbout, 180, ui_names::kNavAbout, u"关于"},
        {kNavSettings, -1, ui_names::kNavSettings, u"设置"},
    };
    for (const ItemPlace& place : places) {
        auto* button = new NavButton(place.item, pictures.picture(place.picture),
                                     QString::fromUtf16(place.caption), this);
        button->setObjectName(QStringLiteral("_nav%1").arg(place.item));
        // The settings item starts at the top; only setBarHeight() sends it to height minus 45.
        button->move(0, std::max(place.y, 0));
        connect(button, &QAbstractButton::clicked, this,
                [this, item = place.item] { Q_EMIT itemClicked(item); });
        items_.push_back(button);
    }
    timer_.setInterval(kStepInterval);
    connect(&timer_, &QTimer::timeout, this, &NavBar::step);
    // The bar starts closed, 45 wide; 600 holds until setBarHeight() is called.
    resize(kNavClosedWidth, 600);
}

void NavBar::setBarHeight(int height)
{
    resize(width(), height);
    for (NavButton* button : items_) {
        // Only the settings item follows the height; the other items keep their fixed y.
        if (button->item() == kNavSettings)
            button->move(0, height - kNavClosedWidth);
    }
}

void NavBar::toggleFromMenu()
{
    // A click while sliding would restart steps_ halfway and make the width jump.
    if (isSliding())
        return;
    slide();
}

void NavBar::closeIfOpen()
{
    if (open_ && !isSliding())
        slide();
}

void NavBar::slide()
{
    open_ = !open_;
    // Captions are switched on before widening, so they come into view as the bar opens. When
    // closing, they stay on until step() finishes.
    if (open_) {
        for (NavButton* button : items_)
            button->setCaptionShown(true);
    }
    steps_ = navBarSteps(open_);
    nextStep_ = 0;
    // The first width is set at once. Later widths come every 10 ms: five more ticks, then a sixth
    // tick finds no step left and stops the timer.
    step();
    timer_.start();
}

void NavBar::step()
{
    // Running past the last width stops the timer. Only then are the captions hidden after a
    // close, so they stay visible while the bar narrows.
    if (nextStep_ >= steps_.size()) {
        timer_.stop();
        if (!open_) {
            for (NavButton* button : items_)
                button->setCaptionShown(false);
        }
        return;
    }
    resize(steps_[nextStep_++], height());
}

void NavBar::setSelected(int item)
{
    // Exactly the buttons whose item matches get the mark; an item no button has clears every
    // mark.
    selected_ = item;
    for (NavButton* button : items_)
        button->setSelectedMark(button->item() == item);
}

void NavBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The background picture fills a 300-pixel-wide area, of which the bar shows its left part.
    if (background_.isNull())
        painter.fillRect(rect(), QColor(0x2B, 0x3A, 0x4F));
    else
        painter.drawImage(QRect(0, 0, 300, height()), background_);
}

} // namespace kelvora::app
