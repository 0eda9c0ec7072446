// The WeChat-style page's background: the default grey, a chosen colour or a chosen picture
// stretched over the page layer.
#pragma once

#include "core/form.h"
#include "draw/graphics.h"
#include "pages/chat/chat_records.h"
#include "screen/page_module.h"
#include "screen/render_caches.h"

namespace kelvora::pages::wechat {

// The page's background family: the radio buttons "单选框_1_…" and the default grey.
inline constexpr screen::BackgroundFamily kBackgroundFamily{kWeChatPageType, 0xEBEBEB};

// Fills (0, 0, width, height) as the background radio buttons choose. A chosen colour whose
// tag is not a number draws the default colour; a chosen picture that does not load draws
// nothing. A picture the scene carries in the control is drawn from its bytes; else the file
// of its path comes through the caches, which read it again whenever the file changes.
void drawBackground(draw::Graphics& graphics, const core::Form& form, screen::RenderCaches& caches, int width,
                    int height);

} // namespace kelvora::pages::wechat
