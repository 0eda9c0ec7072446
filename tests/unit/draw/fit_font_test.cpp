// fitFontToWidth: a text that fits keeps its font; a wider one gets the largest whole em size
// that fits, never below the smallest allowed.
#include "draw/text.h"
#include "unit/draw/text_fixture.h"

#include <gtest/gtest.h>

namespace kelvora::draw {
namespace {

using test::textFont;

qreal oneLineWidth(const QString& text, const Font& font)
{
    StringFormat format;
    format.flags = kFormatNoWrap;
    return measureText(text, font, format, RectF{}).bounds.width;
}

TEST(FitFontToWidth, ShrinksToTheLargestWholeSizeThatFitsButNoFurtherThanTheSmallest)
{
    const StringFormat format;
    const Font font = textFont(75);
    const QString shortText = QStringLiteral("￥100.00");
    EXPECT_EQ(fitFontToWidth(shortText, font, format, 690, 30).emSize, 75);

    const QString longText = QStringLiteral("￥99999999999999.99");
    ASSERT_GT(oneLineWidth(longText, font), 580);
    const Font fitted = fitFontToWidth(longText, font, format, 580, 30);
    EXPECT_LT(fitted.emSize, 75);
    EXPECT_EQ(fitted.emSize, std::floor(fitted.emSize));
    EXPECT_LE(oneLineWidth(longText, fitted), 580);
    EXPECT_GT(oneLineWidth(longText, textFont(fitted.emSize + 1)), 580);

    EXPECT_EQ(fitFontToWidth(longText + longText + longText, font, format, 200, 30).emSize, 30);
}

} // namespace
} // namespace kelvora::draw
