// The shell's navigation bar: a 45-pixel strip of picture items on the left that slides open
// to 140 pixels to show their captions, in 20-pixel steps 10 ms apart.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace kelvora::app {

class NavButton;
class UiPictures;

enum NavItem {
    kNavSettings = 1, // "设置": the output-directory window
    kNavMenu = 2,     // opens or closes the bar
    kNavHome = 3,     // "首页"
    kNavEditor = 4,   // "功能": the page editor
    kNavAbout = 5,    // "关于"
};

inline constexpr int kNavClosedWidth = 45;
inline constexpr int kNavOpenWidth = 140;

// The widths the bar takes, one per animation step.
std::vector<int> navBarSteps(bool opening);

class NavBar : public QWidget {
    Q_OBJECT

public:
    NavBar(const UiPictures& pictures, QWidget* parent = nullptr);

    bool isOpen() const { return open_; }
    bool isSliding() const { return timer_.isActive(); }
    // The menu item: ignored while the bar slides.
    void toggleFromMenu();
    // Closes the bar when it is open.
    void closeIfOpen();

    void setSelected(int item);
    int selected() const { return selected_; }
    // The bar's height follows the shell's; the settings item stays at the bottom.
    void setBarHeight(int height);

Q_SIGNALS:
    void itemClicked(int item);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void slide();
    void step();

    QImage background_;
    std::vector<NavButton*> items_;
    bool open_ = false;
    int selected_ = 0;
    QTimer timer_;
    std::vector<int> steps_;
    std::size_t nextStep_ = 0;
};

} // namespace kelvora::app
