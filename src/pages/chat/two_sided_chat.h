// What the QQ-style and Alipay-style chat editors do alike: their transcripts have only "me"
// (sender 1) and the other side (2), a list view of four columns (kind name, sender number,
// text, extra), right-click delete, clear and refresh, and two avatar picture boxes.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "pages/chat/chat_records.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

#include <optional>
#include <vector>

namespace kelvora::pages {

// A transcript and its list view on one page.
struct TwoSidedChat {
    int pageType = 0;           // names the kinds
    const QString& listControl; // the list view
    std::vector<ChatItem>& items;
};

// A row of the list view: kind name, sender number, text, extra.
QString twoSidedListRow(int pageType, const ChatItem& item);

// Clears the list view and adds one row per item; nothing selected.
void rebuildTwoSidedList(core::Form& form, const TwoSidedChat& chat);

// Adds `item` at the end, or directly after the selected row when `afterSelection`, with its
// row, which is selected. The row it went to.
int addTwoSidedItem(core::Form& form, const TwoSidedChat& chat, ChatItem item, bool afterSelection);

// Right click on the list view: with a row selected, asks "询问是否确认删除该项目?!" and on
// Yes removes the row and its item (and the item's picture with it). True when one was removed.
bool deleteSelectedTwoSidedItem(core::Form& form, const TwoSidedChat& chat, core::Prompter& prompter,
                                const QString& caption);

// Empties the transcript and its list view.
void clearTwoSidedChat(core::Form& form, const TwoSidedChat& chat);

// Puts an imported or a random avatar into the picture box `icon`.
void importAvatarInto(core::Form& form, const QString& icon, Choosers& choosers, core::Prompter& prompter);
void randomAvatarInto(screen::Workspace& workspace, const QString& icon);

} // namespace kelvora::pages
