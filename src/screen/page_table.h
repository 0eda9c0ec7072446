// The page table: for each page type 1..28, everything the pipeline and the page switch need
// to know about it (renderer, set-up, editor tab, scrolling, title bar placement, background,
// the lists a page switch empties). The fixed facts are written in page_table.cpp; the page
// libraries sit above this one, so they hand in their functions with registerPage() once at
// start-up.
#pragma once

#include "core/prompter.h"
#include "draw/graphics.h"
#include "screen/page_context.h"

#include <QString>
#include <cstdint>

namespace kelvora::screen {

class Workspace;

constexpr int kFirstPageType = 1;
constexpr int kLastPageType = 28;
// Reached only from page type 16, by its red-packet preview check box.
constexpr int kQqPacketViewPageType = 21;
// The incoming-call screen: short bars layer, wallpaper background.
constexpr int kCallScreenPageType = 22;

// Draws the page layer and returns the height of the page's content in layer pixels (the
// pipeline sets the scroll range from it).
using PageRenderer = int (*)(draw::Graphics& graphics, const PageContext& context);
// Fills the page's editor with its sample data when the page is chosen.
using PageSetUp = void (*)(Workspace& workspace, core::Prompter& prompter);
// Empties the page's data lists when the page is left.
using PageListsClear = void (*)(Workspace& workspace);

// How the bars layer shows the title bar picture.
enum class TitleBarPlacement {
    Natural,       // at (0, 0), its own size
    PacketView,    // stretched 8 px past the layer, darkened (alpha 150)
    CallWallpaper, // stretched or natural by "单选框4", darkened by "单选框13"
};

struct PageNotice {
    const char16_t* text = nullptr;
    const char16_t* caption = nullptr;
};

struct PageInfo {
    int pageType = 0;
    PageRenderer renderer = nullptr; // null: the page layer stays as cleared
    PageSetUp setUp = nullptr;       // null: no sample data of its own
    PageListsClear clearLists = nullptr;
    int editorTab = 0;               // tab of "选择夹3"
    int subTab = -1;                 // tab of "选择夹1" (QQ chat and its packet view), -1 none
    bool translatesByScroll = false; // the pipeline moves the page by (0, −scroll) first
    TitleBarPlacement titleBar = TitleBarPlacement::Natural;
    int backgroundFamily = 0;              // 1, 16 or 17: whose background choice the page draws; 0 none
    std::uint32_t defaultBackground = 0;   // 0x00BBGGRR, when backgroundFamily is not 0
    const char16_t* listControl = nullptr; // the editor's list control emptied with the lists
    PageNotice notice;                     // shown after the set-up, when text is not null
};

// The row of a page type; null outside 1..28.
const PageInfo* pageInfo(int pageType);

// What a page library provides for its page type (null: none).
struct PageHooks {
    PageRenderer renderer = nullptr;
    PageSetUp setUp = nullptr;
    PageListsClear clearLists = nullptr;
};
// Sets the page's hooks, replacing those it had. Call at start-up, before anything composes
// (the table is not locked). False, and nothing changed, for a page type outside 1..28.
bool registerPage(int pageType, const PageHooks& hooks);

// The three background radio buttons of a page family (1, 16 or 17) and their settings keys.
struct BackgroundControls {
    QString defaultColour; // "单选框_N_默认颜色"
    QString chosenColour;  // "单选框_N_指定颜色"
    QString chosenPicture; // "单选框_N_指定图片"
    QString choiceKey;     // "N背景项目" in section "配置"
    QString parameterKey;  // "N背景参数"
};
BackgroundControls backgroundControls(int family);

} // namespace kelvora::screen
