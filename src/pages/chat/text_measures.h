// The boxes chat texts occupy, measured once and remembered: a long transcript is laid out
// on every draw, and measuring is what that costs.
#pragma once

#include "draw/emoji_markup.h"
#include "draw/font.h"
#include "draw/rect.h"
#include "draw/string_format.h"

#include <QString>

namespace kelvora::pages {

// measureText of stripEmojiTags(text, set) in `layout`: the box a bubble or notice is
// sized from. An invalid font gives an empty box. Remembered by text, page set, font, format
// and layout, so the answer is the same as measuring every time. Safe to call from several
// threads.
draw::RectF measureChatText(const QString& text, draw::EmojiSet set, const draw::Font& font,
                            const draw::StringFormat& format, const draw::RectF& layout);

} // namespace kelvora::pages
