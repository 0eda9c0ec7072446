// Text measuring, fitting and drawing: one layout answers all three.
#include "draw/graphics.h"
#include "draw/text.h"
#include "draw/text_layout.h"
#include "support/test_support.h"
#include "text_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kelvora::draw {
namespace {

using kelvora::test::inkRect;
using test::textFont;

const StringFormat kWrap{};
const StringFormat kNoWrap{kFormatNoWrap};

qreal advanceOf(const QString& text, const Font& font)
{
    return TextLayout(text, font, kNoWrap, {}).lines().front().width;
}

TEST(TextMeasure, WidthIsAdvancePlusAThirdEmAndHeightIsLines)
{
    const Font font = textFont(30);
    const qreal spacing = TextLayout(QStringLiteral("x"), font, kWrap, {}).lineSpacing();
    ASSERT_GT(spacing, 30);

    const TextMeasure one = measureText(QStringLiteral("你好世界"), font, kWrap, {0, 0, 0, 0});
    ASSERT_TRUE(one.ok);
    EXPECT_NEAR(one.bounds.width, 4 * 30 + 10, 0.01); // CJK ideographs are one em wide
    EXPECT_NEAR(one.bounds.height, spacing, 0.01);

    // Wrapped into a box three ideographs wide (plus padding): two lines.
    const TextMeasure two = measureText(QStringLiteral("你好世界"), font, kWrap, {0, 0, 100, 0});
    EXPECT_NEAR(two.bounds.width, 3 * 30 + 10, 0.01);
    EXPECT_NEAR(two.bounds.height, 2 * spacing, 0.01);

    // Explicit line breaks of every kind end a line; a trailing space is not ink.
    EXPECT_NEAR(measureText(QStringLiteral("a\r\nb\nc\rd"), font, kWrap, {}).bounds.height, 4 * spacing,
                0.01);
    EXPECT_NEAR(measureText(QStringLiteral("ab "), font, kWrap, {}).bounds.width,
                measureText(QStringLiteral("ab"), font, kWrap, {}).bounds.width, 0.01);

    EXPECT_FALSE(measureText(QStringLiteral("x"), makeFont(test::carriedFonts(), 3, 30), kWrap, {}).ok);
}

TEST(TextMeasure, FractionalEmSizesAreReal)
{
    const qreal at31 = advanceOf(QStringLiteral("Kelvora 你好"), textFont(31));
    const qreal at312 = advanceOf(QStringLiteral("Kelvora 你好"), textFont(31.2));
    EXPECT_NEAR(at312 / at31, 31.2 / 31.0, 1e-6);
}

TEST(TextMeasure, WrapsAtSpacesAndBreaksOverlongWords)
{
    const Font font = textFont(20);
    const qreal word = advanceOf(QStringLiteral("alpha"), font);
    const RectF box{0, 0, static_cast<float>(word + advanceOf(QStringLiteral(" bet"), font) + 20 / 3.0), 0};
    const TextLayout words(QStringLiteral("alpha beta gamma"), font, kWrap, box);
    ASSERT_EQ(words.lines().size(), 3u);
    EXPECT_EQ(words.text().mid(words.lines()[0].start, words.lines()[0].end - words.lines()[0].start),
              QStringLiteral("alpha "));

    const TextLayout longWord(QStringLiteral("abcdefghijklmnop"), font, kWrap, {0, 0, 60, 0});
    EXPECT_GT(longWord.lines().size(), 2u);
    for (const LaidOutLine& line : longWord.lines())
        EXPECT_LE(line.width, 60 - 2 * longWord.padding() + 1e-6);

    // Closing punctuation never starts a line.
    const Font cjk = textFont(30);
    const TextLayout punctuation(QStringLiteral("你好世，界"), cjk, kWrap, {0, 0, 3 * 30 + 10, 0});
    for (const LaidOutLine& line : punctuation.lines())
        EXPECT_NE(punctuation.text().at(line.start), QChar(u'，'));
}

TEST(TextMeasure, AlignmentPlacesTheBox)
{
    const Font font = textFont(30);
    const qreal w = advanceOf(QStringLiteral("你好"), font) + 10;
    struct Case {
        StringAlignment alignment;
        RectF layout;
        qreal expectedX;
    };
    const Case cases[] = {
        {StringAlignment::Near, {100, 0, 400, 0}, 100},
        {StringAlignment::Center, {100, 0, 400, 0}, 100 + (400 - w) / 2},
        {StringAlignment::Far, {100, 0, 400, 0}, 500 - w},
        {StringAlignment::Center, {100, 0, 0, 0}, 100 - w / 2}, // no width: centred on x
    };
    for (const Case& c : cases) {
        StringFormat format;
        format.alignment = c.alignment;
        EXPECT_NEAR(measureText(QStringLiteral("你好"), font, format, c.layout).bounds.x, c.expectedX, 0.01)
            << static_cast<int>(c.alignment);
    }
    StringFormat middle;
    middle.lineAlignment = StringAlignment::Center;
    const TextMeasure centred = measureText(QStringLiteral("你好"), font, middle, {0, 0, 400, 200});
    EXPECT_NEAR(centred.bounds.y + centred.bounds.height / 2, 100, 0.01);
}

TEST(CharRange, OneRectanglePerLineAndNoneForAnEmptyRange)
{
    const Font font = textFont(30);
    const QString text = QStringLiteral("你好世界");
    EXPECT_TRUE(measureCharRange(text, font, kWrap, 1, 0, {0, 0, 800, 600}).rects.empty());

    const CharRangeMeasure single = measureCharRange(text, font, kWrap, 1, 2, {0, 0, 800, 600});
    ASSERT_EQ(single.rects.size(), 1u);
    EXPECT_NEAR(single.rects[0].x, 5 + 30, 0.01); // padding, then one ideograph
    EXPECT_NEAR(single.rects[0].width, 60, 0.01);

    const CharRangeMeasure split = measureCharRange(text, font, kWrap, 1, 3, {0, 0, 100, 0});
    ASSERT_EQ(split.rects.size(), 2u);
    EXPECT_LT(split.rects[0].y, split.rects[1].y);
}

TEST(FitTextToWidth, KeepsWhatFitsAndShortensTheRest)
{
    const Font font = textFont(30); // ideographs 30 px wide, 5 px of padding either side
    const QString seven = QStringLiteral("一二三四五六七");
    struct Case {
        QString text;
        int maxWidth;
        QString expected;
    };
    const Case cases[] = {
        {seven, 400, seven},                             // fits: unchanged, no "..."
        {seven, 220, seven},                             // 7 × 30 + 10: exactly the width
        {seven, 219, QStringLiteral("一二三四五六...")}, // one pixel less: the dots take the last one's place
        {seven, 100, QStringLiteral("一二...")},         // 60 + the dots fit in 90, 90 + the dots do not
        {seven, 10, QStringLiteral("一...")},            // nothing fits: never the dots alone
        {QString(), 10, QString()},
        // A line break is dropped and the rest measured as the one line it then is.
        {QStringLiteral("一\r\n二三四五"), 100, QStringLiteral("一二...")},
        {QStringLiteral("一\r\n二"), 100, QStringLiteral("一二")},
        // Spaces before the cut are dropped with it.
        {QStringLiteral("一二 三四五六"), 105, QStringLiteral("一二...")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitTextToWidth(c.text, font, kNoWrap, c.maxWidth), c.expected)
            << c.text.toStdString() << " in " << c.maxWidth;
}

// Whatever the text, the shortened one drawn in a box of the width shows whole on one line:
// texts wider than any measuring box (a greeting of 30 ideographs), Latin texts whose last
// letters are narrower than the dots, wrapping and centred formats.
TEST(FitTextToWidth, ResultAlwaysShowsWholeOnOneLineOfTheWidth)
{
    const StringFormat centred{0, StringAlignment::Center, StringAlignment::Center};
    const QString texts[] = {
        QStringLiteral("新年快乐万事如意身体健康阖家幸福财源广进心想事成步步高升吉祥"),
        QStringLiteral("Happy new year to everyone!"),
        QStringLiteral("Alexandra Montgomery-Fitzgerald"),
        QStringLiteral("illicit iiiiiiiiiiiiiiiiiiii"),
        QStringLiteral("Kelvora 项目群 (2024) 一二三四五六七八九十"),
    };
    for (const StringFormat& format : {kWrap, kNoWrap, centred}) {
        for (const QString& text : texts) {
            for (int width : {60, 150, 322, 700}) {
                SCOPED_TRACE(text.toStdString() + " in " + std::to_string(width));
                const Font font = textFont(33);
                const QString fitted = fitTextToWidth(text, font, format, width);
                if (fitted != text && fitted.size() <= 4) {
                    // Not even one character fits: the first one stays with the dots, never
                    // the dots alone, and may pass the width.
                    EXPECT_EQ(fitted, text.left(1) + QStringLiteral("..."));
                    continue;
                }
                const TextLayout shown(fitted, font, format, RectF{0, 0, static_cast<float>(width), 50});
                ASSERT_EQ(shown.lines().size(), 1u);
                const LaidOutLine& line = shown.lines().front();
                EXPECT_EQ(line.end - line.start, fitted.size()); // nothing trimmed away
                EXPECT_FALSE(line.ellipsis);
                EXPECT_LE(measureText(fitted, font, format, {}).bounds.width, width + 1e-3);
                if (fitted != text) {
                    // Shortened no more than needed: one more character would not fit.
                    ASSERT_TRUE(fitted.endsWith(QStringLiteral("...")));
                    const QString kept = fitted.chopped(3);
                    EXPECT_TRUE(text.startsWith(kept));
                    const QString longer = text.left(kept.size() + 1).trimmed() + QStringLiteral("...");
                    if (longer.size() > kept.size() + 3) {
                        EXPECT_GT(measureText(longer, font, format, {}).bounds.width, width);
                    }
                }
            }
        }
    }
}

TEST(ShrinkToFit, AShrunkTextIsOneLineOfItsRoomDownToTheFloor)
{
    // A size's advances sit on its own grid, so a size taken in proportion can still pass the
    // room by a hair and wrap its last character ("预计 03-04 11:41 之" over a lone "前").
    const QString texts[] = {
        QStringLiteral("预计 03-04 11:41 之前"),
        QStringLiteral("+99999999999999.99"),
        QStringLiteral("Q币 99999999.99个"),
    };
    for (const QString& text : texts) {
        for (qreal em : {20.0, 38.0, 85.0}) {
            const Font font = textFont(em);
            const qreal full = measureText(text, font, kNoWrap, {}).bounds.width;
            for (qreal share : {1.0, 0.97, 0.8, 0.61}) {
                const auto room =
                    static_cast<float>(share == 1.0 ? std::ceil(full) : std::floor(full * share));
                SCOPED_TRACE(text.toStdString() + " at " + std::to_string(em) + " in " +
                             std::to_string(room));
                const Font fitted = shrinkToFit(text, font, room);
                EXPECT_GE(fitted.emSize, em * kShrinkFloor);
                const TextLayout shown(text, fitted, kWrap, RectF{0, 0, room, 0});
                EXPECT_EQ(shown.lines().size(), 1u);
                if (share == 1.0)
                    EXPECT_EQ(fitted.emSize, em);
            }
        }
    }
}

TEST(DrawText, InkStaysInTheMeasuredBoxAndIsClippedToTheLayout)
{
    const Font font = textFont(30);
    const QString text = QStringLiteral("Kelvora 你好");
    QImage image = kelvora::test::blankLayer(400, 120);
    {
        Graphics g(image);
        g.setTextRenderingHint(TextRenderingHint::AntiAlias);
        drawText(g, {20, 10, 0, 0}, text, font, 0xFE000000, kWrap);
    }
    const QRect ink = inkRect(image);
    const QRectF box = measureText(text, font, kWrap, {20, 10, 0, 0}).bounds.toQt();
    ASSERT_FALSE(ink.isNull());
    EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QRectF(ink)))
        << kelvora::test::saveForInspection(image, "text-ink").toStdString();

