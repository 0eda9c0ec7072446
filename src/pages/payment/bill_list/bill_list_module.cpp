// The bill list (15): its bars, renderer, bill and set-up.
#include "pages/payment/bill_list/bill_list_module.h"

#include "pages/payment/bill_list/bill_list_controls.h"
#include "pages/payment/bill_list/bill_list_lists.h"
#include "pages/payment/bill_list/bill_list_page.h"
#include "pages/payment/bill_list/bill_list_setup.h"
#include "pages/payment/payment_title_bars.h"

namespace kelvora::pages {

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kBillListFields[] = {
    {&bill_list::kTime, editor::FieldKind::Time, u"日期详细"},
    {&bill_list::kAmount, editor::FieldKind::SignedAmount, u"金额"},
};

const screen::PageModule kBillListPage{
    .pageType = 15,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawBillListBar},
    .statusBar = screen::StatusBarVariant::Black,
    .renderer = renderBillListPage,
    .data = &kBillData,
    .setUp = setUpBillListPage,
    .clearLists = clearBillLists,
    .listControl = &bill_list::kEntryList,
    .fieldChecks = kBillListFields,
};

} // namespace kelvora::pages
