// Drawing helpers the QQ red-packet pages share.
#include "pages/packet/packet_text.h"

#include "draw/canvas_shapes.h"
#include "draw/text.h"

#include <algorithm>

namespace kelvora::pages::packet {

namespace {

const QString kBalanceStored = QStringLiteral("收到的红包已存入余额");
const QString kBalanceUse = QStringLiteral("余额使用");

// Drawing, measuring and fitting all take their alignments from here. Left maps to Near, Centre to
// Center and Right to Far. Line::Top maps to Near vertically, and Middle to Center.
draw::StringFormat anchorFormat(Anchor anchor, Line line)
{
    draw::StringFormat format;
    format.alignment = anchor == Anchor::Left     ? draw::StringAlignment::Near
                       : anchor == Anchor::Centre ? draw::StringAlignment::Center
                                                  : draw::StringAlignment::Far;
    format.lineAlignment = line == Line::Top ? draw::StringAlignment::Near : draw::StringAlignment::Center;
    return format;
}

} // namespace

draw::Font pageFont(const resources::FontTable& fonts, qreal size)
{
    return draw::makeFont(fonts, 1, size);
}

void drawAnchored(draw::Graphics& graphics, const QString& text, const draw::Font& font, draw::Argb colour,
                  float x, float y, Anchor anchor, Line line)
{
    // The layout box has zero width and height at (x, y), so the alignments place the text around
    // that point and not inside a box.
    draw::drawText(graphics, draw::RectF{x, y, 0, 0}, text, font, colour, anchorFormat(anchor, line));
}

QSizeF anchoredSize(const QString& text, const draw::Font& font)
{
    // The size is always measured with the Left/Middle format, whatever anchor the text is later
    // drawn with.
    const draw::RectF bounds =
        draw::measureText(text, font, anchorFormat(Anchor::Left, Line::Middle), {}).bounds;
    return {bounds.width, bounds.height};
}

float anchoredWidth(const QString& text, const draw::Font& font)
{
    return static_cast<float>(anchoredSize(text, font).width());
}

void drawLeftBefore(draw::Graphics& graphics, const QString& text, const draw::Font& font, draw::Argb colour,
                    float left, float y, float limit)
{
    constexpr float kGap = 20;
    // The room left for the text: with limit 500 and left 25 it is 500 - 20 - 25 = 455 px. A limit
    // closer than the gap would give a negative width, so it is clamped to 0.
    const int room = std::max(0, draw::truncatePixel(limit - kGap - left));
    const QString fitted = draw::fitTextToWidth(text, font, anchorFormat(Anchor::Left, Line::Middle), room);
    drawAnchored(graphics, fitted, font, colour, left, y, Anchor::Left);
}

void drawSeparator(draw::Graphics& graphics, float x1, float x2, float y)
{
    draw::drawLine(graphics, rgb(0xDEDEDE), x1, y, x2, y);
}

void drawBalanceNote(draw::Graphics& graphics, const resources::FontTable& fonts, int width, float y)
{
    const draw::Font font = pageFont(fonts, 30);
    const float w1 = anchoredWidth(kBalanceStored, font);
    const float w2 = anchoredWidth(kBalanceUse, font);
    // The two texts are centred as one run. With width 1080, w1 300 and w2 120, the first starts
    // at 540 - 210 = 330. The second starts at 540 + 210 - 120 = 630, which is exactly where the
    // first ends.
    const float half = width / 2.0f;
    drawAnchored(graphics, kBalanceStored, font, rgb(0x000000), half - (w1 + w2) / 2, y, Anchor::Left);
    drawAnchored(graphics, kBalanceUse, font, rgb(0xD13D4B), half + (w1 + w2) / 2 - w2, y, Anchor::Left);
}

} // namespace kelvora::pages::packet
