// Decoding picture bytes and files: formats, exact pixels, refusal of oversized, costly and
// broken pictures.
#include "resources/image_loader.h"

#include "picture_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kelvora::resources {
namespace {

using kelvora::test::encodePicture;
using kelvora::test::patternPicture;
using kelvora::test::pngHeaderClaiming;
using kelvora::test::progressiveJpeg;
using kelvora::test::withJpegSize;
using kelvora::test::withRepeatedLastScan;

TEST(ImageLoader, LosslessFormatsKeepEveryPixel)
{
    const QImage source = patternPicture(37, 23);
    for (const char* format : {"PNG", "BMP"}) {
        SCOPED_TRACE(format);
        const QImage image = loadImageFromBytes(encodePicture(source, format));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(image, source);
    }
}

TEST(ImageLoader, JpegBecomesArgbOfTheSameSize)
{
    const QImage image = loadImageFromBytes(encodePicture(patternPicture(37, 23), "JPEG", 90));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.size(), QSize(37, 23));
    EXPECT_EQ(qAlpha(image.pixel(5, 5)), 255);
}

TEST(ImageLoader, BadBytesGiveNull)
{
    const QByteArray png = encodePicture(patternPicture(20, 20), "PNG");
    const struct {
        const char* label;
        QByteArray bytes;
    } cases[] = {
        {"empty", {}},
        {"not a picture", "hello, this is text"},
        {"PNG header only", png.left(33)},
        {"PNG cut in its pixel data", png.left(png.size() / 2)},
        {"JPEG cut after its header", encodePicture(patternPicture(20, 20), "JPEG").left(200)},
        {"zero width", pngHeaderClaiming(0, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(loadImageFromBytes(c.bytes).isNull());
    }
}

QImage plain(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return image;
}

// A small BMP whose header claims another size.
QByteArray bmpClaiming(qint32 width, qint32 height)
{
    QByteArray bmp = encodePicture(plain(4, 4), "BMP");
    qToLittleEndian(width, bmp.data() + 18);
    qToLittleEndian(height, bmp.data() + 22);
    return bmp;
}

// Large pictures are scaled down within the pixel budget as they are decoded, keeping their
// shape; only what cannot be decoded at all is refused, from its header alone.
TEST(ImageLoader, ScalesLargePicturesDownAndRefusesOnlyTheUndecodable)
{
    const struct {
        const char* label;
        QByteArray bytes;
        QSize size; // invalid: refused
    } cases[] = {
        {"within the budget", encodePicture(patternPicture(2048, 2048), "PNG"), {2048, 2048}},
        {"3000 x 3000 png", encodePicture(plain(3000, 3000), "PNG"), {2048, 2048}},
        {"4000 x 3000 jpeg", encodePicture(plain(4000, 3000), "JPEG"), {2364, 1773}},
        {"fifty to one",
         encodePicture(patternPicture(kMaxAspectRatio * 4, 4), "PNG"),
         {kMaxAspectRatio * 4, 4}},
        {"one to fifty, bmp",
         encodePicture(patternPicture(3, kMaxAspectRatio * 3), "BMP"),
         {3, kMaxAspectRatio * 3}},
        {"side beyond the limit", encodePicture(plain(kMaxPictureSide + 1, 400), "PNG"), {}},
        {"side beyond the limit, bmp", encodePicture(plain(400, kMaxPictureSide + 1), "BMP"), {}},
        // An 8000 × 8000 PNG of one colour is a few dozen KB; its header says what it takes.
        {"claims 8000 x 8000", pngHeaderClaiming(8000, 8000), {2048, 2048}},
        {"claims 8000 x 6000", pngHeaderClaiming(8000, 6000), {2364, 1773}},
        {"claims more than the decode memory", pngHeaderClaiming(8193, 8193), {}},
        {"claims 20000 x 20000", pngHeaderClaiming(20000, 20000), {}},
        // Found by fuzzing: sides this large overflowed the arithmetic of the decoding cost.
        {"claims 2147483647 x 2147483647", pngHeaderClaiming(0x7FFFFFFF, 0x7FFFFFFF, true), {}},
        {"bmp claims 2147483647 x 2147483647", bmpClaiming(0x7FFFFFFF, 0x7FFFFFFF), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(pictureSize(c.bytes), c.size);
        if (c.bytes.size() < 100)
            continue; // a header alone: nothing to decode
        const QImage image = loadImageFromBytes(c.bytes);
        EXPECT_EQ(image.isNull(), !c.size.isValid());
        if (c.size.isValid()) {
            EXPECT_EQ(image.size(), c.size);
        }
    }
}

// A picture is judged from its structure before any pixel memory is given to it: what would
// take too long or too much memory to decode, has no shape worth drawing, or ends early is
// refused with a reason, never drawn in part.
TEST(ImageLoader, RefusesFromTheStructureWhatCostsTooMuchOrEndsEarly)
{
    const QImage photo = patternPicture(64, 48);
    const QByteArray progressive = progressiveJpeg(photo);
    const QByteArray png = encodePicture(photo, "PNG");
    const struct {
        const char* label;
        QByteArray bytes;
        const char* refusal;
    } cases[] = {
        {"one long row", encodePicture(patternPicture(kMaxPictureSide, 1), "PNG"), "at most 50 times"},
        {"fifty-one to one", encodePicture(patternPicture(kMaxAspectRatio + 1, 1), "PNG"),
         "at most 50 times"},
        {"one to fifty-one, jpeg", encodePicture(patternPicture(2, (kMaxAspectRatio + 1) * 2), "JPEG"),
         "at most 50 times"},
        // Each repeated scan is decoded over the whole picture again.
        {"thousands of scans", withRepeatedLastScan(progressive, 3000), "a JPEG of 3010 scans: at most 256"},
        {"scans over too many blocks", withRepeatedLastScan(withJpegSize(progressive, 8000, 8000), 40),
         "would decode"},
        // A progressive JPEG keeps every coefficient of the picture while its scans come in.
        {"progressive 16384 x 4096", withJpegSize(progressive, 16384, 4096, true), "decoding it would take"},
        // Interlaced rows come in seven passes: the whole picture is decoded first.
        {"interlaced 8000 x 8000", pngHeaderClaiming(8000, 8000, true), "decoding it would take"},
        {"PNG cut in half", png.left(png.size() / 2), "it ends early"},
        {"JPEG without its end", progressive.chopped(2), "it ends early"},
        {"not a picture", "hello, this is text", "not a PNG, JPEG or BMP picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString refusal = pictureRefusal(c.bytes);
        EXPECT_TRUE(refusal.contains(QLatin1String(c.refusal))) << refusal.toStdString();
        EXPECT_FALSE(pictureSize(c.bytes).isValid());
        const DecodedPicture decoded = decodePicture(c.bytes);
        EXPECT_TRUE(decoded.image.isNull());
        EXPECT_EQ(decoded.refusal, refusal);
    }
    // What the usual encoders write passes: ten scans, every row.
    EXPECT_EQ(decodePicture(progressive).image.size(), photo.size());
}

// A structure that passes can still fail to decode: refused then, never drawn empty.
TEST(ImageLoader, AWholeStructureWithoutPixelsIsRefusedWhenDecoded)
{
    const QByteArray header = pngHeaderClaiming(8192, 8192);
    EXPECT_EQ(pictureSize(header), QSize(2048, 2048));
    const DecodedPicture decoded = decodePicture(header);
    EXPECT_TRUE(decoded.image.isNull());
    EXPECT_EQ(decoded.refusal, QStringLiteral("it cannot be decoded"));
}

TEST(ImageLoader, ReadsOnlyRegularFilesWithinTheSizeLimit)
{
    QTemporaryDir dir;
    ASSERT_EQ(mkfifo(dir.filePath(QStringLiteral("pipe.png")).toLocal8Bit().constData(), 0600), 0);
    // Neither opened nor read: a pipe would block, a device never end.
    EXPECT_TRUE(loadImageFromFile(dir.filePath(QStringLiteral("pipe.png"))).isNull());
    EXPECT_TRUE(loadImageFromFile(QStringLiteral("/dev/zero")).isNull());
    QFile large(dir.filePath(QStringLiteral("large.png")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write(encodePicture(patternPicture(4, 4), "PNG"));
    ASSERT_TRUE(large.resize(kMaxPictureFileBytes + 1)); // a picture with trailing bytes
    large.close();
    EXPECT_TRUE(loadImageFromFile(large.fileName()).isNull());
}

TEST(ImageLoader, LoadsFilesByContentNotName)
{
    QTemporaryDir dir;
    const QImage source = patternPicture(9, 4);
    const QString misnamed = dir.filePath(QStringLiteral("picture.jpg"));
    QFile file(misnamed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodePicture(source, "PNG"));
    file.close();
    EXPECT_EQ(loadImageFromFile(misnamed), source);
    EXPECT_TRUE(loadImageFromFile(dir.filePath(QStringLiteral("missing.png"))).isNull());
    EXPECT_TRUE(loadImageFromFile(dir.path()).isNull());
}

} // namespace
} // namespace kelvora::resources
