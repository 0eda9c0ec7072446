// The main editor window.
#include "app/main_form.h"

#include "app/clipboard_copy.h"
#include "app/editor_layout.h"
#include "app/editor_windows.h"
#include "app/preview_box.h"
#include "app/wechat_tab.h"
#include "app/widget_lookup.h"
#include "output/numbered_export.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "ui_main_form.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>

namespace kelvora::app {

namespace {

const QString kEditorTabs = QStringLiteral("选择夹3");
const QString kDrawButton = QStringLiteral("Draw");
const QString kExportButton = QStringLiteral("按钮6");
const QString kCopyButton = QStringLiteral("按钮22");

// The page types whose editor each tab of "选择夹3" holds, as the tabs are titled.
const char16_t* const kTabTitles[] = {
    u"1",  u"3/4", u"5",  u"6",  u"2",  u"7",  u"8",  u"9",  u"10/11", u"12", u"13", u"14", u"15",
    u"16", u"17",  u"18", u"19", u"20", u"22", u"23", u"24", u"25",    u"26", u"27", u"28",
};

// The cue banners of the first showing: grey hints shown while a box is empty, also kept as
// the boxes' tags (the text an empty box stands for).
const QString kGreetingHint = QStringLiteral("恭喜发财，大吉大利");
const QString kPacketNoticeHint = QStringLiteral("Kelvora领取你的");

} // namespace

MainForm::MainForm(const Session& session, QWidget* parent)
    : QWidget(parent), session_(session), ui_(std::make_unique<Ui::MainForm>()),
      binder_(session.workspace.form)
{
    ui_->setupUi(this);
    preview().setWorkspace(&session_.workspace);
    buildTabs();
    binder_.bind(this);
    windows_ = std::make_unique<EditorWindows>(session_, binder_, this);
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
    auto* tabs = findChild<QTabWidget*>(kEditorTabs);
    // The page chosen on the home page decides the tab; the tab bar itself is not a way to
    // change pages.
    tabs->tabBar()->hide();
    for (const char16_t* title : kTabTitles) {
        QWidget* page = nullptr;
        if (tabs->count() == 0) {
            auto* scroller = new QScrollArea;
            scroller->setObjectName(QStringLiteral("_weChatScroller"));
            scroller->setWidgetResizable(true);
            scroller->setFrameShape(QFrame::NoFrame);
            scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            weChat_ = new WeChatTab(session_, binder_);
            scroller->setWidget(weChat_);
            page = scroller;
        } else {
            page = new QWidget;
        }
        tabs->addTab(page, QString::fromUtf16(title));
    }
}

void MainForm::connectHandlers()
{
    connect(weChat_, &WeChatTab::composed, this, [this] { present(screen::ComposeMode::All); });
    connect(weChat_, &WeChatTab::emojiRequested, windows_.get(), &EditorWindows::openEmojiPicker);
    connect(weChat_, &WeChatTab::itemEditRequested, windows_.get(), &EditorWindows::openItemEditor);
    connect(weChat_, &WeChatTab::addUserRequested, windows_.get(), &EditorWindows::openUserEditor);
    connect(windows_.get(), &EditorWindows::composed, this, [this] { present(screen::ComposeMode::All); });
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

    onClicked(this, kDrawButton, this, [this] { showPreview(); });
    onClicked(this, kExportButton, this, [this] { exportToDirectory(); });
    onClicked(this, kCopyButton, this, [this] { copyToClipboard(); });
    onClicked(this, QStringLiteral("按钮19"), windows_.get(), [this] { windows_->showStatusBar(); });
    onClicked(this, QStringLiteral("按钮35"), this, [this] { Q_EMIT settingsRequested(); });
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

void MainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        firstShown();
    }
}

void MainForm::firstShown()
{
    core::Form& form = session_.workspace.form;
    form.setSelectedIndex(pages::wechat::kNoticeCombo, 0);
    const std::pair<const QString&, const QString&> hints[] = {
        {pages::wechat::kPacketBox, kGreetingHint},
        {pages::wechat::kPacketNoticeBox, kPacketNoticeHint},
    };
    for (const auto& [name, hint] : hints) {
        if (auto* box = binder_.widgetAs<QLineEdit>(name))
            box->setPlaceholderText(hint);
        form.setTag(name, hint);
    }
}

} // namespace kelvora::app
