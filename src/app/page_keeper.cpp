// Keeping the user's page: scene files, undo, autosave.
#include "app/page_keeper.h"

#include "app/editor_windows.h"
#include "app/main_form.h"
#include "app/status_bar_window.h"
#include "core/atomic_file.h"
#include "resources/file_filter.h"
#include "screen/compose.h"
#include "screen/page_module.h"
#include "screen/page_switch.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>

namespace kelvora::app {

namespace {

const QString kSceneFilter = QStringLiteral("场景文件(*.json)|*.json|所有文件(*.*)|*.*");
// What a saved scene's name ends in: the desktop's file type for scenes (a double click opens
// them in the program) is told by it, where a plain .json is any JSON file.
const QString kSceneExtension = QStringLiteral(".kelvora.json");

QString restoreQuestion()
{
    return QStringLiteral("此页面上次离开时的内容已自动保存。\r\n是否恢复？（“否”：使用示例数据）");
}

// A page left while linked to its file: "no" gives the file's content, not the sample data.
QString restoreLinkedQuestion(const QString& path)
{
    return QStringLiteral("此页面上次离开时的内容已自动保存。\r\n是否恢复？（“否”：使用“%1”的内容）")
        .arg(QFileInfo(path).fileName());
}

QString saveQuestion(const QString& path)
{
    return QStringLiteral("“%1”有未保存的修改，是否保存？").arg(QFileInfo(path).fileName());
}

QString autosaveFailedQuestion(const QString& reason)
{
    return QStringLiteral("自动保存失败，离开此页面将丢失修改：\r\n%1\r\n仍要离开吗？").arg(reason);
}

} // namespace

PageKeeper::PageKeeper(const Session& session, MainForm& main, const QString& userDataFolder, QObject* parent)
    : QObject(parent), session_(session), main_(main), autosaves_(userDataFolder), recent_(userDataFolder)
{
    // Whatever the user changes reaches the preview: what it shows is what is recorded.
    connect(&main_, &MainForm::presented, this, &PageKeeper::checkpoint);
    connect(&main_.binder(), &FormBinder::edited, this, [this](const QString& name) { lastEdited_ = name; });
}

// --- scene files ---

bool PageKeeper::openScene(const QString& path)
{
    checkpoint();
    const screen::SceneParse parsed = screen::readSceneFile(path, session_.workspace.catalogue());
    if (!parsed.scene) {
        session_.prompter.error(parsed.error);
        return false;
    }
    if (session_.workspace.pageType != 0) {
        if (!beforeLeavingPage())
            return false;
        // The page being left is saved as at a page switch (its settings, its lists emptied).
        screen::savePage(session_.workspace);
    }
    showScene(*parsed.scene);
    // The page now shows this file: a link kept for it when it was left earlier is over.
    links_.remove(parsed.scene->pageType);
    filePath_ = QFileInfo(path).absoluteFilePath();
    startHistory();
    saved_ = origin_;
    recent_.add(filePath_);
    updateModified();
    return true;
}

void PageKeeper::openSceneFromDialog()
{
    const QString path = session_.choosers.openFile(resources::openFileRequest(
        kSceneFilter, QFileInfo(filePath_).absolutePath(), QStringLiteral("打开场景文件")));
    if (!path.isEmpty())
        openScene(path);
}

bool PageKeeper::save()
{
    if (session_.workspace.pageType == 0)
        return false;
    return filePath_.isEmpty() ? saveAs() : writeScene(filePath_);
}

bool PageKeeper::saveAs()
{
    if (session_.workspace.pageType == 0)
        return false;
    const QString suggested =
        filePath_.isEmpty()
            ? QDir::current().filePath(QString::number(session_.workspace.pageType) + kSceneExtension)
            : filePath_;
    QString path = session_.choosers.saveFile(
        resources::openFileRequest(kSceneFilter, suggested, QStringLiteral("保存场景文件")));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += kSceneExtension;
    return writeScene(path);
}

bool PageKeeper::writeScene(const QString& path)
{
    checkpoint();
    QString error;
    if (!core::writeFileAtomically(path, screen::sceneToJson(screen::captureScene(session_.workspace)),
                                   &error)) {
        session_.prompter.error(QStringLiteral("保存失败：\r\n") + error);
        return false;
    }
    filePath_ = QFileInfo(path).absoluteFilePath();
    saved_ = history_.current();
    recent_.add(filePath_);
    updateModified();
    return true;
}

QString PageKeeper::windowTitle() const
{
    if (filePath_.isEmpty())
        return QStringLiteral("Kelvora");
    return QStringLiteral("%1%2 - Kelvora")
        .arg(QFileInfo(filePath_).fileName(), modified_ ? QStringLiteral("*") : QString());
}

// --- undo ---

void PageKeeper::undo()
{
    checkpoint();
    if (const screen::PageState* state = history_.undo())
        putBack(*state);
}

void PageKeeper::redo()
{
    checkpoint();
    if (const screen::PageState* state = history_.redo())
        putBack(*state);
}

void PageKeeper::show(const screen::PageState& state)
{
    restoring_ = true;
    const bool resized = state.device != session_.workspace.device;
    screen::restorePageState(session_.workspace, state);
    if (resized)
        main_.pageSwitched();
    main_.composeNow();
    restoring_ = false;
    pageReplaced();
}

void PageKeeper::putBack(const screen::PageState& state)
{
    show(state);
    lastEdited_.clear();
    // Editors that refill themselves from what was put back are part of that step.
    history_.amendCurrent(screen::capturePageState(session_.workspace));
    updateModified();
}

void PageKeeper::checkpoint()
{
    if (restoring_ || session_.workspace.pageType == 0)
        return;
    history_.setViews(viewControls());
    screen::PageState now = screen::capturePageState(session_.workspace);
    const QString field = typingField(now);
    lastEdited_.clear();
    history_.record(std::move(now), field);
    updateModified();
}

QString PageKeeper::typingField(const screen::PageState& now) const
{
    if (lastEdited_.isEmpty())
        return {};
    const QStringList names = screen::changedControls(history_.current(), now, history_.views());
    if (names != QStringList{lastEdited_} || now.pageType != history_.current().pageType)
        return {};
    core::Control before = history_.current().controls.value(lastEdited_);
    before.text = now.controls.value(lastEdited_).text;
    return before == now.controls.value(lastEdited_) ? lastEdited_ : QString();
}

QSet<QString> PageKeeper::viewControls() const
{
    QSet<QString> names;
    for (const QTabWidget* tabs : main_.findChildren<QTabWidget*>())
        names.insert(tabs->objectName());
    return names;
}

void PageKeeper::updateModified()
{
    const bool now = session_.workspace.pageType != 0 &&
                     !screen::sameContent(history_.current(), saved_ ? *saved_ : origin_, history_.views());
    modified_ = now;
    Q_EMIT documentChanged();
}

void PageKeeper::startHistory()
{
    lastEdited_.clear();
    history_.setViews(viewControls());
    origin_ = screen::capturePageState(session_.workspace);
    history_.reset(origin_);
}

// --- the shell's hooks ---

void PageKeeper::showScene(const screen::Scene& scene)
{
    restoring_ = true;
    main_.prepareEditor(scene.pageType);
    screen::applyScene(session_.workspace, scene, screen::UnnamedControls::Kept);
    // A scene written by hand may not say which editor shows.
    screen::selectEditorTab(session_.workspace);
    screen::compose(session_.workspace, screen::ComposeMode::All);
    main_.pageSwitched();
    restoring_ = false;
    pageReplaced();
    Q_EMIT sceneShown();
}

void PageKeeper::pageReplaced()
{
    main_.windows().statusBar().showRecord();
}

bool PageKeeper::askToSave()
{
    if (filePath_.isEmpty() || !modified_)
        return true;
    switch (session_.prompter.askOrCancel(saveQuestion(filePath_))) {
    case core::PromptAnswer::Yes:
        return save();
    case core::PromptAnswer::No:
        return true;
    case core::PromptAnswer::Cancel:
        break;
    }
    return false;
}

bool PageKeeper::keepAutosave(const screen::PageState& kept, QString* error)
{
    const int pageType = session_.workspace.pageType;
    if (screen::sameContent(history_.current(), kept, history_.views())) {
        // Nothing to keep; an autosave from before (the page was opened from a file since)
        // would offer an older page than the one left.
        if (autosaves_.exists(pageType))
            autosaves_.setAside(pageType);
        return true;
    }
    const QByteArray scene = screen::sceneToJson(screen::captureScene(session_.workspace));
    return autosaves_.write(pageType, scene, error);
}

bool PageKeeper::beforeLeavingPage()
{
    const int pageType = session_.workspace.pageType;
    if (pageType == 0)
        return true;
    checkpoint();
    if (!askToSave())
        return false;
    QString error;
    // A page linked to its file comes back as the file holds it: only what the file lacks
    // needs the autosave.
    if (!keepAutosave(keptState(), &error) &&
        !session_.prompter.ask(autosaveFailedQuestion(error), core::defaultCaption(),
                               core::PromptIcon::Warning))
        return false;
    if (!filePath_.isEmpty())
        links_.insert(pageType, {filePath_, keptState()});
    return true;
}

void PageKeeper::pageSetUp(bool restore)
{
    filePath_.clear();
    saved_.reset();
    const int pageType = session_.workspace.pageType;
    const std::optional<FileLink> link =
        links_.contains(pageType) ? std::optional<FileLink>(links_.take(pageType)) : std::nullopt;
    // A page left while linked to its file comes back as the file holds it, linked again.
    if (link)
        show(link->saved);
    startHistory();
    if (link) {
        filePath_ = link->path;
        saved_ = origin_;
    }
    if (pageType != 0 && autosaves_.exists(pageType)) {
        if (restore || session_.prompter.ask(link ? restoreLinkedQuestion(link->path) : restoreQuestion())) {
            const screen::SceneParse parsed = autosaves_.read(pageType, session_.workspace.catalogue());
            if (parsed.scene && parsed.scene->pageType == pageType) {
                showScene(*parsed.scene);
                // The restored page is one step away from the sample data, and is kept again
                // when it is left.
                checkpoint();
            } else if (!parsed.scene) {
                session_.prompter.error(parsed.error);
            }
        }
        autosaves_.setAside(pageType);
    }
    updateModified();
}

bool PageKeeper::confirmClose()
{
    checkpoint();
    return askToSave();
}

void PageKeeper::programClosing()
{
    const int pageType = session_.workspace.pageType;
    autosaves_.forgetLeftOn();
    if (pageType == 0)
        return;
    checkpoint();
    // The next start offers the page as it was left whenever it differs from its set-up (or
    // its opening): the link to its file does not outlive the program.
    const bool changed = !screen::sameContent(history_.current(), origin_, history_.views());
    if (keepAutosave(origin_, nullptr) && changed)
        autosaves_.rememberLeftOn(pageType);
}

} // namespace kelvora::app
