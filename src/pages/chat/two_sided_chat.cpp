// The two-sided chats' shared operations.
#include "pages/chat/two_sided_chat.h"

#include "pages/list_questions.h"

#include "editor/sample_data.h"
#include "pages/avatar_import.h"
#include "pages/chat/chat_background.h"
#include "pages/chat/chat_list_view.h"
#include "screen/compose.h"

#include <algorithm>

namespace kelvora::pages {

namespace {

// Every background and random-avatar action ends here: the whole screen is composed again with
// `ComposeMode::All`, not only the page.
void recomposeTwoSided(screen::Workspace& workspace)
{
    screen::compose(workspace, screen::ComposeMode::All);
}

// `own` picks "me"'s picture box; otherwise the other side's box is chosen.
const QString& avatarBox(const TwoSidedChatTraits& chat, bool own)
{
    return own ? chat.controls.ownAvatar : chat.controls.otherAvatar;
}

// Draws the avatar from the workspace archive using the workspace's own random source, and writes
// it into the picture box named `icon`.
void putRandomAvatar(screen::Workspace& workspace, const QString& icon)
{
    workspace.form.setPicture(icon, editor::randomAvatar(workspace.archive(), workspace.random));
}

} // namespace

// The mutable overload goes through `data.get`, while both const overloads use `data.read`. Either
// a workspace or a page context can supply the data.
TwoSidedLists& twoSidedLists(screen::Workspace& workspace, const screen::PageDataKind& data)
{
    return workspace.data.get<TwoSidedLists>(data);
}

const TwoSidedLists& twoSidedLists(const screen::Workspace& workspace, const screen::PageDataKind& data)
{
    return workspace.data.read<TwoSidedLists>(data);
}

const TwoSidedLists& twoSidedLists(const screen::PageContext& context, const screen::PageDataKind& data)
{
    return context.data.read<TwoSidedLists>(data);
}

// The four cells are the kind name `chatKindName` gives for this page type, the sender as a
// number, the text and the extra. The item's `option` is not shown, so e.g. the sample poke
// becomes kind name, "1", "抖动", empty.
QString twoSidedListRow(int pageType, const ChatItem& item)
{
    return listViewRow(
        {chatKindName(pageType, item.kind), QString::number(item.sender), item.text, item.extra});
}

// Rows with fewer than four cells are returned as plain cells, unchanged. Otherwise the sender and
// extra cells are rewritten for display.
std::vector<editor::ListCell> twoSidedListCells(int pageType, const QString& otherName,
                                                const QStringList& cells)
{
    std::vector<editor::ListCell> shown = editor::plainCells(cells);
    if (shown.size() < 4)
        return shown;
    const QString& kind = cells[0];
    const auto isKind = [&](int number) { return kind == chatKindName(pageType, number); };
    // Sideless kinds are notices, times and received packets on the Alipay page, and notices and
    // packet notices on the other. Their sender cell is passed to `sideName` with false.
    const bool sideless = pageType == kAlipayChatPageType
                              ? isKind(kAlipayNotice) || isKind(kAlipayTime) || isKind(kAlipayPacketReceived)
                              : isKind(kQqNotice) || isKind(kQqPacketNotice);
    shown[1].text = editor::sideName(cells[1], otherName, !sideless);
    shown[3].text = editor::optionalText(cells[3]);
    // For an Alipay voice the extra cell replaces the `optionalText` result. "True", in any case,
    // shows "未读"; anything else shows empty.
    if (pageType == kAlipayChatPageType && isKind(kAlipayVoice))
        shown[3].text = cells[3].compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0
                            ? QStringLiteral("未读")
                            : QString();
    return shown;
}

// The view is rebuilt wholly from the items, one row each in order, and the selection is then
// cleared to -1.
void refreshTwoSidedList(screen::Workspace& workspace, const TwoSidedChatTraits& chat)
{
    const std::vector<ChatItem>& items = twoSidedLists(workspace, chat.data).items;
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(items.size()));
    for (const ChatItem& item : items)
        rows.append(twoSidedListRow(chat.pageType, item));
    workspace.form.setItems(chat.controls.itemList, rows);
    workspace.form.setSelectedIndex(chat.controls.itemList, -1);
}

