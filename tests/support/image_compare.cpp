// Comparing whole pictures with a tolerance, and the reference pictures under tests/data/reference.
#include "support/image_compare.h"

#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace kelvora::test {

namespace {

// These are the opaque marker colours differencePicture paints: beyond the channel tolerance,
// different but within it, and outside one of the two pictures.
constexpr QRgb kBeyondTolerance = 0xFFFF00FF;
constexpr QRgb kWithinTolerance = 0xFFFFD800;
constexpr QRgb kOnlyInOne = 0xFF2060FF;

// Both pictures are converted to ARGB32 so that their scan lines can be read as QRgb arrays and
// compared value by value, whatever format each one came in.
QImage plain(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// This is the largest absolute difference over alpha, red, green and blue; for example,
// (255,10,20,30) against (255,14,20,25) gives 4.
int channelDifference(QRgb a, QRgb b)
{
    return std::max({qAbs(qAlpha(a) - qAlpha(b)), qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                     qAbs(qBlue(a) - qBlue(b))});
}

// Matching pixels are drawn as a light grey of the expected pixel, weighted by its alpha and moved
// three quarters of the way to white, so the marked pixels stand out: grey 0 becomes 255 - 255/4 =
// 192, and 255 stays 255.
QRgb faded(QRgb pixel)
{
    const int grey = qGray(pixel) * qAlpha(pixel) / 255;
    const int light = 255 - (255 - grey) / 4;
    return qRgb(light, light, light);
}

// References are rewritten instead of compared only when the variable is exactly "1".
bool updatingReferences()
{
    return qEnvironmentVariable("KELVORA_UPDATE_REFERENCES") == QLatin1String("1");
}

QString referencePath(const QString& name)
{
    return testDataPath(QStringLiteral("reference/") + name + QStringLiteral(".png"));
}

// Writes the pictures of a failed comparison and returns the line that says where.
QString writeFailure(const QImage& actual, const QImage& expected, const QString& name, int channelTolerance)
{
    const QString dir = testOutputDir();
    const QString base = dir + QLatin1Char('/') + name;
    actual.save(base + QStringLiteral(".actual.png"));
    // With no expected picture, only the actual one is saved, and no difference picture is made.
    if (expected.isNull())
        return QStringLiteral("actual picture written to %1.actual.png").arg(base);
    expected.save(base + QStringLiteral(".expected.png"));
    differencePicture(actual, expected, channelTolerance).save(base + QStringLiteral(".diff.png"));
    return QStringLiteral("pictures written to %1.{actual,expected,diff}.png").arg(base);
}

} // namespace

PictureDifference comparePictures(const QImage& actual, const QImage& expected, int channelTolerance)
{
    PictureDifference difference;
    difference.sameSize = actual.size() == expected.size();
    // Pictures of different sizes count as differing everywhere, by the larger area: 100x50
    // against 100x40 gives 5000. The largest channel difference stays at its initial value.
    if (!difference.sameSize) {
        difference.differingPixels =
            std::max(actual.width() * actual.height(), expected.width() * expected.height());
        return difference;
    }
    const QImage a = plain(actual);
    const QImage e = plain(expected);
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowE = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channel = channelDifference(rowA[x], rowE[x]);
            // The largest difference is taken over every pixel, even those within tolerance, so a
            // failure message shows how far the worst pixel strayed.
            difference.largestChannelDifference = std::max(difference.largestChannelDifference, channel);
            difference.differingPixels += channel > channelTolerance ? 1 : 0;
        }
    }
    return difference;
}

QImage differencePicture(const QImage& actual, const QImage& expected, int channelTolerance)
{
    const QImage a = plain(actual);
    const QImage e = plain(expected);
    // The picture covers both inputs; a pixel inside only one of them is painted kOnlyInOne.
    const QSize size = a.size().expandedTo(e.size());
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool inA = a.rect().contains(x, y);
            const bool inE = e.rect().contains(x, y);
            QRgb shown = kOnlyInOne;
            if (inA && inE) {
                const QRgb pa = a.pixel(x, y);
                const QRgb pe = e.pixel(x, y);
                const int channel = channelDifference(pa, pe);
                shown = channel > channelTolerance ? kBeyondTolerance
                        : channel > 0              ? kWithinTolerance
                                                   : faded(pe);
            }
            picture.setPixel(x, y, shown);
        }
    }
    return picture;
}

testing::AssertionResult picturesMatch(const QImage& actual, const QImage& expected, const QString& name,
                                       PictureTolerance tolerance)
{
    if (actual.isNull())
        return testing::AssertionFailure() << name.toStdString() << ": the actual picture is empty";
    const PictureDifference difference = comparePictures(actual, expected, tolerance.channel);
    // A size mismatch always fails, whatever the pixel allowance; otherwise the test passes while
    // the count of pixels beyond the channel tolerance is at most tolerance.pixels, so zero allows
    // none.
    if (difference.sameSize && difference.differingPixels <= tolerance.pixels)
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    failure << name.toStdString() << ": ";
    if (!difference.sameSize) {
        failure << "size " << actual.width() << "x" << actual.height() << ", expected " << expected.width()
                << "x" << expected.height();
    } else {
        failure << difference.differingPixels << " pixels differ by more than " << tolerance.channel
                << " (allowed " << tolerance.pixels << "), largest difference "
                << difference.largestChannelDifference;
    }
    return failure << "; " << writeFailure(actual, expected, name, tolerance.channel).toStdString();
}

testing::AssertionResult matchesReference(const QImage& actual, const QString& name,
                                          PictureTolerance tolerance)
{
    const QString path = referencePath(name);
    // In update mode, the actual picture is saved as the reference and the assertion passes
    // without any comparison.
    if (updatingReferences()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (actual.isNull() || !actual.save(path))
            return testing::AssertionFailure() << "could not write the reference " << path.toStdString();
        std::printf("[ reference] wrote %s\n", qPrintable(path));
        return testing::AssertionSuccess();
    }
    const QImage expected(path);
    // A missing reference fails, but the actual picture is still written, ready to be reviewed or
    // copied in.
    if (expected.isNull()) {
        return testing::AssertionFailure()
               << "no reference picture " << path.toStdString()
               << " (make it with KELVORA_UPDATE_REFERENCES=1); "
               << writeFailure(actual, QImage(), name, tolerance.channel).toStdString();
    }
    return picturesMatch(actual, expected, name, tolerance);
}

QString testOutputDir()
{
    // The environment variable overrides the build-time folder, and the folder is created on each
    // call.
    QString dir = qEnvironmentVariable("KELVORA_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QStringLiteral(KELVORA_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

} // namespace kelvora::test
