// The chat pages' list views as Form controls: each row is one entry of the control's items,
// its columns joined by a tab, so a list view widget splits a row back into its cells.
#pragma once

#include "core/form.h"
#include "pages/chat/chat_records.h"

#include <vector>

#include <QString>
#include <QStringList>

namespace kelvora::pages {

inline constexpr QChar kListViewColumnSeparator = u'\t';

// A row of these cells.
QString listViewRow(const QStringList& cells);
// The cells of a row: `columns` of them, the last one keeping any further tabs of its text;
// missing cells are empty.
QStringList listViewCells(const QString& row, int columns);

// The WeChat transcript's list view "超级列表框1": kind name, the sender's name as the user
// list "列表框1" shows it, the item's text.
QString weChatListRow(const ChatItem& item, const core::Form& form);

// "共 N 条聊天记录。": the count label after an item is added.
QString weChatAddedCountText(int count);
// "共 N 条记录。(选择项目点击右键可继续编辑)": the count label after the list is rebuilt.
QString weChatRebuiltCountText(int count);

// Clears the list view and adds one row per item; sets the count label to the rebuilt text.
// The selection is cleared.
void rebuildWeChatList(core::Form& form, const std::vector<ChatItem>& items);

// The rows again from `items` with the participants' current names (a user was renamed); the
// selection and the count label stay.
void renameWeChatListSenders(core::Form& form, const std::vector<ChatItem>& items);

// The count label after an item was deleted: the count that is left.
void countWeChatItems(core::Form& form, const std::vector<ChatItem>& items);

} // namespace kelvora::pages
