// The chat pages' list views and the WeChat page's count label.
#include "pages/chat/chat_list_view.h"

#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_controls.h"

namespace kelvora::pages {

QString listViewRow(const QStringList& cells)
{
    return cells.join(kListViewColumnSeparator);
}

// Always returns exactly `columns` cells. The last cell takes the rest of the row, separators
// included, and missing cells come back empty. With separator S, aSb over 3 columns gives a, b and
// an empty cell; 0 columns give an empty list.
QStringList listViewCells(const QString& row, int columns)
{
    QStringList cells;
    qsizetype from = 0;
    for (int column = 0; column < columns; ++column) {
        const qsizetype tab = column + 1 < columns ? row.indexOf(kListViewColumnSeparator, from) : -1;
        if (tab < 0) {
            cells.append(from <= row.size() ? row.mid(from) : QString());
            from = row.size() + 1;
        } else {
            cells.append(row.mid(from, tab - from));
            from = tab + 1;
        }
    }
    return cells;
}

QString weChatListRow(const ChatItem& item, const core::Form& form)
{
    const QStringList names = form.items(wechat::kUserList);
    // Senders are 1-based indices into the user list; a sender outside it shows an empty name.
    const QString sender =
        item.sender >= 1 && item.sender <= names.size() ? names.at(item.sender - 1) : QString();
    return listViewRow({chatKindName(kWeChatPageType, item.kind), sender, item.text});
}

QString weChatAddedCountText(int count)
{
    return QStringLiteral("共 %1 条聊天记录。").arg(count);
}

QString weChatRebuiltCountText(int count)
{
    return QStringLiteral("共 %1 条记录。(选择项目点击右键可继续编辑)").arg(count);
}

// Rebuilds every row, clears the selection and shows the rebuilt-count text.
void rebuildWeChatList(core::Form& form, const std::vector<ChatItem>& items)
{
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    for (const ChatItem& item : items)
        rows.append(weChatListRow(item, form));
    form.setItems(wechat::kItemList, rows);
    form.setSelectedIndex(wechat::kItemList, -1);
    form.setText(wechat::kCountLabel, weChatRebuiltCountText(static_cast<int>(items.size())));
}

void renameWeChatListSenders(core::Form& form, const std::vector<ChatItem>& items)
{
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    for (const ChatItem& item : items)
        rows.append(weChatListRow(item, form));
    // The rows are set only when one of them changed, so an unchanged list is left as it is.
    if (rows != form.items(wechat::kItemList))
        form.setItems(wechat::kItemList, rows);
}

// Shows the count with the added-items wording, which differs from the text after a rebuild.
void countWeChatItems(core::Form& form, const std::vector<ChatItem>& items)
{
    form.setText(wechat::kCountLabel, weChatAddedCountText(static_cast<int>(items.size())));
}

} // namespace kelvora::pages
