// Emoji tags inside chat texts and titles: the three picture sets, the tag format, and rich
// text that draws the words with the pictures put where the tags were.
//
// A tag is "</" + set + "/" + n + "/>" (n from 1, decimal, no leading zeros). For measuring
// and laying out, every tag of the page's set becomes the two-character placeholder "宇i",
// so line breaks and bubble sizes come from the ordinary text layout; the first character of
// the placeholder is the anchor the picture is centred on.
#pragma once

#include "draw/font.h"
#include "draw/rect.h"
#include "draw/string_format.h"

#include <QImage>
#include <QString>
#include <vector>

namespace kelvora::resources {
class PictureCache;
}

namespace kelvora::draw {

class Graphics;

inline constexpr int kWeixinEmojiCount = 133;
inline constexpr int kQqEmojiCount = 154;
inline constexpr int kZfbEmojiCount = 115;

// What a tag is replaced by for layout.
inline const QString kEmojiPlaceholder = QStringLiteral("宇i");

// The decoded pictures of the three sets, picture n at index n − 1. A picture the archive
// lacks (or cannot decode) is a null entry and draws nothing.
struct EmojiSets {
    std::vector<QImage> weixin; // "expression\weixin\%d.png", 133 pictures
    std::vector<QImage> qq;     // "expression\qq\%d.png", 154 pictures
    std::vector<QImage> zfb;    // "expression\zfb\%d.png", 115 pictures

    static EmojiSets load(const resources::PictureCache& pictures);
};

// The three sets. Each page says which one its texts use.
enum class EmojiSet {
    Weixin, // tags "</emoji/n/>", the weixin pictures
    Qq,     // "</qq/n/>"
    Zfb,    // "</zfb/n/>"
};

// The name inside the tag ("emoji", "qq" or "zfb"), the number of pictures, the pictures.
QString emojiSetName(EmojiSet set);
int emojiSetSize(EmojiSet set);
const std::vector<QImage>& emojiPictures(const EmojiSets& sets, EmojiSet set);

// "</" + set + "/" + n + "/>".
QString emojiTag(const QString& setName, int n);

// `text` with every tag of the set (numbers 1 to the set's size) replaced by the
// placeholder. Tags of other sets, out-of-range or unreadable numbers stay as they are.
QString stripEmojiTags(const QString& text, EmojiSet set);

// The text between the first `left` at or after `start` and the next `right` after it;
// empty when either is missing (or `start` lies outside the text).
QString textBetween(const QString& text, const QString& left, const QString& right, int start,
                    bool ignoreCase = false);

enum class RichTextMode {
    SingleLine = 0, // shortened with fitTextToWidth to the layout width; emoji past the cut are dropped
    MultiLine = 1,  // wraps in the layout rectangle
};

// Where the emoji of a rich text go: the result of laying it out, before anything is drawn.
struct RichTextLayout {
    QString text;           // what is drawn: placeholders, and line breaks put in by the placing
    std::vector<int> emoji; // picture numbers of the tags, in text order
    // Each placed placeholder, both characters, in order (may be fewer than emoji): what is
    // clipped out of the text, and the advance its picture is centred in.
    std::vector<RectF> placements;
    float emojiSize = 0; // side of the square picture: the placeholder's line height
};

// Parses the tags, shortens the text in single-line mode and finds each placeholder's place.
// A placeholder is placed when its anchor measures as wide as an anchor should (± 1 px) and
// both its characters share a line. In multi-line mode one that is not gets a line break
// before it and is measured again (at most until the position passes the given text's
// length); in single-line mode placing stops there. An invalid font places nothing.
RichTextLayout layOutRichText(const QString& text, const Font& font, const StringFormat& format,
                              const RectF& layout, RichTextMode mode, EmojiSet set);

// Draws `text` in `layout` with the font, format and colour, each tag of the set
// drawn as its picture: a square as tall as the line, centred on the whole placeholder, so the
// room the placeholder takes in the line is shared evenly on both sides of the picture (centred
// on the anchor alone, the hidden "i" would leave a gap after every emoji).
// The placeholder glyphs are hidden by clipping them out; the caller's clip is restored
// afterwards. A sized bubble measured from stripEmojiTags(text) breaks its lines the same way.
void drawRichText(Graphics& graphics, const QString& text, const Font& font, const StringFormat& format,
                  Argb colour, const RectF& layout, RichTextMode mode, const EmojiSets& sets, EmojiSet set);

} // namespace kelvora::draw
