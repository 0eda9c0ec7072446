// The bubble picture of picture and video items: size, crop, the tail's side, the play mark.
#include "pages/chat/chat_picture.h"
#include "unit/pages/wechat_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::chat_picture_test {
namespace {

using namespace test;

class ChatPicture : public testing::Test {
protected:
    ChatPicture() : cache_(archive_) { archive_.loadFromMemory(solidArchive()); }

    QString pictureFile(int width, int height, QRgb colour = qRgb(30, 140, 220))
    {
        const QString path = dir_.filePath(QStringLiteral("%1x%2.png").arg(width).arg(height));
        solid(width, height, colour).save(path);
        return path;
    }
    QImage build(const QString& path, int sender, int height = kChatPictureHeight, int pageWidth = 750)
    {
        return buildChatPicture(path, sender, height, pageWidth, cache_);
    }

private:
    QTemporaryDir dir_;
    resources::ResourceArchive archive_;
    resources::PictureCache cache_;
};

TEST_F(ChatPicture, KeepsTheProportionsAtTheItemHeightWithinTheBubblesWidths)
{
    struct Case {
        int width;
        int height;
        int pageWidth;
        QSize expected;
    };
    for (const Case c :
         {Case{100, 50, 750, {418, 209}}, Case{209, 209, 750, {209, 209}}, Case{3000, 100, 750, {640, 209}},
          Case{3000, 100, 640, {530, 209}}, Case{90, 400, 640, {69, 209}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " on " << c.pageWidth);
        EXPECT_EQ(build(pictureFile(c.width, c.height), 2, kChatPictureHeight, c.pageWidth).size(),
                  c.expected);
    }
}

// A picture wider or taller than the bubble may be shows its middle part, cropped to fill the
// bubble, not the whole of it squeezed.
TEST_F(ChatPicture, ExtremePicturesAreCroppedToFillTheBubble)
{
    QImage bands(3000, 100, QImage::Format_RGB32);
    bands.fill(qRgb(220, 30, 30));
    for (int y = 0; y < 100; ++y) {
        for (int x = 1000; x < 2000; ++x)
            bands.setPixel(x, y, qRgb(30, 30, 220));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bands.png"));
    ASSERT_TRUE(bands.save(path));
    const QImage bubble = build(path, 2, kChatPictureHeight, 750);
    ASSERT_EQ(bubble.size(), QSize(640, 209));
    for (const int x : {30, 320, 600})
        EXPECT_TRUE(looksLike(bubble, x, 100, qRgb(30, 30, 220), 8)) << x;
}

TEST_F(ChatPicture, TailPointsToTheSendersSide)
{
    const QString path = pictureFile(100, 50);
    const QImage own = build(path, 1);
    const QImage other = build(path, 2);
    ASSERT_EQ(own.size(), QSize(418, 209));
    // The tail's tip at y = 28 reaches the edge on the sender's side; elsewhere that edge is bare.
    EXPECT_GT(qAlpha(own.pixel(416, 28)), 200);
    EXPECT_EQ(qAlpha(own.pixel(416, 120)), 0);
    EXPECT_GT(qAlpha(own.pixel(2, 120)), 200);
    EXPECT_GT(qAlpha(other.pixel(1, 28)), 200);
    EXPECT_EQ(qAlpha(other.pixel(1, 120)), 0);
    EXPECT_GT(qAlpha(other.pixel(416, 120)), 200);
    // Rounded corners: the very corner pixel stays clear.
    EXPECT_EQ(qAlpha(own.pixel(0, 208)), 0);
    EXPECT_EQ(qAlpha(other.pixel(417, 0)), 0);
    // Inside, the picture itself.
    EXPECT_TRUE(looksLike(own, 200, 100, qRgb(30, 140, 220)));
}

TEST_F(ChatPicture, VideoPicturesCarryThePlayMarkInTheirMiddle)
{
    const QImage video = build(pictureFile(400, 300), 2, kChatVideoHeight);
    ASSERT_EQ(video.size(), QSize(400, 300));
    EXPECT_EQ(boundsOf(video, 0xFF102030, 1), QRect(180, 130, 40, 40));
    EXPECT_TRUE(boundsOf(build(pictureFile(400, 300), 2), 0xFF102030, 1).isEmpty());
}

TEST_F(ChatPicture, FilesThatAreNotPicturesGiveNone)
{
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("note.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    EXPECT_TRUE(build(text, 1).isNull());
    EXPECT_TRUE(build(dir.filePath(QStringLiteral("missing.jpg")), 1).isNull());
    EXPECT_TRUE(build({}, 1).isNull());
    EXPECT_TRUE(chatPictureBytes(QImage()).isEmpty());
}

} // namespace
} // namespace kelvora::pages::chat_picture_test
