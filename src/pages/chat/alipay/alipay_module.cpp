// The Alipay-style chat page (17).
#include "pages/chat/alipay/alipay_module.h"
#include "pages/chat/alipay/alipay_controls.h"
#include "pages/chat/alipay/alipay_editor.h"
#include "pages/chat/alipay/alipay_input_bar.h"
#include "pages/chat/alipay/alipay_lists.h"
#include "pages/chat/alipay/alipay_page.h"
#include "pages/chat/alipay/alipay_setup.h"
#include "pages/chat/alipay/alipay_title_bar.h"
#include "pages/chat/chat_background.h"
#include "pages/chat/two_sided_chat.h"

namespace kelvora::pages {

namespace {

// The one picture control this page tracks as a chosen picture, given as a pointer to
// alipay::kChosenPicture.
const screen::ChosenPicture kChosenPictures[] = {{&alipay::kChosenPicture}};

// Two emoji targets in the main emoji window, numbered 1 and 2, tied to the message box and the
// title box.
const draw::EmojiTarget kEmojiTargets[] = {
    {1, draw::EmojiWindow::Main, &alipay::kMessageBox},
    {2, draw::EmojiWindow::Main, &alipay::kTitleBox},
};

} // namespace

// The transcript's list view names the sides instead of numbering them.
const editor::ListView kAlipayListViews[] = {
    {&alipay::kItemList, &alipay::kTitleBox,
     [](const core::Form& form, const QStringList& cells) {
         // The title box's text is read on every call, so the cells follow whatever name is typed
         // there at that moment.
         return twoSidedListCells(kAlipayChatPageType, form.text(alipay::kTitleBox), cells);
     }},
};

// Both emoji sets are Zfb, the same set the page renderer passes for its rich text. clearLists
// empties this family's transcript when the page is left, and memory saves and restores the
// background radio choice through kChatBackgroundMemory.
const screen::PageModule kAlipayChatPage{
    .pageType = 17,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawAlipayTitleBar},
    .inputBar = {.height = 100, .draw = drawAlipayInputBar},
    .renderer = renderAlipayPage,
    .background = &kAlipayChat.background,
    .data = &kAlipayData,
    .setUp = setUpAlipayPage,
    .clearLists = clearTwoSidedLists<kAlipayChat>,
    .listControl = &alipay::kItemList,
    .memory = &kChatBackgroundMemory,
    .chosenPictures = kChosenPictures,
    .listViews = kAlipayListViews,
    .emojiSet = draw::EmojiSet::Zfb,
    .pickerEmojiSet = draw::EmojiSet::Zfb,
    .emojiTargets = kEmojiTargets,
};

} // namespace kelvora::pages
