// The main editor window.
#include "app/main_form.h"

#include "app/clipboard_copy.h"
#include "app/editor_layout.h"
#include "app/editor_tab.h"
#include "app/editor_windows.h"
#include "app/preview_box.h"
#include "app/tabs/editor_tab_list.h"
#include "output/numbered_export.h"
#include "screen/page_table.h"
#include "ui_main_form.h"

#include <QScrollArea>
#include <QTabBar>

namespace kelvora::app {

namespace {

const QString kEditorTabs = QStringLiteral("选择夹3");
const QString kDrawButton = QStringLiteral("Draw");
const QString kExportButton = QStringLiteral("按钮6");
const QString kCopyButton = QStringLiteral("按钮22");

} // namespace

MainForm::MainForm(const Session& session, QWidget* parent)
    : QWidget(parent), session_(session), ui_(std::make_unique<Ui::MainForm>()),
      binder_(session.workspace.form)
{
    ui_->setupUi(this);
    preview().setWorkspace(&session_.workspace);
    buildTabs();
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
    for (const EditorTabEntry& entry : editorTabEntries()) {
        auto* scroller = new QScrollArea;
        scroller->setObjectName(QStringLiteral("_tabScroller%1").arg(tabs->count()));
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        tabs->addTab(scroller, QString::fromUtf16(entry.title));
    }
    tabs_.assign(editorTabEntries().size(), nullptr);
    // A tab shown before its page was prepared (a scene opened, a test) is built then.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) { tab(index); });
}

EditorTab* MainForm::tab(int index)
{
    const auto entries = editorTabEntries();
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return nullptr;
    if (!tabs_[index] && entries[index].make) {
        EditorTab* built = entries[index].make(session_, binder_);
        static_cast<QScrollArea*>(ui_->选择夹3->widget(index))->setWidget(built);
        tabs_[index] = built;
        connectTab(built);
    }
    return tabs_[index];
}

EditorTab* MainForm::currentTab() const
{
    const screen::PageInfo* info = screen::pageInfo(session_.workspace.pageType);
    if (!info || info->editorTab < 0 || info->editorTab >= static_cast<int>(tabs_.size()))
        return nullptr;
    return tabs_[info->editorTab];
}

void MainForm::prepareEditor(int pageType)
{
    const screen::PageInfo* info = screen::pageInfo(pageType);
    if (!info || pageType == session_.workspace.pageType)
        return;
    for (EditorTab* built : tabs_) {
        if (built)
            built->closeWindows();
    }
    windows_->closeEmojiPicker();
    tab(info->editorTab);
}

void MainForm::connectTab(EditorTab* tab)
{
    connect(tab, &EditorTab::composed, this, [this] { present(screen::ComposeMode::All); });
    connect(tab, &EditorTab::emojiRequested, windows_.get(), &EditorWindows::openEmojiPicker);
}

void MainForm::connectHandlers()
{
    connect(windows_.get(), &EditorWindows::barsChanged, this, [this] {
        screen::compose(session_.workspace, screen::ComposeMode::Bars);
        present(screen::ComposeMode::Bars);
    });

    connect(&binder_, &FormBinder::edited, this, [this](const QString& name) {
        if (name == screen::kScrollBarName) {
            screen::compose(session_.workspace, screen::ComposeMode::Page);
            present(screen::ComposeMode::Page);
        } else if (name == screen::kDeviceComboName) {
            screen::selectDeviceModel(session_.workspace);
            layOut();
            present(screen::ComposeMode::All);
        }
    });
    connect(&preview(), &PreviewBox::wheelTurned, ui_->Scroll, &PreviewScrollBar::turnWheel);

    binder_.onClicked(kDrawButton, this, [this] { showPreview(); });
    binder_.onClicked(kExportButton, this, [this] { exportToDirectory(); });
    binder_.onClicked(kCopyButton, this, [this] { copyToClipboard(); });
    binder_.onClicked(QStringLiteral("按钮19"), windows_.get(), [this] { windows_->showStatusBar(); });
    binder_.onClicked(QStringLiteral("按钮35"), this, [this] { Q_EMIT settingsRequested(); });
}

void MainForm::showPreview()
{
    core::Form& form = session_.workspace.form;
    for (const QString& button : {kDrawButton, kExportButton, kCopyButton})
        form.setEnabled(button, false);
    screen::compose(session_.workspace, screen::ComposeMode::All);
    present(screen::ComposeMode::All);
    for (const QString& button : {kDrawButton, kExportButton, kCopyButton})
        form.setEnabled(button, true);
}

void MainForm::present(screen::ComposeMode mode)
{
    preview().present(mode);
}

void MainForm::pageSwitched()
{
    layOut(); // the screen's proportions may have changed
    present(screen::ComposeMode::All);
}

void MainForm::exportToDirectory()
{
    const output::ExportResult result = output::exportToDirectory(session_.workspace, session_.prompter);
    if (result.kind == output::ExportResult::Kind::ShowSettings)
        Q_EMIT settingsRequested();
}

void MainForm::copyToClipboard()
{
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
