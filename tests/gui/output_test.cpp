// Export and clipboard from the editor's buttons, and the output-directory window's messages.
#include "gui_fixture.h"

#include "app/main_form.h"
#include "app/nav_bar.h"
#include "app/output_dir_window.h"
#include "app/output_directory.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>

namespace kelvora::test {

namespace {

// Creates or truncates an empty file at path; the QFile closes it when it goes out of scope. The
// tests use it to occupy file names in the output directory.
void touch(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

} // namespace

// Each test starts on page 1 with an empty "out" directory inside the fixture's folder, held in
// out.
class OutputTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        choosePage(1);
        // ASSERT_EQ in SetUp stops the test before its body if choosing page 1 did not take
        // effect.
        ASSERT_EQ(workspace->pageType, 1);
        out = QDir(folder.filePath(QStringLiteral("out")));
        // mkpath(".") creates the directory out points at, along with any missing parents, and
        // returns false on failure.
        ASSERT_TRUE(out.mkpath(QStringLiteral(".")));
    }
    QDir out;
};

// 1.png and 2.png already exist, so the export must not overwrite either one. Its file is expected
// to be 3.png.
TEST_F(OutputTest, ExportWritesTheNextNumberedPngAtFullSize)
{
    touch(out.filePath(QStringLiteral("1.png")));
    touch(out.filePath(QStringLiteral("2.png")));
    // The export reads its target directory from this settings entry, so the entry must be written
    // before the click.
    workspace->settings.write(app::kOutputSection, app::kOutputKey, out.path());

    click(QStringLiteral("按钮6"));

    const QString written = out.filePath(QStringLiteral("3.png"));
    ASSERT_EQ(prompter.messages.size(), 1u);
    // The message is the success text, a CRLF, then the full path of the written file.
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("输出成功！\r\n") + written);
    EXPECT_EQ(prompter.messages[0].icon, core::PromptIcon::Information);
    QImageReader reader(written);
    // QImageReader gets the size from the file header. 750 × 1334 is the full design size, not the
    // size of the preview box.
    EXPECT_EQ(reader.size(), QSize(750, 1334));
    // The PNG must carry a "Description" text entry that mentions Mock-up.
    EXPECT_TRUE(reader.text(QStringLiteral("Description")).contains(QStringLiteral("Mock-up")));
}

TEST_F(OutputTest, ExportWithoutADirectoryAsksAndShowsTheSettingsPage)
{
    // The stored directory does not exist. The scripted answer true accepts the offer to choose
    // again.
    workspace->settings.write(app::kOutputSection, app::kOutputKey, out.filePath(QStringLiteral("missing")));
    prompter.answers = {true};
    click(QStringLiteral("按钮6"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{QStringLiteral("选择输出的目录错误，是否重新选择？")});
    EXPECT_TRUE(shell->outputWindow().isVisible());
    EXPECT_EQ(shell->navBar().selected(), app::kNavSettings);
    // Nothing is written when the directory is missing.
    EXPECT_TRUE(out.entryList(QDir::Files).isEmpty());
}

TEST_F(OutputTest, CopyPutsTheFullPictureOnTheClipboardAndReportsTheTime)
{
    click(QStringLiteral("按钮22"));
    ASSERT_EQ(prompter.messages.size(), 1u);
    // Only the prefix is compared, because the elapsed milliseconds after it change from run to
    // run.
    EXPECT_TRUE(
        prompter.messages[0].text.startsWith(QStringLiteral("复制图片到剪贴板成功!\r\n\r\n耗时时间[ms]:")));
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(mime->imageData()).size(), QSize(750, 1334));
    // A PNG stream starts with the byte 0x89 followed by "PNG".
    EXPECT_TRUE(mime->data(QStringLiteral("image/png")).startsWith("\x89PNG"));
}

TEST_F(OutputTest, TheOutputDirectoryWindowKeepsOnlyExistingDirectories)
{
    shell->click(app::kNavSettings);
    app::OutputDirWindow& window = shell->outputWindow();
    auto* field = widget<QLineEdit>(QStringLiteral("编辑框1"), &window);
    EXPECT_EQ(field->text(), app::defaultOutputDirectory()) << "nothing stored: the user's pictures folder";

    QStringList opened;
    // Stub opener and chooser replace the real folder browser and dialog. opened records every
    // directory the window asks to open.
    window.setFolderOpener([&](const QString& directory) {
        opened << directory;
        return true;
    });
    window.setFolderChooser([&](QWidget*, const QString& title) {
        EXPECT_EQ(title, QStringLiteral("请选择您需要输出路径"));
        return out.path();
    });

    // A directory that does not exist is neither stored nor opened, and each attempt raises a
    // warning.
    field->setText(out.filePath(QStringLiteral("missing")));
    click(QStringLiteral("按钮3"), &window);
    click(QStringLiteral("按钮9"), &window);
    EXPECT_EQ(workspace->settings.read(app::kOutputSection, app::kOutputKey), QString());
    EXPECT_TRUE(opened.isEmpty());

    // 按钮2 runs the chooser, and the chooser's return value fills the field.
    click(QStringLiteral("按钮2"), &window);
    EXPECT_EQ(field->text(), out.path());
    click(QStringLiteral("按钮3"), &window);
    click(QStringLiteral("按钮9"), &window);
    EXPECT_EQ(workspace->settings.read(app::kOutputSection, app::kOutputKey), out.path());
    EXPECT_EQ(opened, QStringList{out.path()});

    // 按钮1 puts the default directory back in the field.
    click(QStringLiteral("按钮1"), &window);
    EXPECT_EQ(field->text(), app::defaultOutputDirectory());

    const std::vector<core::ScriptedPrompter::Message> expected{
        {QStringLiteral("重新设置输出目录失败！\r\n请检查该目录是否存在！"), core::PromptIcon::Warning,
         QStringLiteral("Kelvora")},
        {QStringLiteral("目录都不存在你让我怎么打开!?"), core::PromptIcon::Warning,
         QStringLiteral("Kelvora")},
        {QStringLiteral("重新设置输出目录成功！"), core::PromptIcon::Information, QStringLiteral("Kelvora")},
    };
    // Three messages arise from these clicks, in this order: failed save, refused open, successful
    // save. The successful open and the reset add no message.
    EXPECT_EQ(prompter.messages, expected);
}

} // namespace kelvora::test