    // A layout narrower than the text clips it unless the format says no-clip.
    QImage clipped = kelvora::test::blankLayer(400, 120);
    QImage unclipped = kelvora::test::blankLayer(400, 120);
    {
        Graphics a(clipped);
        drawText(a, {20, 10, 60, 60}, text, font, 0xFE000000, kNoWrap);
        Graphics b(unclipped);
        StringFormat noClip{kFormatNoWrap | kFormatNoClip, StringAlignment::Near, StringAlignment::Near,
                            StringTrimming::None};
        drawText(b, {20, 10, 60, 60}, text, font, 0xFE000000, noClip);
    }
    EXPECT_LE(inkRect(clipped).right(), 79);
    EXPECT_GT(inkRect(unclipped).right(), 100);
}

TEST(DrawText, GlowSurroundsTheLettersInTheContrastingColour)
{
    const Font font = textFont(40);
    struct Case {
        Argb text;
        int haloGrey; // expected colour of the halo
    };
    for (const Case c : {Case{0xFE000000, 255}, Case{0xFEFFFFFF, 0}}) {
        QImage plain = kelvora::test::blankLayer(400, 120);
        QImage glowing = kelvora::test::blankLayer(400, 120);
        {
            Graphics a(plain);
            drawText(a, {20, 20, 300, 80}, QStringLiteral("你好"), font, c.text, kWrap);
            Graphics b(glowing);
            drawText(b, {20, 20, 300, 80}, QStringLiteral("你好"), font, c.text, kWrap, TextEffect::SoftGlow);
        }
        // Outside the letters the halo shows, never opaque, in the other colour (a few edge
        // pixels carry a trace of the letters themselves).
        int haloPixels = 0;
        int haloColoured = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (qAlpha(plain.pixel(x, y)) == 0 && qAlpha(glowing.pixel(x, y)) > 0) {
                    ++haloPixels;
                    const QRgb p = qUnpremultiply(glowing.pixel(x, y));
                    EXPECT_LT(qAlpha(p), 230);
                    haloColoured += std::abs(qRed(p) - c.haloGrey) <= 8 ? 1 : 0;
                }
        EXPECT_GT(haloPixels, 100);
        EXPECT_GT(haloColoured, haloPixels * 9 / 10) << "halo grey " << c.haloGrey;
    }
}

TEST(DrawText, PixelsDoNotDependOnTheTargetResolution)
{
    const Font font = textFont(30);
    auto render = [&](int dpi) {
        QImage image = kelvora::test::blankLayer(400, 120);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        {
            Graphics g(image);
            drawText(g, {10, 10, 0, 0}, QStringLiteral("Kelvora 你好"), font, 0xFE000000, kWrap);
        }
        return image;
    };
    EXPECT_EQ(render(96), render(144));
}

} // namespace
} // namespace kelvora::draw
