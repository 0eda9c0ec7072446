// The QQ-style and Alipay-style editor tabs through their buttons: items sent by either side
// change the list view and the preview, refusals leave both alone, right-click delete asks
// first, and page 16's check box switches to the red-packet view and back with the same data.
#include "app/editor_windows.h"
#include "app/emoji_picker_window.h"
#include "app/main_form.h"
#include "gui_fixture.h"
#include "pages/chat/alipay/alipay_lists.h"
#include "pages/chat/qq/qq_lists.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace kelvora::test {

using pages::kQqNotice;

class TwoSidedChatEditorTest : public ShellTest {
protected:
    QTreeWidget* list(const QString& name) { return widget<QTreeWidget>(name); }
    // Types `text` into `box` on tab `tab` of `tabs`, then clicks `button`.
    void send(const QString& tabs, int tab, const QString& box, const QString& text, const QString& button)
    {
        widget<QTabWidget>(tabs)->setCurrentIndex(tab);
        widget<QLineEdit>(box)->setText(text);
        click(button);
    }
};

TEST_F(TwoSidedChatEditorTest, QqSendsRefusesDeletesAndSwitchesToThePacketView)
{
    choosePage(16);
    ASSERT_EQ(workspace->pageType, 16);
    const QString items = QStringLiteral("List_16_21");
    ASSERT_EQ(list(items)->topLevelItemCount(), 9);

    // Cleared once confirmed; a new item then shows at the top.
    QImage before = preview();
    prompter.answers = {true};
    click(QStringLiteral("按钮29"));
    prompter.messages.clear();
    EXPECT_EQ(list(items)->topLevelItemCount(), 0);
    EXPECT_TRUE(pages::qqLists(*workspace).items.empty());
    EXPECT_NE(preview(), before);
    before = preview();
    send(QStringLiteral("选择夹5"), 1, QStringLiteral("编辑框72"), QStringLiteral("hello"),
         QStringLiteral("按钮17"));
    ASSERT_EQ(list(items)->topLevelItemCount(), 1);
    EXPECT_EQ(list(items)->topLevelItem(0)->text(0), QStringLiteral("聊天"));
    // The list names the other side; the stored row keeps its number.
    EXPECT_EQ(list(items)->topLevelItem(0)->text(1), workspace->form.text(QStringLiteral("编辑框69")));
    EXPECT_EQ(workspace->form.items(items).at(0).split(u'\t').at(1), QStringLiteral("2"));
    EXPECT_EQ(list(items)->topLevelItem(0)->text(2), QStringLiteral("hello"));
    EXPECT_NE(preview(), before);

    // The full-width space is refused; insert mode without a row asks for one.
    before = preview();
    send(QStringLiteral("选择夹5"), 1, QStringLiteral("编辑框72"), QStringLiteral("a\u3000b"),
         QStringLiteral("按钮15"));
    widget<QCheckBox>(QStringLiteral("选择框1"))->setChecked(true);
    list(items)->clearSelection();
    list(items)->setCurrentItem(nullptr);
    send(QStringLiteral("选择夹5"), 1, QStringLiteral("编辑框72"), QStringLiteral("x"),
         QStringLiteral("按钮15"));
    EXPECT_EQ(messageTexts(), (std::vector<QString>{QStringLiteral("禁止使用特定符号，全角空格和〨符号！"),
                                                    QStringLiteral("请选择你需要插入的位置!")}));
    EXPECT_EQ(prompter.messages.back().caption, QStringLiteral("Tamsenio"));
    EXPECT_EQ(list(items)->topLevelItemCount(), 1);
    EXPECT_EQ(preview(), before);

    // Inserted before the end, after the selected first row: a poke of mine, then the notice.
    widget<QTabWidget>(QStringLiteral("选择夹5"))->setCurrentIndex(0);
    list(items)->setCurrentItem(list(items)->topLevelItem(0));
    click(QStringLiteral("按钮15"));
    list(items)->setCurrentItem(list(items)->topLevelItem(0));
    send(QStringLiteral("选择夹5"), 1, QStringLiteral("编辑框72"), QStringLiteral("second"),
         QStringLiteral("按钮15"));
    ASSERT_EQ(pages::qqLists(*workspace).items.size(), 3u);
    EXPECT_EQ(pages::qqLists(*workspace).items.at(1).text, QStringLiteral("second"));
    EXPECT_EQ(list(items)->topLevelItem(1)->text(2), QStringLiteral("second"));
    EXPECT_EQ(list(items)->topLevelItem(2)->text(0), QStringLiteral("系统提示"));

    // Right click deletes the selected row after asking.
    prompter.answers = {true};
    list(items)->setCurrentItem(list(items)->topLevelItem(1));
    before = preview();
    Q_EMIT list(items)->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(prompter.messages.back().text, QStringLiteral("是否确认删除该项目?！"));
    EXPECT_EQ(list(items)->topLevelItemCount(), 2);
    EXPECT_EQ(pages::qqLists(*workspace).items.at(1).kind, kQqNotice);
    EXPECT_NE(preview(), before);

    // "接收红包预览界面" twice: page 21 over the same transcript, then 16 again.
    const auto transcript = pages::qqLists(*workspace).items;
    before = preview();
    click(QStringLiteral("选择框20"));
    EXPECT_EQ(workspace->pageType, 21);
    EXPECT_EQ(widget<QTabWidget>(QStringLiteral("选择夹1"))->currentIndex(), 1);
    EXPECT_NE(preview(), before);
    click(QStringLiteral("选择框20"));
    EXPECT_EQ(workspace->pageType, 16);
    EXPECT_EQ(pages::qqLists(*workspace).items, transcript);
    EXPECT_EQ(preview(), before);
}

