// Emoji tags in texts: which tags count, where their pictures land, and the picker's rules.
#include "draw/emoji_markup.h"
#include "draw/emoji_picker.h"
#include "draw/graphics.h"
#include "draw/text.h"
#include "draw/text_layout.h"
#include "resources/picture_cache.h"
#include "resources/resource_archive.h"
#include "support/test_support.h"
#include "text_fixture.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace kelvora::draw {
namespace {

using test::textFont;

// Opaque pure green as ARGB; the pixel scans below tell picture pixels from letters by this green
// channel, since letters are drawn black.
constexpr QRgb kGreen = 0xFF00FF00;
constexpr EmojiSet kWeChat = EmojiSet::Weixin;
constexpr EmojiSet kQq = EmojiSet::Qq;

const StringFormat kWrap{};

// Every weixin picture a solid green square, so picture pixels are told from text pixels.
EmojiSets greenSets()
{
    EmojiSets sets;
    // Fills every weixin slot with the same 40 by 40 green square, so any valid weixin number
    // draws green; the qq and zfb lists stay empty.
    sets.weixin.assign(kWeixinEmojiCount, kelvora::test::solid(40, 40, kGreen));
    return sets;
}

// Counts x columns holding at least one pixel exactly equal to colour; the break after the first
// hit keeps each column to one count. Three side-by-side pictures at least 30 wide give at least
// 90 columns.
int countColumnsWith(const QImage& image, QRgb colour)
{
    int columns = 0;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (kelvora::test::rawPixel(image, x, y) == colour) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

// Pixels of black letters: drawn, and not touched by a green picture.
int letterPixels(const QImage& image)
{
    // A pixel counts only if it is drawn (alpha above 0) and has no green at all, so blended edges
    // of a green picture are left out.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = kelvora::test::rawPixel(image, x, y);
            count += qAlpha(pixel) > 0 && qGreen(pixel) == 0 ? 1 : 0;
        }
    }
    return count;
}

TEST(EmojiMarkup, OnlyWholeTagsOfThePagesSetBecomePlaceholders)
{
    struct Case {
        EmojiSet set;
        QString text;
        QString stripped;
    };
    // Tags that do not qualify must come back verbatim, character for character, rather than
    // partly replaced.
    const Case cases[] = {
        {kWeChat, QStringLiteral("a</emoji/5/>b"), QStringLiteral("a宇ib")},
        {kWeChat, QStringLiteral("</emoji/1/></emoji/133/>"), QStringLiteral("宇i宇i")},
        {kWeChat, QStringLiteral("</qq/3/>"), QStringLiteral("</qq/3/>")},       // another set's tag
        {kWeChat, QStringLiteral("</emoji/0/>"), QStringLiteral("</emoji/0/>")}, // numbers count from 1
        {kWeChat, QStringLiteral("</emoji/134/>"), QStringLiteral("</emoji/134/>")},
        {kWeChat, QStringLiteral("</emoji/ab/>"), QStringLiteral("</emoji/ab/>")},
        // Not the written form of a number: replacing it would leave a stray ">" behind.
        {kWeChat, QStringLiteral("</emoji/05/>"), QStringLiteral("</emoji/05/>")},
        {kWeChat, QStringLiteral("</emoji/</emoji/7/>"), QStringLiteral("</emoji/宇i")},
        {kQq, QStringLiteral("</qq/154/></qq/155/>"), QStringLiteral("宇i</qq/155/>")},
        {kQq, QStringLiteral("</qq/2/></emoji/2/>"), QStringLiteral("宇i</emoji/2/>")},
        {EmojiSet::Zfb, QStringLiteral("</zfb/115/></zfb/116/>"), QStringLiteral("宇i</zfb/116/>")},
    };
    // Streams the input text so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(stripEmojiTags(c.text, c.set), c.stripped) << c.text.toStdString();

    // A tag is built from the set's name and the number, in the same form the stripping cases
    // parse.
    EXPECT_EQ(emojiTag(QStringLiteral("qq"), 61), QStringLiteral("</qq/61/>"));
}

