// The bill list's editor handlers.
#include "pages/payment/bill_list/bill_list_editor.h"

#include "pages/list_questions.h"

#include "editor/sample_data.h"
#include "pages/avatar_import.h"
#include "pages/chat/chat_list_view.h"
#include "pages/payment/bill_list/bill_list_controls.h"

#include <algorithm>

namespace kelvora::pages {

using namespace bill_list;

namespace {

// The warning that setting and deleting give when no entry, or a stale row, is selected.
const QString kSelectionRefusal = QStringLiteral("当前选中项目有误!");

const QStringList kDays{
    QStringLiteral("今天"), QStringLiteral("昨天"), QStringLiteral("周一"),
    QStringLiteral("周二"), QStringLiteral("周三"), QStringLiteral("周四"),
    QStringLiteral("周五"), QStringLiteral("周六"), QStringLiteral("周日"),
};
const QStringList kLevels{
    QStringLiteral("无"),       QStringLiteral("大众会员"), QStringLiteral("黄金会员"),
    QStringLiteral("铂金会员"), QStringLiteral("钻石会员"),
};
// Index-aligned with kLevels: a badge level picks both its full name in the chooser and its short
// name in the row.
const QStringList kLevelShortNames{
    QStringLiteral("无"),   QStringLiteral("大众"), QStringLiteral("黄金"),
    QStringLiteral("铂金"), QStringLiteral("钻石"),
};

// The 0-based index of the selected entry, or -1 when none is selected or the row is stale.
int selectedEntry(const screen::Workspace& workspace)
{
    // A row beyond the last entry, as when the list and the entries fall out of step, counts as no
    // selection.
    const int row = workspace.form.selectedIndex(kEntryList);
    return row >= 0 && row < static_cast<int>(billLists(workspace).entries.size()) ? row : -1;
}

// The level the badge box chooses; nothing chosen reads as no badge.
int chosenLevel(const core::Form& form)
{
    // Clamping maps no choice (-1) to level 0, no badge, and any index past the list to the
    // highest level.
    return std::clamp(form.selectedIndex(kLevel), kBillLevelNone, kBillLevelHighest);
}

// Everything but the picture, which the callers take only when the box holds one.
void readFields(const core::Form& form, BillEntry& entry)
{
    entry.day = form.text(kDay);
    entry.time = form.text(kTime);
    entry.level = chosenLevel(form);
    entry.amount = form.text(kAmount);
    entry.note = form.text(kNote);
}

void setRow(core::Form& form, int row, const BillEntry& entry)
{
    // The row is replaced only when the list has it; the list is written back either way.
    QStringList rows = form.items(kEntryList);
    if (row < rows.size())
        rows[row] = billListRow(entry);
    form.setItems(kEntryList, rows);
}

} // namespace

void declareBillListEditor(core::Form& form)
{
    // Each block runs only for a control the form lacks, so the user's choices and texts survive
    // another declaration.
    if (!form.contains(kDay)) {
        form.setItems(kDay, kDays);
        form.setSelectedIndex(kDay, 0);
        form.setText(kDay, kDays.front());
    }
    if (!form.contains(kLevel)) {
        form.setItems(kLevel, kLevels);
        form.setSelectedIndex(kLevel, 1);
        form.setText(kLevel, kLevels.at(1));
    }
    if (!form.contains(kTime))
        form.setText(kTime, QStringLiteral("12:00"));
    if (!form.contains(kAmount))
        form.setText(kAmount, QStringLiteral("+520.00"));
    if (!form.contains(kNote))
        form.setText(kNote, QStringLiteral("Kelvora"));
}

QString billListRow(const BillEntry& entry)
{
    // Clamped so at() stays in range: a stored level of 7 shows as the highest short name, -1 as
    // none.
    const int level = std::clamp(entry.level, kBillLevelNone, kBillLevelHighest);
    return listViewRow({entry.day, entry.time,
                        entry.picture.isEmpty() ? QStringLiteral("无数据") : QStringLiteral("有数据"),
                        kLevelShortNames.at(level), entry.amount, entry.note});
}

void addBillEntry(screen::Workspace& workspace)
{
    core::Form& form = workspace.form;
    BillEntry entry;
    readFields(form, entry);
    // The box's picture is taken as it is; an empty box gives an entry with no avatar and
    // therefore no badge.
    entry.picture = form.picture(kAvatar);
    billLists(workspace).entries.push_back(entry);
    // The row is appended alongside the entry, so row index and entry index stay equal, which
    // selectedEntry relies on.
    form.setItems(kEntryList, form.items(kEntryList) << billListRow(entry));
    // A fresh avatar goes into the box, ready for the next entry.
    randomBillAvatar(workspace);
}

void showSelectedBillEntry(screen::Workspace& workspace)
{
    const int index = selectedEntry(workspace);
    if (index < 0)
        return;
    core::Form& form = workspace.form;
    const BillEntry& entry = billLists(workspace).entries[static_cast<std::size_t>(index)];
    // A day of the list is chosen; a typed one is shown as typed over the current choice.
    const int day = static_cast<int>(form.items(kDay).indexOf(entry.day));
    if (day >= 0)
        form.setSelectedIndex(kDay, day);
    form.setText(kDay, entry.day);
    form.setText(kTime, entry.time);
    // The level goes in unclamped; a level outside the list gives the chooser an empty text.
    form.setSelectedIndex(kLevel, entry.level);
    form.setText(kLevel, form.items(kLevel).value(entry.level));
    form.setText(kAmount, entry.amount);
    form.setText(kNote, entry.note);
    form.setPicture(kAvatar, entry.picture);
}

void setBillEntry(screen::Workspace& workspace, core::Prompter& prompter)
{
    const int index = selectedEntry(workspace);
    if (index < 0) {
        prompter.warn(kSelectionRefusal);
        return;
    }
    core::Form& form = workspace.form;
    BillEntry& entry = billLists(workspace).entries[static_cast<std::size_t>(index)];
    readFields(form, entry);
    // An empty box keeps the entry's stored avatar, so editing the texts never drops its picture.
    if (!form.picture(kAvatar).isEmpty())
        entry.picture = form.picture(kAvatar);
    setRow(form, index, entry);
}

void deleteBillEntry(screen::Workspace& workspace, core::Prompter& prompter)
{
    const int index = selectedEntry(workspace);
    if (index < 0) {
        prompter.warn(kSelectionRefusal);
        return;
    }
    // The selection is checked before asking, so a stale row never reaches the confirmation.
    if (!confirmRowDeletion(prompter))
        return;
    auto& entries = billLists(workspace).entries;
    // Entry and row are removed at the same index to keep the two aligned; the selection is then
    // cleared, since that index would now name the next entry.
    entries.erase(entries.begin() + index);
    core::Form& form = workspace.form;
    QStringList rows = form.items(kEntryList);
    if (index < rows.size())
        rows.removeAt(index);
    form.setItems(kEntryList, rows);
    form.setSelectedIndex(kEntryList, -1);
}

void deleteAllBillEntries(screen::Workspace& workspace, core::Prompter& prompter)
{
    // Clearing needs no selection, only the user's confirmation.
    if (!confirmListClearing(prompter))
        return;
    billLists(workspace).entries.clear();
    workspace.form.setItems(kEntryList, {});
    workspace.form.setSelectedIndex(kEntryList, -1);
}

void randomBillAvatar(screen::Workspace& workspace)
{
    workspace.form.setPicture(kAvatar, editor::randomAvatar(workspace.archive(), workspace.random));
}

void importBillAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    // When the import yields no picture, the box keeps its current one.
    if (const auto picture = importAvatar(choosers, prompter))
        workspace.form.setPicture(kAvatar, *picture);
}

} // namespace kelvora::pages
