// The editors' input checks: which values pass, and that a refusal names the field and the
// allowed values.
#include "editor/input_checks.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <gtest/gtest.h>

namespace kelvora::editor {
namespace {

// Each row gives, per text, whether the whole-number check with bounds 1 to 60, the amount check,
// the time check and the not-blank check accept it. Bounds are inclusive: "1" and "60" pass, "0"
// and "61" do not. The amount rows allow at most two decimals ("0.01" passes, "3.141" fails) and
// no thousands separator or sign. The time rows allow hours 0 to 23 and minutes 0 to 59, so
// "24:00" and "9:60" fail.
TEST(InputChecks, AcceptAndRefuseByTable)
{
    struct Case {
        const char16_t* text;
        bool number1To60, amount, time, notBlank;
    };
    const Case cases[] = {
        {u"1", true, true, false, true},       {u"60", true, true, false, true},
        {u"0", false, true, false, true},      {u"61", false, true, false, true},
        {u"-3", false, false, false, true},    {u"1.5", false, true, false, true},
        {u"abc", false, false, false, true},   {u"0.01", false, true, false, true},
        {u"1,000", false, false, false, true}, {u"3.141", false, false, false, true},
        {u"9:41", false, false, true, true},   {u"23:59", false, false, true, true},
        {u"24:00", false, false, false, true}, {u"9:60", false, false, false, true},
        {u"   ", false, false, false, false},  {u"", false, false, false, true},
    };
    // Every check returns no message on a pass and a message on a refusal, so `!message` is
    // compared with the expected pass flag; the trace tags any failure with the row's text.
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(!checkWholeNumber(text, QStringLiteral("f"), 1, 60), c.number1To60);
        EXPECT_EQ(!checkAmount(text, QStringLiteral("f")), c.amount);
        EXPECT_EQ(!checkTime(text, QStringLiteral("f")), c.time);
        EXPECT_EQ(!checkNotBlank(text, QStringLiteral("f")), c.notBlank);
    }
}

// A refusal must quote the field label it was given and the allowed range built from the bounds 1
// and 60.
TEST(InputChecks, TheMessageNamesTheFieldAndTheRange)
{
    const auto message = checkWholeNumber(QStringLiteral("61"), QStringLiteral("语音长度"), 1, 60);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(QStringLiteral("语音长度")));
    EXPECT_TRUE(message->contains(QStringLiteral("1 到 60")));
}

