// The WeChat-style chat's participants: selecting, saving, adding and deleting users, and
// clearing the transcript.
#include "core/prompter.h"
#include "pages/chat/chat_list_view.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_setup.h"
#include "pages/chat/wechat/wechat_users.h"
#include "unit/pages/wechat_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wechat_users_test {
namespace {

using namespace test;
using namespace wechat;

// Each test gets a fresh fixture: four users, with the owner at index 0, and eight chat items
// whose senders are numbered from 1, so sender n is users[n - 1].
class WeChatUsers : public testing::Test {
protected:
    WeChatUsers() : workspace_(makeWorkspace())
    {
        // The editor's controls are declared on the form first, because the user list and the
        // selection calls below act on those controls.
        declareWeChatEditor(form());
        const QStringList names{QStringLiteral("[自己]"), QStringLiteral("Kelvora"), QStringLiteral("Third"),
                                QStringLiteral("Fourth")};
        // The red channel steps by 50 per user (0, 50, 100, 150), so every avatar's bytes differ
        // and a wrong user cannot match by accident.
        for (int i = 0; i < names.size(); ++i)
            lists().users.push_back({pngOf(solid(8, 8, qRgb(i * 50, 0, 0))), names.at(i)});
        // The form's user list mirrors the model's names in the same order, as the page code keeps
        // them.
        form().setItems(kUserList, names);
        // sender of each item, in order; the text names it too.
        for (int sender : {1, 2, 3, 4, 3, 4, 2, 3}) {
            ChatItem item;
            item.kind = 2;
            item.sender = sender;
            item.text = QStringLiteral("from %1").arg(sender);
            item.extra = QStringLiteral("Null");
            lists().items.push_back(item);
        }
    }

    core::Form& form() { return workspace_->form; }
    WeChatLists& lists() { return weChatLists(*workspace_); }
    // Sets the selection before calling showSelectedWeChatUser, which loads the selected user into
    // the editor fields; the save and delete calls then read those fields.
    void select(int index)
    {
        form().setSelectedIndex(kUserList, index);
        showSelectedWeChatUser(*workspace_);
    }

    std::unique_ptr<screen::Workspace> workspace_;
    // A prompt that has no scripted answer left counts as "no"; every message shown is recorded
    // with its text, caption and icon.
    core::ScriptedPrompter prompter_;
};

// Trace: the senders {1,2,3,4,3,4,2,3} lose every 3, leaving {1,2,4,4,2}; the 4s move down to 3,
// so each text still names its old sender while the number changes.
TEST_F(WeChatUsers, DeletingTheThirdOfFourRemovesTheirItemsAndKeepsTheFourthsAttached)
{
    select(2);
    // One "yes" confirms the warning that asks before a user and their items are deleted.
    prompter_.answers = {true};
    deleteWeChatUser(*workspace_, prompter_);

    std::vector<std::pair<int, QString>> items;
    for (const ChatItem& item : lists().items)
        items.emplace_back(item.sender, item.text);
    const std::vector<std::pair<int, QString>> expected{
        {1, "from 1"}, {2, "from 2"}, {3, "from 4"}, {3, "from 4"}, {2, "from 2"}};
    EXPECT_EQ(items, expected);
    // Users after the deleted one move up by one, so Fourth is now at index 2.
    ASSERT_EQ(lists().users.size(), 3u);
    EXPECT_EQ(lists().users[2].name, QStringLiteral("Fourth"));
    EXPECT_EQ(form().items(kUserList), (QStringList{"[自己]", "Kelvora", "Fourth"}));
    // The list view shows the new numbering, and the owner is selected again.
    EXPECT_EQ(listViewCells(form().items(kItemList).at(2), 3).at(1), QStringLiteral("Fourth"));
    EXPECT_EQ(form().text(kCountLabel), QStringLiteral("共 5 条记录。(选择项目点击右键可继续编辑)"));
    EXPECT_EQ(form().selectedIndex(kUserList), 0);
    EXPECT_EQ(form().text(kUserName), QStringLiteral("[自己]"));
    // The owner's name cannot be edited, so reselecting index 0 leaves the name field disabled.
    EXPECT_FALSE(form().enabled(kUserName));
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].icon, core::PromptIcon::Warning);
}

// Index 0 (owner) and 1 (partner) are refused with their own message; index 3 asks and gets "no";
// -1 (nothing selected) returns without a prompt. In every case the lists stay unchanged.
TEST_F(WeChatUsers, OwnerAndPartnerCannotBeDeletedAndANoKeepsEveryone)
{
    // A copy is kept so each case is compared with the lists as they were at the start, not with
    // the previous case's result.
    const WeChatLists before = lists();
    struct Case {
        int index;
        QString message;
    };
    for (const Case& c :
         {Case{0, QStringLiteral("你是不是傻?!自己可以删除的吗?")},
          Case{1, QStringLiteral("对话必须保留对方单位!")},
          Case{3, QStringLiteral(
                      "是否确认删除该单位?!删除该单位会导致与他相关的一切内容都会删除!是否确认继续?")},
          Case{-1, {}}}) {
        // Cleared on each pass so that each case counts only its own messages.
        prompter_.messages.clear();
        select(c.index);
        deleteWeChatUser(*workspace_, prompter_); // no scripted answer: "no"
        EXPECT_EQ(lists(), before);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter_.messages.empty());
        } else {
            ASSERT_EQ(prompter_.messages.size(), 1u);
            EXPECT_EQ(prompter_.messages[0].text, c.message);
            EXPECT_EQ(prompter_.messages[0].caption, QStringLiteral("Kelvora"));
        }
    }
}

