// The main editor window.
#include "app/main_form.h"

#include "app/clipboard_copy.h"
#include "app/editor_layout.h"
#include "app/editor_tab.h"
#include "app/editor_windows.h"
#include "app/gui_prompter.h"
#include "app/output_directory.h"
#include "app/preview_box.h"
#include "app/tabs/editor_tab_list.h"
#include "output/numbered_export.h"
#include "ui_main_form.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShortcut>
#include <QStringList>
#include <QTabBar>
#include <array>

namespace kelvora::app {

namespace {

constexpr int kFrameMs = 16;

// How far the page can scroll now (a hidden scroll bar keeps its last range: none).
int scrollRange(const core::Form& form)
{
    return form.visible(screen::kScrollBarName) ? form.control(screen::kScrollBarName).maximum : 0;
}

// Marks the program's own changes of the Form while it lives.
class Composing {
public:
    explicit Composing(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Composing() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};

} // namespace

MainForm::MainForm(const Session& session, QWidget* parent)
    : QWidget(parent), session_(session), ui_(std::make_unique<Ui::MainForm>()),
      binder_(session.workspace.form)
{
    ui_->setupUi(this);
    preview().setWorkspace(&session_.workspace);
    buildTabs();
    // The buttons under the preview and the label over the editors are the window's own: what
    // they show is no part of the page, so undo and scene files never meet them.
    binder_.leaveUnbound(screen::kShellWidgetNames);
    binder_.setTextCheck([this](const QString& name, const QString& text) -> std::optional<QString> {
        const editor::FieldCheck* check = session_.workspace.catalogue().fieldCheck(name);
        return check ? editor::checkField(*check, text) : std::nullopt;
    });
    binder_.setRowView([this](const QString& list,
                              const QStringList& cells) -> std::optional<std::vector<editor::ListCell>> {
        const editor::ListView* view = session_.workspace.catalogue().listView(list);
        if (!view)
            return std::nullopt;
        return view->present(session_.workspace.form, cells);
    });
    binder_.bind(this);
    windows_ = std::make_unique<EditorWindows>(session_, this, [this](int target) -> QLineEdit* {
        const EditorTab* tab = currentTab();
        return tab ? tab->emojiField(target) : nullptr;
    });
    connectHandlers();
    layOut();
}

MainForm::~MainForm() = default;

PreviewBox& MainForm::preview() const
{
    return *ui_->displaybox;
}

void MainForm::buildTabs()
{
    auto* tabs = ui_->选择夹3;
    // The page chosen on the home page decides the tab; the tab bar itself is not a way to
    // change pages.
    tabs->tabBar()->hide();
    // Each tab is an empty scroll area until its page is first chosen: building every editor
    // at start would cost start-up time for pages the user may never open.
    const screen::PageCatalogue& catalogue = session_.workspace.catalogue();
    for (const std::vector<int>& pages : catalogue.editorTabs()) {
        auto* scroller = new QScrollArea;
        scroller->setObjectName(QStringLiteral("_tabScroller%1").arg(tabs->count()));
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Titled with the page types the home page offers it for ("3/4").
        QStringList title;
        for (const int page : pages) {
            if (catalogue.find(page)->choosable)
                title << QString::number(page);
        }
        tabs->addTab(scroller, title.join(u'/'));
    }
    tabs_.assign(catalogue.editorTabs().size(), nullptr);
    // A tab shown before its page was prepared (a scene opened, a test) is built then.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) { tab(index); });
}

EditorTab* MainForm::tab(int index)
{
    if (index < 0 || index >= static_cast<int>(tabs_.size()))
        return nullptr;
    const EditorTabMaker make = editorTabMaker(session_.workspace.catalogue().editorTabs()[index].front());
    if (!tabs_[index] && make) {
        EditorTab* built = make(session_, binder_);
        static_cast<QScrollArea*>(ui_->选择夹3->widget(index))->setWidget(built);
        tabs_[index] = built;
        connectTab(built);
        chainShellControlsAfter(built);
    }
    return tabs_[index];
}

EditorTab* MainForm::pageTab(int pageType)
{
    return tab(session_.workspace.catalogue().editorTab(pageType));
}

EditorTab* MainForm::currentTab() const
{
    const int index = session_.workspace.catalogue().editorTab(session_.workspace.pageType);
    return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[index] : nullptr;
}

void MainForm::prepareEditor(int pageType)
{
    const screen::PageModule* module = session_.workspace.catalogue().find(pageType);
    if (!module || pageType == session_.workspace.pageType)
        return;
    for (EditorTab* built : tabs_) {
        if (built)
            built->closeWindows();
    }
    windows_->closeEmojiPicker();
    pageTab(pageType);
}

void MainForm::chainShellControlsAfter(EditorTab* tab)
{
    // A tab is built after the window, so its controls sit apart from the shell's in the
    // focus chain and Tab would leave the editor only by wrapping round the window. The
    // device choice and the buttons under the preview follow the tab's last control instead.
    QWidget* last = nullptr;
    for (QWidget* next = tab->nextInFocusChain(); next != tab && tab->isAncestorOf(next);
         next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus)
            last = next;
    }
    if (!last)
        return;
    const std::array<QWidget*, 4> shell{ui_->组合框10, ui_->Draw, ui_->按钮6, ui_->按钮22};
    QWidget::setTabOrder(last, shell.front());
    for (std::size_t i = 1; i < shell.size(); ++i)
        QWidget::setTabOrder(shell[i - 1], shell[i]);
}

void MainForm::connectTab(EditorTab* tab)
{
    connect(tab, &EditorTab::composed, this, [this] {
        present(screen::ComposeMode::All);
        scheduleCompose();
    });
    connect(tab, &EditorTab::emojiRequested, windows_.get(), &EditorWindows::openEmojiPicker);
}

void MainForm::connectHandlers()
{
    composeTimer_.setSingleShot(true);
    composeTimer_.setInterval(kFrameMs);
    connect(&composeTimer_, &QTimer::timeout, this, &MainForm::composeNow);
    // Handlers change lists together with their list views, so a change of any control stands
    // for every change the screen may show.
    connect(&session_.workspace.form, &core::Form::changed, this, [this](const QString& name) {
        if (!composing_ && name != screen::kScrollBarName)
            scheduleCompose();
        for (const QString& list : session_.workspace.catalogue().listViewsNaming(name))
            binder_.reshowRows(list);
    });

    connect(windows_.get(), &EditorWindows::barsChanged, this, [this] {
        screen::compose(session_.workspace, screen::ComposeMode::Bars);
        present(screen::ComposeMode::Bars);
    });

    connect(&binder_, &FormBinder::edited, this, [this](const QString& name) {
        const Composing composing(composing_);
        if (name == screen::kScrollBarName) {
            userScrolled_ = true;
            screen::compose(session_.workspace, screen::ComposeMode::Page);
            present(screen::ComposeMode::Page);
        } else if (name == screen::kDeviceComboName) {
            screen::selectDeviceModel(session_.workspace);
            shownMaximum_ = scrollRange(session_.workspace.form);
            layOut();
            present(screen::ComposeMode::All);
            composeTimer_.stop();
        }
    });
    connect(&binder_, &FormBinder::refused, this, [this](const QString& name, const QString& message) {
        QWidget* field = binder_.widget(name);
        showOverWindow(session_.prompter, field ? field->window() : this, message, core::PromptIcon::Warning);
    });
    connect(&preview(), &PreviewBox::wheelTurned, ui_->Scroll, &PreviewScrollBar::turnWheel);

    // The shell's own keys, while the editor is shown (the home page has no picture to export).
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+E")), this), &QShortcut::activated, this,
            [this] { exportToDirectory(); });
    connect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")), this), &QShortcut::activated, this,
            [this] { copyToClipboard(); });
    // Escape closes the emoji picker from the field it types into as well as from the picker.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, windows_.get(),
            &EditorWindows::closeEmojiPicker);
    ui_->按钮6->setToolTip(QStringLiteral("Ctrl+E"));
    ui_->按钮22->setToolTip(QStringLiteral("Ctrl+Shift+C"));

    connect(ui_->Draw, &QAbstractButton::clicked, this, [this] { showPreview(); });
    connect(ui_->按钮6, &QAbstractButton::clicked, this, [this] { exportToDirectory(); });
    connect(ui_->按钮22, &QAbstractButton::clicked, this, [this] { copyToClipboard(); });
    connect(ui_->按钮19, &QAbstractButton::clicked, windows_.get(), [this] { windows_->showStatusBar(); });
    connect(ui_->按钮35, &QAbstractButton::clicked, this, [this] { Q_EMIT settingsRequested(); });
}

