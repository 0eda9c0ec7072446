// PageModule: everything the pipeline, the page switch, the bars, the scene file and the
// editor need to know about one page type. Each page keeps its module in its own folder
// (src/pages/...); the program hands the list of them to the Workspace as a PageCatalogue.
// Nothing below the pages knows a page number except through a module.
#pragma once

#include "core/prompter.h"
#include "draw/emoji_markup.h"
#include "draw/emoji_picker.h"
#include "draw/graphics.h"
#include "screen/bars.h"
#include "screen/page_context.h"
#include "screen/page_data.h"

#include <cstdint>
#include <span>

namespace kelvora::screen {

class Workspace;

namespace title_bar {
struct Canvas;
}

// Draws the page layer and returns the height of the page's content in layer pixels (the
// pipeline sets the scroll range from it).
using PageRenderer = int (*)(draw::Graphics& graphics, const PageContext& context);
// Fills the page's editor with its sample data when the page is chosen.
using PageSetUp = void (*)(Workspace& workspace, core::Prompter& prompter);
// Empties the page's data lists when the page is left.
using PageListsClear = void (*)(Workspace& workspace);
// Draws the page's texts and pieces on its title bar picture.
using TitleBarDrawer = void (*)(title_bar::Canvas& canvas);
// Draws the chat input bar into its layer.
using InputBarDrawer = void (*)(draw::Graphics& graphics, const PageContext& context);

// What the title bar is drawn on.
enum class TitleBarBase {
    Stored,    // the archive's "Header\<pictureNumber>_<n>.PNG"
    Blank,     // a transparent picture of the layer's width and its height plus 10
    Wallpaper, // the top piece of the prepared wallpaper (the incoming-call screen)
};

// How the bars layer shows the title bar picture.
enum class TitleBarPlacement {
    Natural,       // at (0, 0), its own size
    PacketView,    // stretched 8 px past the layer, darkened (alpha 150)
    CallWallpaper, // stretched or natural by "单选框4", darkened by "单选框13"
};

struct TitleBar {
    TitleBarBase base = TitleBarBase::Stored;
    int pictureNumber = 0;         // the P of the stored picture's name
    TitleBarDrawer draw = nullptr; // null: the base picture is the whole bar
    float shrink = 0;              // above 0: the finished bar is scaled by it (and blurs)
    TitleBarPlacement placement = TitleBarPlacement::Natural;
};

struct InputBar {
    int height = 0; // L3's height; 0: the page has no input bar
    InputBarDrawer draw = nullptr;
};

// The page family whose background choice ("N背景项目") the page draws, and its default colour.
struct BackgroundFamily {
    int family = 0;                  // the N of the control and settings names
    std::uint32_t defaultColour = 0; // 0x00BBGGRR
};

struct PageNotice {
    const char16_t* text = nullptr;
    const char16_t* caption = nullptr;
};

struct PageModule {
    int pageType = 0;
    bool choosable = true; // false: reached only from another page's editor, never the home page

    // Editor
    int editorTab = 0; // tab of "选择夹3"
    int subTab = -1;   // tab of "选择夹1" (the QQ chat and its packet view), -1 none

    // Bars and layers
    int barsHeight = 128; // L1
    TitleBar titleBar;
    StatusBarVariant statusBar = StatusBarVariant::White;
    InputBar inputBar;

    // Page
    PageRenderer renderer = nullptr; // null: the page layer stays as cleared
    bool translatesByScroll = false; // the pipeline moves the page by (0, −scroll) first
    const BackgroundFamily* background = nullptr;

    // Data: the family's lists, how the page fills and empties them
    const PageDataKind* data = nullptr;
    PageSetUp setUp = nullptr;
    PageListsClear clearLists = nullptr;
    const QString* listControl = nullptr; // the editor's list control emptied with the lists
    PageNotice notice;                    // shown after the set-up, when text is not null

    // Emoji
    draw::EmojiSet emojiSet = draw::EmojiSet::Weixin;       // the tags its texts use
    draw::EmojiSet pickerEmojiSet = draw::EmojiSet::Weixin; // what the picker shows
    std::span<const draw::EmojiTarget> emojiTargets;        // where the picker's tags go

    bool usesWallpaper() const { return titleBar.base == TitleBarBase::Wallpaper; }
};

// The three background radio buttons of a page family and their settings keys.
struct BackgroundControls {
    QString defaultColour; // "单选框_N_默认颜色"
    QString chosenColour;  // "单选框_N_指定颜色"
    QString chosenPicture; // "单选框_N_指定图片"
    QString choiceKey;     // "N背景项目" in section "配置"
    QString parameterKey;  // "N背景参数"
};
BackgroundControls backgroundControls(int family);

} // namespace kelvora::screen