TEST_F(TwoSidedChatEditorTest, AlipaySendsVoiceWithinLimitsAndClearsAfterAsking)
{
    choosePage(17);
    ASSERT_EQ(workspace->pageType, 17);
    const QString items = QStringLiteral("list_17");
    ASSERT_EQ(list(items)->topLevelItemCount(), 8);

    // "清空…" answered No keeps everything; Yes empties the list and the transcript.
    QImage before = preview();
    prompter.answers = {false, true};
    click(QStringLiteral("按钮32"));
    EXPECT_EQ(list(items)->topLevelItemCount(), 8);
    EXPECT_EQ(prompter.messages.back().text, QStringLiteral("是否确认全部删除所有？"));
    EXPECT_EQ(preview(), before);
    click(QStringLiteral("按钮32"));
    EXPECT_EQ(list(items)->topLevelItemCount(), 0);
    EXPECT_TRUE(pages::alipayLists(*workspace).items.empty());
    EXPECT_NE(preview(), before);

    // A voice past 60 seconds is refused; one of 12 seconds from the other side is added.
    before = preview();
    const std::size_t shown = prompter.messages.size();
    send(QStringLiteral("选择夹4"), 4, QStringLiteral("编辑框115"), QStringLiteral("61"),
         QStringLiteral("按钮38"));
    EXPECT_EQ(list(items)->topLevelItemCount(), 0);
    EXPECT_EQ(preview(), before);
    EXPECT_EQ(prompter.messages.size(), shown + 1);
    // A time that is no time of day is refused naming its field.
    send(QStringLiteral("选择夹4"), 1, QStringLiteral("编辑框116"), QStringLiteral("25:99"),
         QStringLiteral("按钮38"));
    EXPECT_EQ(list(items)->topLevelItemCount(), 0);
    ASSERT_EQ(prompter.messages.size(), shown + 2);
    EXPECT_TRUE(prompter.messages.back().text.contains(QStringLiteral("时间")));
    send(QStringLiteral("选择夹4"), 4, QStringLiteral("编辑框115"), QStringLiteral("12"),
         QStringLiteral("按钮39"));
    ASSERT_EQ(list(items)->topLevelItemCount(), 1);
    EXPECT_EQ(list(items)->topLevelItem(0)->text(0), QStringLiteral("语音"));
    EXPECT_EQ(list(items)->topLevelItem(0)->text(1), workspace->form.text(QStringLiteral("编辑框1")));
    EXPECT_EQ(list(items)->topLevelItem(0)->text(3), QString()) << "no second text shows as an empty cell";
    EXPECT_NE(preview(), before);

    // Leaving the page empties the transcript; coming back gives the sample again.
    choosePage(16);
    choosePage(17);
    EXPECT_EQ(pages::alipayLists(*workspace).items.size(), 8u);
}

TEST_F(TwoSidedChatEditorTest, EmojiButtonsTypeTheirPagesSetIntoTheirBoxes)
{
    struct Case {
        int pageType;
        QString button;
        QString box;
        int setSize;
        QString tag;
    };
    for (const Case& c :
         {Case{16, QStringLiteral("图形按钮1"), QStringLiteral("编辑框72"), 154, QStringLiteral("</qq/5/>")},
          Case{16, QStringLiteral("图形按钮7"), QStringLiteral("编辑框69"), 154, QStringLiteral("</qq/5/>")},
          Case{16, QStringLiteral("图形按钮8"), QStringLiteral("编辑框75"), 154, QStringLiteral("</qq/5/>")},
          Case{17, QStringLiteral("图形按钮5"), QStringLiteral("编辑框117"), 115,
               QStringLiteral("</zfb/5/>")},
          Case{17, QStringLiteral("图形按钮6"), QStringLiteral("编辑框1"), 115,
               QStringLiteral("</zfb/5/>")}}) {
        SCOPED_TRACE(c.button.toStdString());
        choosePage(c.pageType);
        auto* box = widget<QLineEdit>(c.box);
        box->setText(QStringLiteral("ab"));
        box->setCursorPosition(1);
        click(c.button);
        app::EmojiPickerWindow* picker = shell->mainForm().windows().emojiPicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->count(), c.setSize);
        picker->choose(5);
        EXPECT_EQ(box->text(), QStringLiteral("a") + c.tag + QStringLiteral("b"));
        picker->close();
    }
}

} // namespace kelvora::test
