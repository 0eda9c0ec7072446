// The shell window.
#include "app/shell_window.h"

#include "app/about_page.h"
#include "app/editor_windows.h"
#include "app/file_menu.h"
#include "app/home_page.h"
#include "app/image_button.h"
#include "app/main_form.h"
#include "app/nav_bar.h"
#include "app/output_dir_window.h"
#include "app/page_keeper.h"
#include "app/shell_input.h"
#include "app/shell_pictures.h"
#include "screen/page_switch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QStandardPaths>
#include <QWindow>

namespace kelvora::app {

namespace {

// The hosted pages start at (45, 40): right of the closed bar, under the top band.
constexpr int kContentLeft = 45;
// Pages start two pixels below the band's line drawn at y = 38.
constexpr int kContentTop = 40;
constexpr int kTopBand = 38;

QColor opaque(QRgb rgb)
{
    QColor colour(rgb);
    colour.setAlpha(254); // every colour of the program is drawn with alpha 254
    return colour;
}

} // namespace

// The order of steps matters. PageKeeper needs *main_ and is made after the pages. FileMenu in
// buildControls and ShellInput need *keeper_. showDocument needs the document label. layOut runs
// last, once every child exists.
ShellWindow::ShellWindow(const Session& session, const UiPictures& pictures, const QString& homeFolder,
                         QWidget* parent, const QString& userDataFolder)
    : QWidget(parent,
              Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint),
      session_(session)
{
    setObjectName(QStringLiteral("_shell"));
    setWindowTitle(QStringLiteral("Kelvora"));
    setMinimumSize(800, 600);
    resize(800, 600);

    main_ = new MainForm(session_, this);
    output_ = new OutputDirWindow(session_.workspace.settings, session_.prompter, this);
    home_ = new HomePage(homeFolder, this);
    about_ = new AboutPage(pictures.picture(ui_names::kAboutPage), this);
    // Every page starts hidden; click later shows the one chosen.
    for (QWidget* page : hosted())
        page->hide();
    // An empty userDataFolder falls back to the platform's application-local data location.
    keeper_ = new PageKeeper(session_, *main_,
                             userDataFolder.isEmpty()
                                 ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                 : userDataFolder,
                             this);
    buildControls(pictures);
    // ShellInput takes the shell as its parent, so no pointer to it is kept.
    new ShellInput(*keeper_, *this);
    connect(keeper_, &PageKeeper::documentChanged, this, &ShellWindow::showDocument);
    // A scene the keeper shows switches the shell to the editor item.
    connect(keeper_, &PageKeeper::sceneShown, this, [this] { click(kNavEditor); });
    showDocument();

    connect(nav_, &NavBar::itemClicked, this, &ShellWindow::click);
    connect(&home_->bridge(), &HomeBridge::pageChosen, this, &ShellWindow::choosePage);
    // The home page's "退出" ends the program as the close button does: asked, then saved.
    connect(&home_->bridge(), &HomeBridge::exitRequested, this, &QWidget::close);
    connect(main_, &MainForm::settingsRequested, this, [this] { click(kNavSettings); });
    // A click anywhere in a hosted page closes the bar and the emoji picker.
    qApp->installEventFilter(this);
    layOut();
}

ShellWindow::~ShellWindow()
{
    qApp->removeEventFilter(this);
}

QWidget& ShellWindow::aboutPage() const
{
    return *about_;
}

std::vector<QWidget*> ShellWindow::hosted() const
{
    // The same order serves hiding, laying out and the press filter.
    return {main_, output_, home_, about_};
}

void ShellWindow::buildControls(const UiPictures& pictures)
{
    // KELVORA_VERSION must be defined at build time as a bare token, since it is turned into a
    // string literal.
    auto* version = new QLabel(QStringLiteral("Version:%1").arg(QStringLiteral(KELVORA_VERSION)), this);
    version->setObjectName(QStringLiteral("_version"));
    version->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    version->setIndent(10);
    version_ = version;

    auto* close =
        new ImageButton(pictures.picture(ui_names::kClose), pictures.picture(ui_names::kCloseHover), this);
    close->setObjectName(QStringLiteral("_close"));
    close->setToolTip(QStringLiteral("关闭"));
    connect(close, &QAbstractButton::clicked, this, &QWidget::close);
    close_ = close;

    auto* minimise = new ImageButton(pictures.picture(ui_names::kMinimise),
                                     pictures.picture(ui_names::kMinimiseHover), this);
    minimise->setObjectName(QStringLiteral("_minimise"));
    minimise->setToolTip(QStringLiteral("最小化"));
    connect(minimise, &QAbstractButton::clicked, this, &QWidget::showMinimized);
    minimise_ = minimise;

    fileMenu_ = new FileMenu(*keeper_, this);
    document_ = new QLabel(this);
    document_->setObjectName(QStringLiteral("_document"));
    document_->setAlignment(Qt::AlignCenter);

    grip_ = new QSizeGrip(this);
    nav_ = new NavBar(pictures, this);
    nav_->setObjectName(QStringLiteral("_navBar"));
}

void ShellWindow::layOut()
{
    // At 800 × 600, every page is 755 × 560 at (45, 40). The document label starts at x = 255 with
    // width 800 − 45 − 210 − 80 = 465. Close sits at x = 765, minimise at 739, and the grip at
    // (784, 584).
    const int w = width();
    const int h = height();
    for (QWidget* page : hosted())
        page->setGeometry(kContentLeft, kContentTop, w - kContentLeft, h - kContentTop);
    version_->setGeometry(kContentLeft, 0, 300, 45);
    fileMenu_->setGeometry(kContentLeft + 150, 8, 48, 24);
    document_->setGeometry(kContentLeft + 210, 0, qMax(0, w - kContentLeft - 210 - 80), kTopBand);
    close_->setGeometry(w - 35, 10, 16, 16);
    minimise_->setGeometry(w - 61, 10, 16, 16);
    grip_->setGeometry(w - 16, h - 16, 16, 16);
    // Raising the grip keeps it above the pages in the corner. The bar is raised after it, so it
    // ends up topmost.
    grip_->raise();
    nav_->setBarHeight(h);
    // The bar lies over the hosted pages, so an open bar covers their left part.
    nav_->raise();
}

void ShellWindow::click(int item)
{
    // Every item except the menu closes an open bar. The menu item only toggles the bar and keeps
    // the current selection.
    if (item != kNavMenu)
        nav_->closeIfOpen();
    if (item == kNavMenu) {
        nav_->toggleFromMenu();
        return;
    }
    // pageType 0 means no page has been chosen yet. Then the user is warned and sent to home,
    // which ends the recursion because home is not the editor.
    if (item == kNavEditor && session_.workspace.pageType == 0) {
        session_.prompter.warn(QStringLiteral("首次打开请选择你需要载入的项目！"));
        click(kNavHome);
        return;
    }
    nav_->setSelected(item);
    if (item == kNavEditor) {
        main_->show();
    } else {
        // The emoji picker is closed whenever the editor is hidden.
        main_->windows().closeEmojiPicker();
        main_->hide();
    }
    home_->setVisible(item == kNavHome);
    output_->setVisible(item == kNavSettings);
    about_->setVisible(item == kNavAbout);
    // The home page is reopened and the settings window refilled on every click of their items,
    // not only the first.
    if (item == kNavHome)
        home_->open();
    if (item == kNavSettings)
        output_->fill();
}

void ShellWindow::choosePage(int pageType)
{
    choose(pageType, false);
}

void ShellWindow::choose(int pageType, bool restore)
{
    // Only a switch to a known, choosable page asks the keeper to keep the page being left. A
    // refusal cancels the whole choice.
    const bool switching = pageType != session_.workspace.pageType;
    const screen::PageModule* chosen = session_.workspace.catalogue().find(pageType);
    // What the user changed on the page being left is kept first (a page that cannot be
    // chosen leaves nothing).
    if (switching && chosen && chosen->choosable && !keeper_->beforeLeavingPage())
        return;
    // The editor is prepared even when the page stays the same.
    main_->prepareEditor(pageType);
    const bool setUp = switching && screen::switchPage(session_.workspace, pageType, session_.prompter) ==
                                        screen::SwitchOutcome::ShowEditor;
    // After a successful switch, the order is: pageSwitched, then the editor is shown by click,
    // then the keeper sets the page up. If the switch failed and pageType is still 0, click sends
    // the user to home with the warning.
    if (setUp)
        main_->pageSwitched();
    click(kNavEditor);
    if (setUp)
        keeper_->pageSetUp(restore);
}

void ShellWindow::resume(const QString& sceneFile)
{
    // A scene file given at start wins; the autosave is then not offered.
    if (!sceneFile.isEmpty()) {
        keeper_->openScene(sceneFile);
        return;
    }
    const std::optional<int> pageType = keeper_->pageLeftOn();
    // Nothing happens when no page was left on or the user declines.
    if (pageType &&
        session_.prompter.ask(QStringLiteral("上次关闭时正在编辑的页面已自动保存。\r\n是否打开并恢复？")))
        choose(*pageType, true);
}

void ShellWindow::showDocument()
{
    setWindowTitle(keeper_->windowTitle());
    // An unsaved new document shows no name and no star. A named, modified one shows, for example,
    // "a.json *".
    QString shown = keeper_->filePath().isEmpty() ? QString() : QFileInfo(keeper_->filePath()).fileName();
    if (!shown.isEmpty() && keeper_->modified())
        shown += QStringLiteral(" *");
    document_->setText(shown);
    document_->setToolTip(QDir::toNativeSeparators(keeper_->filePath()));
}

void ShellWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A white top band, a light grey area below y = 38, and a grey line between them.
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(QRect(0, kTopBand, width(), height() - kTopBand), opaque(0xFCFCFC));
    painter.setPen(opaque(0xC0C0C0));
    painter.drawLine(0, kTopBand, width(), kTopBand);
}

void ShellWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void ShellWindow::closeEvent(QCloseEvent* event)
{
    // The program ends only through the answer; the window itself stays until then.
    event->ignore();
    // The close is always ignored, so Qt never closes the window itself. Either "no" (to the exit
    // question or to the keeper's confirmClose) leaves it open. On two yeses, the keeper is told
    // first, then exitConfirmed lets the program save and end.
    if (!session_.prompter.ask(kExitQuestion) || !keeper_->confirmClose())
        return;
    keeper_->programClosing();
    Q_EMIT exitConfirmed();
}

void ShellWindow::mousePressEvent(QMouseEvent* event)
{
    // Only a left press on the top band is taken; it is recorded here and becomes a move in
    // mouseMoveEvent.
    if (event->button() != Qt::LeftButton || event->position().y() >= kTopBand) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedOnBand_ = true;
    pressPosition_ = event->globalPosition().toPoint();
}

void ShellWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->globalPosition().toPoint();
    // The move starts once the pointer has travelled the platform's drag distance. If there is no
    // window handle or the system move is refused, the window is moved by hand, keeping the
    // press's offset from the frame's top-left corner.
    if (pressedOnBand_ &&
        (position - pressPosition_).manhattanLength() >= QApplication::startDragDistance()) {
        pressedOnBand_ = false;
        // The top band moves the window: by the window manager when there is one, else by hand.
        if (!windowHandle() || !windowHandle()->startSystemMove()) {
            dragging_ = true;
            dragOffset_ = pressPosition_ - frameGeometry().topLeft();
        }
    }
    if (dragging_)
        move(position - dragOffset_);
    QWidget::mouseMoveEvent(event);
}

void ShellWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // A release ends both a pending press and a manual drag.
    pressedOnBand_ = false;
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void ShellWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Clears the pending press, so the double click's press never starts a move. Outside the band,
    // a double click does nothing here.
    pressedOnBand_ = false;
    if (event->position().y() < kTopBand)
        isMaximized() ? showNormal() : showMaximized();
}

bool ShellWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A press on a hosted page or any of its descendants closes the bar and the picker. The press
    // is never consumed, so the clicked widget still gets it.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        for (QWidget* page : hosted()) {
            if (page == widget || page->isAncestorOf(widget)) {
                nav_->closeIfOpen();
                main_->windows().closeEmojiPicker();
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kelvora::app
