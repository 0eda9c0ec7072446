// Measured text boxes, remembered by content.
#include "draw/text_boxes.h"

#include "draw/text.h"

namespace kelvora::draw {

namespace {

// Past this many remembered boxes the cache starts again (a screen needs a few dozen; a
// transcript of ten thousand items fits).
constexpr qsizetype kMaxEntries = 32768;

} // namespace

size_t qHash(const TextBoxes::Key& key, size_t seed)
{
    return qHashMulti(seed, key.text, static_cast<int>(key.set), key.regular, key.bold, key.emSize,
                      static_cast<int>(key.style), key.format.flags, static_cast<int>(key.format.alignment),
                      static_cast<int>(key.format.lineAlignment), static_cast<int>(key.format.trimming),
                      key.layout.x, key.layout.y, key.layout.width, key.layout.height);
}

RectF TextBoxes::measure(const QString& text, EmojiSet set, const Font& font, const StringFormat& format,
                         const RectF& layout)
{
    const resources::FontFamily* family = font.family;
    const Key key{text,
                  set,
                  family && family->regular ? family->regular->serial() : 0,
                  family && family->bold ? family->bold->serial() : 0,
                  font.emSize,
                  font.style,
                  format,
                  layout};
    const auto it = boxes_.constFind(key);
    if (it != boxes_.constEnd())
        return *it;
    const RectF box = measureText(stripEmojiTags(text, set), font, format, layout).bounds;
    if (boxes_.size() >= kMaxEntries)
        boxes_.clear();
    boxes_.insert(key, box);
    return box;
}

} // namespace kelvora::draw
