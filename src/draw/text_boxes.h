// TextBoxes: the boxes texts occupy, measured once and remembered. A long transcript is laid
// out on every compose and measuring is what that costs; the answer is the same as measuring
// every time. Keyed by content — the text, the emoji set whose tags become placeholders, the
// font (its faces by serial number, never by address), the format and the layout box — and
// owned by one workspace, used by the thread composing it.
#pragma once

#include "draw/emoji_markup.h"
#include "draw/font.h"
#include "draw/rect.h"
#include "draw/string_format.h"

#include <QHash>
#include <QString>

namespace kelvora::draw {

class TextBoxes {
public:
    // measureText of stripEmojiTags(text, set) in `layout`; an invalid font gives an empty box.
    RectF measure(const QString& text, EmojiSet set, const Font& font, const StringFormat& format,
                  const RectF& layout);

    struct Key {
        QString text;
        EmojiSet set = EmojiSet::Weixin;
        quint64 regular = 0; // face serial numbers; 0 for none
        quint64 bold = 0;
        qreal emSize = 0;
        FontStyle style = FontStyle::Regular;
        StringFormat format;
        RectF layout;

        bool operator==(const Key&) const = default;
    };

private:
    QHash<Key, RectF> boxes_;
};

size_t qHash(const TextBoxes::Key& key, size_t seed = 0);

} // namespace kelvora::draw
