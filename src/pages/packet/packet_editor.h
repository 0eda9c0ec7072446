// What the editors of the red-packet pages share: the lists of records with their list views
// (rows of tab-separated columns), and the messages they show.
#pragma once

#include "core/form.h"

#include "core/prompter.h"
#include "pages/list_questions.h"
#include "screen/compose.h"
#include "screen/workspace.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kelvora::pages::packet {

inline const QString kForgotMessage = QStringLiteral("你是否忘记了什么?");
inline const QString kNothingSelectedMessage = QStringLiteral("您未选择项目!list_20");

// The selected row of the list view when it names one of `count` records, otherwise -1.
int selectedListRow(const core::Form& form, const QString& list, int count);

// One list of a red-packet page's records kept with the rows of its list view: what the
// list's buttons do alike. A page names where its records are, its list view, a record's row
// (its columns joined by tabs) and what deleting says without a selected row.
template <typename Record> struct RecordListEditor {
    std::vector<Record>& (*records)(screen::Workspace& workspace) = nullptr;
    const QString& view;
    QString (*row)(const Record& record) = nullptr;
    const QString& nothingSelected;

    // "刷新列表": one row per record, in order; nothing selected.
    void refresh(screen::Workspace& workspace) const
    {
        QStringList rows;
        for (const Record& record : records(workspace))
            rows.push_back(row(record));
        workspace.form.setItems(view, rows);
        workspace.form.setSelectedIndex(view, -1);
    }
    // "加入": `record` at the end, the list view rebuilt (nothing selected), the page recomposed.
    void add(screen::Workspace& workspace, Record record) const
    {
        records(workspace).push_back(std::move(record));
        refresh(workspace);
        screen::compose(workspace, screen::ComposeMode::Page);
    }
    // `record` at the end with its row, which is selected; nothing is recomposed.
    void append(screen::Workspace& workspace, Record record) const
    {
        QStringList rows = workspace.form.items(view);
        rows.append(row(record));
        records(workspace).push_back(std::move(record));
        workspace.form.setItems(view, rows);
        workspace.form.setSelectedIndex(view, static_cast<int>(rows.size()) - 1);
    }
    // "删除" / "删除指定": the selected record goes with its row (nothing selected after) and the
    // page is recomposed; without a selected row the warning, and nothing changes. True when
    // one went.
    bool deleteSelected(screen::Workspace& workspace, core::Prompter& prompter) const
    {
        std::vector<Record>& list = records(workspace);
        const int selected = selectedListRow(workspace.form, view, static_cast<int>(list.size()));
        if (selected < 0) {
            prompter.warn(nothingSelected);
            return false;
        }
        if (!confirmRowDeletion(prompter))
            return false;
        list.erase(list.begin() + selected);
        QStringList rows = workspace.form.items(view);
        if (selected < rows.size())
            rows.removeAt(selected);
        workspace.form.setItems(view, rows);
        workspace.form.setSelectedIndex(view, -1);
        screen::compose(workspace, screen::ComposeMode::Page);
        return true;
    }
    // "全部删除": after the question, every record goes, the list view is emptied, the page
    // recomposed.
    void deleteAll(screen::Workspace& workspace, core::Prompter& prompter) const
    {
        if (!confirmListClearing(prompter))
            return;
        records(workspace).clear();
        refresh(workspace);
        screen::compose(workspace, screen::ComposeMode::Page);
    }
};

} // namespace kelvora::pages::packet
