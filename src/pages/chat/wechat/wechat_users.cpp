// The WeChat-style chat's participant list and user editor.
#include "pages/chat/wechat/wechat_users.h"

#include "pages/list_questions.h"

#include "editor/sample_data.h"
#include "pages/avatar_import.h"
#include "pages/chat/chat_list_view.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace wechat;

namespace {

// Warnings and the delete question used by the handlers below. kNewUserName is the name the user
// editor starts with.
const QString kSingleChatRefusal = QStringLiteral("当前为单聊模式无法加入用户,请切换为群聊模式!");
const QString kOwnerRefusal = QStringLiteral("你是不是傻?!自己可以删除的吗?");
const QString kPartnerRefusal = QStringLiteral("对话必须保留对方单位!");
const QString kDeleteQuestion =
    QStringLiteral("是否确认删除该单位?!删除该单位会导致与他相关的一切内容都会删除!是否确认继续?");
const QString kNewUserName = QStringLiteral("Tamsenio");

// The 0-based index of the selected user, or -1 when none (or the selection is stale).
int selectedUser(const screen::Workspace& workspace)
{
    // A selection index can outlive a shorter user list, so it is checked against the vector
    // before any handler indexes into it.
    const int index = workspace.form.selectedIndex(kUserList);
    return index >= 0 && index < static_cast<int>(weChatLists(workspace).users.size()) ? index : -1;
}

bool isGroupChat(const core::Form& form)
{
    return form.checked(kGroupChat);
}

} // namespace

void showSelectedWeChatUser(screen::Workspace& workspace)
{
    const int index = selectedUser(workspace);
    // With no valid selection, the picture and name boxes keep what they show.
    if (index < 0)
        return;
    core::Form& form = workspace.form;
    const ChatUser& user = weChatLists(workspace).users[index];
    form.setPicture(kUserIcon, user.avatar);
    form.setText(kUserName, user.name);
    // The owner's name is fixed: the name box and its emoji button are enabled only for index 1
    // onwards.
    form.setEnabled(kUserName, index != 0);
    form.setEnabled(kUserNameEmoji, index != 0);
}

void saveSelectedWeChatUser(screen::Workspace& workspace)
{
    const int index = selectedUser(workspace);
    if (index < 0)
        return;
    core::Form& form = workspace.form;
    ChatUser& user = weChatLists(workspace).users[index];
    user.avatar = form.picture(kUserIcon);
    user.name = form.text(kUserName);
    QStringList names = form.items(kUserList);
    // The list box entry is rewritten only when the box has one at this index; a list box shorter
    // than the users is left as it is.
    if (index < names.size()) {
        names[index] = user.name;
        form.setItems(kUserList, names);
    }
    // The transcript's rows name their senders.
    renameWeChatListSenders(form, weChatLists(workspace).items);
    // The single chat's header is the partner's name; the owner's own name never is.
    if (!isGroupChat(form) && index != 0)
        form.setText(kHeader, user.name);
    // A full compose, so the changed name and avatar reach the drawn page.
    screen::compose(workspace, screen::ComposeMode::All);
}

void importWeChatAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    if (const auto picture = importAvatar(choosers, prompter))
        workspace.form.setPicture(kUserIcon, *picture);
    // The user is saved whether or not a picture came in. A cancel therefore still stores what the
    // name box holds.
    saveSelectedWeChatUser(workspace);
}

void randomWeChatAvatar(screen::Workspace& workspace)
{
    workspace.form.setPicture(kUserIcon, editor::randomAvatar(workspace.archive(), workspace.random));
    saveSelectedWeChatUser(workspace);
}

bool mayAddWeChatUser(screen::Workspace& workspace, core::Prompter& prompter)
{
    // Only the mode is checked here; the caller opens the user editor.
    if (isGroupChat(workspace.form))
        return true;
    prompter.warn(kSingleChatRefusal);
    return false;
}

void deleteWeChatUser(screen::Workspace& workspace, core::Prompter& prompter)
{
    const int index = selectedUser(workspace);
    if (index < 0)
        return;
    // The owner and the partner are refused before the question, so deleting them never reaches
    // the confirmation.
    if (index == 0) {
        prompter.warn(kOwnerRefusal);
        return;
    }
    if (index == 1) {
        prompter.warn(kPartnerRefusal);
        return;
    }
    if (!prompter.ask(kDeleteQuestion, core::defaultCaption(), core::PromptIcon::Warning))
        return;

    // Item senders are 1-based while `index` is 0-based. Take users [owner, partner, A, B] with A
    // selected at index 2, so deleted is 3. A's items are removed, and B's sender 4 becomes 3,
    // matching B's new index 2.
    const int deleted = index + 1;
    auto& items = weChatLists(workspace).items;
    // Erasing must come before renumbering. Shifting first would turn B's 4 into 3, and the erase
    // would then remove B's items too.
    std::erase_if(items, [deleted](const ChatItem& item) { return item.sender == deleted; });
    for (ChatItem& item : items) {
        if (item.sender > deleted)
            --item.sender;
    }
    // The user leaves the vector only after no item names it any more.
    weChatLists(workspace).users.erase(weChatLists(workspace).users.begin() + index);

    core::Form& form = workspace.form;
    QStringList names = form.items(kUserList);
    // The entry is removed only if the list box has it, but the list is set back either way.
    if (index < names.size())
        names.removeAt(index);
    form.setItems(kUserList, names);
    rebuildWeChatList(form, weChatLists(workspace).items);
    // The selection returns to the owner, since the old index may now point at another user or
    // past the end.
    form.setSelectedIndex(kUserList, 0);
    showSelectedWeChatUser(workspace);
}

void removeAllWeChatItems(screen::Workspace& workspace, core::Prompter& prompter)
{
    // Only the transcript is emptied; the participants stay.
    if (!confirmListClearing(prompter))
        return;
    weChatLists(workspace).items.clear();
    rebuildWeChatList(workspace.form, weChatLists(workspace).items);
}

void openWeChatUserEditor(core::Form& userEditor, screen::Workspace& workspace)
{
    // A fresh random avatar on every opening, then the name box starts at kNewUserName.
    randomNewUserAvatar(userEditor, workspace);
    userEditor.setText(user_editor::kName, kNewUserName);
}

void importNewUserAvatar(core::Form& userEditor, Choosers& choosers, core::Prompter& prompter)
{
    if (const auto picture = importAvatar(choosers, prompter))
        userEditor.setPicture(user_editor::kIcon, *picture);
}

void randomNewUserAvatar(core::Form& userEditor, screen::Workspace& workspace)
{
    userEditor.setPicture(user_editor::kIcon, editor::randomAvatar(workspace.archive(), workspace.random));
}

void confirmWeChatUserEditor(const core::Form& userEditor, screen::Workspace& workspace)
{
    // The new user goes last, so its sender number is the new list size. No existing item changes
    // number. Names are not checked for duplicates.
    const ChatUser user{userEditor.picture(user_editor::kIcon), userEditor.text(user_editor::kName)};
    weChatLists(workspace).users.push_back(user);
    QStringList names = workspace.form.items(kUserList);
    names.append(user.name);
    workspace.form.setItems(kUserList, names);
}

} // namespace kelvora::pages
