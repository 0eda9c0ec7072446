// The catalogue places the editor's tabs: one per page in the order the pages are listed,
// pages that show another page's editor in that page's tab wherever they are listed.
#include "screen/page_catalogue.h"

#include <gtest/gtest.h>

namespace kelvora::screen {
namespace {

TEST(PageCatalogue, EditorTabsFollowTheListAndSharedEditorsJoinTheirOwnersTab)
{
    const PageModule chat{.pageType = 16};
    const PageModule packetView{.pageType = 21, .choosable = false, .editorOf = 16};
    const PageModule receipt{.pageType = 2};
    const PageModule details{.pageType = 3};
    const PageModule detailsCopy{.pageType = 4, .editorOf = 3};
    // Listed before its owner, and an owner no page has: neither is lost.
    const PageModule orphan{.pageType = 9, .editorOf = 42};
    const PageCatalogue catalogue({&packetView, &details, &chat, &detailsCopy, &receipt, &orphan});

    EXPECT_EQ(catalogue.editorTabs(), (std::vector<std::vector<int>>{{3, 4}, {16, 21}, {2}, {9}}));
    struct Case {
        int pageType;
        int tab;
    };
    for (const Case& c : {Case{3, 0}, Case{4, 0}, Case{16, 1}, Case{21, 1}, Case{2, 2}, Case{9, 3},
                          Case{42, -1}, Case{0, -1}})
        EXPECT_EQ(catalogue.editorTab(c.pageType), c.tab) << c.pageType;
    // The modules themselves stay ordered by page type.
    EXPECT_EQ(catalogue.firstPageType(), 2);
    EXPECT_EQ(catalogue.lastPageType(), 21);
}

} // namespace
} // namespace kelvora::screen
