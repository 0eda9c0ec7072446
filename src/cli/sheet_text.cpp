// The text band of the toolkit's test sheet: faces, sizes, alignment, wrapping, shortening
// and glow, each with its measured box outlined so measuring and drawing can be compared.
#include "cli/sheet_parts.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "draw/graphics.h"
#include "draw/money.h"
#include "draw/text.h"

namespace kelvora::cli {
namespace {

using draw::RectF;
using draw::StringAlignment;
using draw::StringFormat;

constexpr draw::Argb kTextInk = 0xFE1A1A1A;
constexpr draw::Argb kBoxColour = 0xFF7FB3E6;

// Draws `text` and outlines the box measureText gives for it.
void textWithBox(draw::Graphics& g, const QString& text, const draw::Font& font, const StringFormat& format,
                 const RectF& layout, draw::Argb colour = kTextInk)
{
    const draw::TextMeasure measured = draw::measureText(text, font, format, layout);
    if (measured.ok)
        draw::drawFrame(g, measured.bounds, kBoxColour);
    draw::drawText(g, layout, text, font, colour, format);
}

} // namespace

void drawTextSheet(draw::Graphics& g, const resources::FontTable& fonts, int top)
{
    using draw::FontStyle;
    using draw::makeFont;
    g.setTextRenderingHint(draw::TextRenderingHint::AntiAlias);
    g.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    const StringFormat plain;
    const StringFormat noWrap{draw::kFormatNoWrap};

    // Faces of the five slots and a fractional size next to its whole neighbour.
    textWithBox(g, QStringLiteral("微信 Kelvora 你好 30"), makeFont(fonts, 1, 30), plain,
                {20, float(top), 0, 0});
    textWithBox(g, QStringLiteral("粗体 Bold 30"), makeFont(fonts, 1, 30, FontStyle::Bold), plain,
                {400, float(top), 0, 0});
    textWithBox(g, QStringLiteral("31.2 px 你好"), makeFont(fonts, 1, 31.2), plain,
                {20, float(top + 50), 0, 0});
    textWithBox(g, QStringLiteral("31 px 你好"), makeFont(fonts, 1, 31), plain, {400, float(top + 50), 0, 0});
    textWithBox(g, QStringLiteral("¥") + draw::formatMoney(QStringLiteral("1234567.891"), true),
                makeFont(fonts, 2, 64), plain, {20, float(top + 100), 0, 0});
    textWithBox(g, QStringLiteral("9:41"), makeFont(fonts, 4, 25, FontStyle::Bold), plain,
                {520, float(top + 120), 0, 0});
    textWithBox(g, QStringLiteral("标题栏 Title"), makeFont(fonts, 5, 37), plain,
                {520, float(top + 160), 0, 0});

    // Centre and far alignment in outlined layout boxes, and wrapping in a narrow box.
    const RectF centreBox{20, float(top + 200), 340, 60};
    draw::drawFrame(g, centreBox, 0xFFC0C0C0);
    textWithBox(g, QStringLiteral("居中 centre"), makeFont(fonts, 1, 28),
                {0, StringAlignment::Center, StringAlignment::Center}, centreBox);
    const RectF farBox{380, float(top + 200), 350, 60};
    draw::drawFrame(g, farBox, 0xFFC0C0C0);
    textWithBox(g, QStringLiteral("靠右 far"), makeFont(fonts, 1, 28),
                {0, StringAlignment::Far, StringAlignment::Far}, farBox);
    const RectF wrapBox{20, float(top + 280), 330, 0};
    draw::drawFrame(g, {wrapBox.x, wrapBox.y, wrapBox.width, 150}, 0xFFC0C0C0);
    textWithBox(g, QStringLiteral("明天下午三点在公司楼下见面，记得带上合同和发票。See you there, okay?"),
                makeFont(fonts, 1, 28), plain, wrapBox);

    // A long title shortened to 300 px, and the two glows on light and dark bands.
    const draw::Font title = makeFont(fonts, 1, 30);
    const QString fitted = draw::fitTextToWidth(
        QStringLiteral("周末一起去爬山吧大家记得带水和零食还有防晒霜"), title, noWrap, 300);
    draw::drawFrame(g, {380, float(top + 290), 300, 44}, 0xFFC0C0C0);
    draw::drawText(g, {380, float(top + 290), 0, 0}, fitted, title, kTextInk, noWrap);

    draw::fillRect(g, {380, float(top + 350), 351, 60}, 0xFF8A8F99);
    draw::drawText(g, {395, float(top + 360), 330, 50}, QStringLiteral("柔光 soft glow"), title, kTextInk,
                   plain, draw::TextEffect::SoftGlow);
    draw::fillRect(g, {380, float(top + 420), 351, 60}, 0xFFBFD7EA);
    draw::drawText(g, {395, float(top + 430), 330, 50}, QStringLiteral("锐光 sharp glow"), title, 0xFEFFFFFF,
                   plain, draw::TextEffect::SharpGlow);
}

} // namespace kelvora::cli
