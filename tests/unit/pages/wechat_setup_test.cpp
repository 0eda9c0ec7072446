// Entering and leaving the WeChat-style page through the page switch, and the scroll range
// the pipeline sets from the page's height.
#include "core/prompter.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_setup.h"
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "unit/pages/wechat_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wechat_setup_test {
namespace {

using namespace test;
using namespace wechat;

// `enter` starts a workspace on page 0, with the status bar reading "9:05", then switches to page
// 1, which these tests treat as the WeChat-style page.
class WeChatSetUp : public testing::Test {
protected:
    std::unique_ptr<screen::Workspace> enter()
    {
        auto workspace = makeWorkspace();
        workspace->pageType = 0;
        // The expected transcript below opens with a notice reading this time.
        workspace->statusBar.time = QStringLiteral("9:05");
        screen::switchPage(*workspace, 1, prompter_);
        return workspace;
    }

    // Collects any messages the switch shows, so a test can check that entering shows none.
    core::ScriptedPrompter prompter_;
};

TEST_F(WeChatSetUp, EnteringFillsTheSampleTranscriptInSingleChat)
{
    const auto workspace = enter();
    const core::Form& form = workspace->form;
    const WeChatLists& lists = weChatLists(*workspace);
    ASSERT_EQ(lists.users.size(), 2u);
    EXPECT_EQ(lists.users[0].name, QStringLiteral("[自己]"));
    EXPECT_EQ(lists.users[1].name, QStringLiteral("Kelvora"));
    EXPECT_FALSE(lists.users[0].avatar.isEmpty());
    // The form's user list shows the names in the lists' order, with the first user selected and
    // its avatar in the icon.
    EXPECT_EQ(form.items(kUserList), (QStringList{"[自己]", "Kelvora"}));
    EXPECT_EQ(form.selectedIndex(kUserList), 0);
    EXPECT_EQ(form.picture(kUserIcon), lists.users[0].avatar);
    EXPECT_FALSE(form.enabled(kUserName));

    const std::vector<ChatItem> expected{
        chatItem(kWeChatNotice, 1, QStringLiteral("9:05")),
        chatItem(kWeChatText, 2, QStringLiteral("我通过了你的好友验证请求，现在我们可以开始聊天了")),
        chatItem(kWeChatText, 1, QStringLiteral("我现在把所有的软件注意事项告诉你，注意听！")),
        chatItem(kWeChatVoice, 1, QStringLiteral("60")),
    };
    EXPECT_EQ(lists.items, expected);
    EXPECT_EQ(form.items(kItemList).size(), 4);
    EXPECT_EQ(form.text(kCountLabel), QStringLiteral("共 4 条记录。(选择项目点击右键可继续编辑)"));
    // The unread count is only bounded to 1..99 here; the repeated `enter` below shows that it and
    // the lists come out the same each time.
    const int unread = form.number(kUnreadCount);
    EXPECT_GE(unread, 1);
    EXPECT_LE(unread, 99);
    EXPECT_TRUE(form.checked(kSingleChat));
    EXPECT_FALSE(form.enabled(kHeader));
    EXPECT_TRUE(form.checked(kDefaultColour));
    EXPECT_TRUE(prompter_.messages.empty());

    // The same seed sets the page up the same way.
    EXPECT_EQ(weChatLists(*enter()), lists);
}

TEST_F(WeChatSetUp, LeavingDropsTheTranscriptAndTheUsers)
{
    const auto workspace = enter();
    // Switching away to page 2 clears the items, the users and the form's user list.
    screen::switchPage(*workspace, 2, prompter_);
    EXPECT_TRUE(pages::weChatLists(*workspace).items.empty());
    EXPECT_TRUE(pages::weChatLists(*workspace).users.empty());
    EXPECT_TRUE(workspace->form.items(kUserList).isEmpty());
}

TEST_F(WeChatSetUp, ScrollRangeIsTheOverflowOfTheTranscript)
{
    const auto workspace = enter();
    // The four sample items fit on the page, so no scroll bar is shown.
    screen::compose(*workspace, screen::ComposeMode::All);
    EXPECT_FALSE(workspace->form.visible(screen::kScrollBarName));

    // With no items the scroll bar stays hidden and its value is 0.
    pages::weChatLists(*workspace).items.clear();
    screen::compose(*workspace, screen::ComposeMode::All);
    EXPECT_FALSE(workspace->form.visible(screen::kScrollBarName));
    EXPECT_EQ(workspace->form.value(screen::kScrollBarName), 0);

    // Twenty cards of 171 plus 30 each, after the first 20.
    for (int n = 0; n < 20; ++n)
        pages::weChatLists(*workspace).items.push_back(chatItem(kWeChatRedPacket, 2, QStringLiteral("红包")));
    // The maximum is the content height minus the page layer's height: 20 + 20 × 201 = 4040, so a
    // 1000-pixel layer would give 3040.
    screen::compose(*workspace, screen::ComposeMode::All);
    EXPECT_TRUE(workspace->form.visible(screen::kScrollBarName));
    EXPECT_EQ(workspace->form.control(screen::kScrollBarName).maximum,
              20 + 20 * 201 - workspace->layerSizes.page.height());
}

} // namespace
} // namespace kelvora::pages::wechat_setup_test
