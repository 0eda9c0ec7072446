// PageModule: everything the pipeline, the page switch, the bars, the scene file and the
// editor need to know about one page type. Each page keeps its module in its own folder
// (src/pages/...); the program hands the list of them to the Workspace as a PageCatalogue.
// Nothing below the pages knows a page number except through a module.
#pragma once

#include "core/prompter.h"
#include "draw/emoji_markup.h"
#include "draw/emoji_picker.h"
#include "draw/graphics.h"
#include "editor/input_checks.h"
#include "editor/list_cells.h"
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
// Puts the finished title bar picture on the bars layer, before the status bar is drawn over it.
using TitleBarPlacer = void (*)(draw::Graphics& graphics, const PageContext& context, const QImage& title);
// Draws the chat input bar into its layer.
using InputBarDrawer = void (*)(draw::Graphics& graphics, const PageContext& context);
// Cuts the picture the page is drawn on into its bars and page pieces, for the context's sizes.
using BackdropMaker = Backdrop (*)(const PageContext& context);

// What the title bar is drawn on.
enum class TitleBarBase {
    Stored,   // the archive's "Header\<pictureNumber>_<n>.PNG"
    Blank,    // a transparent picture of the layer's width and its height plus 10
    Backdrop, // the bars piece of the page's backdrop
};

struct TitleBar {
    TitleBarBase base = TitleBarBase::Stored;
    int pictureNumber = 0;          // the P of the stored picture's name
    TitleBarDrawer draw = nullptr;  // null: the base picture is the whole bar
    float shrink = 0;               // above 0: the finished bar is scaled by it (and blurs)
    TitleBarPlacer place = nullptr; // null: at (0, 0), its own size
};

struct InputBar {
    int height = 0; // L3's height; 0: the page has no input bar
    InputBarDrawer draw = nullptr;
};

// The page family whose background choice the page draws, and its default colour.
struct BackgroundFamily {
    int family = 0;                  // the N of the control and settings names
    std::uint32_t defaultColour = 0; // 0x00BBGGRR
};

struct PageModule;

// What a page keeps in the settings between visits, outside its controls and lists (a chat's
// background choice): saved when the page is left, loaded at its set-up before `setUp`.
struct PageMemory {
    void (*save)(Workspace& workspace, const PageModule& module) = nullptr;
    void (*load)(Workspace& workspace, const PageModule& module) = nullptr;
};

// A control that names a picture file the user chose by its path, in its tag or its text. A
// scene carries the picture itself in the control's "picture" and never the path: the path is
// dropped when a scene is written and when one is applied, so a scene cannot make the program
// read a local file, a device or a pipe.
struct ChosenPicture {
    const QString* control = nullptr;
    bool pathInTag = true; // false: the path is the control's text
};

struct PageNotice {
    const char16_t* text = nullptr;
    const char16_t* caption = nullptr;
};

struct PageModule {
    int pageType = 0;
    bool choosable = true; // false: reached only from another page's editor, never the home page

    // Editor
    int editorOf = 0;                 // the page type whose editor this page shows; 0: its own
    const QString* subTabs = nullptr; // a tab control inside the editor that shows the page
    int subTab = -1;                  // its tab for this page, -1 none

    // Bars and layers
    int barsHeight = 128;           // L1
    bool barsWithoutDevice = false; // the bars keep their height while no device model is chosen
    TitleBar titleBar;
    StatusBarVariant statusBar = StatusBarVariant::White;
    InputBar inputBar;

    // Page
    PageRenderer renderer = nullptr; // null: the page layer stays as cleared
    bool translatesByScroll = false; // the pipeline moves the page by (0, −scroll) first
    // On a camera cut-out model a page without an input bar runs into the bottom safe area.
    // A page with a bar or a note fixed to its bottom edge is laid out above that area
    // instead, and its bottom row (the bar's or the page's background) runs on into it.
    bool bottomAboveSafeArea = false;
    BackdropMaker backdrop = nullptr; // the picture behind the bars and the page, null none
    const BackgroundFamily* background = nullptr;

    // Data: the family's lists, how the page fills and empties them
    const PageDataKind* data = nullptr;
    PageSetUp setUp = nullptr;
    PageListsClear clearLists = nullptr;
    const QString* listControl = nullptr; // the editor's list control emptied with the lists
    PageNotice notice;                    // shown after the set-up, when text is not null
    const PageMemory* memory = nullptr;   // what the page keeps between visits
    std::span<const ChosenPicture> chosenPictures;
    // The fields whose text the page reads as a number, an amount or a time: the editor
    // refuses a value that is none, and so does the scene reader.
    std::span<const editor::FieldCheck> fieldChecks;
    // The list views whose stored cells read as words, names or colours to the user.
    std::span<const editor::ListView> listViews;

    // Emoji
    draw::EmojiSet emojiSet = draw::EmojiSet::Weixin;       // the tags its texts use
    draw::EmojiSet pickerEmojiSet = draw::EmojiSet::Weixin; // what the picker shows
    std::span<const draw::EmojiTarget> emojiTargets;        // where the picker's tags go
};

} // namespace kelvora::screen
