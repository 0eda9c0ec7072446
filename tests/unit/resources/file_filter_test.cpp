// Open-file dialog filters from "desc|pattern" texts, and reading the chosen picture file.
#include "resources/file_filter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::resources {
namespace {

// Each "desc|pattern" pair becomes "desc (patterns)". Patterns separated by "; " are joined with
// spaces, an empty pattern becomes *, a description's own parenthesised text is dropped, and a
// description without a pattern is ignored. Empty text falls back to the single all-files filter.
TEST(FileFilter, TurnsPairsIntoDialogFilters)
{
    const struct {
        QString text;
        QStringList filters;
    } cases[] = {
        {QString::fromUtf16(kPictureFilterText),
         {QStringLiteral("所有图片 (*.jpg *.bmp *.png)"), QStringLiteral("JPEG图片 (*.jpg)"),
          QStringLiteral("位图文件 (*.bmp)"), QStringLiteral("PNG图片文件 (*.png)"),
          QStringLiteral("所有文件 (*)")}},
        {QString(), {QStringLiteral("所有文件 (*)")}},
        {QStringLiteral("Pictures|*.png; *.jpg"), {QStringLiteral("Pictures (*.png *.jpg)")}},
        {QStringLiteral("A (x)|*.a|dangling"), {QStringLiteral("A (*.a)")}},
        {QStringLiteral("Any|"), {QStringLiteral("Any (*)")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(openFileRequest(c.text).nameFilters, c.filters);
    }
}

// With no arguments the title is 打开文件 and the directory is the current one; given values are used
// unchanged.
TEST(FileFilter, DefaultsTitleAndDirectory)
{
    const OpenFileRequest defaults = openFileRequest();
    EXPECT_EQ(defaults.title, QStringLiteral("打开文件"));
    EXPECT_EQ(defaults.directory, QDir::currentPath());
    const OpenFileRequest given = openFileRequest({}, QStringLiteral("/tmp"), QStringLiteral("选择图片"));
    EXPECT_EQ(given.title, QStringLiteral("选择图片"));
    EXPECT_EQ(given.directory, QStringLiteral("/tmp"));
}

// The bytes are returned only for an existing regular file. An empty path (a cancelled dialog), a
// directory, or a file deleted before reading each give nullopt.
TEST(FileFilter, ReadsOnlyAFileThatIsStillThere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("头像.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x89PNG bytes");
    file.close();

    EXPECT_EQ(readPictureFile(path), QByteArray("\x89PNG bytes"));
    EXPECT_EQ(readPictureFile(QString()), std::nullopt); // cancelled
    EXPECT_EQ(readPictureFile(dir.path()), std::nullopt);
    ASSERT_TRUE(QFile::remove(path)); // deleted before the dialog closed
    EXPECT_EQ(readPictureFile(path), std::nullopt);
}

} // namespace
} // namespace kelvora::resources
