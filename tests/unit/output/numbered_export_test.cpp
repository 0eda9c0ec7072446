// Numbered export files: the smallest free number, never over an existing file, and the
// export button's questions and messages.
#include "output/numbered_export.h"
#include "screen/compose.h"
#include "unit/screen/workspace_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::output {
namespace {

using core::PromptIcon;
using core::ScriptedPrompter;

// Each test gets a fresh temporary directory, and the helpers name files inside it. QTemporaryDir
// deletes the directory and everything in it when the fixture is destroyed, so files never carry
// over from one test to the next.
class NumberedExport : public testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // The default bytes "old" mark files the export must leave alone. ASSERT_TRUE inside a void
    // helper returns only from the helper, so the calling test keeps running after a failed open.
    void touch(const QString& name, const QByteArray& bytes = "old")
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        // A file that cannot be opened reads as an empty array, so a missing file compares unequal
        // to any written bytes instead of aborting the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// With 1 and 2 taken, the first write gets 3. Removing 1 then makes 1 the smallest free number,
// which shows the search starts from 1 every time instead of counting on from the highest name.
// Expected paths go through toNativeSeparators because that is the form the writer returns.
TEST_F(NumberedExport, TakesTheSmallestFreeNumber)
{
    touch(QStringLiteral("1.png"));
    touch(QStringLiteral("2.png"));
    EXPECT_EQ(writeNumberedPng(dir.path(), "new"), QDir::toNativeSeparators(path(QStringLiteral("3.png"))));
    QFile::remove(path(QStringLiteral("1.png")));
    EXPECT_EQ(writeNumberedPng(dir.path(), "newer"), QDir::toNativeSeparators(path(QStringLiteral("1.png"))));
    // The new bytes go into the freed 1.png while 2.png still holds "old": a write only ever
    // creates a free name.
    EXPECT_EQ(contents(QStringLiteral("1.png")), QByteArray("newer"));
    EXPECT_EQ(contents(QStringLiteral("2.png")), QByteArray("old"));
}

TEST_F(NumberedExport, NeverWritesThroughAnExistingName)
{
    // A link to nowhere does not "exist", yet creating the file would write where it points.
    const QString target = path(QStringLiteral("elsewhere.png"));
    // The link points at a file that does not exist, so QFileInfo::exists follows it and reports
    // false. The writer must still treat 1.png as taken, skip to 2.png and never create the link's
    // target.
    ASSERT_TRUE(QFile::link(target, path(QStringLiteral("1.png"))));
    EXPECT_EQ(writeNumberedPng(dir.path(), "new"), QDir::toNativeSeparators(path(QStringLiteral("2.png"))));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(NumberedExport, MakesMissingFoldersAndFailsOnAFile)
{
    // The three missing levels are created. The expected path joins "/1.png" onto the bare folder,
    // so the writer adds the separator itself.
    const QString nested = path(QStringLiteral("a/b/c")); // no trailing separator
    EXPECT_EQ(writeNumberedPng(nested, "x"), QDir::toNativeSeparators(nested + QStringLiteral("/1.png")));
    touch(QStringLiteral("plain"));
    // A regular file given as the folder makes the write fail with nullopt, and so do empty bytes,
    // even into a valid folder.
    EXPECT_EQ(writeNumberedPng(path(QStringLiteral("plain")), "x"), std::nullopt);
    EXPECT_EQ(writeNumberedPng(dir.path(), {}), std::nullopt);
}

// Builds on the temporary directory with a workspace on page type 5 and device index 0.
// applyDeviceModel runs after the selection so the chosen device takes effect. setOutput stores
// the directory in the general/outfile setting that exportToDirectory reads.
class ExportButton : public NumberedExport {
protected:
    void SetUp() override
    {
        ws->pageType = 5;
        ws->form.setSelectedIndex(screen::kDeviceComboName, 0);
        screen::applyDeviceModel(*ws);
    }
    void setOutput(const QString& directory)
    {
        ws->settings.write(QStringLiteral("general"), QStringLiteral("outfile"), directory);
    }

    std::unique_ptr<screen::Workspace> ws = screen::fixture::makeWorkspace();
    ScriptedPrompter prompter;
};

TEST_F(ExportButton, WritesAPngAndSaysWhere)
{
    setOutput(dir.path());
    const ExportResult result = exportToDirectory(*ws, prompter);
    ASSERT_EQ(result.kind, ExportResult::Kind::Written);
    EXPECT_EQ(result.path, QDir::toNativeSeparators(path(QStringLiteral("1.png"))));
    // The written file is a real picture: QImage decodes it at the device's 640x960 size.
    EXPECT_EQ(QImage(result.path).size(), QSize(640, 960));
    EXPECT_EQ(prompter.messages,
              (std::vector<ScriptedPrompter::Message>{{QStringLiteral("输出成功！\r\n") + result.path,
                                                       PromptIcon::Information, QStringLiteral("Kelvora")}}));
}

TEST_F(ExportButton, AsksForAnotherDirectoryWhenTheStoredOneIsGone)
{
    // An empty stored path and a missing folder are handled the same way. Each pass gets answers
    // {true, false} in that order: the first call's question is answered yes and asks for the
    // settings, the second is answered no and cancels. Two passes of two calls give four messages.
    for (const QString& stored : {QString(), path(QStringLiteral("gone"))}) {
        setOutput(stored);
        prompter.answers = {true, false};
        EXPECT_EQ(exportToDirectory(*ws, prompter).kind, ExportResult::Kind::ShowSettings);
        EXPECT_EQ(exportToDirectory(*ws, prompter).kind, ExportResult::Kind::Cancelled);
    }
    ASSERT_EQ(prompter.messages.size(), 4u);
    EXPECT_EQ(prompter.messages[0],
              (ScriptedPrompter::Message{QStringLiteral("选择输出的目录错误，是否重新选择？"),
                                         PromptIcon::Question, QStringLiteral("Kelvora")}));
    // No export in this test reaches the temporary directory.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportButton, ReportsAFailedWrite)
{
    touch(QStringLiteral("plain"));
    // The path exists but is a plain file, so there is no question this time. The write itself
    // fails, and the only message is the error.
    setOutput(path(QStringLiteral("plain"))); // exists, but is no directory
    EXPECT_EQ(exportToDirectory(*ws, prompter).kind, ExportResult::Kind::Failed);
    EXPECT_EQ(prompter.messages,
              (std::vector<ScriptedPrompter::Message>{{QStringLiteral("输出失败！\r\n请检查目录是否合法!"),
                                                       PromptIcon::Error, QStringLiteral("Kelvora")}}));
}

} // namespace
} // namespace kelvora::output
