// The chat input bar at the bottom of the chat pages (drawChatInputBar in bars.h), and the
// layout rule of the QQ bar's buttons.
#pragma once

#include "screen/bars.h"

namespace kelvora::screen {

inline constexpr int kQqButtonCount = 6;
inline constexpr int kQqButtonMargin = 26;

// The gap between the QQ bar's six buttons on a bar `width` wide: the room left by two
// margins and six 45-px buttons, shared by five gaps, truncated (85 at 750 px).
int qqButtonGap(int width);

} // namespace kelvora::screen