void MainForm::showPreview()
{
    if (!binder_.finishEditing())
        return;
    // The buttons that draw rest while the screen is drawn: a state of these widgets only,
    // never of the page, so no undo step and no scene holds it, and it ends with the drawing.
    const std::array<QWidget*, 3> drawing{ui_->Draw, ui_->按钮6, ui_->按钮22};
    for (QWidget* button : drawing)
        button->setEnabled(false);
    const auto enableAgain = qScopeGuard([&drawing] {
        for (QWidget* button : drawing)
            button->setEnabled(true);
    });
    composeNow();
}

void MainForm::scheduleCompose()
{
    if (session_.workspace.pageType != 0 && !composeTimer_.isActive())
        composeTimer_.start();
}

void MainForm::composeNow()
{
    composeTimer_.stop();
    if (session_.workspace.pageType == 0)
        return;
    const Composing composing(composing_);
    core::Form& form = session_.workspace.form;
    const bool atEnd = form.value(screen::kScrollBarName) >= shownMaximum_;
    screen::compose(session_.workspace, screen::ComposeMode::All);
    // Like the phone, the transcript stays at its newest entry unless the user scrolled up; a
    // page that opened at its top (a long sample) goes to a new entry until the user scrolls.
    const int maximum = scrollRange(form);
    const bool grew = maximum > shownMaximum_;
    if ((atEnd || (grew && !userScrolled_)) && form.value(screen::kScrollBarName) != maximum) {
        form.setValue(screen::kScrollBarName, maximum);
        screen::compose(session_.workspace, screen::ComposeMode::Page);
    }
    shownMaximum_ = maximum;
    present(screen::ComposeMode::All);
}

