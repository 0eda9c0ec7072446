// The WeChat-style chat page's module: its bars, renderer, lists, set-up and emoji targets.
#include "pages/chat/wechat/wechat_module.h"

#include "pages/chat/chat_background.h"
#include "pages/chat/wechat/wechat_background.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_input_bar.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_page.h"
#include "pages/chat/wechat/wechat_setup.h"
#include "pages/chat/wechat/wechat_title_bar.h"

namespace kelvora::pages {

namespace {

using draw::EmojiTargetCondition;
using draw::EmojiWindow;

const screen::ChosenPicture kChosenPictures[] = {{&wechat::kChosenPicture}};

// Picker buttons 1–5: the message, the user's name in the editor, the name in the user
// editor, the packet notice, and the item editor's text or notice, whichever is shown.
const draw::EmojiTarget kEmojiTargets[] = {
    {1, EmojiWindow::Main, &wechat::kTextBox},
    {2, EmojiWindow::Main, &wechat::kUserName},
    {3, EmojiWindow::UserEditor, &wechat::user_editor::kName, EmojiTargetCondition::UserEditorExists},
    {4, EmojiWindow::Main, &wechat::kPacketNoticeBox},
    {5, EmojiWindow::ItemEditor, &wechat::item_editor::kText, EmojiTargetCondition::ItemGroup2Visible},
    {5, EmojiWindow::ItemEditor, &wechat::item_editor::kNotice, EmojiTargetCondition::ItemGroup7Visible},
};

} // namespace

const screen::PageModule kWeChatChatPage{
    .pageType = 1,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 1, .draw = drawWeChatTitleBar},
    .inputBar = {.height = 100, .draw = drawWeChatInputBar},
    .renderer = renderWeChatPage,
    .background = &wechat::kBackgroundFamily,
    .data = &kWeChatData,
    .setUp = setUpWeChatPage,
    .clearLists = clearWeChatLists,
    .listControl = &wechat::kUserList,
    .memory = &kChatBackgroundMemory,
    .chosenPictures = kChosenPictures,
    .emojiSet = draw::EmojiSet::Weixin,
    .emojiTargets = kEmojiTargets,
};

} // namespace kelvora::pages