// The header carries over from case to case: the first case replaces "Old"; a group chat or the
// owner (cases 2 and 3) leaves "Partner 1"; a non-owner in single chat (case 4) sets "Partner 3".
// The order of the cases therefore matters.
TEST_F(WeChatUsers, SavingAUserUpdatesTheListAndInSingleChatThePartnersNameTitlesTheChat)
{
    form().setText(kHeader, QStringLiteral("Old"));
    const QByteArray avatar = pngOf(solid(8, 8, qRgb(9, 9, 9)));
    struct Case {
        bool group;
        int index;
        QString header;
    };
    for (const Case& c :
         {Case{false, 1, QStringLiteral("Partner 1")}, Case{true, 1, QStringLiteral("Partner 1")},
          Case{false, 0, QStringLiteral("Partner 1")}, Case{false, 3, QStringLiteral("Partner 3")}}) {
        form().setChecked(kGroupChat, c.group);
        select(c.index);
        // The editor fields are changed after select, because select loads the stored user into
        // them and would overwrite earlier edits.
        form().setPicture(kUserIcon, avatar);
        form().setText(kUserName, QStringLiteral("Partner %1").arg(c.index));
        saveSelectedWeChatUser(*workspace_);
        EXPECT_EQ(lists().users[c.index], (ChatUser{avatar, QStringLiteral("Partner %1").arg(c.index)}));
        EXPECT_EQ(form().items(kUserList).at(c.index), QStringLiteral("Partner %1").arg(c.index));
        EXPECT_EQ(form().text(kHeader), c.header) << c.group << c.index;
    }
}

// Both avatar paths store into the selected user (index 1) and keep the editor picture and the
// model the same.
TEST_F(WeChatUsers, RandomAndImportedAvatarsAreSavedToTheSelectedUser)
{
    select(1);
    randomWeChatAvatar(*workspace_);
    EXPECT_FALSE(lists().users[1].avatar.isEmpty());
    EXPECT_EQ(lists().users[1].avatar, form().picture(kUserIcon));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("me.png"));
    solid(5, 5, qRgb(1, 1, 1)).save(path);
    ScriptedChoosers choosers;
    // The second entry, an empty path, is what the chooser returns when the dialog is cancelled.
    choosers.files = {path, QString()};
    importWeChatAvatar(*workspace_, choosers, prompter_);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stored avatar equals the file's bytes exactly, so the import keeps the file as read
    // rather than encoding it again.
    EXPECT_EQ(lists().users[1].avatar, file.readAll());
    importWeChatAvatar(*workspace_, choosers, prompter_); // cancelled: the avatar stays
    EXPECT_EQ(lists().users[1].avatar, form().picture(kUserIcon));
}

// Single chat refuses with one message; group chat allows adding. The editor runs in a separate
// form, and confirming appends the new user to the model and to the list.
TEST_F(WeChatUsers, NewUsersOnlyInGroupChat)
{
    form().setChecked(kGroupChat, false);
    EXPECT_FALSE(mayAddWeChatUser(*workspace_, prompter_));
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, QStringLiteral("当前为单聊模式无法加入用户,请切换为群聊模式!"));
    form().setChecked(kGroupChat, true);
    EXPECT_TRUE(mayAddWeChatUser(*workspace_, prompter_));

    core::Form window2;
    // A new user editor starts with the name "Tamsenio" and an avatar already filled in.
    openWeChatUserEditor(window2, *workspace_);
    EXPECT_EQ(window2.text(user_editor::kName), QStringLiteral("Tamsenio"));
    EXPECT_FALSE(window2.picture(user_editor::kIcon).isEmpty());
    window2.setText(user_editor::kName, QStringLiteral("Fifth"));
    confirmWeChatUserEditor(window2, *workspace_);
    EXPECT_EQ(lists().users.back(), (ChatUser{window2.picture(user_editor::kIcon), QStringLiteral("Fifth")}));
    EXPECT_EQ(form().items(kUserList).last(), QStringLiteral("Fifth"));
}

// The first call has no answer and so gets "no", keeping all eight items; the second confirms,
// which clears the items but keeps the users. Each call shows one prompt, so two messages are
// recorded.
TEST_F(WeChatUsers, ClearingTheTranscriptAsksFirst)
{
    removeAllWeChatItems(*workspace_, prompter_);
    EXPECT_EQ(lists().items.size(), 8u);
    prompter_.answers = {true};
    removeAllWeChatItems(*workspace_, prompter_);
    EXPECT_TRUE(lists().items.empty());
    EXPECT_EQ(lists().users.size(), 4u);
    EXPECT_TRUE(form().items(kItemList).isEmpty());
    EXPECT_EQ(form().text(kCountLabel), QStringLiteral("共 0 条记录。(选择项目点击右键可继续编辑)"));
    ASSERT_EQ(prompter_.messages.size(), 2u);
    EXPECT_EQ(prompter_.messages[0].text, QStringLiteral("是否确认全部删除所有？"));
}

} // namespace
} // namespace kelvora::pages::wechat_users_test
