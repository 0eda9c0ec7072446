// Text helpers: measuring, fitting and drawing over TextLayout.
#include "draw/text.h"

#include "draw/colour.h"
#include "draw/graphics.h"
#include "draw/text_chars.h"
#include "draw/text_layout.h"
#include "draw/text_recording.h"

#include <algorithm>
#include <cmath>

namespace kelvora::draw {

TextMeasure measureText(const QString& text, const Font& font, const StringFormat& format,
                        const RectF& layout)
{
    const TextLayout laidOut(text, font, format, layout);
    if (!laidOut.isValid())
        return {};
    return {true, laidOut.bounds()};
}

CharRangeMeasure measureCharRange(const QString& text, const Font& font, const StringFormat& format,
                                  int first, int length, const RectF& layout)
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
    // What one line shows: control characters (line breaks among them) are dropped, so the
    // text is measured as it will be drawn, never as two lines that each look short enough.
    const QString shown = leftChars(text, wideLength(text));
    if (shown.isEmpty())
        return shown;
    // Laid out the way the caller draws it, but on one unwrapped, untrimmed line: a text wider
    // than any measuring box still measures as one line. The line fits when its advance plus
    // the padding before and after it is within the width, as the drawing layout decides.
    StringFormat oneLine = format;
    oneLine.flags |= kFormatNoWrap;
    const TextLayout laidOut(shown, font, oneLine, RectF{});
    if (!laidOut.isValid() || laidOut.lines().empty())
        return shown;
    constexpr qreal kSlack = 1e-6; // the layout's own tolerance for "fits"
    const qreal room = static_cast<qreal>(maxWidth) - 2 * laidOut.padding();
    const LaidOutLine& line = laidOut.lines().front();
    if (line.width <= room + kSlack)
        return shown;

    // The longest prefix that still fits with the dots after it (the layout adds advances, so
    // the prefix's edge plus the dots' advance is what the shortened line measures).
    const QString dots = QStringLiteral("...");
    const qreal dotsAdvance = TextLayout(dots, font, oneLine, RectF{}).lines().front().width;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < shown.size();) {
        const bool pair =
            shown.at(i).isHighSurrogate() && i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate();
        const qsizetype next = i + (pair ? 2 : 1);
        if (line.edges[static_cast<size_t>(next)] + dotsAdvance > room + kSlack)
            break;
        kept = next;
        i = next;
    }
    // Never the dots alone: they say nothing of what was there. The first character stays,
    // even where it and the dots pass the width by a little.
    if (kept == 0)
        kept = shown.at(0).isHighSurrogate() && shown.size() > 1 && shown.at(1).isLowSurrogate() ? 2 : 1;
    QString prefix = shown.left(kept);
    // "to..." reads better than "to ...": spaces before the cut only widen it.
    while (!prefix.isEmpty() && prefix.back().isSpace())
        prefix.chop(1);
    return prefix + dots;
}

Font shrinkToFit(const QString& text, const Font& font, qreal room, qreal floor)
{
    StringFormat oneLine;
    oneLine.flags = kFormatNoWrap;
    // Fits as a box `room` wide decides it when it wraps: the line's advance within the room
    // less the padding on both sides, in the layout's own precision.
    const auto fits = [&](const Font& candidate, qreal* width) {
        const TextLayout laidOut(text, candidate, oneLine, RectF{});
        if (!laidOut.isValid() || laidOut.lines().empty())
            return true;
        const qreal advance = laidOut.lines().front().width;
        if (width)
            *width = advance + 2 * laidOut.padding();
        return advance <= room - 2 * laidOut.padding() + 1e-6;
    };
    qreal width = 0;
    if (fits(font, &width) || width <= 0)
        return font;
    // Advances and padding both scale with the em size, so the width does too; the size in
    // proportion lands on the room's edge, where rounding can put it a hair past. Step down
    // from there until the line fits.
    constexpr qreal kStep = 0.05; // px
    const qreal smallest = font.emSize * floor;
    Font smaller = font;
    smaller.emSize = std::max(smallest, font.emSize * room / width);
    while (smaller.emSize > smallest && !fits(smaller, nullptr))
        smaller.emSize = std::max(smallest, smaller.emSize - kStep);
    return smaller;
}

void drawAmountText(Graphics& graphics, const RectF& layout, const QString& text, const Font& font,
                    Argb colour, const StringFormat& format, qreal floor)
{
    const Font fitted = shrinkToFit(text, font, layout.width, floor);
    if (fitted.emSize == font.emSize || !font.isValid()) {
        drawText(graphics, layout, text, font, colour, format);
        return;
    }
    const auto lowered = static_cast<float>((font.emSize - fitted.emSize) * font.primaryFace()->ascentEm());
    drawText(graphics, {layout.x, layout.y + lowered, layout.width, layout.height - lowered}, text, fitted,
             colour, format);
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
        const TextRecording::Pause notThePage; // the halo's picture is scratch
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
    const QImage small =
        halo.scaled(smallWidth, smallHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    graphics.drawImage(QRectF(layout.x - 4, layout.y - 4, w + 7, h + 7), small);
}

void drawText(Graphics& graphics, const RectF& layout, const QString& text, const Font& font, Argb colour,
              const StringFormat& format, TextEffect effect, std::optional<Argb> glowColour)
{
    const Argb glow =
        glowColour ? *glowColour : (isDarkColour(colour) ? makeArgb(0xFFFFFF, 85) : makeArgb(0x000000, 75));
    const RectF whole{std::trunc(layout.x), std::trunc(layout.y), std::trunc(layout.width),
                      std::trunc(layout.height)};
    if (effect == TextEffect::SoftGlow)
        drawGlowText(graphics, whole, text, font, format, glow, 3);
    else if (effect == TextEffect::SharpGlow)
        drawGlowText(graphics, whole, text, font, format, glow, 1);
    TextLayout(text, font, format, whole).paint(graphics, toQColor(colour));
}

} // namespace kelvora::draw
