// The QQ red-packet records editor's handlers.
#include "pages/packet/ranking_records/ranking_records_editor.h"

#include "pages/chat/chat_list_view.h"
#include "pages/packet/packet_avatar.h"
#include "pages/packet/packet_editor.h"
#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace ranking_records;

namespace {

const QString kNothingSelected = QStringLiteral("您未选择项目!list_25");

void recompose(screen::Workspace& workspace)
{
    screen::compose(workspace, screen::ComposeMode::Page);
}

// Binds the shared list editor to this page. It reads the workspace's record vector, uses
// "List_25" as the view, builds rows with recordListRow and warns with kNothingSelected. The
// refresh, add and delete handlers below only delegate to it.
const packet::RecordListEditor<PacketRecord> kRankingListEditor{
    .records = [](screen::Workspace& workspace) -> std::vector<PacketRecord>& {
        return rankingRecordsLists(workspace).records;
    },
    .view = kRecordList,
    .row = recordListRow,
    .nothingSelected = kNothingSelected,
};

} // namespace

QString recordListRow(const PacketRecord& record)
{
    // The columns follow the record's field order, name, date and amount, so the view's columns
    // line up with PacketRecord.
    return listViewRow({record.name, record.date, record.amount});
}

void refreshRecordList(screen::Workspace& workspace)
{
    kRankingListEditor.refresh(workspace);
}

void addRecord(screen::Workspace& workspace)
{
    const core::Form& form = workspace.form;
    // The new record takes the three next-record fields as they are typed, in PacketRecord's order
    // of name, date and amount.
    kRankingListEditor.add(workspace,
                           {form.text(kRecordName), form.text(kRecordDate), form.text(kRecordAmount)});
}

void deleteSelectedRecord(screen::Workspace& workspace, core::Prompter& prompter)
{
    kRankingListEditor.deleteSelected(workspace, prompter);
}

void deleteAllRecords(screen::Workspace& workspace, core::Prompter& prompter)
{
    kRankingListEditor.deleteAll(workspace, prompter);
}

void showReceivedRecords(screen::Workspace& workspace)
{
    // The tab is picked within the radio group kViews. The page is then recomposed, because the
    // renderer reads this choice for the tab highlight, the "已领完" marks and the bottom balance
    // bar.
    workspace.form.checkRadio(kReceivedView, kViews);
    recompose(workspace);
}

void showSentRecords(screen::Workspace& workspace)
{
    workspace.form.checkRadio(kSentView, kViews);
    recompose(workspace);
}

void importRecordsAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    // The page is recomposed after the avatar changes so the circle under the band shows the new
    // picture.
    packet::importAvatar(workspace, kUserIcon, choosers, prompter);
    recompose(workspace);
}

void randomRecordsAvatar(screen::Workspace& workspace)
{
    packet::randomAvatar(workspace, kUserIcon);
    recompose(workspace);
}

} // namespace kelvora::pages
