// The QQ red-packet records with ranking (page type 25): the user's summary and the records
// scroll under a fixed red band with the two tabs; the received tab ends in a fixed balance bar.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

inline constexpr int kRecordListTop = 596; // the line under the summary
inline constexpr int kRecordRowHeight = 133;
inline constexpr int kRecordNoteHeight = 160; // the grey band with "支持查看最近一年的红包记录"
inline constexpr int kBalanceBarHeight = 96;  // the received tab's fixed bottom bar

// The content height with `records` records: 756 with none on the sent tab, 852 on the received.
int rankingRecordsContentHeight(int records, bool receivedTab);

// Draws the page layer (the pipeline has moved it by the scroll) and returns its content height.
int renderRankingRecordsPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
