// PictureCache: decode once per path, shared results, safe from several threads.
#include "resources/picture_cache.h"

#include "resources/image_loader.h"

#include "picture_fixtures.h"

#include <gtest/gtest.h>
#include <thread>

namespace kelvora::resources {
namespace {

using kelvora::test::encodePicture;
using kelvora::test::patternPicture;

// Each test gets an archive holding one decodable PNG and one entry whose bytes are not a picture.
class PictureCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        ArchiveWriter writer;
        // The 30 × 20 pattern gives every pixel its own value, so comparing with a fresh decode
        // catches any moved or altered pixel.
        writer.add(QStringLiteral("zfb\\icon.png"), encodePicture(patternPicture(30, 20), "PNG"));
        writer.add(QStringLiteral("broken.png"), "not a picture");
        ASSERT_EQ(archive.loadFromMemory(writer.toBytes()), ResourceArchive::LoadOutcome::Complete);
    }

    ResourceArchive archive;
};

TEST_F(PictureCacheTest, DecodesOnceAndSharesThePicture)
{
    PictureCache cache(archive);
    const QImage first = cache.picture(QStringLiteral("zfb\\icon.png"));
    const QImage second = cache.picture(QStringLiteral("zfb\\icon.png"));
    EXPECT_EQ(first, loadImageFromBytes(archive.get(QStringLiteral("zfb\\icon.png"))));
    // A second decode would give a new image with a new key.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
}

TEST_F(PictureCacheTest, MissingAndUndecodableEntriesAreNull)
{
    PictureCache cache(archive);
    // Each path is asked for twice, so a remembered null answer is checked as well as the first
    // miss; the upper-case variant shows lookup is case-sensitive.
    for (const char* path : {"missing.png", "broken.png", "ZFB\\icon.png", ""}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(cache.picture(QString::fromLatin1(path)).isNull());
        EXPECT_TRUE(cache.picture(QString::fromLatin1(path)).isNull());
    }
}

TEST_F(PictureCacheTest, ThreadsAskingTogetherGetOnePicture)
{
    PictureCache cache(archive);
    // Each thread writes only its own slot, so no lock is needed, and joining before the reads
    // makes every write visible.
    std::vector<qint64> keys(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < keys.size(); ++i)
        threads.emplace_back([&, i] { keys[i] = cache.picture(QStringLiteral("zfb\\icon.png")).cacheKey(); });
    for (std::thread& thread : threads)
        thread.join();
    // Equal cache keys in every slot mean all threads got one shared decode, not one each.
    for (qint64 key : keys)
        EXPECT_EQ(key, keys.front());
}

} // namespace
} // namespace kelvora::resources
