// The family of the two-sided chats, the QQ-style (16, and 21 behind its pop-up) and the
// Alipay-style (17) pages: their transcripts have only "me" (sender 1) and the other side (2),
// a list view of four columns (kind name, sender number, text, extra) with right-click delete,
// clear and refresh, two avatar picture boxes and a background of their own. What tells the
// two apart is one TwoSidedChatTraits each (qq_editor.h, alipay_editor.h); everything they do
// alike is here, once.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "editor/list_cells.h"
#include "pages/chat/chat_item_json.h"
#include "pages/chat/chat_records.h"
#include "pages/choosers.h"
#include "screen/page_context.h"
#include "screen/page_data.h"
#include "screen/page_module.h"
#include "screen/workspace.h"

#include <memory>
#include <vector>

namespace kelvora::pages {

// A two-sided chat's lists: the transcript.
struct TwoSidedLists : screen::PageDataOf<TwoSidedLists> {
    std::vector<ChatItem> items;

    bool operator==(const TwoSidedLists&) const = default;
};

// The controls both editors have, each under a name of its own.
struct TwoSidedControls {
    const QString& itemList;          // the transcript's list view
    const QString& ownAvatar;         // "me"'s picture box
    const QString& otherAvatar;       // the other side's
    const QString& stranger;          // "陌生人": the strip at the top
    const QString& pictureBox;        // a picture item's file path
    const QString& ownSend;           // "我发"
    const QString& otherSend;         // "他发"
    const QString& clearList;         // "清空该列表框的所有项目"
    const QString& refreshList;       // "刷新显示列表框"
    const QString& picturePathButton; // chooses the picture's path
    const QString& importOwn;         // "导入" / "随机" beside the avatars
    const QString& importOther;
    const QString& randomOwn;
    const QString& randomOther;
    const QString& messageEmoji; // the picker for the message box (target 1)
    const QString& titleEmoji;   // the picker for the other side's name (target 2)
};

// What tells one two-sided chat from the other.
struct TwoSidedChatTraits {
    int pageType = 0;                    // names the kinds in the list view
    const screen::PageDataKind& data;    // where the transcript is kept
    screen::BackgroundFamily background; // the family's "单选框_N_…" buttons and default colour
    TwoSidedControls controls;
    // "我发" / "他发": builds the item the current kind tab describes, checks and adds it with its
    // row, selected; the preview is not redrawn. True when one was added.
    bool (*addItem)(screen::Workspace& workspace, core::Prompter& prompter, int sender) = nullptr;
};

// How the workspace and scene files make, write and read a family's transcript whose items
// follow `Rules` (under the rules' key).
template <const ChatItemRules& Rules>
inline constexpr screen::PageDataKind kTwoSidedDataKind{
    .make = [] { return std::unique_ptr<screen::PageData>(std::make_unique<TwoSidedLists>()); },
    .write =
        [](const screen::PageData& data, QJsonObject& lists) {
            writeChatItems(static_cast<const TwoSidedLists&>(data).items, Rules, lists);
        },
    .read = [](const QJsonObject& lists, screen::PageData& data,
               const QString& path) -> std::optional<QString> {
        screen::JsonFields fields(lists, path);
        readChatItems(fields, Rules, static_cast<TwoSidedLists&>(data).items);
        return fields.error();
    },
};

// The transcript of the family whose lists `data` keeps.
TwoSidedLists& twoSidedLists(screen::Workspace& workspace, const screen::PageDataKind& data);
const TwoSidedLists& twoSidedLists(const screen::Workspace& workspace, const screen::PageDataKind& data);
const TwoSidedLists& twoSidedLists(const screen::PageContext& context, const screen::PageDataKind& data);

// A row of the list view: kind name, sender number, text, extra.
QString twoSidedListRow(int pageType, const ChatItem& item);

// The list view's cells as the user reads them: the sender as "我" or the other side's name
// (`otherName`; no sender for notices and times), an empty cell for a missing second text and
// "未读" for an unread voice message.
std::vector<editor::ListCell> twoSidedListCells(int pageType, const QString& otherName,
                                                const QStringList& cells);

// "刷新显示列表框": the list view cleared and one row added per item; nothing selected.
void refreshTwoSidedList(screen::Workspace& workspace, const TwoSidedChatTraits& chat);

// Adds `item` at the end, or directly after the selected row when `afterSelection`, with its
// row, which is selected. The row it went to.
int addTwoSidedItem(screen::Workspace& workspace, const TwoSidedChatTraits& chat, ChatItem item,
                    bool afterSelection);

// Right click on the list view: with a row selected, asks as every list does and on Yes
// removes the row and its item (and the item's picture with it). True when one was removed.
bool deleteSelectedTwoSidedItem(screen::Workspace& workspace, const TwoSidedChatTraits& chat,
                                core::Prompter& prompter);

// "清空该列表框的所有项目": empties the transcript and its list view, after the family's
// question when it has one. True when emptied.
bool clearTwoSidedItems(screen::Workspace& workspace, const TwoSidedChatTraits& chat,
                        core::Prompter& prompter);

// "导入" / "随机" beside the avatars: `own` is "me", else the other side. A random avatar
// recomposes.
void importTwoSidedAvatar(screen::Workspace& workspace, const TwoSidedChatTraits& chat, Choosers& choosers,
                          core::Prompter& prompter, bool own);
void randomTwoSidedAvatar(screen::Workspace& workspace, const TwoSidedChatTraits& chat, bool own);

// The background radio buttons; each recomposes.
void chooseTwoSidedDefaultBackground(screen::Workspace& workspace, const TwoSidedChatTraits& chat);
void chooseTwoSidedBackgroundColour(screen::Workspace& workspace, const TwoSidedChatTraits& chat,
                                    Choosers& choosers);
void chooseTwoSidedBackgroundPicture(screen::Workspace& workspace, const TwoSidedChatTraits& chat,
                                     Choosers& choosers);

// The end of both set-ups, once the sample transcript is in: the list view rebuilt and a
// random avatar for "me" (and for the other side while its box is empty).
void finishTwoSidedSetUp(screen::Workspace& workspace, const TwoSidedChatTraits& chat);

// Leaving the page: the transcript (and its pictures) is dropped.
template <const TwoSidedChatTraits& Chat> void clearTwoSidedLists(screen::Workspace& workspace)
{
    twoSidedLists(workspace, Chat.data).items.clear();
}

} // namespace kelvora::pages
