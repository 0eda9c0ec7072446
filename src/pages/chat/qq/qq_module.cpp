// The QQ-style chat page (16) and its red-packet view (21), reached from its editor.
#include "pages/chat/qq/qq_module.h"
#include "pages/chat/chat_background.h"
#include "pages/chat/qq/qq_controls.h"
#include "pages/chat/qq/qq_editor.h"
#include "pages/chat/qq/qq_input_bar.h"
#include "pages/chat/qq/qq_lists.h"
#include "pages/chat/qq/qq_page.h"
#include "pages/chat/qq/qq_setup.h"
#include "pages/chat/qq/qq_title_bar.h"
#include "pages/chat/two_sided_chat.h"

namespace kelvora::pages {

namespace {

const screen::ChosenPicture kChosenPictures[] = {{&qq::kChosenPicture}};

const draw::EmojiTarget kEmojiTargets[] = {
    {1, draw::EmojiWindow::Main, &qq::kMessageBox},
    {2, draw::EmojiWindow::Main, &qq::kTitleBox},
    {3, draw::EmojiWindow::Main, &qq::kNameBox},
};

} // namespace

// The fields the pages draw as they are (the packet view's amount); the boxes of a new
// message are checked when it is sent.
const editor::FieldCheck kQqFields[] = {
    {&qq::kViewAmount, editor::FieldKind::Amount, u"金额"},
};

// The transcript's list view names the sides instead of numbering them.
const editor::ListView kQqListViews[] = {
    {&qq::kItemList, &qq::kTitleBox,
     [](const core::Form& form, const QStringList& cells) {
         return twoSidedListCells(kQqChatPageType, form.text(qq::kTitleBox), cells);
     }},
};

const screen::PageModule kQqChatPage{
    .pageType = 16,
    .subTabs = &qq::kViewTabs,
    .subTab = 0,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 16, .draw = drawQqTitleBar},
    .inputBar = {.height = 155, .draw = drawQqInputBar},
    .renderer = renderQqPage,
    .background = &kQqChat.background,
    .data = &kQqData,
    .setUp = setUpQqPage,
    .clearLists = clearTwoSidedLists<kQqChat>,
    .listControl = &qq::kItemList,
    .memory = &kChatBackgroundMemory,
    .chosenPictures = kChosenPictures,
    .fieldChecks = kQqFields,
    .listViews = kQqListViews,
    .emojiSet = draw::EmojiSet::Qq,
    .pickerEmojiSet = draw::EmojiSet::Qq,
    .emojiTargets = kEmojiTargets,
};

const screen::PageModule kQqPacketViewPage{
    .pageType = 21,
    .choosable = false,
    .editorOf = 16,
    .subTabs = &qq::kViewTabs,
    .subTab = 1,
    // The QQ chat's bar, shrunk and stretched back so that it blurs behind the pop-up.
    .titleBar = {.base = screen::TitleBarBase::Stored,
                 .pictureNumber = 16,
                 .draw = drawQqTitleBar,
                 .shrink = kPacketViewBarScale,
                 .place = placePacketViewTitleBar},
    .inputBar = {.height = 155, .draw = drawBlurredQqInputBar},
    .renderer = renderQqPage,
    .background = &kQqChat.background,
    .data = &kQqData,
    .clearLists = clearTwoSidedLists<kQqChat>,
    .listControl = &qq::kItemList,
    .memory = &kChatBackgroundMemory,
    .chosenPictures = kChosenPictures,
    .emojiSet = draw::EmojiSet::Qq,
    // The picker shows the WeChat set here and has no box to type into.
    .pickerEmojiSet = draw::EmojiSet::Weixin,
};

} // namespace kelvora::pages
