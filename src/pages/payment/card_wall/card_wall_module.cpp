// The card wall (9) and the editors without a page of their own (5, 6, 8, 12, 13, 14).
#include "pages/payment/card_wall/card_wall_module.h"
#include "pages/payment/card_wall/card_wall_controls.h"
#include "pages/payment/card_wall/card_wall_lists.h"
#include "pages/payment/card_wall/card_wall_page.h"
#include "pages/payment/card_wall/card_wall_setup.h"
#include "pages/payment/card_wall/editor_only_pages.h"
#include "pages/payment/payment_title_bars.h"

namespace kelvora::pages {

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kCardWallFields[] = {
    {&card_wall::kAmount, editor::FieldKind::Amount, u"金额"},
};

// The card list shows whether a card has its icon as a word and its colour as a swatch.
const editor::ListView kCardWallListViews[] = {
    {&card_wall::kCardList, nullptr,
     [](const core::Form&, const QStringList& cells) {
         // The cells follow cardListRow: "True", name, colour, amount, unit. Cells 0 and 2 are
         // replaced only when there are more than two cells, so index 2 is always in range.
         // Shorter rows stay plain.
         std::vector<editor::ListCell> shown = editor::plainCells(cells);
         if (shown.size() > 2) {
             shown[0].text = editor::flagWord(cells[0]);
             shown[2] = editor::colourCell(cells[2]);
         }
         return shown;
     }},
};

// Of the modules here, only page 9 has a renderer, data kind, list control, field checks and list
// views. Its title bar is drawn by drawWalletBillBar over stored picture 9.
const screen::PageModule kCardWallPage{
    .pageType = 9,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 9, .draw = drawWalletBillBar},
    .renderer = renderCardWallPage,
    .bottomAboveSafeArea = true,
    .data = &kCardWallData,
    .setUp = setUpCardWallPage,
    .clearLists = clearCardWallLists,
    .listControl = &card_wall::kCardList,
    .fieldChecks = kCardWallFields,
    .listViews = kCardWallListViews,
};

// The editor-only pages have no renderer or data, only a stored title bar numbered like the page.
// Pages 5 and 14 have their own set-up.
const screen::PageModule kEditorOnlyPage5{
    .pageType = 5,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 5},
    .setUp = setUpProfileEditor5,
};

// Pages 6, 8, 12 and 13 share setUpEditorOnlyPage.
const screen::PageModule kEditorOnlyPage6{
    .pageType = 6,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 6},
    .setUp = setUpEditorOnlyPage,
};

const screen::PageModule kEditorOnlyPage8{
    .pageType = 8,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 8},
    .setUp = setUpEditorOnlyPage,
};

const screen::PageModule kEditorOnlyPage12{
    .pageType = 12,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 12},
    .setUp = setUpEditorOnlyPage,
};

const screen::PageModule kEditorOnlyPage13{
    .pageType = 13,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 13},
    .setUp = setUpEditorOnlyPage,
};

const screen::PageModule kEditorOnlyPage14{
    .pageType = 14,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 14},
    .setUp = setUpProfileEditor14,
};

} // namespace kelvora::pages
