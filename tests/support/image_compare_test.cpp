// The picture comparison the reference tests rely on: tolerance, size changes, failure pictures.
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kelvora::test {
namespace {

TEST(ComparePictures, CountsPixelsBeyondTheChannelToleranceOnAnyChannel)
{
    // Every pixel starts at 100 on each colour channel with full alpha, so each changed pixel
    // below is measured against those values.
    const QImage expected = solid(4, 3, qRgba(100, 100, 100, 255));
    QImage actual = expected;
    actual.setPixel(0, 0, qRgba(103, 100, 100, 255));               // within 3
    actual.setPixel(1, 0, qRgba(100, 100, 104, 255));               // beyond 3 on blue
    // Stored premultiplied, this unpremultiplies to about 100 on each colour but alpha 200. Only
    // alpha differs, by 255 - 200 = 55, which becomes the largest channel difference.
    actual.setPixel(2, 0, qPremultiply(qRgba(100, 100, 100, 200))); // beyond on alpha only

    const PictureDifference difference = comparePictures(actual, expected, 3);
    EXPECT_TRUE(difference.sameSize);
    // Two pixels count: blue 104 is 4 apart, past the tolerance of 3, and alpha is 55 apart. Red
    // 103 is exactly 3 apart, so it does not count.
    EXPECT_EQ(difference.differingPixels, 2);
    EXPECT_EQ(difference.largestChannelDifference, 55);
    // A channel counts only when it is more than the tolerance apart, so a tolerance of 55 admits
    // the alpha change.
    EXPECT_EQ(comparePictures(actual, expected, 55).differingPixels, 0);
}

TEST(ComparePictures, AnotherSizeNeverMatches)
{
    const PictureDifference difference =
        comparePictures(solid(4, 3, 0xFF000000), solid(3, 4, 0xFF000000), 255);
    EXPECT_FALSE(difference.sameSize);
    // 12 is the pixel count of either picture: a size change counts every pixel, even at tolerance
    // 255.
    EXPECT_EQ(difference.differingPixels, 12);
}

TEST(DifferencePicture, MarksPixelsBeyondWithinAndOutsideTheOverlap)
{
    const QImage expected = solid(3, 1, qRgb(0, 0, 0));
    QImage actual = solid(4, 1, qRgb(0, 0, 0));
    actual.setPixel(1, 0, qRgb(2, 0, 0));
    actual.setPixel(2, 0, qRgb(90, 0, 0));

    // The canvas is 4 wide, the union of both. x=0 is equal, x=1 is 2 apart (within 3), x=2 is 90
    // apart (beyond) and x=3 exists only in actual.
    const QImage diff = differencePicture(actual, expected, 3);
    ASSERT_EQ(diff.size(), QSize(4, 1));
    const QRgb same = diff.pixel(0, 0);
    const QRgb within = diff.pixel(1, 0);
    const QRgb beyond = diff.pixel(2, 0);
    const QRgb outside = diff.pixel(3, 0);
    EXPECT_EQ(qRed(same), qGreen(same)); // grey
    EXPECT_EQ(qRed(same), qBlue(same));
    for (QRgb marked : {within, beyond, outside})
        EXPECT_NE(marked, same);
    EXPECT_NE(within, beyond);
    EXPECT_NE(beyond, outside);
}

TEST(PicturesMatch, PassesWithinTheAllowanceAndWritesThreePicturesOtherwise)
{
    const QImage expected = solid(10, 10, qRgb(40, 80, 120));
    QImage actual = expected;
    actual.setPixel(5, 5, qRgb(200, 80, 120));
    // Red 200 against 40 puts one pixel beyond tolerance 3, which an allowance of one pixel still
    // accepts.
    EXPECT_TRUE(picturesMatch(actual, expected, QStringLiteral("support_within"), {3, 1}));

    const QString base = testOutputDir() + QStringLiteral("/support_beyond");
    // Old files are removed first, so the checks below see only what this failing call writes.
    for (const char* suffix : {".actual.png", ".expected.png", ".diff.png"})
        QFile::remove(base + QLatin1String(suffix));
    const testing::AssertionResult result =
        picturesMatch(actual, expected, QStringLiteral("support_beyond"), {3, 0});
    EXPECT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("1 pixels differ"), std::string::npos) << result.message();
    // The PNG may read back in another format, so it is converted before comparing pixel for
    // pixel.
    EXPECT_EQ(QImage(base + QStringLiteral(".actual.png")).convertToFormat(actual.format()), actual);
    EXPECT_EQ(QImage(base + QStringLiteral(".expected.png")).convertToFormat(expected.format()), expected);
    EXPECT_EQ(QImage(base + QStringLiteral(".diff.png")).size(), QSize(10, 10));
}

TEST(MatchesReference, AMissingReferenceFailsUnlessUpdating)
{
    // With updating on, matchesReference would write the reference and pass, so this expectation
    // could not hold.
    if (qEnvironmentVariable("KELVORA_UPDATE_REFERENCES") == QLatin1String("1"))
        GTEST_SKIP() << "updating references";
    EXPECT_FALSE(matchesReference(solid(2, 2, 0xFF000000), QStringLiteral("no_such_reference")));
}

} // namespace
} // namespace kelvora::test
