// The preview is the export: grabbed from the widget it equals the exported picture scaled to
// the box with the screen's proportions, pure red included; every change shows without
// "预览生成"; the view follows the end of the transcript unless the user scrolled away.
#include "gui_fixture.h"
#include "pages/chat/wechat/wechat_lists.h"

#include "app/main_form.h"
#include "app/preview_box.h"
#include "output/export_image.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "screen/page_catalogue.h"
#include "screen/page_module.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <tuple>

namespace kelvora::test {

using namespace pages::wechat;

class PreviewFidelityTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        choosePage(1);
        ASSERT_EQ(workspace->pageType, 1);
    }
    app::MainForm& main() { return shell->mainForm(); }
    void settle() { QTRY_VERIFY(!main().composePending()); }

    // The screen part of the box as the widget draws it, and the export scaled to it.
    std::pair<QImage, QImage> shownAndExported()
    {
        settle();
        app::PreviewBox& box = main().preview();
        const QRect shown = box.screenRect();
        const QImage grabbed = box.grab(shown).toImage();
        const QImage exported = output::renderExportImage(*workspace)
                                    .scaled(grabbed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return {grabbed, exported};
    }
    void send(const QString& text)
    {
        widget<QTabWidget>(kTabs)->setCurrentIndex(1);
        widget<QLineEdit>(kTextBox)->setText(text);
        click(kSendButton);
    }
    // The largest channel difference between the screen part of the box and the export
    // scaled to it. Drawn over the box's white, the export's alpha of 254 may round one level
    // apart.
    int boxAgainstExport()
    {
        const QImage box = main().preview().picture();
        const qreal ratio = box.devicePixelRatio();
        const QRect shown = main().preview().screenRect();
        const QRect target((QPointF(shown.topLeft()) * ratio).toPoint(),
                           (QSizeF(shown.size()) * ratio).toSize());
        const QImage exported = output::renderExportImage(*workspace)
                                    .scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return largestChannelDifference(box.copy(target), exported);
    }
    int redPixels(const QImage& image)
    {
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                red += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        return red;
    }
};

TEST_F(PreviewFidelityTest, TheBoxShowsTheExportInItsProportionsAtEveryDevice)
{
    for (int device = 0; device < screen::kDeviceModelCount; ++device) {
        SCOPED_TRACE(device);
        widget<QComboBox>(screen::kDeviceComboName)->setCurrentIndex(device);
        const QRect shown = main().preview().screenRect();
        const QSize design = workspace->designSize;
        EXPECT_NEAR(double(shown.width()) / shown.height(), double(design.width()) / design.height(), 0.01);
        EXPECT_LE(shown.height(), main().preview().height());
        const auto [grabbed, exported] = shownAndExported();
        EXPECT_LT(meanChannelDifference(grabbed, exported), 4.0) << "device " << device;
    }
}

TEST_F(PreviewFidelityTest, PureRedInAPictureStaysRed)
{
    // The partner's avatar becomes pure red: the export draws it so, and so must the box.
    workspace->form.setSelectedIndex(kUserList, 1);
    workspace->form.setPicture(kUserIcon, solidPng(QSize(120, 120), QColor(255, 0, 0)));
    widget<QLineEdit>(kUserName)->setFocus();
    Q_EMIT widget<QLineEdit>(kUserName)->editingFinished();
    const auto [grabbed, exported] = shownAndExported();
    EXPECT_GT(redPixels(exported), 20);
    EXPECT_GT(redPixels(grabbed), 20);
    EXPECT_LT(meanChannelDifference(grabbed, exported), 4.0);
}

TEST_F(PreviewFidelityTest, EveryChangeShowsWithoutPressingPreview)
{
    // A cleared transcript leaves no message in the box.
    prompter.answers = {true};
    click(kRemoveAll);
    ASSERT_TRUE(pages::weChatLists(*workspace).items.empty());
    auto [grabbed, exported] = shownAndExported();
    EXPECT_LT(meanChannelDifference(grabbed, exported), 4.0);

    // A typed title and unread count reach the box by themselves.
    click(kGroupChat);
    settle();
    const QImage before = main().preview().picture().copy();
    widget<QLineEdit>(kHeader)->insert(QStringLiteral("周末")); // typed through an input method
    QTest::keyClicks(widget<QLineEdit>(kUnreadCount), QStringLiteral("5"));
    std::tie(grabbed, exported) = shownAndExported();
    EXPECT_NE(main().preview().picture(), before);
    EXPECT_LT(meanChannelDifference(grabbed, exported), 4.0);
}

