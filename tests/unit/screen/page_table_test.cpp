// The page table: a row for every page type 1..28 and none outside, with the editor tabs,
// backgrounds and scrolling of the pages.
#include "screen/page_table.h"

#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

TEST(PageTable, HasARowForEveryPageTypeAndNoneOutside)
{
    // Page types run 1..28 inclusive, and each must give a row whose pageType equals the number
    // asked for, so no number can land on another page's row.
    for (int page = 1; page <= 28; ++page) {
        ASSERT_NE(pageInfo(page), nullptr) << page;
        EXPECT_EQ(pageInfo(page)->pageType, page);
    }
    // The values on each side of the range (0 and 29), a negative one and a far one must all give
    // nullptr rather than a row.
    for (int outside : {-1, 0, 29, 1000})
        EXPECT_EQ(pageInfo(outside), nullptr) << outside;
    // registerPage refuses numbers outside 1..28 even with an empty row, so the table cannot grow
    // past its range.
    EXPECT_FALSE(registerPage(0, {}));
    EXPECT_FALSE(registerPage(29, {}));
}

TEST(PageTable, EditorTabsFollowTheEditorOrder)
{
    // Page type → tab of "选择夹3"; 21 shares 16's tab.
    const int tabs[29] = {-1, 0,  4,  1,  1,  2,  3,  5,  6,  7,  8,  8,  9,  10, 11,
                          12, 13, 14, 15, 16, 17, 13, 18, 19, 20, 21, 22, 23, 24};
    // tabs has 29 slots so the page type indexes it directly, and slot 0 (-1) is never read. Some
    // tabs are shared: pages 3 and 4 both give tab 1, 10 and 11 both give 8, and 16 and 21 both
    // give 13.
    for (int page = 1; page <= 28; ++page)
        EXPECT_EQ(pageInfo(page)->editorTab, tabs[page]) << page;
    // subTab tells apart pages that share a tab: 16 is 0 and 21 is 1, while a page with a tab of
    // its own, such as 1, has -1.
    EXPECT_EQ(pageInfo(16)->subTab, 0);
    EXPECT_EQ(pageInfo(21)->subTab, 1);
    EXPECT_EQ(pageInfo(1)->subTab, -1);
}

TEST(PageTable, BackgroundsScrollingAndNotices)
{
    struct Background {
        int page, family;
        std::uint32_t colour;
    };
    // Page 21 takes family 16 and 16's colour, so the two pages on tab 13 draw the same default
    // background.
    for (const Background& b : {Background{1, 1, 0xEBEBEB}, Background{16, 16, 0xF1EDEB},
                                Background{21, 16, 0xF1EDEB}, Background{17, 17, 0xF2F2F2}}) {
        EXPECT_EQ(pageInfo(b.page)->backgroundFamily, b.family) << b.page;
        EXPECT_EQ(pageInfo(b.page)->defaultBackground, b.colour) << b.page;
    }
    // Across all 28 pages, only 1, 16, 17 and 21 have a nonzero background family, only 24..26
    // scroll by translation, and only 7 and 18 carry a notice text.
    for (int page = 1; page <= 28; ++page) {
        const bool chat = page == 1 || page == 16 || page == 17 || page == 21;
        EXPECT_EQ(pageInfo(page)->backgroundFamily != 0, chat) << page;
        EXPECT_EQ(pageInfo(page)->translatesByScroll, page >= 24 && page <= 26) << page;
        EXPECT_EQ(pageInfo(page)->notice.text != nullptr, page == 7 || page == 18) << page;
    }
    EXPECT_EQ(pageInfo(21)->titleBar, TitleBarPlacement::PacketView);
    EXPECT_EQ(pageInfo(22)->titleBar, TitleBarPlacement::CallWallpaper);
}

} // namespace
} // namespace kelvora::screen
