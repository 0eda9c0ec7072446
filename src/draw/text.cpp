// Text helpers: measuring, fitting and drawing over TextLayout.
#include "draw/text.h"

#include "draw/colour.h"
#include "draw/graphics.h"
#include "draw/text_chars.h"
#include "draw/text_layout.h"

#include <cmath>

namespace kelvora::draw {

TextMeasure measureText(const QString& text, const Font& font, const StringFormat& format, const RectF& layout)
{
    const TextLayout laidOut(text, font, format, layout);
    if (!laidOut.isValid())
        return {};
    return {true, laidOut.bounds()};
}

CharRangeMeasure measureCharRange(const QString& text, const Font& font, const StringFormat& format, int first,
                                  int length, const RectF& layout)
{
    const TextLayout laidOut(text, font, format, layout);
    if (!laidOut.isValid())
        return {};
    CharRangeMeasure result;
    result.ok = true;
    result.rects = laidOut.rangeRects(first, length);
    QRectF united;
    for (const RectF& rect : result.rects)
        united = united.isNull() ? rect.toQt() : united.united(rect.toQt());
    result.bounds = RectF::fromQt(united);
    return result;
}

QString fitTextToWidth(const QString& text, const Font& font, const StringFormat& format, int maxWidth)
{
    if (text.isEmpty())
        return text;
    // A full-width space followed by a space would not be measured as ink at a line's end;
    // measure a same-length stand-in instead.
    QString measuring = text;
    measuring.replace(QStringLiteral("　 "), QStringLiteral("宇h"));
    const int length = static_cast<int>(measuring.size());

    const TextLayout laidOut(measuring, font, format, RectF{0, 0, 800, 600});
    int cut = 0;
    for (; cut <= length; ++cut) {
        const std::vector<RectF> rects = laidOut.rangeRects(0, length - cut);
        if (rects.size() != 1 || rects.front().width < static_cast<float>(maxWidth))
            break;
    }
    const QString fitted = leftChars(text, length - cut);
    if (cut == 0)
        return fitted;
    return leftChars(text, wideLength(fitted) - 1) + QStringLiteral("...");
}

void drawGlowText(Graphics& graphics, const RectF& layout, const QString& text, const Font& font,
                  const StringFormat& format, Argb glowColour, int shrink)
{
    const int w = static_cast<int>(layout.width);
    const int h = static_cast<int>(layout.height);
    if (w + 7 <= 0 || h + 7 <= 0 || shrink <= 0)
        return;
    QImage halo(w + 7, h + 7, QImage::Format_ARGB32_Premultiplied);
    halo.fill(Qt::transparent);
    {
        Graphics haloGraphics(halo);
        haloGraphics.setSmoothingMode(SmoothingMode::AntiAlias);
        haloGraphics.setTextRenderingHint(TextRenderingHint::AntiAliasGridFit);
        const QColor colour = toQColor(glowColour);
        const float offsets[5][2] = {{5, 4}, {3, 4}, {4, 3}, {4, 5}, {4, 4}};
        for (const auto& offset : offsets) {
            const RectF at{offset[0], offset[1], layout.width, layout.height};
            TextLayout(text, font, format, at).paint(haloGraphics, colour);
        }
    }
    const int smallWidth = (w + 7) / shrink;
    const int smallHeight = (h + 7) / shrink;
    if (smallWidth <= 0 || smallHeight <= 0)
        return;
    // Shrinking averages the pixels; enlarging again spreads them: that is the blur.
    const QImage small = halo.scaled(smallWidth, smallHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    graphics.drawImage(QRectF(layout.x - 4, layout.y - 4, w + 7, h + 7), small);
}

void drawText(Graphics& graphics, const RectF& layout, const QString& text, const Font& font, Argb colour,
              const StringFormat& format, TextEffect effect, std::optional<Argb> glowColour)
{
    const Argb glow = glowColour ? *glowColour : (isDarkColour(colour) ? makeArgb(0xFFFFFF, 85) : makeArgb(0x000000, 75));
    const RectF whole{std::trunc(layout.x), std::trunc(layout.y), std::trunc(layout.width), std::trunc(layout.height)};
    if (effect == TextEffect::SoftGlow)
        drawGlowText(graphics, whole, text, font, format, glow, 3);
    else if (effect == TextEffect::SharpGlow)
        drawGlowText(graphics, whole, text, font, format, glow, 1);
    TextLayout(text, font, format, whole).paint(graphics, toQColor(colour));
}

} // namespace kelvora::draw
