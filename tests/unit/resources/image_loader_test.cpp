// Decoding picture bytes and files: formats, exact pixels, refusal of oversized pictures.
#include "resources/image_loader.h"

#include "picture_fixtures.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::resources {
namespace {

using kelvora::test::encodePicture;
using kelvora::test::patternPicture;
using kelvora::test::pngHeaderClaiming;

// Sets Qt's image allocation limit for one test.
class AllocationLimit {
public:
    explicit AllocationLimit(int megabytes) : saved_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(saved_); }

private:
    int saved_;
};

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

TEST(ImageLoader, RefusesPicturesBeyondTheSideLimit)
{
    // Qt's own allocation limit off, so only the side limit stands between a header and
    // the allocation.
    AllocationLimit unlimited(0);
    EXPECT_FALSE(loadImageFromBytes(encodePicture(patternPicture(kMaxPictureSide, 1), "PNG")).isNull());
    EXPECT_TRUE(loadImageFromBytes(encodePicture(patternPicture(kMaxPictureSide + 1, 1), "PNG")).isNull());
    EXPECT_TRUE(loadImageFromBytes(encodePicture(patternPicture(1, kMaxPictureSide + 1), "BMP")).isNull());
}

TEST(ImageLoader, RefusesPicturesBeyondTheAllocationLimit)
{
    AllocationLimit oneMegabyte(1);
    EXPECT_FALSE(loadImageFromBytes(encodePicture(patternPicture(512, 512), "PNG")).isNull());
    EXPECT_TRUE(loadImageFromBytes(encodePicture(patternPicture(513, 512), "PNG")).isNull());
}

TEST(ImageLoader, RefusesAHugeClaimedSizeFromTheHeaderAlone)
{
    // How quickly the refusal comes is measured by bench_toolkit.
    EXPECT_TRUE(loadImageFromBytes(pngHeaderClaiming(20000, 20000)).isNull());
    EXPECT_TRUE(loadImageFromBytes(pngHeaderClaiming(16000, 16000)).isNull()); // ~1 GB at 4 bytes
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
