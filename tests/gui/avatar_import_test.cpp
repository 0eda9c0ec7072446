// Avatars imported through "导入" (the tab's and the user editor's): a picture that cannot be
// drawn is refused with one message naming the avatar, and the avatar stays; a large photo
// from a phone is taken.
#include "gui_fixture.h"

#include "app/main_form.h"
#include "app/tabs/wechat/wechat_tab.h"
#include "app/tabs/wechat/wechat_user_editor_window.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_lists.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace kelvora::test {

using namespace pages::wechat;

namespace {

// A picture of `size` with a few shapes, as `format` bytes.
QByteArray photo(QSize size, const char* format)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(QColor(90, 140, 200));
    QPainter painter(&image);
    painter.setBrush(QColor(240, 210, 60));
    painter.drawEllipse(
        QRect(QPoint(0, 0), size)
            .adjusted(size.width() / 4, size.height() / 4, -size.width() / 4, -size.height() / 4));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

} // namespace

class AvatarImportTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        choosePage(1);
        ASSERT_EQ(workspace->pageType, 1);
        widget<QRadioButton>(kGroupChat)->click();
        widget<QListWidget>(kUserList)->setCurrentRow(0); // the owner: every sample side shows them
    }
    app::WeChatTab& tab() { return *qobject_cast<app::WeChatTab*>(shell->mainForm().tab(0)); }
    // `bytes` written to a file the open-file dialog will choose.
    void chooseFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        choosers.files = {path};
    }
    QByteArray ownersAvatar() const { return pages::weChatLists(*workspace).users.at(0).avatar; }
};

TEST_F(AvatarImportTest, APictureThatCannotBeDrawnIsRefusedAndTheAvatarStays)
{
    const QByteArray jpeg = photo(QSize(300, 300), "JPG");
    struct Case {
        const char* name;
        QByteArray bytes;
        const char16_t* says;
    };
    const Case cases[] = {
        {"cut.jpg", jpeg.left(jpeg.size() / 2), u"不完整"},
        {"notes.png", QByteArray("these are notes, not a picture"), u"无法读取"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tab's "导入".
        const QByteArray avatar = ownersAvatar();
        const QImage shown = preview();
        prompter.messages.clear();
        chooseFile(QString::fromLatin1(c.name), c.bytes);
        click(kImportAvatar);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("头像")));
        EXPECT_TRUE(prompter.messages[0].text.contains(QString::fromUtf16(c.says)));
        EXPECT_EQ(ownersAvatar(), avatar);
        EXPECT_EQ(workspace->form.picture(kUserIcon), avatar);
        EXPECT_EQ(preview(), shown);

        // The user editor's "导入".
        tab().openUserEditor();
        app::WeChatUserEditorWindow* editor = tab().userEditor();
        ASSERT_NE(editor, nullptr);
        const QByteArray newAvatar = editor->form().picture(user_editor::kIcon);
        prompter.messages.clear();
        chooseFile(QString::fromLatin1(c.name), c.bytes);
        click(user_editor::kImport, editor);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_TRUE(prompter.messages[0].text.contains(QStringLiteral("头像")));
        EXPECT_EQ(editor->form().picture(user_editor::kIcon), newAvatar);
        editor->close();
        QTRY_VERIFY(!tab().userEditor());
    }
}

// Needs the picture loader that scales large pictures down as it decodes them; without it
// these photos exceed Qt's decoding limit and are refused.
TEST_F(AvatarImportTest, LargePhotosFromAPhoneAreTaken)
{
    struct Case {
        const char* name;
        QSize size;
        const char* format;
    };
    const Case cases[] = {
        {"square.jpg", {6000, 6000}, "JPG"},
        {"wide.jpg", {8000, 6000}, "JPG"},
        {"square.png", {6000, 6000}, "PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        widget<QPushButton>(kRandomAvatar)->click(); // a different avatar before each
        const QImage shown = preview();
        prompter.messages.clear();
        const QByteArray bytes = photo(c.size, c.format);
        chooseFile(QString::fromLatin1(c.name), bytes);
        click(kImportAvatar);
        EXPECT_EQ(messageTexts(), std::vector<QString>());
        EXPECT_EQ(ownersAvatar(), bytes);
        EXPECT_NE(preview(), shown) << "the owner's avatar is drawn";
    }
}

} // namespace kelvora::test
