// The QQ red-packet records with type badges (19).
#include "pages/packet/badge_records/badge_records_module.h"

#include "pages/packet/badge_records/badge_records_controls.h"
#include "pages/packet/badge_records/badge_records_lists.h"
#include "pages/packet/badge_records/badge_records_page.h"
#include "pages/packet/badge_records/badge_records_setup.h"
#include "pages/packet/red_packet_title_bars.h"

namespace kelvora::pages {

// The records stay when the page is left: no clearing.
// The fields the page reads as numbers, amounts and times.
const editor::FieldCheck kBadgeRecordsFields[] = {
    {&badge_records::kReceivedTotal, editor::FieldKind::Amount, u"收到金额"},
    {&badge_records::kReceivedCount, editor::FieldKind::Count, u"收到个数"},
    {&badge_records::kSentTotal, editor::FieldKind::Amount, u"发出金额"},
    {&badge_records::kSentCount, editor::FieldKind::Count, u"发出个数"},
    {&badge_records::kYear, editor::FieldKind::Year, u"年"},
    {&badge_records::kNewDate, editor::FieldKind::DateTime, u"日期"},
    {&badge_records::kNewAmount, editor::FieldKind::Amount, u"金额"},
};

const screen::PageModule kBadgeRecordsPage{
    .pageType = 19,
    .titleBar = {.base = screen::TitleBarBase::Stored, .pictureNumber = 19, .draw = drawRedPacketYearBar},
    .renderer = renderBadgeRecordsPage,
    .bottomAboveSafeArea = true,
    .data = &kBadgeRecordData,
    .setUp = setUpBadgeRecordsPage,
    .fieldChecks = kBadgeRecordsFields,
};

} // namespace kelvora::pages
