// The red-packet records editor's buttons.
#include "pages/packet/badge_records/badge_records_editor.h"

#include "editor/sample_data.h"
#include "pages/avatar_import.h"
#include "pages/chat/chat_list_view.h"
#include "pages/packet/badge_records/badge_records_controls.h"
#include "pages/packet/badge_records/badge_records_lists.h"
#include "pages/packet/packet_editor.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace badge_records;

namespace {

// Starts at kBadgeNone and adds the flag of each checked type button, so with only kTypeGroup
// checked the result is 0 + 2 = 2, and with only kTypeNone checked it stays 0.
int chosenType(const core::Form& form)
{
    int type = kBadgeNone;
    if (form.checked(kTypeCommand))
        type += kBadgeCommand;
    if (form.checked(kTypeGroup))
        type += kBadgeGroup;
    if (form.checked(kTypeGrouping))
        type += kBadgeGrouping;
    return type;
}

// The type goes into its cell as a decimal number, so a record with kBadgeGroup shows "2".
QString badgeRecordRow(const BadgedPacketRecord& record)
{
    return listViewRow({record.name, record.date, QString::number(record.type), record.amount});
}

// One list editor, bound to the workspace's record vector, the kRecordList view and the row text
// above, serves both the add and the delete handler.
const packet::RecordListEditor<BadgedPacketRecord> kBadgeListEditor{
    .records = [](screen::Workspace& workspace) -> std::vector<BadgedPacketRecord>& {
        return badgeRecordLists(workspace).records;
    },
    .view = kRecordList,
    .row = badgeRecordRow,
    .nothingSelected = packet::kNothingSelectedMessage,
};

} // namespace

void addBadgeRecord(screen::Workspace& workspace, core::Prompter& prompter)
{
    core::Form& form = workspace.form;
    // The record is built before the check, so the type is read even when the record is then
    // rejected.
    BadgedPacketRecord record{form.text(kNewName), form.text(kNewDate), chosenType(form),
                              form.text(kNewAmount)};
    // Name, date and amount must each be non-empty; a type of 0 is accepted.
    if (record.name.isEmpty() || record.date.isEmpty() || record.amount.isEmpty()) {
        prompter.warn(packet::kForgotMessage);
        return;
    }
    kBadgeListEditor.append(workspace, record);
    // The page is composed again so the appended record is drawn.
    screen::compose(workspace, screen::ComposeMode::Page);
}

void deleteBadgeRecord(screen::Workspace& workspace, core::Prompter& prompter)
{
    kBadgeListEditor.deleteSelected(workspace, prompter);
}

void importBadgeRecordsAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    // The picture changes only when the import yields one; the page is composed either way.
    if (const auto picture = importAvatar(choosers, prompter))
        workspace.form.setPicture(kUserIcon, *picture);
    screen::compose(workspace, screen::ComposeMode::Page);
}

void randomBadgeRecordsAvatar(screen::Workspace& workspace)
{
    // The avatar is drawn from the workspace's archive with its own random source.
    workspace.form.setPicture(kUserIcon, editor::randomAvatar(workspace.archive(), workspace.random));
    screen::compose(workspace, screen::ComposeMode::Page);
}

} // namespace kelvora::pages