TEST_F(PreviewFidelityTest, TheViewFollowsTheEndUnlessTheUserScrolledAway)
{
    auto* scroll = widget<QScrollBar>(screen::kScrollBarName);
    for (int i = 0; i < 12; ++i)
        send(QStringLiteral("message %1").arg(i));
    settle();
    ASSERT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum()) << "the newest message is shown";
    auto [grabbed, exported] = shownAndExported();
    EXPECT_LT(meanChannelDifference(grabbed, exported), 4.0) << "the export shows the same end";

    send(QStringLiteral("one more"));
    settle();
    EXPECT_EQ(scroll->value(), scroll->maximum());

    scroll->setValue(0); // the user reads from the top
    send(QStringLiteral("and another"));
    settle();
    EXPECT_EQ(scroll->value(), 0);
}

// The two-sided chats follow their newest message as the WeChat page does.
TEST_F(PreviewFidelityTest, TheTwoSidedChatsFollowTheEnd)
{
    struct Chat {
        int page;
        const char16_t* tabs;
        int textTab;
        const char16_t* box;
        const char16_t* send;
    };
    const Chat chats[] = {{16, u"选择夹5", 1, u"编辑框72", u"按钮17"},
                          {17, u"选择夹4", 3, u"编辑框117", u"按钮39"}};
    for (const Chat& chat : chats) {
        choosePage(chat.page);
        auto* scroll = widget<QScrollBar>(screen::kScrollBarName);
        for (int i = 0; i < 12; ++i) {
            widget<QTabWidget>(QString::fromUtf16(chat.tabs))->setCurrentIndex(chat.textTab);
            widget<QLineEdit>(QString::fromUtf16(chat.box))->setText(QStringLiteral("message %1").arg(i));
            click(QString::fromUtf16(chat.send));
        }
        settle();
        ASSERT_GT(scroll->maximum(), 0) << chat.page;
        EXPECT_EQ(scroll->value(), scroll->maximum()) << "page " << chat.page << " shows its newest message";
        auto [grabbed, exported] = shownAndExported();
        EXPECT_LT(meanChannelDifference(grabbed, exported), 4.0) << chat.page;
    }
}

// What the box shows is the export scaled, pixel for pixel, on every page: no row the export
// lacks (the QQ and Alipay input bars once showed a lighter top row in the box only).
TEST_F(PreviewFidelityTest, EveryPagesPreviewIsItsExportScaled)
{
    for (const screen::PageModule* module : workspace->catalogue().modules()) {
        if (!module->choosable)
            continue;
        choosePage(module->pageType);
        workspace->statusBar.loading = false; // the activity indicator turns at random
        main().composeNow();
        EXPECT_LE(boxAgainstExport(), 1) << "page " << module->pageType;
    }
}

// Every field of every page is drawn in the box by itself, without "预览生成": after each
// change, once the frame's compose ran, the box is the export.
TEST_F(PreviewFidelityTest, EveryFieldRedrawsTheBoxByItself)
{
    const auto goodValue = [this](const QString& name) {
        const editor::FieldCheck* check = workspace->catalogue().fieldCheck(name);
        if (!check)
            return QStringLiteral("Ab 测试 9");
        switch (check->kind) {
        case editor::FieldKind::Amount:
        case editor::FieldKind::SignedAmount:
            return QStringLiteral("12.34");
        case editor::FieldKind::Count:
            return QString::number(check->minimum);
        case editor::FieldKind::Year:
            return QStringLiteral("2024");
        case editor::FieldKind::Time:
            return QStringLiteral("12:34");
        case editor::FieldKind::DateTime:
            return QStringLiteral("2024-05-06 12:34");
        }
        return QString();
    };
    int fields = 0;
    for (const screen::PageModule* module : workspace->catalogue().modules()) {
        if (!module->choosable || !module->renderer)
            continue;
        choosePage(module->pageType);
        workspace->statusBar.loading = false; // the activity indicator turns at random
        const QWidget* tab = widget<QTabWidget>(QStringLiteral("选择夹3"))->currentWidget();
        for (QLineEdit* box : tab->findChildren<QLineEdit*>()) {
            const QString name = box->objectName();
            if (!workspace->form.contains(name) || !box->isEnabled() || box->isReadOnly())
                continue;
            box->setText(goodValue(name));
            settle();
            ++fields;
            EXPECT_LE(boxAgainstExport(), 1) << "page " << module->pageType << " " << name.toStdString();
        }
    }
    EXPECT_GT(fields, 100) << "the pages' fields were not found";
}

} // namespace kelvora::test
