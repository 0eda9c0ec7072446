// Entry names to relative paths: only names that stay inside the target folder pass.
#include "resources/archive_paths.h"

#include <gtest/gtest.h>

namespace kelvora::resources {
namespace {

// Backslashes become slashes. Names that are absolute, have a drive prefix, or have an empty, "."
// or ".." component are refused; dots inside a component ("..a", "b..png") are allowed.
TEST(ArchivePaths, UnpacksOnlyNamesInsideTheFolder)
{
    const struct {
        const char16_t* name;
        const char16_t* path; // nullptr: refused
    } cases[] = {
        {u"头像\\face (1).jpg", u"头像/face (1).jpg"},
        {u"Header\\Ios\\white\\bolt.png", u"Header/Ios/white/bolt.png"},
        {u"a/b.png", u"a/b.png"},
        {u"..a\\b..png", u"..a/b..png"},
        {u"..\\evil.png", nullptr},
        {u"a\\..\\..\\evil.png", nullptr},
        {u"a/../evil.png", nullptr},
        {u"\\etc\\passwd", nullptr},
        {u"/etc/passwd", nullptr},
        {u"C:\\evil.png", nullptr},
        {u"C:evil.png", nullptr},
        {u"a\\\\b.png", nullptr},
        {u"a\\", nullptr},
        {u".\\a.png", nullptr},
        {u"..", nullptr},
        {u"", nullptr},
    };
    // Each case is traced by its name, so a failure shows which entry name caused it.
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        const auto path = relativePathFromEntryName(name);
        if (c.path)
            EXPECT_EQ(path, QString::fromUtf16(c.path));
        else
            EXPECT_EQ(path, std::nullopt);
    }
    // An embedded NUL character is refused as well, even though every component around it is
    // otherwise valid.
    EXPECT_EQ(relativePathFromEntryName(QStringLiteral("a") + QChar(0) + QStringLiteral("b")), std::nullopt);
}

// Packing reverses unpacking: slashes are written back as the archive's backslashes.
TEST(ArchivePaths, PacksWithBackslashes)
{
    EXPECT_EQ(entryNameFromRelativePath(QStringLiteral("头像/face (1).jpg")),
              QStringLiteral("头像\\face (1).jpg"));
}

} // namespace
} // namespace kelvora::resources
