// formatMoney: rounding, shortest fraction, thousands grouping and unreadable amounts.
#include "draw/money.h"

#include <gtest/gtest.h>
#include <utility>

namespace kelvora::draw {
namespace {

struct MoneyCase {
    const char* amount;
    bool separators;
    const char* expected;
};

class FormatMoney : public testing::TestWithParam<MoneyCase> {};

TEST_P(FormatMoney, WritesTheAmountAsPagesPrintIt)
{
    const MoneyCase& c = GetParam();
    EXPECT_EQ(formatMoney(QString::fromUtf8(c.amount), c.separators), QString::fromUtf8(c.expected))
        << "amount \"" << c.amount << "\" separators " << c.separators;
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatMoney,
    testing::Values(
        MoneyCase{"1234", true, "1,234.00"}, MoneyCase{"1234", false, "1234.00"},
        MoneyCase{"1000", true, "1,000.00"}, MoneyCase{"123456", true, "123,456.00"},
        MoneyCase{"123", true, "123.00"}, MoneyCase{"0", true, "0.00"},
        MoneyCase{"1234567.891", true, "1,234,567.89"}, MoneyCase{"1234567.891", false, "1234567.89"},
        // Rounding can carry into the integer part and into a new group.
        MoneyCase{"999.999", true, "1,000.00"}, MoneyCase{"0.004", false, "0.00"},
        // The shortest form keeps one fraction digit as one digit.
        MoneyCase{"12.5", false, "12.5"}, MoneyCase{"12.5", true, "12.5"},
        MoneyCase{"1234.10", true, "1,234.1"}, MoneyCase{"12.", false, "12.00"},
        // Negative amounts: the sign stays outside the groups.
        MoneyCase{"-5", false, "-5.00"}, MoneyCase{"-5", true, "-5.00"}, MoneyCase{"-123", true, "-123.00"},
        MoneyCase{"-1234", true, "-1,234.00"}, MoneyCase{"-123456.5", true, "-123,456.5"},
        MoneyCase{"-0.001", true, "0.00"},
        // Texts that are not a finite number read as 0.
        MoneyCase{"abc", true, "0.00"}, MoneyCase{"", false, "0.00"}, MoneyCase{"12abc", false, "0.00"},
        MoneyCase{"1,234", true, "0.00"}, MoneyCase{"inf", true, "0.00"}, MoneyCase{"nan", false, "0.00"},
        MoneyCase{" 12 ", false, "12.00"}, MoneyCase{"1e3", true, "1,000.00"},
        // Decimal texts round digit by digit: no cent is lost to floating point.
        MoneyCase{"99999999999999.99", false, "99999999999999.99"},
        MoneyCase{"12345678901234567890.125", true, "12,345,678,901,234,567,890.13"},
        MoneyCase{"1.005", false, "1.01"}, MoneyCase{"-0.995", false, "-1.00"}, MoneyCase{".5", false, "0.5"},
        MoneyCase{"+007.10", false, "7.1"}, MoneyCase{"-0.004", false, "0.00"},
        // Huge amounts are written out, never with an exponent.
        MoneyCase{"1e20", true, "100,000,000,000,000,000,000.00"}));

TEST(FormatCents, AlwaysWritesTwoDecimals)
{
    const std::pair<const char*, const char*> cases[] = {{"0.5", "0.50"}, {"12.34", "12.34"},
                                                         {"7", "7.00"},   {"-123456.5", "-123456.50"},
                                                         {"abc", "0.00"}, {"1.005", "1.01"}};
    for (const auto& [amount, expected] : cases)
        EXPECT_EQ(formatCents(QString::fromUtf8(amount)).toStdString(), expected) << amount;
}

} // namespace
} // namespace kelvora::draw
