// The QQ red-packet records' editor tab.
#include "app/tabs/ranking_records/ranking_records_tab.h"

#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_editor.h"
#include "pages/packet/ranking_records/ranking_records_setup.h"
#include "ui_ranking_records_tab.h"

namespace kelvora::app {

using namespace pages::ranking_records;

// The defaults come from the page, not from the widgets' own state.
RankingRecordsTab::RankingRecordsTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::RankingRecordsTab>,
                {pages::declareRankingRecordsEditor, kTabControls})
{
    // Each button calls a page handler on the shared workspace; all of them except refresh go
    // through onComposingButton.
    onComposingButton(kAddRecord, [this] { pages::addRecord(workspace()); });
    // Deleting one record or all of them passes the prompter so the page handler can talk to the
    // user, while adding passes only the workspace.
    onComposingButton(kDeleteRecord, [this] { pages::deleteSelectedRecord(workspace(), prompter()); });
    onComposingButton(kDeleteAllRecords, [this] { pages::deleteAllRecords(workspace(), prompter()); });
    // Refresh is the only plain onButton here.
    onButton(kRefreshList, [this] { pages::refreshRecordList(workspace()); });
    // Received and sent are two views of the same records page, each switched by its own button.
    onComposingButton(kReceivedView, [this] { pages::showReceivedRecords(workspace()); });
    onComposingButton(kSentView, [this] { pages::showSentRecords(workspace()); });
    // Importing gets the file choosers as well as the prompter; the random avatar below needs
    // neither.
    onComposingButton(kImportUserIcon,
                      [this] { pages::importRecordsAvatar(workspace(), choosers(), prompter()); });
    onComposingButton(kRandomUserIcon, [this] { pages::randomRecordsAvatar(workspace()); });
}

} // namespace kelvora::app