TEST(EmojiMarkup, TextBetweenMarkers)
{
    const QString text = QStringLiteral("x</A/12/> </a/7/>");
    // Matching is case-sensitive by default, so the upper-case first tag is skipped and the second
    // tag's 7 is returned.
    EXPECT_EQ(textBetween(text, QStringLiteral("</a/"), QStringLiteral("/>"), 0), QStringLiteral("7"));
    // With the extra true argument the upper-case marker also matches, so the first tag's 12 wins.
    EXPECT_EQ(textBetween(text, QStringLiteral("</a/"), QStringLiteral("/>"), 0, true), QStringLiteral("12"));
    // The only "</A/" starts at index 1, so a search from index 2 finds nothing and returns an
    // empty string.
    EXPECT_EQ(textBetween(text, QStringLiteral("</A/"), QStringLiteral("/>"), 2), QString());
    // A start marker without the end marker after it gives an empty string.
    EXPECT_EQ(textBetween(text, QStringLiteral("x"), QStringLiteral("#"), 0), QString());
    // A start index past the end of the text gives an empty string rather than failing.
    EXPECT_EQ(textBetween(text, QStringLiteral("x"), QStringLiteral("/"), 99), QString());
}

TEST(EmojiMarkup, LoadsEverySetInNumberOrderWithGapsForMissingPictures)
{
    // Builds an in-memory archive holding one 3 by 3 green PNG under two paths, one weixin and one
    // qq.
    resources::ArchiveWriter writer;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    kelvora::test::solid(3, 3, kGreen).save(&buffer, "PNG");
    // Picture number 2 goes in slot 1: slots count from 0, numbers from 1.
    writer.add(QStringLiteral("expression\\weixin\\2.png"), png);
    writer.add(QStringLiteral("expression\\qq\\154.png"), png);
    resources::ResourceArchive archive;
    archive.loadFromMemory(writer.toBytes());
    const resources::PictureCache cache(archive);

    const EmojiSets sets = EmojiSets::load(cache);
    // List sizes are fixed per set (133, 154, 115), whatever the archive holds, matching the
    // highest numbers the stripping cases accept.
    ASSERT_EQ(sets.weixin.size(), 133u);
    ASSERT_EQ(sets.qq.size(), 154u);
    ASSERT_EQ(sets.zfb.size(), 115u);
    // Number 1 has no file, so its slot holds a null image and later slots keep their positions.
    EXPECT_TRUE(sets.weixin[0].isNull());
    EXPECT_FALSE(sets.weixin[1].isNull());
    EXPECT_FALSE(sets.qq[153].isNull());
    // Address equality shows emojiPictures hands back the member list itself for each set.
    EXPECT_EQ(&emojiPictures(sets, EmojiSet::Qq), &sets.qq);
    EXPECT_EQ(&emojiPictures(sets, EmojiSet::Zfb), &sets.zfb);
    EXPECT_EQ(&emojiPictures(sets, EmojiSet::Weixin), &sets.weixin);
    // The weixin set's tag name is "emoji", which is why weixin tags read "</emoji/N/>".
    EXPECT_EQ(emojiSetName(EmojiSet::Weixin), QStringLiteral("emoji"));
    EXPECT_EQ(emojiSetName(EmojiSet::Zfb), QStringLiteral("zfb"));
}

// The green pixels of a layer and the black letter pixels left and right of them.
struct Inks {
    // Bounding box of bright green, red-free pixels.
    QRect picture;
    // Letter pixels whose x lies left of the picture's centre; lettersAfter takes the rest.
    QRect lettersBefore;
    QRect lettersAfter;
};

// Two passes: the first grows the picture box, and the second sorts letter pixels by side, so it
// needs the finished box's centre.
Inks inksOf(const QImage& layer)
{
    Inks inks;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (const QRgb pixel = kelvora::test::rawPixel(layer, x, y);
                qGreen(pixel) > 200 && qRed(pixel) == 0)
                inks.picture |= QRect(x, y, 1, 1);
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb pixel = kelvora::test::rawPixel(layer, x, y);
            // Transparent pixels and any pixel with green, including blended picture edges, are
            // not letters.
            if (qAlpha(pixel) == 0 || qGreen(pixel) != 0)
                continue;
            (x < inks.picture.center().x() ? inks.lettersBefore : inks.lettersAfter) |= QRect(x, y, 1, 1);
        }
    }
    return inks;
}

