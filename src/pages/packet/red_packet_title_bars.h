// The title bars of the QQ red-packet pages: the year over the stored bars of the records with
// badges and the reactions detail, and the red bands of the curved detail and the ranking
// records.
#pragma once

#include "core/form.h"
#include "screen/title_bar_canvas.h"

#include <QString>

namespace kelvora::pages {

void drawRedPacketYearBar(screen::title_bar::Canvas& canvas);    // the year on the right
void drawRedPacketDetailBar(screen::title_bar::Canvas& canvas);  // red: "QQ红包", "红包记录"
void drawRedPacketRecordsBar(screen::title_bar::Canvas& canvas); // red: "红包记录" and the year

// The records with badges and the reactions detail: their year and "年".
QString redPacketPagesYear(const core::Form& form);
// The ranking records: the number of their year and "年".
QString redPacketRecordsYear(const core::Form& form);

} // namespace kelvora::pages
