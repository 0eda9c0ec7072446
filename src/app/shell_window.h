// The shell: the frameless 800 × 600 top-level window "Kelvora" with the navigation bar, the
// close and minimise buttons, the version label and the content area (45, 40) in which one
// hosted page shows: the home page, the page editor (MainForm), the output-directory window
// "window4" or the about page. It may be moved, resized (the corner grip) and maximised (a
// double click on the top band); the hosted pages follow its size.
#pragma once

#include "app/session.h"

#include <QPoint>
#include <QWidget>

class QLabel;

namespace kelvora::app {

class AboutPage;
class FileMenu;
class HomePage;
class MainForm;
class NavBar;
class OutputDirWindow;
class PageKeeper;
class UiPictures;

inline const QString kExitQuestion = QStringLiteral("是否确认完全关闭Kelvora？");

class ShellWindow : public QWidget {
    Q_OBJECT

public:
    // `userDataFolder`: where autosaves and recent files are kept; empty for the user's data
    // folder (~/.local/share/kelvora).
    ShellWindow(const Session& session, const UiPictures& pictures, const QString& homeFolder,
                QWidget* parent = nullptr, const QString& userDataFolder = {});
    ~ShellWindow() override;

    // A click on navigation item 1..5 (see NavItem).
    void click(int item);
    // The home page's choice of a screen ("switchFunction").
    void choosePage(int pageType);
    // Once shown at start: opens the scene file given on the command line, or else offers the
    // page the program was last closed on.
    void resume(const QString& sceneFile);

    MainForm& mainForm() const { return *main_; }
    OutputDirWindow& outputWindow() const { return *output_; }
    HomePage& homePage() const { return *home_; }
    NavBar& navBar() const { return *nav_; }
    PageKeeper& keeper() const { return *keeper_; }
    FileMenu& fileMenu() const { return *fileMenu_; }
    QWidget& aboutPage() const;

Q_SIGNALS:
    // The user confirmed the exit question: save and end.
    void exitConfirmed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls(const UiPictures& pictures);
    void layOut();
    void showDocument();
    // Chooses the page; with `restore` a kept autosave of it is put back without asking.
    void choose(int pageType, bool restore);
    std::vector<QWidget*> hosted() const;

    Session session_;
    NavBar* nav_ = nullptr;
    MainForm* main_ = nullptr;
    OutputDirWindow* output_ = nullptr;
    HomePage* home_ = nullptr;
    AboutPage* about_ = nullptr;
    QWidget* close_ = nullptr;
    QWidget* minimise_ = nullptr;
    QWidget* version_ = nullptr;
    QWidget* grip_ = nullptr;
    PageKeeper* keeper_ = nullptr;
    FileMenu* fileMenu_ = nullptr;
    QLabel* document_ = nullptr; // the open file's name and its unsaved mark
    // A press on the top band becomes a move only once the mouse travels: a move started at
    // the press would let the window manager take the pointer, and the second click of a
    // double click (maximise) would never reach the window.
    bool pressedOnBand_ = false;
    bool dragging_ = false;
    QPoint pressPosition_;
    QPoint dragOffset_;
};

} // namespace kelvora::app
