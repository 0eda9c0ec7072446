// PageKeeper: nothing the user made on a page is lost. It keeps
// - the scene file the page was opened from or saved to (open, save, save as, recent files),
//   and whether the page holds changes that file does not (the window title's mark);
// - the undo history of the page as state snapshots, recorded whenever the preview shows a
//   change, typing grouped per field;
// - the per-page autosave, written when leaving the page or closing the program would discard
//   what the user changed, offered again when the page is chosen or the program restarts.
// All of it works on the workspace's page state (Form, lists, status bar), so every page type
// is kept without code of its own.
#pragma once

#include "app/autosave_store.h"
#include "app/recent_scenes.h"
#include "app/session.h"
#include "screen/page_state.h"
#include "screen/undo_history.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

namespace kelvora::app {

class MainForm;

class PageKeeper : public QObject {
    Q_OBJECT

public:
    // `userDataFolder`: where autosaves and the recent files live.
    PageKeeper(const Session& session, MainForm& main, const QString& userDataFolder,
               QObject* parent = nullptr);

    // --- scene files ---
    // Opens the scene file: a file that cannot be read shows the reader's message and changes
    // nothing. Otherwise the page being left is kept as at a page switch and the scene's page
    // shows as the file holds it. Returns whether it opened.
    bool openScene(const QString& path);
    // Asks for a file to open (the file dialog), then opens it.
    void openSceneFromDialog();
    // Writes the page into its file (save as when it has none). Returns whether it was written.
    bool save();
    // Asks for a file and writes the page into it.
    bool saveAs();
    const QStringList& recentScenes() const { return recent_.paths(); }

    // Whether a page is on the screen (there is something to save).
    bool hasPage() const { return session_.workspace.pageType != 0; }
    QString filePath() const { return filePath_; }
    // Whether the page holds changes its file (or, without one, its set-up) does not.
    bool modified() const { return modified_; }
    // What the window title says: "<file> - Kelvora", "<file>* - Kelvora" while the page holds
    // changes the file does not, "Kelvora" without a file (the autosave keeps that page).
    QString windowTitle() const;

    // --- undo ---
    void undo();
    void redo();
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }
    const screen::UndoHistory& history() const { return history_; }
    // Records the page as it is now, when it changed.
    void checkpoint();

    // --- the shell's hooks ---
    // Before the current page is left: an opened scene with unsaved changes asks to be saved
    // (yes, no, cancel), the page's link to its file is kept for its return, and its autosave
    // is written when leaving would discard what the user changed. False when the user stays
    // (cancelled, the save failed, or the autosave failed and the user chose to stay).
    bool beforeLeavingPage();
    // After a page was set up with its sample data: the history starts there, and a kept
    // autosave of the page is offered (or restored at once with `restore`). A page left while
    // linked to a scene file comes back linked: as the file holds it, or, when its autosave
    // is restored, as it was left (the title marked when that differs from the file).
    void pageSetUp(bool restore = false);
    // After the exit question: an opened scene with unsaved changes asks to be saved (yes,
    // no, cancel). False when the user wants to stay (cancelled, or the save failed).
    bool confirmClose();
    // The program ends: the page's autosave and the page it was left on are written when its
    // changes would otherwise be lost.
    void programClosing();
    // The page the program was last closed on, when its autosave is kept.
    std::optional<int> pageLeftOn() const { return autosaves_.leftOn(); }

Q_SIGNALS:
    // The file, its modified mark or what can be undone changed.
    void documentChanged();
    // A scene file or an autosave was put on the screen: the editor shows.
    void sceneShown();

private:
    // A page left while linked to its file: the file and the page as the file holds it.
    struct FileLink {
        QString path;
        screen::PageState saved;
    };

    // An opened file with unsaved changes asks to be saved; false when the user stays.
    bool askToSave();
    // What the page's autosave is measured against: its file's content, or its set-up.
    const screen::PageState& keptState() const { return saved_ ? *saved_ : origin_; }
    // Writes the page's autosave when it holds more than `kept`; an older autosave of the
    // page is set aside otherwise, so the one offered is never older than the page left.
    bool keepAutosave(const screen::PageState& kept, QString* error);
    void showScene(const screen::Scene& scene);
    // Puts the state back and shows it (undo, redo, a page's return to its file).
    void show(const screen::PageState& state);
    // After the page or its status bar was replaced as a whole: windows that show a copy of
    // the page state show the new one.
    void pageReplaced();
    void putBack(const screen::PageState& state);
    bool writeScene(const QString& path);
    void startHistory();
    QString typingField(const screen::PageState& now) const;
    // The tab controls of the editors: which page of an editor shows is no change.
    QSet<QString> viewControls() const;
    void updateModified();

    Session session_;
    MainForm& main_;
    AutosaveStore autosaves_;
    RecentScenes recent_;
    screen::UndoHistory history_;
    screen::PageState origin_;               // the page as set up, opened or restored
    std::optional<screen::PageState> saved_; // the page as its file holds it
    QString filePath_;
    QHash<int, FileLink> links_; // by page type, the pages left while linked to a file
    bool modified_ = false;
    QString lastEdited_; // the field the user typed into since the last checkpoint
    bool restoring_ = false;
};

} // namespace kelvora::app
