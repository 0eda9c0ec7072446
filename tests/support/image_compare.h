// Comparing whole pictures with a tolerance, and the reference pictures under tests/data/reference.
#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

namespace kelvora::test {

// How far two pictures may drift apart and still count as the same: a pixel differs when any
// channel (alpha included, unpremultiplied) is more than `channel` apart; up to `pixels` such
// pixels are allowed.
struct PictureTolerance {
    int channel = 2;
    int pixels = 0;
};

// Whole screens rendered by kelvora-cli against their reference pictures: glyph edges may round
// differently with another FreeType; a moved or missing piece changes far more pixels than this.
inline constexpr PictureTolerance kScreenTolerance{16, 1000};

struct PictureDifference {
    bool sameSize = false;
    int differingPixels = 0; // beyond the channel tolerance; every pixel when the sizes differ
    int largestChannelDifference = 0;
};

PictureDifference comparePictures(const QImage& actual, const QImage& expected, int channelTolerance);

// A picture of where `actual` and `expected` differ, on the canvas of both: the expected
// picture faded to grey, pixels beyond the tolerance in magenta, pixels that differ within it
// in yellow, and area only one of them covers in blue.
QImage differencePicture(const QImage& actual, const QImage& expected, int channelTolerance);

// Whether `actual` matches `expected` within `tolerance`. On failure it writes
// <name>.actual.png, <name>.expected.png and <name>.diff.png to the test output folder and
// says where.
testing::AssertionResult picturesMatch(const QImage& actual, const QImage& expected, const QString& name,
                                       PictureTolerance tolerance = {});

// Whether `actual` matches tests/data/reference/<name>.png within `tolerance`, writing the
// pictures as picturesMatch does on failure. With KELVORA_UPDATE_REFERENCES=1 in the
// environment it writes `actual` as the new reference instead and passes.
testing::AssertionResult matchesReference(const QImage& actual, const QString& name,
                                          PictureTolerance tolerance = {});

// The folder failing and visual tests write their pictures to: $KELVORA_TEST_OUTPUT, else
// test-output in the build folder. Made on first use.
QString testOutputDir();

} // namespace kelvora::test
