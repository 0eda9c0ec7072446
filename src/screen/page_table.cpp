// The one table of page types: every per-page fact of the pipeline and the page switch.
#include "screen/page_table.h"

#include <array>

namespace kelvora::screen {

namespace {

// One legal notice text shared by pages 7 and 18, each with its own caption.
constexpr char16_t kLawNotice[] = u"禁止使用本功能进行欺骗,敲诈等一切触发法律的事情,本软件便用于个人装逼!\r\n"
                                  u"点击确认按钮视为同意,若是不同意的话请关闭该软件并卸载!";

// Written as 0x00BBGGRR; e.g. 0xF1EDEB has red 0xEB, green 0xED and blue 0xF1.
constexpr std::uint32_t kWeChatBackground = 0xEBEBEB;
constexpr std::uint32_t kQqBackground = 0xF1EDEB;
constexpr std::uint32_t kAlipayBackground = 0xF2F2F2;

// Every other field keeps its PageInfo default: no hooks, no background, Natural title bar, no
// notice.
PageInfo row(int pageType, int editorTab)
{
    PageInfo info;
    info.pageType = pageType;
    info.editorTab = editorTab;
    return info;
}

std::array<PageInfo, kLastPageType> buildTable()
{
    // Row i sits at index i − 1, so the list must stay in page order; pages 3 and 4 share tab 1,
    // 10 and 11 tab 8, and 16 and 21 tab 13.
    std::array<PageInfo, kLastPageType> table{
        row(1, 0),   row(2, 4),   row(3, 1),   row(4, 1),   row(5, 2),   row(6, 3),   row(7, 5),
        row(8, 6),   row(9, 7),   row(10, 8),  row(11, 8),  row(12, 9),  row(13, 10), row(14, 11),
        row(15, 12), row(16, 13), row(17, 14), row(18, 15), row(19, 16), row(20, 17), row(21, 13),
        row(22, 18), row(23, 19), row(24, 20), row(25, 21), row(26, 22), row(27, 23), row(28, 24),
    };
    // No range check: it is only called with page type constants inside 1..28.
    const auto at = [&table](int pageType) -> PageInfo& { return table[pageType - 1]; };

    at(1).backgroundFamily = 1;
    at(1).defaultBackground = kWeChatBackground;
    at(1).listControl = u"列表框1";
    at(9).listControl = u"list_9";
    at(15).listControl = u"list_15";
    at(20).listControl = u"List_20";

    // The QQ chat and its red-packet view share the editor tab, the background and the list.
    for (int qq : {16, kQqPacketViewPageType}) {
        at(qq).backgroundFamily = 16;
        at(qq).defaultBackground = kQqBackground;
        // Page 16 is tab 0 of the editor's inner tabs and its packet view is tab 1.
        at(qq).subTab = qq == 16 ? 0 : 1;
    }
    at(kQqPacketViewPageType).titleBar = TitleBarPlacement::PacketView;

    at(17).backgroundFamily = 17;
    at(17).defaultBackground = kAlipayBackground;

    at(22).titleBar = TitleBarPlacement::CallWallpaper;

    for (int scrolled : {24, 25, 26})
        at(scrolled).translatesByScroll = true;

    at(7).notice = {kLawNotice, u"Kelvora"};
    at(18).notice = {kLawNotice, u"重要提示"};
    return table;
}

std::array<PageInfo, kLastPageType>& table()
{
    // Built on the first call and kept; registerPage writes into these same rows.
    static std::array<PageInfo, kLastPageType> rows = buildTable();
    return rows;
}

bool isPageType(int pageType)
{
    return pageType >= kFirstPageType && pageType <= kLastPageType;
}

} // namespace

const PageInfo* pageInfo(int pageType)
{
    return isPageType(pageType) ? &table()[pageType - 1] : nullptr;
}

bool registerPage(int pageType, const PageHooks& hooks)
{
    if (!isPageType(pageType))
        return false;
    // Only the three hooks are replaced; the fixed facts set in buildTable stay as they are.
    PageInfo& info = table()[pageType - 1];
    info.renderer = hooks.renderer;
    info.setUp = hooks.setUp;
    info.clearLists = hooks.clearLists;
    return true;
}

BackgroundControls backgroundControls(int family)
{
    // The family number is put into each name; e.g. family 16 gives the settings key "16背景项目".
    const QString n = QString::number(family);
    return {
        QStringLiteral("单选框_%1_默认颜色").arg(n), QStringLiteral("单选框_%1_指定颜色").arg(n),
        QStringLiteral("单选框_%1_指定图片").arg(n), QStringLiteral("%1背景项目").arg(n),
        QStringLiteral("%1背景参数").arg(n),
    };
}

} // namespace kelvora::screen