void MainForm::present(screen::ComposeMode mode)
{
    preview().present(mode);
    Q_EMIT presented();
}

void MainForm::pageSwitched()
{
    layOut(); // the screen's proportions may have changed
    shownMaximum_ = scrollRange(session_.workspace.form);
    userScrolled_ = false;
    composeTimer_.stop(); // the switch composed the new page
    present(screen::ComposeMode::All);
}

void MainForm::exportToDirectory()
{
    if (!binder_.finishEditing())
        return;
    ensureOutputDirectory(session_.workspace.settings);
    const QString directory = storedOutputDirectory(session_.workspace.settings, QString());
    const QFileInfo folder(directory);
    if (folder.isDir() && !folder.isWritable()) {
        session_.prompter.error(
            QStringLiteral("输出失败！\r\n该目录无法写入：%1\r\n请在“设置”中选择另一个目录。")
                .arg(QDir::toNativeSeparators(directory)));
        return;
    }
    const output::ExportResult result = output::exportToDirectory(session_.workspace, session_.prompter);
    if (result.kind == output::ExportResult::Kind::ShowSettings)
        Q_EMIT settingsRequested();
}

void MainForm::copyToClipboard()
{
    if (!binder_.finishEditing())
        return;
    copyScreenToClipboard(session_.workspace, session_.prompter);
}

void MainForm::layOut()
{
    const EditorGeometry g = editorGeometry(size(), session_.workspace.designSize);
    ui_->选择夹3->setGeometry(g.tabs);
    ui_->标签94->setGeometry(g.tabs);
    ui_->_controls->setGeometry(g.controls);
    preview().setGeometry(g.box);
    ui_->Scroll->setGeometry(g.scroll);
}

void MainForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

} // namespace kelvora::app