int addTwoSidedItem(screen::Workspace& workspace, const TwoSidedChatTraits& chat, ChatItem item,
                    bool afterSelection)
{
    core::Form& form = workspace.form;
    const QString& list = chat.controls.itemList;
    std::vector<ChatItem>& items = twoSidedLists(workspace, chat.data).items;
    const int count = static_cast<int>(items.size());
    // With `afterSelection`, the row is the selection plus one, clamped to 0..count. With nothing
    // selected (-1) the item goes first. Example: 5 items and row 4 selected gives 5, the end.
    const int row = afterSelection ? std::clamp(form.selectedIndex(list) + 1, 0, count) : count;
    QStringList rows = form.items(list);
    // The row is capped at the view's size, so a view shorter than the transcript takes the row at
    // its end while the item still goes to `row`.
    rows.insert(std::min<qsizetype>(row, rows.size()), twoSidedListRow(chat.pageType, item));
    items.insert(items.begin() + row, std::move(item));
    form.setItems(list, rows);
    form.setSelectedIndex(list, row);
    return row;
}

bool deleteSelectedTwoSidedItem(screen::Workspace& workspace, const TwoSidedChatTraits& chat,
                                core::Prompter& prompter)
{
    core::Form& form = workspace.form;
    const QString& list = chat.controls.itemList;
    std::vector<ChatItem>& items = twoSidedLists(workspace, chat.data).items;
    const int row = form.selectedIndex(list);
    // Bounds are checked against the items before asking, so an out-of-range selection returns
    // false with no question shown.
    if (row < 0 || row >= static_cast<int>(items.size()))
        return false;
    if (!confirmRowDeletion(prompter))
        return false;
    items.erase(items.begin() + row);
    QStringList rows = form.items(list);
    // The view row is removed only if it exists. The selection is cleared either way.
    if (row < rows.size())
        rows.removeAt(row);
    form.setItems(list, rows);
    form.setSelectedIndex(list, -1);
    return true;
}

bool clearTwoSidedItems(screen::Workspace& workspace, const TwoSidedChatTraits& chat,
                        core::Prompter& prompter)
{
    // Nothing is touched unless the question is confirmed. Then the items and the view are emptied
    // together and the selection is cleared.
    if (!confirmListClearing(prompter))
        return false;
    twoSidedLists(workspace, chat.data).items.clear();
    workspace.form.setItems(chat.controls.itemList, {});
    workspace.form.setSelectedIndex(chat.controls.itemList, -1);
    return true;
}

void importTwoSidedAvatar(screen::Workspace& workspace, const TwoSidedChatTraits& chat, Choosers& choosers,
                          core::Prompter& prompter, bool own)
{
    // The box changes only when `importAvatar` returns a picture. Unlike the random avatar, no
    // recompose follows.
    if (const auto picture = importAvatar(choosers, prompter))
        workspace.form.setPicture(avatarBox(chat, own), *picture);
}

void randomTwoSidedAvatar(screen::Workspace& workspace, const TwoSidedChatTraits& chat, bool own)
{
    putRandomAvatar(workspace, avatarBox(chat, own));
    recomposeTwoSided(workspace);
}

void chooseTwoSidedDefaultBackground(screen::Workspace& workspace, const TwoSidedChatTraits& chat)
{
    chooseChatDefaultBackground(workspace.form, chat.background);
    recomposeTwoSided(workspace);
}

void chooseTwoSidedBackgroundColour(screen::Workspace& workspace, const TwoSidedChatTraits& chat,
                                    Choosers& choosers)
{
    chooseChatBackgroundColour(workspace.form, chat.background, choosers);
    recomposeTwoSided(workspace);
}

void chooseTwoSidedBackgroundPicture(screen::Workspace& workspace, const TwoSidedChatTraits& chat,
                                     Choosers& choosers)
{
    chooseChatBackgroundPicture(workspace.form, chat.background, choosers);
    recomposeTwoSided(workspace);
}

// "Me" always gets a fresh random avatar. The other side gets one only while its box is empty, so
// a picture already set stays.
void finishTwoSidedSetUp(screen::Workspace& workspace, const TwoSidedChatTraits& chat)
{
    refreshTwoSidedList(workspace, chat);
    putRandomAvatar(workspace, chat.controls.ownAvatar);
    if (workspace.form.picture(chat.controls.otherAvatar).isEmpty())
        putRandomAvatar(workspace, chat.controls.otherAvatar);
}

} // namespace kelvora::pages
