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

} // namespace

QString recordListRow(const PacketRecord& record)
{
    return listViewRow({record.name, record.date, record.amount});
}

void refreshRecordList(screen::Workspace& workspace)
{
    QStringList rows;
    for (const PacketRecord& record : rankingRecordsLists(workspace).records)
        rows.push_back(recordListRow(record));
    workspace.form.setItems(kRecordList, rows);
    workspace.form.setSelectedIndex(kRecordList, -1);
}

void addRecord(screen::Workspace& workspace)
{
    const core::Form& form = workspace.form;
    rankingRecordsLists(workspace).records.push_back(
        {form.text(kRecordName), form.text(kRecordDate), form.text(kRecordAmount)});
    refreshRecordList(workspace);
    recompose(workspace);
}

void deleteSelectedRecord(screen::Workspace& workspace, core::Prompter& prompter)
{
    auto& records = rankingRecordsLists(workspace).records;
    const int row = packet::selectedListRow(workspace.form, kRecordList, static_cast<int>(records.size()));
    if (row < 0) {
        prompter.warn(kNothingSelected);
        return;
    }
    records.erase(records.begin() + row);
    packet::removeListRow(workspace.form, kRecordList, row);
    recompose(workspace);
}

void deleteAllRecords(screen::Workspace& workspace)
{
    rankingRecordsLists(workspace).records.clear();
    refreshRecordList(workspace);
    recompose(workspace);
}

void showReceivedRecords(screen::Workspace& workspace)
{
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
    packet::importAvatar(workspace, kUserIcon, choosers, prompter);
    recompose(workspace);
}

void randomRecordsAvatar(screen::Workspace& workspace)
{
    packet::randomAvatar(workspace, kUserIcon);
    recompose(workspace);
}

} // namespace kelvora::pages