TEST(EmojiRichText, PictureSitsEvenlyInItsRoomAsTallAsTheLine)
{
    const Font font = textFont(30);
    // A picture like the real ones: the face inside a margin of 7/64 of its side.
    EmojiSets sets;
    // A 64 by 64 transparent picture whose green face spans 7 to 56 on both axes, a 50 by 50
    // square inside a 7-pixel margin.
    QImage face(64, 64, QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    for (int y = 7; y < 57; ++y)
        for (int x = 7; x < 57; ++x)
            face.setPixel(x, y, kGreen);
    sets.weixin.assign(kWeixinEmojiCount, face);

    const QString text = QStringLiteral("你好</emoji/1/>好");
    // Measures the stripped text with no layout bounds, so the box is exactly the text's natural
    // size.
    const RectF box = measureText(stripEmojiTags(text, kWeChat), font, kWrap, {}).bounds;
    // The offset (10, 5) checks that the picture follows the layout's origin rather than the
    // layer's.
    const RectF layout{10, 5, box.width, box.height};
    QImage layer = kelvora::test::blankLayer(260, 60);
    Graphics graphics(layer);
    drawRichText(graphics, text, font, kWrap, 0xFF000000, layout, RichTextMode::MultiLine, sets, kWeChat);
    kelvora::test::saveForInspection(layer, QStringLiteral("emoji_between_letters"));

    // Lays out the same stripped text in the same box to read the character edges the drawing
    // used.
    const TextLayout laidOut(stripEmojiTags(text, kWeChat), font, kWrap, layout);
    const LaidOutLine& line = laidOut.lines().front();
    const Inks inks = inksOf(layer);
    ASSERT_FALSE(inks.picture.isEmpty());
    ASSERT_FALSE(inks.lettersAfter.isEmpty());
    // The placeholder's glyphs do not show; the picture is as tall as the line, at its top.
    EXPECT_LT(inks.lettersBefore.right(), inks.picture.left());
    // The whole picture is scaled to the line spacing, so only 50/64 of that height is green; a
    // 64-pixel line would show a 50-pixel face.
    EXPECT_NEAR(inks.picture.height(), laidOut.lineSpacing() * 50 / 64, 1.5);
    // The face's top is the layout top 5 plus the scaled 7-pixel margin.
    EXPECT_NEAR(inks.picture.top(), 5 + laidOut.lineSpacing() * 7 / 64, 1);
    // Centred in the room the placeholder takes (from the end of 好 to the start of the
    // next 好): no gap after it that is not before it.
    const qreal roomLeft = line.left + line.edges[2];
    const qreal roomRight = line.left + line.edges[4];
    // Left gap minus right gap should be about zero; right() is inclusive in QRect, hence the +1.
    EXPECT_NEAR((inks.picture.left() - roomLeft) - (roomRight - (inks.picture.right() + 1)), 0, 1.5);
    EXPECT_LT(inks.picture.right(), inks.lettersAfter.left());
}

TEST(EmojiRichText, TextOfOnlyTagsDrawsOnlyPicturesInsideItsMeasuredBox)
{
    const Font font = textFont(30);
    const QString text = QStringLiteral("</emoji/3/></emoji/4/></emoji/5/>");
    const RectF box = measureText(stripEmojiTags(text, kWeChat), font, kWrap, {}).bounds;
    const RectF layout{0, 0, box.width, box.height};
    // Layout alone, without drawing, yields the placements and the emoji numbers found.
    const RichTextLayout rich = layOutRichText(text, font, kWrap, layout, RichTextMode::MultiLine, kWeChat);
    ASSERT_EQ(rich.placements.size(), 3u);
    // Numbers come out in text order, one per tag.
    EXPECT_EQ(rich.emoji, (std::vector<int>{3, 4, 5}));

    // Each picture is centred on its placeholder, inside the measured box, at its top.
    for (const RectF& at : rich.placements) {
        EXPECT_GT(at.x + at.width / 2, box.x);
        EXPECT_LT(at.x + at.width / 2, box.x + box.width);
        // Each picture starts at the layout's top, here y 0.
        EXPECT_FLOAT_EQ(at.y, 0);
    }

    // The layer is larger than the box so ink straying outside it would still be caught.
    QImage layer = kelvora::test::blankLayer(qCeil(box.width) + 20, qCeil(box.height) + 10);
    Graphics graphics(layer);
    drawRichText(graphics, text, font, kWrap, 0xFF000000, layout, RichTextMode::MultiLine, greenSets(),
                 kWeChat);
    // No letter ink at all: the placeholders' glyphs are never drawn.
    EXPECT_EQ(letterPixels(layer), 0);
    EXPECT_GE(countColumnsWith(layer, kGreen), 3 * 30);
}

TEST(EmojiRichText, OtherSetsAndBadNumbersAreDrawnAsText)
{
    const Font font = textFont(30);
    for (const QString& text :
         {QStringLiteral("</qq/3/>"), QStringLiteral("</emoji/0/>"), QStringLiteral("</emoji/x/>")}) {
        const RichTextLayout rich =
            layOutRichText(text, font, kWrap, {0, 0, 600, 0}, RichTextMode::MultiLine, kWeChat);
        // Tags that do not qualify stay in the laid-out text unchanged and yield no emoji numbers.
        EXPECT_EQ(rich.text, text);
        EXPECT_TRUE(rich.emoji.empty());

        QImage layer = kelvora::test::blankLayer(300, 50);
        Graphics graphics(layer);
        drawRichText(graphics, text, font, kWrap, 0xFF000000, {0, 0, 300, 50}, RichTextMode::MultiLine,
                     greenSets(), kWeChat);
        EXPECT_EQ(countColumnsWith(layer, kGreen), 0);
        EXPECT_GT(letterPixels(layer), 20) << text.toStdString();
    }
}

TEST(EmojiRichText, MultiLineKeepsEachPlaceholderOnOneLine)
{
    const Font font = textFont(30);
    const TextLayout probe(QStringLiteral("你好宇i"), font, kWrap, {});
    // edges[3] ends the placeholder's anchor and edges[4] its second character in the stripped
    // text.
    const qreal upToAnchor = probe.lines().front().edges[3];
    const qreal whole = probe.lines().front().edges[4];
    // Room for the anchor on the first line but not for its "i".
    const float width = static_cast<float>(2 * probe.padding() + (upToAnchor + whole) / 2);
    const RichTextLayout rich = layOutRichText(QStringLiteral("你好</emoji/1/>"), font, kWrap,
                                               {0, 0, width, 0}, RichTextMode::MultiLine, kWeChat);
    // The whole placeholder moves to the next line behind an inserted "\r\n" instead of being
    // split.
    EXPECT_EQ(rich.text, QStringLiteral("你好\r\n宇i"));
    ASSERT_EQ(rich.placements.size(), 1u);
    // With the layout at y 0, the moved picture sits exactly one line spacing down.
    EXPECT_NEAR(rich.placements.front().y, probe.lineSpacing(), 0.01);
}

TEST(EmojiRichText, PlacingStopsWhereThePlaceholderCannotBeShown)
{
    const Font font = textFont(30);
    const qreal spacing = TextLayout(QStringLiteral("x"), font, kWrap, {}).lineSpacing();
    // One line of room: the second emoji falls below it, and the bounded loop gives up.
    const QString text = QStringLiteral("</emoji/1/>\r\n</emoji/2/>");
    // Height of exactly one line spacing, so the second line, and the emoji on it, lies outside
    // the room.
    const RichTextLayout multi = layOutRichText(text, font, kWrap, {0, 0, 300, static_cast<float>(spacing)},
                                                RichTextMode::MultiLine, kWeChat);
    // Both numbers are still recorded; only the placements stop.
    EXPECT_EQ(multi.emoji.size(), 2u);
    EXPECT_EQ(multi.placements.size(), 1u);

    // One line cut short with "...": the emoji past the cut are not placed.
    const QString row = QStringLiteral("</emoji/1/>你好你好你好</emoji/2/>");
    const RichTextLayout single = layOutRichText(row, font, StringFormat{kFormatNoWrap}, {0, 0, 120, 0},
                                                 RichTextMode::SingleLine, kWeChat);
    EXPECT_TRUE(single.text.endsWith(QStringLiteral("...")));
    EXPECT_EQ(single.placements.size(), 1u);

    // A cut between a placeholder's two characters takes the anchor too: alone it would show
    // as a letter.
    const StringFormat noWrap{kFormatNoWrap};
    const TextLayout probe(QStringLiteral("你好宇i你好"), font, noWrap, {});
    const qreal dots = TextLayout(QStringLiteral("..."), font, noWrap, {}).lines().front().width;
    const LaidOutLine& line = probe.lines().front();
    // Room for the text through the anchor plus the dots and one pixel, so the cut would fall
    // between the placeholder's two characters.
    const float width = static_cast<float>(2 * probe.padding() + line.edges[3] + dots + 1);
    // Confirms the width falls short of the placeholder's second character plus the dots, so the
    // setup really splits it.
    ASSERT_LT(width, 2 * probe.padding() + line.edges[4] + dots);
    const RichTextLayout split = layOutRichText(QStringLiteral("你好</emoji/1/>你好"), font, noWrap,
                                                {0, 0, width, 0}, RichTextMode::SingleLine, kWeChat);
    // The anchor is dropped along with its partner, leaving only the leading characters and the
    // dots.
    EXPECT_EQ(split.text, QStringLiteral("你好..."));
    EXPECT_TRUE(split.placements.empty());
}

TEST(EmojiPicker, TargetRowsAreTriedInOrderAndNeedTheirCondition)
{
    using W = EmojiWindow;
    const QString message = QStringLiteral("message");
    const QString text = QStringLiteral("text");
    const QString notice = QStringLiteral("notice");
    // Two rows share the number 5 and differ only in their condition.
    const EmojiTarget rows[] = {
        {1, W::Main, &message},
        {5, W::ItemEditor, &text, EmojiTargetCondition::ItemGroup2Visible},
        {5, W::ItemEditor, &notice, EmojiTargetCondition::ItemGroup7Visible},
    };
    // Default-constructed flags meet neither condition, as the nullopt for 5 below shows.
    const EmojiTargetWindows none;
    const EmojiTargetWindows all{true, true, true};
    const EmojiTargetWindows group7{false, false, true};
    EXPECT_EQ(emojiTargetControl(rows, 1, none), (EmojiTargetField{W::Main, message}));
    // With every flag set both rows for 5 qualify, and the earlier row wins.
    EXPECT_EQ(emojiTargetControl(rows, 5, all), (EmojiTargetField{W::ItemEditor, text}));
    // With only the third flag set, the first row for 5 fails its condition and the next one is
    // taken.
    EXPECT_EQ(emojiTargetControl(rows, 5, group7), (EmojiTargetField{W::ItemEditor, notice}));
    EXPECT_EQ(emojiTargetControl(rows, 5, none), std::nullopt);
    // No row carries the number 2.
    EXPECT_EQ(emojiTargetControl(rows, 2, all), std::nullopt);
    // An empty row list never matches.
    EXPECT_EQ(emojiTargetControl({}, 1, all), std::nullopt);
}

TEST(EmojiPicker, TagReplacesTheSelection)
{
    const QString tag = QStringLiteral("</qq/61/>");
    // Replaces the two characters from position 1 ("bc"); the caret lands after the 9-character
    // tag, at 1 + 9 = 10.
    EXPECT_EQ(insertAtCaret(QStringLiteral("abcd"), 1, 2, tag),
              (CaretEdit{QStringLiteral("a</qq/61/>d"), 10}));
    // A zero-length selection at the end appends the tag, putting the caret at 2 + 9 = 11.
    EXPECT_EQ(insertAtCaret(QStringLiteral("ab"), 2, 0, tag), (CaretEdit{QStringLiteral("ab</qq/61/>"), 11}));
    // A position past the end is held to the text length 2, and the overlong selection then covers
    // nothing.
    EXPECT_EQ(insertAtCaret(QStringLiteral("ab"), 9, 5, tag), (CaretEdit{QStringLiteral("ab</qq/61/>"), 11}));
    // A negative position in an empty text is held to 0, so the result is the tag alone with the
    // caret at 9.
    EXPECT_EQ(insertAtCaret(QString(), -3, 4, tag), (CaretEdit{tag, 9}));
}

} // namespace
} // namespace kelvora::draw
