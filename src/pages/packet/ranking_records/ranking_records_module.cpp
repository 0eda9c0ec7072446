// The QQ red-packet records with ranking (25).
#include "pages/packet/ranking_records/ranking_records_module.h"

#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_lists.h"
#include "pages/packet/ranking_records/ranking_records_page.h"
#include "pages/packet/ranking_records/ranking_records_setup.h"
#include "pages/packet/red_packet_title_bars.h"

namespace kelvora::pages {

// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kRankingRecordsFields[] = {
    {&ranking_records::kPacketCount, editor::FieldKind::Count, u"红包个数"},
    {&ranking_records::kTotal, editor::FieldKind::Amount, u"总金额"},
    {&ranking_records::kYear, editor::FieldKind::Year, u"年"},
    {&ranking_records::kRecordDate, editor::FieldKind::DateTime, u"时间"},
    {&ranking_records::kRecordAmount, editor::FieldKind::Amount, u"金额"},
};

// Registers page type 25. The renderer draws the page, and kRankingRecordsData makes, writes and
// reads its records. The set-up fills the sample data and clearLists empties it on leaving.
// "List_25" is named as the page's list control. The five entries of kRankingRecordsFields are
// checked as a count, amounts, a year and a date-time.
const screen::PageModule kRankingRecordsPage{
    .pageType = 25,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawRedPacketRecordsBar},
    .renderer = renderRankingRecordsPage,
    .translatesByScroll = true,
    .bottomAboveSafeArea = true,
    .data = &kRankingRecordsData,
    .setUp = setUpRankingRecordsPage,
    .clearLists = clearRankingRecordsLists,
    .listControl = &ranking_records::kRecordList,
    .fieldChecks = kRankingRecordsFields,
};

} // namespace kelvora::pages
