// The QQ-style chat page (16) and its red-packet view (21): the transcript from QqItems over
// the chosen background, the stranger strip on top; on 21 the transcript blurred and darkened
// under the opened red packet.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

namespace kelvora::pages {

// Returns the content height (the running position after the last item): the page layer is
// SH − 283 high, so the pipeline's overflow is the page's own.
int renderQqPage(draw::Graphics& graphics, const screen::PageContext& context);

} // namespace kelvora::pages
