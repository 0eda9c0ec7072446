// What the Alipay-style detail pages share.
#include "pages/payment/alipay_detail_parts.h"

#include "draw/text.h"
#include "resources/image_loader.h"
#include "screen/render_caches.h"

namespace kelvora::pages::alipay_detail {

namespace {

// Together with kExpectedSuffix this frames an expected time as "预计 <time> 之前". arrivalStepTime
// adds and strips the frame.
const QString kExpectedPrefix = QStringLiteral("预计");
const QString kExpectedSuffix = QStringLiteral("之前");

} // namespace

// The RGB hex comes in, and blue leaves in the high byte. For example, 0xFF830B splits into FF, 83
// and 0B and becomes 0x0B83FF for makeArgb.
draw::Argb rgb(std::uint32_t rrggbb)
{
    const std::uint32_t red = (rrggbb >> 16) & 0xFF;
    const std::uint32_t green = (rrggbb >> 8) & 0xFF;
    const std::uint32_t blue = rrggbb & 0xFF;
    return draw::makeArgb(red | (green << 8) | (blue << 16));
}

QString badgePiece(int level)
{
    // Any level outside 1..4 gives an empty path, and piece() turns an empty path into a null
    // picture without a lookup.
    if (level < 1 || level > 4)
        return {};
    return QStringLiteral("支付宝会员\\%1.png").arg(level);
}

draw::Font fittedFont(const QString& text, draw::Font font, float maxWidth)
{
    draw::StringFormat oneLine;
    oneLine.flags = draw::kFormatNoWrap;
    // The size drops 2 at a time while the text is too wide. From an even size it stops at 12, and
    // the text is returned at that size even if it still overflows.
    constexpr qreal kSmallest = 12;
    while (font.emSize > kSmallest && draw::measureText(text, font, oneLine, {}).bounds.width > maxWidth)
        font.emSize -= 2;
    return font;
}

QString fitTextToBox(const QString& text, const draw::Font& font, const draw::StringFormat& format,
                     float width, float height)
{
    // Only the height is bounded, since the width is fixed and the text wraps. The 0.001 margin
    // absorbs float rounding in the measured height.
    const auto fits = [&](const QString& candidate) {
        return draw::measureText(candidate, font, format, {0, 0, width, 0}).bounds.height <= height + 0.001f;
    };
    if (fits(text))
        return text;
    const QString ellipsis(QChar(0x2026));
    qsizetype shortest = 0;
    qsizetype longest = text.size();
    // This is a binary search for the longest prefix that fits with "…" after it. Rounding middle
    // up ensures progress: with shortest 4 and longest 5, middle is 5. If no prefix fits, shortest
    // stays 0.
    while (shortest < longest) {
        const qsizetype middle = (shortest + longest + 1) / 2;
        if (fits(text.left(middle) + ellipsis))
            shortest = middle;
        else
            longest = middle - 1;
    }
    // Never split a surrogate pair.
    if (shortest > 0 && text.at(shortest - 1).isHighSurrogate())
        --shortest;
    // When nothing fits, the result is "…" alone.
    return text.left(shortest) + ellipsis;
}

QString arrivalStepTime(const QString& field, bool done)
{
    // The text is trimmed first, so spaces around a framed time do not hide its "预计" prefix.
    const QString text = field.trimmed();
    const bool framed = text.startsWith(kExpectedPrefix);
    if (done) {
        if (!framed)
            return text;
        // For example, "预计 X 之前" becomes " X 之前", then " X " after the chop, and "X" once trimmed.
        QString bare = text.mid(kExpectedPrefix.size());
        if (bare.endsWith(kExpectedSuffix))
            bare.chop(kExpectedSuffix.size());
        return bare.trimmed();
    }
    // While processing, a time that is already framed or empty is kept, and anything else is
    // framed with spaces around it.
    if (framed || text.isEmpty())
        return text;
    return kExpectedPrefix + u' ' + text + u' ' + kExpectedSuffix;
}

QImage piece(const screen::PageContext& context, const QString& path)
{
    return path.isEmpty() ? QImage() : context.pictures.picture(path);
}

QImage boxPicture(const screen::PageContext& context, const QString& control)
{
    // The box's raw bytes are read. An empty box yields a null picture.
    const QByteArray bytes = context.form.picture(control);
    if (bytes.isEmpty())
        return {};
    // With caches, decoding goes through userPictures. Without them, the bytes are decoded afresh
    // on every call.
    if (context.caches)
        return context.caches->userPictures.picture(bytes);
    return resources::loadImageFromBytes(bytes);
}

} // namespace kelvora::pages::alipay_detail
