// The WeChat-style chat page's set-up, clearing and registration.
#include "pages/chat/wechat_setup.h"

#include "editor/sample_data.h"
#include "pages/chat/chat_list_view.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat_controls.h"
#include "pages/chat/wechat_editor.h"
#include "pages/chat/wechat_page.h"
#include "pages/chat/wechat_users.h"
#include "screen/page_table.h"

namespace kelvora::pages {

using namespace wechat;

namespace {

// Fixed editor texts. The notice entry keeps its $name$ marker verbatim, and the partner's name
// doubles as the default chat header.
const QString kFirstNotice = QStringLiteral("你已添加了$name$，现在可以开始聊天了。");
const QString kPacketHint = QStringLiteral("恭喜发财，大吉大利");
const QString kPacketNoticeHint = QStringLiteral("Kelvora领取你的");
const QString kOwnerName = QStringLiteral("[自己]");
const QString kPartnerName = QStringLiteral("Kelvora");

// A sample row with no extra; the other ChatItem members keep their defaults.
core::ChatItem sampleItem(int kind, int sender, const QString& text)
{
    core::ChatItem item;
    item.kind = kind;
    item.sender = sender;
    item.text = text;
    item.extra = kWeChatNoExtra;
    return item;
}

} // namespace

void declareWeChatEditor(core::Form& form)
{
    // Each control is filled only when the form lacks it, so repeated calls keep the user's
    // changes.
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
    // Here the lists live directly in workspace.lists rather than in page data.
    core::PageLists& lists = workspace.lists;
    const resources::ResourceArchive& archive = workspace.archive();

    // The owner first and the partner second, mirrored in the list box. The delete handler relies
    // on indices 0 and 1 being these two.
    lists.weChatUsers = {
        {editor::randomAvatar(archive, workspace.random), kOwnerName},
        {editor::randomAvatar(archive, workspace.random), kPartnerName},
    };
    form.setItems(kUserList, {kOwnerName, kPartnerName});
    form.setSelectedIndex(kUserList, 0);
    // A random unread count between 1 and 99, stored as text.
    form.setText(kUnreadCount, QString::number(workspace.random.between(1, 99)));

    // Senders 1 and 2 are the owner and the partner above. The voice item's text "60" is its
    // length.
    lists.weChatItems = {
        sampleItem(kWeChatNotice, 1, workspace.statusBar.time),
        sampleItem(kWeChatText, 2, QStringLiteral("我通过了你的好友验证请求，现在我们可以开始聊天了")),
        sampleItem(kWeChatText, 1, QStringLiteral("我现在把所有的软件注意事项告诉你，注意听！")),
        sampleItem(kWeChatVoice, 1, QStringLiteral("60")),
    };
    lists.weChatUsers[0].avatar = editor::randomAvatar(archive, workspace.random);

    // This rebuildWeChatList takes the whole PageLists. Then the selected owner is shown, which
    // disables the name box, and single chat is applied last.
    rebuildWeChatList(form, lists);
    showSelectedWeChatUser(workspace);
    applySingleChat(form);
}

void clearWeChatLists(screen::Workspace& workspace)
{
    // Only the two vectors are emptied; the form is left to the page switch.
    workspace.lists.weChatItems.clear();
    workspace.lists.weChatUsers.clear();
}

void registerWeChatPage()
{
    // Ties kWeChatPageType to its render, set-up and clearing functions. The page type resolves to
    // them only after this call.
    screen::registerPage(kWeChatPageType, {renderWeChatPage, setUpWeChatPage, clearWeChatLists});
}

} // namespace kelvora::pages
