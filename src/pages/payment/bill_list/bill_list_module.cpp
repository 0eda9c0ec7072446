// The bill list (15).
#include "pages/payment/bill_list/bill_list_module.h"
#include "pages/payment/bill_list/bill_list_controls.h"
#include "screen/title_bar_drawers.h"

namespace kelvora::pages {

const screen::PageModule kBillListPage{
    .pageType = 15,
    .editorTab = 12,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = screen::title_bar::drawBillListBar},
    .statusBar = screen::StatusBarVariant::Black,
    .listControl = &bill_list::kEntryList,
};

} // namespace kelvora::pages
