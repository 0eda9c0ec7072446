// The WeChat-style page's background: the default grey, a chosen colour or a chosen picture
// stretched over the page layer.
#pragma once

#include "core/form.h"
#include "draw/graphics.h"

namespace kelvora::pages::wechat {

// The default background, 0x00BBGGRR.
inline constexpr std::uint32_t kDefaultBackground = 0xEBEBEB;

// Fills (0, 0, width, height) as the background radio buttons choose. A chosen colour whose
// tag is not a number draws the default colour; a chosen picture that does not load draws
// nothing. The picture is read from its file again whenever the file changes.
void drawBackground(draw::Graphics& graphics, const core::Form& form, int width, int height);

} // namespace kelvora::pages::wechat
