// The caches a workspace keeps for its renderers answer by content: equal bytes in other
// storage find the same decoded picture, and a picture file that changed is read again.
#include "resources/decoded_pictures.h"
#include "resources/file_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::resources {
namespace {

QByteArray png(QSize size, QColor colour)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

TEST(DecodedPictures, AnswersByContentWhateverStorageHoldsTheBytes)
{
    DecodedPictures pictures;
    const QByteArray red = png({6, 4}, Qt::red);
    const QImage first = pictures.picture(red);
    ASSERT_EQ(first.size(), QSize(6, 4));

    // The same bytes in a storage of their own: the picture decoded before, not a new one.
    const QByteArray copy(red.constData(), red.size());
    ASSERT_NE(copy.constData(), red.constData());
    EXPECT_EQ(pictures.picture(copy).cacheKey(), first.cacheKey());

    // Other bytes of the same length are another picture.
    QByteArray blue = png({6, 4}, Qt::blue);
    EXPECT_EQ(QColor(pictures.picture(blue).pixel(0, 0)), QColor(Qt::blue));
    EXPECT_EQ(pictures.size(png({30, 20}, Qt::green)), QSize(30, 20));
    EXPECT_TRUE(pictures.picture(QByteArray("not a picture")).isNull());
    EXPECT_TRUE(pictures.size(QByteArray()).isEmpty());
}

TEST(FilePictures, AChangedFileIsReadAgain)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("background.png"));
    const auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    FilePictures files;
    write(png({4, 4}, Qt::red));
    EXPECT_EQ(files.picture(path).size(), QSize(4, 4));
    write(png({8, 2}, Qt::red)); // another size: a changed file whatever the clock says
    EXPECT_EQ(files.picture(path).size(), QSize(8, 2));
    QFile::remove(path);
    EXPECT_TRUE(files.picture(path).isNull());
}

} // namespace
} // namespace kelvora::resources
