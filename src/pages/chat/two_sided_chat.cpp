// The two-sided chat editors' shared operations.
#include "pages/chat/two_sided_chat.h"

#include "editor/sample_data.h"
#include "pages/avatar_import.h"
#include "pages/chat/chat_list_view.h"

#include <algorithm>

namespace kelvora::pages {

namespace {

const QString kDeleteQuestion = QStringLiteral("询问是否确认删除该项目?!");

} // namespace

QString twoSidedListRow(int pageType, const ChatItem& item)
{
    return listViewRow(
        {chatKindName(pageType, item.kind), QString::number(item.sender), item.text, item.extra});
}

void rebuildTwoSidedList(core::Form& form, const TwoSidedChat& chat)
{
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(chat.items.size()));
    for (const ChatItem& item : chat.items)
        rows.append(twoSidedListRow(chat.pageType, item));
    form.setItems(chat.listControl, rows);
    form.setSelectedIndex(chat.listControl, -1);
}

int addTwoSidedItem(core::Form& form, const TwoSidedChat& chat, ChatItem item, bool afterSelection)
{
    const int count = static_cast<int>(chat.items.size());
    const int row = afterSelection ? std::clamp(form.selectedIndex(chat.listControl) + 1, 0, count) : count;
    QStringList rows = form.items(chat.listControl);
    rows.insert(std::min<qsizetype>(row, rows.size()), twoSidedListRow(chat.pageType, item));
    chat.items.insert(chat.items.begin() + row, std::move(item));
    form.setItems(chat.listControl, rows);
    form.setSelectedIndex(chat.listControl, row);
    return row;
}

bool deleteSelectedTwoSidedItem(core::Form& form, const TwoSidedChat& chat, core::Prompter& prompter,
                                const QString& caption)
{
    const int row = form.selectedIndex(chat.listControl);
    if (row < 0 || row >= static_cast<int>(chat.items.size()))
        return false;
    if (!prompter.ask(kDeleteQuestion, caption))
        return false;
    chat.items.erase(chat.items.begin() + row);
    QStringList rows = form.items(chat.listControl);
    if (row < rows.size())
        rows.removeAt(row);
    form.setItems(chat.listControl, rows);
    form.setSelectedIndex(chat.listControl, -1);
    return true;
}

void clearTwoSidedChat(core::Form& form, const TwoSidedChat& chat)
{
    chat.items.clear();
    form.setItems(chat.listControl, {});
    form.setSelectedIndex(chat.listControl, -1);
}

void importAvatarInto(core::Form& form, const QString& icon, Choosers& choosers, core::Prompter& prompter)
{
    if (const auto picture = importAvatar(choosers, prompter))
        form.setPicture(icon, *picture);
}

void randomAvatarInto(screen::Workspace& workspace, const QString& icon)
{
    workspace.form.setPicture(icon, editor::randomAvatar(workspace.archive(), workspace.random));
}

} // namespace kelvora::pages
