// The editors' input checks: which values pass, and that a refusal names the field and the
// allowed values.
#include "editor/input_checks.h"

#include <gtest/gtest.h>

namespace kelvora::editor {
namespace {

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
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(!checkWholeNumber(text, QStringLiteral("f"), 1, 60), c.number1To60);
        EXPECT_EQ(!checkAmount(text, QStringLiteral("f")), c.amount);
        EXPECT_EQ(!checkTime(text, QStringLiteral("f")), c.time);
        EXPECT_EQ(!checkNotBlank(text, QStringLiteral("f")), c.notBlank);
    }
}

TEST(InputChecks, TheMessageNamesTheFieldAndTheRange)
{
    const auto message = checkWholeNumber(QStringLiteral("61"), QStringLiteral("语音长度"), 1, 60);
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->contains(QStringLiteral("语音长度")));
    EXPECT_TRUE(message->contains(QStringLiteral("1 到 60")));
}

} // namespace
} // namespace kelvora::editor
