// The QQ red-packet records' editor tab.
#include "app/tabs/ranking_records/ranking_records_tab.h"

#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_editor.h"
#include "pages/packet/ranking_records/ranking_records_setup.h"
#include "ui_ranking_records_tab.h"

namespace kelvora::app {

using namespace pages::ranking_records;

RankingRecordsTab::RankingRecordsTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::RankingRecordsTab>())
{
    ui_->setupUi(this);
    // The defaults come from the page, not from the widgets' own state.
    pages::declareRankingRecordsEditor(session.workspace.form);
    bindControls(kTabControls);
    connectHandlers();
}

RankingRecordsTab::~RankingRecordsTab() = default;

void RankingRecordsTab::connectHandlers()
{
    // Handlers reach the session through these; the tab lives as long as its connections.
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;

    onComposingButton(kAddRecord, [=] { pages::addRecord(*workspace); });
    onComposingButton(kDeleteRecord, [=] { pages::deleteSelectedRecord(*workspace, *prompter); });
    onComposingButton(kDeleteAllRecords, [=] { pages::deleteAllRecords(*workspace); });
    onButton(kRefreshList, [=] { pages::refreshRecordList(*workspace); });
    onComposingButton(kReceivedView, [=] { pages::showReceivedRecords(*workspace); });
    onComposingButton(kSentView, [=] { pages::showSentRecords(*workspace); });
    onComposingButton(kImportUserIcon, [=] { pages::importRecordsAvatar(*workspace, *choosers, *prompter); });
    onComposingButton(kRandomUserIcon, [=] { pages::randomRecordsAvatar(*workspace); });
}

} // namespace kelvora::app