// Each FieldCheck bundles a pointer to a name, a kind and a label; the Count one also carries the
// bounds 1 and 100, so "100" passes and "0" and "2.5" do not. Amount accepts an empty text but no
// sign, while SignedAmount takes one leading + or -. DateTime accepts several written forms,
// including the expected-arrival wording, and checks the calendar: 2016-02-29 is a real day,
// 2017-02-29 is not.
TEST(InputChecks, FieldKindsAcceptAndRefuseByTable)
{
    const QString name = QStringLiteral("x");
    const FieldCheck amount{&name, FieldKind::Amount, u"金额"};
    const FieldCheck signedAmount{&name, FieldKind::SignedAmount, u"金额"};
    const FieldCheck count{&name, FieldKind::Count, u"红包个数", 1, 100};
    const FieldCheck year{&name, FieldKind::Year, u"年份"};
    const FieldCheck time{&name, FieldKind::Time, u"时间"};
    const FieldCheck dateTime{&name, FieldKind::DateTime, u"时间"};
    // A reference stays valid here because the FieldCheck objects declared above outlive the
    // table.
    struct Case {
        const FieldCheck& check;
        const char16_t* text;
        bool good;
    };
    const Case cases[] = {
        {amount, u"", true},
        {amount, u"123456789012.99", true},
        {amount, u"-5", false},
        {amount, u"+520.00", false},
        {signedAmount, u"+520.00", true},
        {signedAmount, u"-12.5", true},
        {signedAmount, u"+-3", false},
        {signedAmount, u"abc", false},
        {count, u"100", true},
        {count, u"0", false},
        {count, u"2.5", false},
        {year, u"2016", true},
        {year, u"16", false},
        {time, u"12:00:00", true},
        {time, u"9:41", true},
        {time, u"12:00:60", false},
        {time, u"中午 12:00", false},
        {dateTime, u"2017-01-05 09:05", true},
        {dateTime, u"2016-07-06 12:00:00", true},
        {dateTime, u"预计 01-05 09:05 之前", true},
        {dateTime, u"中午 12:00", true},
        {dateTime, u"2016年2月29日", true},
        {dateTime, u"02-29 08:00", true},
        {dateTime, u"2026-13-45 99:99:99", false},
        {dateTime, u"2017-02-29 09:05", false},
        {dateTime, u"25:99", false},
        {dateTime, u"9:5", false},
        {dateTime, u"abc", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // The trace adds the allowed-values text for the check, so a failing row shows what it was
        // meant to match.
        SCOPED_TRACE(text.toStdString() + " as " + expectedValue(c.check).toStdString());
        const std::optional<QString> message = checkField(c.check, text);
        // No message means the text was accepted; a refusal must also contain the check's label,
        // read from its UTF-16 literal.
        EXPECT_EQ(!message, c.good);
        if (message)
            EXPECT_TRUE(message->contains(QString::fromUtf16(c.check.label)));
    }
}

// A small photo-like picture in `format`; a progressive JPEG is stored in several scans.
QByteArray encoded(const char* format, bool progressive = false)
{
    // A new QImage holds uninitialised pixels, so the whole rectangle is painted with a two-colour
    // gradient before encoding.
    QImage image(120, 90, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 120, 90);
    gradient.setColorAt(0, QColor(30, 90, 160));
    gradient.setColorAt(1, QColor(240, 200, 80));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // The progressive flag only changes the output of a writer that supports it, here JPEG.
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// For each format and mode, the untouched encoding must pass both checks. Its first three
// quarters, its first half and its first 40 bytes must each be refused with a message naming the
// field and saying the picture is incomplete.
TEST(InputChecks, APictureCutShortIsRefusedAWholeOneTaken)
{
    const std::pair<const char*, bool> formats[] = {
        {"JPG", false}, {"JPG", true}, {"PNG", false}, {"BMP", false}};
    for (const auto& [format, progressive] : formats) {
        SCOPED_TRACE(std::string(format) + (progressive ? " progressive" : ""));
        const QByteArray whole = encoded(format, progressive);
        ASSERT_FALSE(whole.isEmpty());
        EXPECT_TRUE(isWholePicture(whole));
        EXPECT_EQ(checkPicture(whole, QStringLiteral("头像")), std::nullopt);
        // Qt decodes a cut JPEG or BMP without an error, the rest grey or black.
        for (const qsizetype kept : {whole.size() * 3 / 4, whole.size() / 2, qsizetype(40)}) {
            const QByteArray cut = whole.left(kept);
            EXPECT_FALSE(isWholePicture(cut)) << kept;
            const auto message = checkPicture(cut, QStringLiteral("头像"));
            ASSERT_TRUE(message) << kept;
            EXPECT_TRUE(message->contains(QStringLiteral("头像")));
            EXPECT_TRUE(message->contains(QStringLiteral("不完整")));
        }
    }
    // Phones append data after a JPEG's end (a motion photo's video): the picture is whole.
    EXPECT_TRUE(isWholePicture(encoded("JPG") + QByteArray(5000, '\x42')));
}

TEST(InputChecks, WhatIsNoPictureIsRefusedNamingTheField)
{
    // Plain text and bytes starting with a GIF header are both refused, and the message lists the
    // formats that are accepted.
    for (const QByteArray& bytes : {QByteArray("hello, no picture"), QByteArray("GIF89a\x01\x00\x01\x00")}) {
        const auto message = checkPicture(bytes, QStringLiteral("头像"));
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->contains(QStringLiteral("头像")));
        EXPECT_TRUE(message->contains(QStringLiteral("PNG、JPEG 或 BMP")));
    }
}

// A 2000 by 20 PNG, with a width one hundred times its height, is a valid image yet must be
// refused with a reason; the message is printed on failure so its wording can be seen.
TEST(InputChecks, APicturePastTheLoadersLimitsIsRefusedSayingWhy)
{
    QImage row(2000, 20, QImage::Format_RGB32);
    row.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    row.save(&buffer, "PNG");
    const auto message = checkPicture(bytes, QStringLiteral("头像"));
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(QStringLiteral("头像")));
    EXPECT_TRUE(message->contains(QStringLiteral("50 倍"))) << message->toStdString();
}

} // namespace
} // namespace kelvora::editor
