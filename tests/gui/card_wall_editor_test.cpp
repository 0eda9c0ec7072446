// The card wall's, the bank-card wallets' and the likes list's editor tabs, and the editors
// without a page, through their buttons: the lists and their views, the preview, the
// messages.
#include "gui_fixture.h"

#include "app/main_form.h"
#include "app/picture_box.h"
#include "app/tabs/likes/likes_tab.h"
#include "pages/payment/card_wall/card_wall_lists.h"
#include "pages/payment/wallets/wallets_lists.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTreeWidget>

namespace kelvora::test {

namespace {

// Sets the index and then emits activated by hand, because setCurrentIndex only emits
// currentIndexChanged, so handlers tied to activated would never run otherwise.
void chooseItem(QComboBox* combo, int index)
{
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

// If row is past the end, topLevelItem gives nullptr and this clears the current item instead of
// choosing one.
void selectRow(QTreeWidget* list, int row)
{
    list->setCurrentItem(list->topLevelItem(row));
}

} // namespace

using CardWallEditorTest = ShellTest;

// Page 9 starts with two sample cards; the first shows "Q币" in column 1 and "有" in column 0.
TEST_F(CardWallEditorTest, QuickFillColourAndTheListButtonsChangeTheListAndThePreview)
{
    choosePage(9);
    auto* list = widget<QTreeWidget>(QStringLiteral("list_9"));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Q币"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("有"));

    // "工商银行" fills the other bank's card, its tail and colour; the icon box shows the colour.
    chooseItem(widget<QComboBox>(QStringLiteral("组合框20")), 3);
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框49"))->text(), QStringLiteral("农业银行-储蓄卡"));
    EXPECT_TRUE(widget<QLineEdit>(QStringLiteral("编辑框50"))->text().startsWith(QStringLiteral("尾数")));
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框108"))->text(), QString());
    auto* icon = widget<app::PictureBox>(QStringLiteral("Icon_9_list"));
    // The quick choice sets the icon box's background to this colour and also gives it a picture.
    EXPECT_EQ(icon->background(), QColor(0x2A, 0xB5, 0xA2));
    EXPECT_FALSE(icon->picture().isEmpty());
    // Index 4 has no resource behind it, so exactly one warning is shown and the fields stay as
    // they were.
    chooseItem(widget<QComboBox>(QStringLiteral("组合框20")), 4);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_TRUE(prompter.messages[0].text.startsWith(QStringLiteral("因作者的能力有限,暂时只有这么多资源!")));
    EXPECT_EQ(prompter.messages[0].icon, core::PromptIcon::Warning);

    // A colour chosen by hand recolours the icon box and the added card.
    choosers.colours = {0x00FF8040};
    // The chooser value 0x00FF8040 comes back with its low byte as red and its third byte as blue,
    // which gives 0x40, 0x80, 0xFF. The stored card colour has the same three bytes as 40 80 FF,
    // after a leading FE.
    click(QStringLiteral("selectcolor_9"));
    EXPECT_EQ(icon->background(), QColor(0x40, 0x80, 0xFF));
    QImage before = preview();
    // "按钮25" appends a card built from the editors, so the list grows from 2 to 3 and the new last
    // row carries the bank name set by the quick choice.
    click(QStringLiteral("按钮25"));
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(2)->text(1), QStringLiteral("农业银行-储蓄卡"));
    EXPECT_EQ(pages::cardWallLists(*workspace).cards.back().colour, 0xFE4080FFu);
    EXPECT_NE(preview(), before);

    // Without a selection nothing is removed; with one, that card goes.
    list->clearSelection();
    // Both the selection and the current item are cleared, so no row counts as chosen. The refusal
    // message ends with the list's object name.
    list->setCurrentItem(nullptr);
    click(QStringLiteral("按钮16"));
    EXPECT_EQ(prompter.messages.back().text, QStringLiteral("您未选择项目!list_9"));
    EXPECT_EQ(list->topLevelItemCount(), 3);
    selectRow(list, 0);
    before = preview();
    // Two yes answers are queued for the confirmations this removal may ask for.
    prompter.answers = {true, true};
    click(QStringLiteral("按钮16"));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Removing row 0 moves the former second sample card, "余额", to the top.
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("余额"));
    EXPECT_NE(preview(), before);

    before = preview();
    // Removing all empties both the view and the workspace's card list, and the preview is
    // redrawn.
    click(QStringLiteral("按钮_9_Alldispose"));
    EXPECT_EQ(list->topLevelItemCount(), 0);
    EXPECT_TRUE(pages::cardWallLists(*workspace).cards.empty());
    EXPECT_NE(preview(), before);
}

