// The list of page modules: one module for every page type 1..28 and none outside, with the
// editor tabs, bars, backgrounds and scrolling of the pages.
#include "pages/page_list.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::page_list_test {
namespace {

// The catalogue is built once, on the first call, into a function-local static and shared by every
// test here.
const screen::PageCatalogue& catalogue()
{
    static const screen::PageCatalogue pages = pageCatalogue();
    return pages;
}

// The result of find is dereferenced without a check, so this is called only for types 1..28,
// whose modules the first test asserts exist.
const screen::PageModule& module(int page)
{
    return *catalogue().find(page);
}

TEST(PageList, HasAModuleForEveryPageTypeAndNoneOutside)
{
    ASSERT_EQ(catalogue().modules().size(), 28u);
    for (int page = 1; page <= 28; ++page) {
        ASSERT_NE(catalogue().find(page), nullptr) << page;
        EXPECT_EQ(module(page).pageType, page);
        // Page 21 is the only type the catalogue marks as not choosable.
        EXPECT_EQ(module(page).choosable, page != 21) << page;
    }
    for (int outside : {-1, 0, 29, 1000})
        EXPECT_EQ(catalogue().find(outside), nullptr) << outside;
    // The catalogue names its valid range in this text, so it must change together with the module
    // count.
    EXPECT_EQ(catalogue().pageTypesText(), QStringLiteral("an integer 1..28"));
}

// The tabs table is indexed by page type, and slot 0 holds -1 only as padding. Pages 4, 11 and 21
// repeat the tabs of 3, 10 and 16, which is why 28 pages fill only 25 tabs, numbered 0..24.
TEST(PageList, EditorTabsFollowTheEditorOrder)
{
    // Page type → tab of "选择夹3" (scene files keep the index); 4, 11 and 21 share the tab of
    // the page whose editor they show.
    const int tabs[29] = {-1, 0,  4,  1,  1,  2,  3,  5,  6,  7,  8,  8,  9,  10, 11,
                          12, 13, 14, 15, 16, 17, 13, 18, 19, 20, 21, 22, 23, 24};
    for (int page = 1; page <= 28; ++page)
        EXPECT_EQ(catalogue().editorTab(page), tabs[page]) << page;
    EXPECT_EQ(catalogue().editorTabs().size(), 25u);
    // Tab 13 lists the pages that share it in sub-tab order: 16 first, then 21.
    EXPECT_EQ(catalogue().editorTabs()[13], (std::vector<int>{16, 21}));
    for (int outside : {0, 29})
        EXPECT_EQ(catalogue().editorTab(outside), -1) << outside;
    // subTab picks the page's place inside its shared tab, and -1 marks a page with no sub-tabs.
    EXPECT_EQ(module(16).subTab, 0);
    EXPECT_EQ(module(21).subTab, 1);
    EXPECT_EQ(module(1).subTab, -1);
    ASSERT_NE(module(16).subTabs, nullptr);
    EXPECT_EQ(*module(16).subTabs, QStringLiteral("选择夹1"));
    // The sub-tab names are compared as pointers, so 16 and 21 must point at one shared object.
    EXPECT_EQ(module(21).subTabs, module(16).subTabs);
}

TEST(PageList, BarsBackgroundsScrollingAndNotices)
{
    struct Background {
        int page, family;
        std::uint32_t colour;
    };
    // Page 21 draws the background of family 16 and keeps its default colour.
    for (const Background& b : {Background{1, 1, 0xEBEBEB}, Background{16, 16, 0xF1EDEB},
                                Background{21, 16, 0xF1EDEB}, Background{17, 17, 0xF2F2F2}}) {
        ASSERT_NE(module(b.page).background, nullptr) << b.page;
        EXPECT_EQ(module(b.page).background->family, b.family) << b.page;
        EXPECT_EQ(module(b.page).background->defaultColour, b.colour) << b.page;
    }
    for (int page = 1; page <= 28; ++page) {
        // Only pages 1, 16, 17 and 21 count as chat pages, and every chat-only feature below is
        // keyed on this flag.
        const bool chat = page == 1 || page == 16 || page == 17 || page == 21;
        const screen::PageModule& m = module(page);
        EXPECT_EQ(m.background != nullptr, chat) << page;
        // The chat backgrounds are kept between visits, and their chosen pictures travel in
        // scenes as pictures; so does the call screen's wallpaper.
        EXPECT_EQ(m.memory != nullptr, chat) << page;
        // Each chat page carries one chosen picture, and page 22 carries one for its wallpaper.
        EXPECT_EQ(m.chosenPictures.size(), chat || page == 22 ? 1u : 0u) << page;
        EXPECT_EQ(m.inputBar.draw != nullptr, chat) << page;
        // The input bar is 100 high on pages 1 and 17, 155 on pages 16 and 21, and 0 on the rest.
        EXPECT_EQ(m.inputBar.height, page == 1 || page == 17 ? 100 : (page == 16 || page == 21 ? 155 : 0))
            << page;
        // Page 22 alone has 45-high bars drawn without the device, over a backdrop; every other
        // page has 128-high bars.
        EXPECT_EQ(m.barsHeight, page == 22 ? 45 : 128) << page;
        EXPECT_EQ(m.barsWithoutDevice, page == 22) << page;
        EXPECT_EQ(m.backdrop != nullptr, page == 22) << page;
        EXPECT_EQ(m.titleBar.base == screen::TitleBarBase::Backdrop, page == 22) << page;
        EXPECT_EQ(m.titleBar.place != nullptr, page == 21 || page == 22) << page;
        EXPECT_EQ(m.translatesByScroll, page >= 24 && page <= 26) << page;
        EXPECT_EQ(m.notice.text != nullptr, page == 7 || page == 18) << page;
        const bool blank =
            page == 3 || page == 4 || page == 15 || page == 17 || page == 18 || (page >= 23 && page <= 27);
        EXPECT_EQ(m.titleBar.base == screen::TitleBarBase::Blank, blank) << page;
    }
}

TEST(PageList, EmojiSetsAndPickerTargets)
{
    EXPECT_EQ(module(16).emojiSet, draw::EmojiSet::Qq);
    EXPECT_EQ(module(21).emojiSet, draw::EmojiSet::Qq);
    EXPECT_EQ(module(21).pickerEmojiSet, draw::EmojiSet::Weixin); // the picker shows WeChat's set there
    EXPECT_EQ(module(17).emojiSet, draw::EmojiSet::Zfb);
    EXPECT_EQ(module(1).emojiSet, draw::EmojiSet::Weixin);

    struct Case {
        int page, target;
        draw::EmojiTargetWindows windows;
        std::optional<draw::EmojiTargetField> field;
    };
    using draw::EmojiWindow;
    // Each of these window states sets one visibility flag and leaves the rest at their defaults.
    const draw::EmojiTargetWindows itemText{.itemGroup2Visible = true};
    const draw::EmojiTargetWindows itemNotice{.itemGroup7Visible = true};
    // Each case maps a page and target number to a control, and nullopt stands for no control. On
    // page 1, target 3 resolves only once the user editor exists, and target 5 resolves to the
    // field of whichever item group is visible.
    const Case cases[] = {
        {1, 1, {}, draw::EmojiTargetField{EmojiWindow::Main, QStringLiteral("编辑框2")}},
        {1, 3, {}, std::nullopt}, // no user editor yet
        {1,
         3,
         {.userEditorExists = true},
         draw::EmojiTargetField{EmojiWindow::UserEditor, QStringLiteral("编辑框10")}},
        {1, 5, itemText, draw::EmojiTargetField{EmojiWindow::ItemEditor, QStringLiteral("编辑框1")}},
        {1, 5, itemNotice, draw::EmojiTargetField{EmojiWindow::ItemEditor, QStringLiteral("编辑框6")}},
        {16, 3, {}, draw::EmojiTargetField{EmojiWindow::Main, QStringLiteral("编辑框75")}},
        {17, 2, {}, draw::EmojiTargetField{EmojiWindow::Main, QStringLiteral("编辑框1")}},
        {17, 3, {}, std::nullopt},
        {21, 1, {}, std::nullopt},
        {5, 1, {}, std::nullopt},
    };
    // The results are compared as optionals, so a nullopt case passes only when no control is
    // returned.
    for (const Case& c : cases)
        EXPECT_EQ(draw::emojiTargetControl(module(c.page).emojiTargets, c.target, c.windows), c.field)
            << c.page << " " << c.target;
}

} // namespace
} // namespace kelvora::pages::page_list_test
