// Emoji tags: parsing, stripping for measurement, and rich text drawing with the pictures.
#include "draw/emoji_markup.h"

#include "draw/canvas_pictures.h"
#include "draw/graphics.h"
#include "draw/text.h"
#include "draw/text_chars.h"
#include "draw/text_layout.h"
#include "resources/picture_cache.h"

namespace kelvora::draw {

namespace {

// Pictures 1..count come from expression\folder\n.png. Picture n sits at index n − 1, which is why
// drawRichText subtracts 1.
std::vector<QImage> loadSet(const resources::PictureCache& pictures, const QString& folder, int count)
{
    std::vector<QImage> set;
    set.reserve(static_cast<size_t>(count));
    for (int n = 1; n <= count; ++n)
        set.push_back(pictures.picture(QStringLiteral("expression\\%1\\%2.png").arg(folder).arg(n)));
    return set;
}

// `numbers` holds one tag number per placeholder in `text`, in order of appearance.
struct ParsedTags {
    QString text;
    std::vector<int> numbers;
};

// Replaces the page's tags by placeholders. Only a number written as the tag format writes it
// (no sign, no leading zeros, no spaces) makes a tag: anything else would not be replaced
// whole, and measuring (which strips the same way) and drawing would disagree.
ParsedTags parseTags(const QString& text, EmojiSet set)
{
    // Example: the Weixin set opens its tags with "</emoji/", as in "</emoji/12/>".
    const QString opening = QStringLiteral("</") + emojiSetName(set) + QLatin1Char('/');
    const int size = emojiSetSize(set);
    ParsedTags parsed{text, {}};
    // The search resumes at p + 1 whether or not a tag was replaced, so a rejected candidate stays
    // in the text as written.
    for (qsizetype p = parsed.text.indexOf(opening); p >= 0; p = parsed.text.indexOf(opening, p + 1)) {
        // Takes everything up to the first "/>" after the opening: "</qq/7/>" gives "7". With no
        // "/>" the result is empty, toInt fails, and the candidate is skipped.
        const QString number = textBetween(parsed.text, opening, QStringLiteral("/>"), static_cast<int>(p));
        bool ok = false;
        const int n = number.toInt(&ok);
        // "07" and "+7" parse as 7, but QString::number(7) is "7", so both are rejected. So are 0
        // and any number above the set's size.
        if (!ok || n < 1 || n > size || QString::number(n) != number)
            continue;
        // Replaces the opening, the digits and the two characters of "/>": for "</qq/7/>" that is
        // 5 + 1 + 2 = 8 characters.
        parsed.text.replace(p, opening.size() + number.size() + 2, kEmojiPlaceholder);
        parsed.numbers.push_back(n);
    }
    return parsed;
}

// One line of rich text shortened to `width`. The cut never falls between a placeholder's
// two characters: a lone anchor would show as a letter, so it goes with the rest.
QString fitRichLine(const QString& text, const Font& font, const StringFormat& format, int width)
{
    const QString fitted = fitTextToWidth(text, font, format, width);
    const QString whole = leftChars(text, wideLength(text));
    const QString dots = QStringLiteral("...");
    // Only a shortened line that ends in "..." is checked. An uncut line, or one cut some other
    // way, is returned unchanged.
    if (fitted == whole || !fitted.endsWith(dots))
        return fitted;
    QString kept = fitted.chopped(dots.size());
    // The cut split a placeholder when the kept text ends in its first character and the uncut
    // text continues with the whole placeholder at that spot. Example: "ab" + placeholder cut to
    // "ab" + anchor + "..." becomes "ab...".
    if (kept.endsWith(kEmojiPlaceholder.front()) && whole.mid(kept.size() - 1, 2) == kEmojiPlaceholder)
        kept.chop(1);
    return kept + dots;
}

QRectF unite(const std::vector<RectF>& rects)
{
    // With no rectangles the result stays null, and its height of 0 becomes the emoji size.
    QRectF united;
    for (const RectF& rect : rects)
        united = united.isNull() ? rect.toQt() : united.united(rect.toQt());
    return united;
}

} // namespace

EmojiSets EmojiSets::load(const resources::PictureCache& pictures)
{
    return EmojiSets{loadSet(pictures, QStringLiteral("weixin"), kWeixinEmojiCount),
                     loadSet(pictures, QStringLiteral("qq"), kQqEmojiCount),
                     loadSet(pictures, QStringLiteral("zfb"), kZfbEmojiCount)};
}

// Weixin, and any value outside the enum, fall through to "emoji": the tag name differs from the
// Weixin folder name "weixin".
QString emojiSetName(EmojiSet set)
{
    switch (set) {
    case EmojiSet::Qq:
        return QStringLiteral("qq");
    case EmojiSet::Zfb:
        return QStringLiteral("zfb");
    case EmojiSet::Weixin:
        break;
    }
    return QStringLiteral("emoji");
}

int emojiSetSize(EmojiSet set)
{
    switch (set) {
    case EmojiSet::Qq:
        return kQqEmojiCount;
    case EmojiSet::Zfb:
        return kZfbEmojiCount;
    case EmojiSet::Weixin:
        break;
    }
    return kWeixinEmojiCount;
}

const std::vector<QImage>& emojiPictures(const EmojiSets& sets, EmojiSet set)
{
    switch (set) {
    case EmojiSet::Qq:
        return sets.qq;
    case EmojiSet::Zfb:
        return sets.zfb;
    case EmojiSet::Weixin:
        break;
    }
    return sets.weixin;
}

QString emojiTag(const QString& setName, int n)
{
    return QStringLiteral("</%1/%2/>").arg(setName).arg(n);
}

QString stripEmojiTags(const QString& text, EmojiSet set)
{
    return parseTags(text, set).text;
}

QString textBetween(const QString& text, const QString& left, const QString& right, int start,
                    bool ignoreCase)
{
    // Example: textBetween("a[b]c", "[", "]", 0) gives "b". A missing marker and nothing between
    // the markers both give an empty string.
    if (start < 0 || start > text.size())
        return {};
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const qsizetype from = text.indexOf(left, start, cs);
    if (from < 0)
        return {};
    const qsizetype inside = from + left.size();
    const qsizetype to = text.indexOf(right, inside, cs);
    if (to < 0)
        return {};
    return text.mid(inside, to - inside);
}

RichTextLayout layOutRichText(const QString& text, const Font& font, const StringFormat& format,
                              const RectF& layout, RichTextMode mode, EmojiSet set)
{
    ParsedTags parsed = parseTags(text, set);
    RichTextLayout result;
    result.emoji = std::move(parsed.numbers);
    // Fitting works on the text with placeholders, so each placeholder is measured and cut like
    // ordinary characters.
    result.text = mode == RichTextMode::SingleLine
                      ? fitRichLine(parsed.text, font, format, truncatePixel(layout.width))
                      : parsed.text;

    // The anchor's width and the whole placeholder's box, measured between two other
    // ideographs as they sit in running text.
    const TextLayout reference(QStringLiteral("宇") + kEmojiPlaceholder + QStringLiteral("恒"), font, format,
                               RectF{0, 0, 800, 600});
    // On an invalid reference the result keeps its text and numbers but has no placements, so
    // drawRichText draws the text without pictures.
    if (!reference.isValid())
        return result;
    const std::vector<RectF> anchor = reference.rangeRects(1, 1);
    // Truncated to whole pixels; the anchor test below accepts widths within ±1 of it.
    const float anchorWidth = anchor.empty() ? 0.0f : static_cast<float>(truncatePixel(anchor.front().width));
    const QRectF placeholder = unite(reference.rangeRects(1, 2));
    // Each picture is a square whose side is the placeholder box's height.
    result.emojiSize = static_cast<float>(placeholder.height());

    // Each inserted break moves k on by 2, and k is checked against the untouched text's length.
    // This bounds the number of breaks and ends the loop even when a placeholder never fits.
    const qsizetype givenLength = text.size();
    TextLayout laidOut(result.text, font, format, layout);
    for (qsizetype k = result.text.indexOf(kEmojiPlaceholder); k >= 0;
         k = result.text.indexOf(kEmojiPlaceholder, k + 1)) {
        for (;;) {
            const std::vector<RectF> rects = laidOut.rangeRects(static_cast<int>(k), 1);
            // Fails when the anchor spans two rectangles or is shaped differently, for example at
            // a line start.
            const bool anchorFits = rects.size() == 1 && rects.front().width >= anchorWidth - 1 &&
                                    rects.front().width <= anchorWidth + 1;
            // A line may break between the anchor and its "i": the "i" would then show as a
            // letter at the next line's start.
            const std::vector<RectF> whole = laidOut.rangeRects(static_cast<int>(k), 2);
            if (anchorFits && whole.size() == 1) {
                result.placements.push_back(whole.front());
                break;
            }
            // A single line cannot wrap, so it returns with the placements found so far. Later
            // tags get no picture, since drawRichText pairs only as many as were placed.
            if (mode == RichTextMode::SingleLine)
                return result;
            // The break before the placeholder moves it to a new line, and the layout is rebuilt
            // and tested again.
            result.text.insert(k, QStringLiteral("\r\n"));
            k += 2;
            if (k > givenLength)
                return result;
            laidOut = TextLayout(result.text, font, format, layout);
        }
    }
    return result;
}

void drawRichText(Graphics& graphics, const QString& text, const Font& font, const StringFormat& format,
                  Argb colour, const RectF& layout, RichTextMode mode, const EmojiSets& sets, EmojiSet set)
{
    const RichTextLayout rich = layOutRichText(text, font, format, layout, mode, set);
    {
        // The clip leaves out the emoji boxes so the placeholder glyphs do not show under the
        // pictures. The guard's scope ends before the pictures are drawn, so they are not clipped.
        Graphics::SaveGuard guard(graphics);
        for (const RectF& at : rich.placements)
            graphics.excludeClip(RectF{at.x, at.y, at.width, rich.emojiSize});
        TextLayout(rich.text, font, format, layout).paint(graphics, toQColor(colour));
    }
    const std::vector<QImage>& pictures = emojiPictures(sets, set);
    const float s = rich.emojiSize;
    // Placements and numbers are paired by index, up to the shorter of the two lists.
    for (size_t i = 0; i < rich.placements.size() && i < rich.emoji.size(); ++i) {
        const size_t index = static_cast<size_t>(rich.emoji[i] - 1);
        if (index >= pictures.size())
            continue;
        const RectF& at = rich.placements[i];
        // The picture is centred across the placeholder box and top-aligned. Example: at.x 100,
        // width 20, s 16 gives x = 100 + 10 − 8 = 102.
        drawImageRect(graphics, pictures[index], RectF{at.x + at.width / 2 - s / 2, at.y, s, s});
    }
}

} // namespace kelvora::draw