TEST_F(CardWallEditorTest, EachWalletRemovesFromItsOwnListWithItsOwnMessage)
{
    // Pages 23 and 26 both start empty. Their add buttons differ, and the page-26 remove buttons
    // keep "23" in their names with a "3" suffix.
    for (const int page : {23, 26}) {
        SCOPED_TRACE(page);
        choosePage(page);
        const QString suffix = QString::number(page);
        auto* list = widget<QTreeWidget>(QStringLiteral("list_") + suffix);
        const QString add = page == 23 ? QStringLiteral("按钮10") : QStringLiteral("按钮27");
        const QString remove =
            page == 23 ? QStringLiteral("按钮_23_deleteitme") : QStringLiteral("按钮_23_deleteitme3");
        const QString removeAll =
            page == 23 ? QStringLiteral("按钮_23_Alldispose") : QStringLiteral("按钮_23_Alldispose3");
        ASSERT_EQ(list->topLevelItemCount(), 0);

        QImage before = preview();
        // Two adds with untouched editors give identical rows, so row 0 shows the editors' default
        // bank, card kind and tail.
        click(add);
        click(add);
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("招商银行"));
        EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("储蓄卡"));
        EXPECT_EQ(list->topLevelItem(0)->text(3), QStringLiteral("3567"));
        EXPECT_NE(preview(), before);

        prompter.messages.clear();
        // With no current item, removal is refused with one message naming this page's list.
        list->setCurrentItem(nullptr);
        click(remove);
        ASSERT_EQ(prompter.messages.size(), 1u);
        EXPECT_EQ(prompter.messages[0].text, QStringLiteral("您未选择项目!list_") + suffix);
        selectRow(list, 1);
        prompter.answers = {true, true};
        click(remove);
        EXPECT_EQ(list->topLevelItemCount(), 1);
        // walletLists keeps each page's cards apart, so only this page's list lost an entry.
        EXPECT_EQ(pages::walletLists(*workspace).of(page).size(), 1u);

        click(removeAll);
        EXPECT_EQ(list->topLevelItemCount(), 0);
        EXPECT_TRUE(pages::walletLists(*workspace).of(page).empty());
    }
}

TEST_F(CardWallEditorTest, TheEditorsWithoutAPageFillTheirFields)
{
    // Page 5 opens with its amount already filled. The name and account are cleared first, so any
    // text after the random buttons must come from those buttons.
    choosePage(5);
    auto* name = widget<QLineEdit>(QStringLiteral("编辑框24"));
    auto* account = widget<QLineEdit>(QStringLiteral("编辑框22"));
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框23"))->text(), QStringLiteral("1,314.00"));
    name->clear();
    account->clear();
    click(QStringLiteral("按钮_5_随机名称"));
    click(QStringLiteral("按钮_5_随机帐号"));
    EXPECT_FALSE(name->text().isEmpty());
    EXPECT_EQ(account->text().count(u'@'), 1);
    // The icon is emptied so that a non-empty picture afterwards proves the random avatar button
    // set it.
    workspace->form.setPicture(QStringLiteral("Icon_5"), {});
    click(QStringLiteral("按钮_5_随机头像"));
    EXPECT_FALSE(widget<app::PictureBox>(QStringLiteral("Icon_5"))->picture().isEmpty());

    choosePage(6);
    auto* slider = widget<QSlider>(QStringLiteral("滑块条2"));
    auto* label = widget<QLabel>(QStringLiteral("标签35"));
    EXPECT_EQ(label->text(), QStringLiteral("20%"));
    // The label follows the slider as a percentage: it starts at 20%, and three quarters of the
    // maximum reads 75%.
    slider->setValue(slider->maximum() * 3 / 4);
    EXPECT_EQ(label->text(), QStringLiteral("75%"));

    choosePage(14);
    auto* account14 = widget<QLineEdit>(QStringLiteral("编辑框61"));
    account14->clear();
    click(QStringLiteral("按钮_14_随机帐号"));
    // Page 14's random account comes back masked with "****", and its count field keeps "1".
    EXPECT_TRUE(account14->text().contains(QStringLiteral("****")));
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框64"))->text(), QStringLiteral("1"));

    // Pages 8, 12 and 13 open with their default amounts and raise no message.
    choosePage(8);
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框46"))->text(), QStringLiteral("0.00"));
    choosePage(12);
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框57"))->text(), QStringLiteral("1314.00"));
    choosePage(13);
    EXPECT_EQ(widget<QLineEdit>(QStringLiteral("编辑框58"))->text(), QStringLiteral("1314.00"));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(CardWallEditorTest, TheLikesListAddsAndEditsNamesThroughTheUserEditor)
{
    choosePage(27);
    // The likes page's editor is tab 23 of the main form, and its name editor is a WeChat user
    // editor window.
    auto& tab = *qobject_cast<app::LikesTab*>(shell->mainForm().tab(23));
    auto* names = widget<QListWidget>(QStringLiteral("列表框2"));

    click(QStringLiteral("按钮28"));
    app::WeChatUserEditorWindow* editor = tab.nameEditor();
    ASSERT_NE(editor, nullptr);
    auto* name = widget<QLineEdit>(QStringLiteral("编辑框1"), editor);
    EXPECT_FALSE(name->text().isEmpty()) << "a random name to start with";
    name->setText(QStringLiteral("林小雨"));
    click(QStringLiteral("确认"), editor);
    // Confirming closes the editor after the click returns, so the test waits until the tab
    // reports no editor.
    QTRY_COMPARE(tab.nameEditor(), nullptr);
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->item(0)->text(), QStringLiteral("林小雨"));

    // A double click edits the name; an empty one is refused and the window stays.
    names->setCurrentRow(0);
    // The signal is emitted directly to stand for a double click; the editor then opens with the
    // row's current name.
    Q_EMIT names->itemDoubleClicked(names->item(0));
    editor = tab.nameEditor();
    ASSERT_NE(editor, nullptr);
    name = widget<QLineEdit>(QStringLiteral("编辑框1"), editor);
    EXPECT_EQ(name->text(), QStringLiteral("林小雨"));
    name->clear();
    // An empty name is refused with one message, and the same window stays open for another try.
    click(QStringLiteral("确认"), editor);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("你貌似少填了什么？"));
    EXPECT_EQ(tab.nameEditor(), editor);
    name->setText(QStringLiteral("周一"));
    click(QStringLiteral("确认"), editor);
    QTRY_COMPARE(tab.nameEditor(), nullptr);
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->item(0)->text(), QStringLiteral("周一"));
}

} // namespace kelvora::test
