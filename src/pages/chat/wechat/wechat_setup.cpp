// The WeChat-style chat page's set-up and clearing.
#include "pages/chat/wechat/wechat_setup.h"

#include "editor/sample_data.h"
#include "pages/chat/chat_list_view.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_editor.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_users.h"

namespace kelvora::pages {

using namespace wechat;

namespace {

// Fixed editor texts. The first notice entry keeps its $name$ marker verbatim, the two hints end
// up in the packet boxes' tags, and the partner's name doubles as the default chat header.
const QString kFirstNotice = QStringLiteral("你已添加了$name$，现在可以开始聊天了。");
const QString kPacketHint = QStringLiteral("恭喜发财，大吉大利");
const QString kPacketNoticeHint = QStringLiteral("Kelvora领取你的");
const QString kOwnerName = QStringLiteral("[自己]");
const QString kPartnerName = QStringLiteral("Kelvora");

// A sample row with no extra; the other ChatItem members keep their defaults.
ChatItem sampleItem(int kind, int sender, const QString& text)
{
    ChatItem item;
    item.kind = kind;
    item.sender = sender;
    item.text = text;
    item.extra = kWeChatNoExtra;
    return item;
}

} // namespace

void declareWeChatEditor(core::Form& form)
{
    // Each control is filled only when the form lacks it. Calling this again on an edited form
    // therefore keeps what the user changed.
    if (!form.contains(kNoticeCombo)) {
        form.setItems(kNoticeCombo, {kFirstNotice});
        form.setSelectedIndex(kNoticeCombo, 0);
        form.setText(kNoticeCombo, kFirstNotice);
    }
    if (!form.contains(kPacketBox))
        form.setTag(kPacketBox, kPacketHint);
    if (!form.contains(kPacketNoticeBox))
        form.setTag(kPacketNoticeBox, kPacketNoticeHint);
    if (!form.contains(kTabs))
        form.setSelectedIndex(kTabs, 0);
    // A single chat is titled with the partner's name.
    if (!form.contains(kHeader))
        form.setText(kHeader, kPartnerName);
}

void setUpWeChatPage(screen::Workspace& workspace, core::Prompter&)
{
    core::Form& form = workspace.form;
    declareWeChatEditor(form);
    WeChatLists& lists = weChatLists(workspace);
    const resources::ResourceArchive& archive = workspace.archive();

    // The owner goes first and the partner second; the list box entries below follow the same
    // order. Deleting users in wechat_users.cpp relies on indices 0 and 1 being these two.
    lists.users = {
        {editor::randomAvatar(archive, workspace.random), kOwnerName},
        {editor::randomAvatar(archive, workspace.random), kPartnerName},
    };
    form.setItems(kUserList, {kOwnerName, kPartnerName});
    form.setSelectedIndex(kUserList, 0);
    // A random unread count between 1 and 99, stored as text in the count box.
    form.setText(kUnreadCount, QString::number(workspace.random.between(1, 99)));

    // Senders 1 and 2 refer to the owner and the partner above. The voice item's text "60" is its
    // length.
    lists.items = {
        sampleItem(kWeChatNotice, 1, workspace.statusBar.time),
        sampleItem(kWeChatText, 2, QStringLiteral("我通过了你的好友验证请求，现在我们可以开始聊天了")),
        sampleItem(kWeChatText, 1, QStringLiteral("我现在把所有的软件注意事项告诉你，注意听！")),
        sampleItem(kWeChatVoice, 1, QStringLiteral("60")),
    };
    lists.users[0].avatar = editor::randomAvatar(archive, workspace.random);

    // The list view is rebuilt from the new items before the owner is shown. Showing the owner
    // disables the name box, and single chat is applied last.
    rebuildWeChatList(form, lists.items);
    showSelectedWeChatUser(workspace);
    applySingleChat(form);
}

void clearWeChatLists(screen::Workspace& workspace)
{
    // Only the page's two vectors are emptied; the form's controls are left to the page switch.
    weChatLists(workspace).items.clear();
    weChatLists(workspace).users.clear();
}

} // namespace kelvora::pages
