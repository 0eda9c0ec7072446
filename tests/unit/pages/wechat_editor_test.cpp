// The WeChat-style chat editor: what each tab creates, append and insert, their messages,
// chat mode and the background choice.
#include "core/prompter.h"
#include "pages/chat/chat_list_view.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_editor.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_setup.h"
#include "resources/image_loader.h"
#include "unit/pages/wechat_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wechat_editor_test {
namespace {

using namespace test;
using namespace wechat;
using Message = core::ScriptedPrompter::Message;

class WeChatEditor : public testing::Test {
protected:
    // The form gets the editor's controls, and the user list rows mirror lists().users. Row 1
    // ("Kelvora") is selected, and every item created below takes as its sender the selected row
    // plus one, so here 2.
    WeChatEditor() : workspace_(makeWorkspace())
    {
        declareWeChatEditor(form());
        lists().users = {
            {{}, QStringLiteral("[自己]")}, {{}, QStringLiteral("Kelvora")}, {{}, QStringLiteral("Third")}};
        form().setItems(kUserList,
                        {QStringLiteral("[自己]"), QStringLiteral("Kelvora"), QStringLiteral("Third")});
        form().setSelectedIndex(kUserList, 1);
    }

    screen::Workspace& ws() { return *workspace_; }
    core::Form& form() { return workspace_->form; }
    WeChatLists& lists() { return weChatLists(*workspace_); }
    // The expected messages carry a Warning icon and the title "Kelvora", matching each message
    // the prompter records, so vectors can be compared whole.
    std::vector<Message> warnings(std::initializer_list<const char16_t*> texts)
    {
        std::vector<Message> messages;
        for (const char16_t* text : texts)
            messages.push_back(
                {QString::fromUtf16(text), core::PromptIcon::Warning, QStringLiteral("Kelvora")});
        return messages;
    }

    std::unique_ptr<screen::Workspace> workspace_;
    core::ScriptedPrompter prompter_;
    // The temporary folder, and any pictures saved in it, are removed with the fixture.
    QTemporaryDir dir_;
};

TEST_F(WeChatEditor, EachTabCreatesItsKindFromItsFields)
{
    // Every tab's fields are filled first. Each case then only switches tabs, which shows that
    // each tab reads its own boxes and ignores the others.
    form().setText(kTextBox, QStringLiteral("你好</emoji/3/>"));
    form().setText(kVoiceBox, QStringLiteral("17"));
    form().setChecked(kVoiceUnread, true);
    form().setText(kTransferBox, QStringLiteral("88"));
    form().setChecked(kTransferReceived, true);
    form().setText(kReceiptBox, QStringLiteral("66.6"));
    form().setChecked(kReceiptReceived, true);
    form().setChecked(kPacketReceived, true); // the greeting box stays empty: its hint is used
    form().setText(kPacketNoticeBox, QStringLiteral("你领取了Kelvora的"));

    struct Case {
        int tab;
        ChatItem expected;
        QString uncheckedAfter; // the "已接收" box cleared once the item is added
    };
    // Tab 0 makes kind 1 with a fixed text holding $name$. The checked unread box turns into extra
    // "True" on the voice item. For transfer, receipt and packet, a checked "received" box gives
    // option 1 with extra "Null".
    const Case cases[] = {
        {0, chatItem(1, 2, QStringLiteral("你已添加了$name$，现在可以开始聊天了。")), {}},
        {1, chatItem(2, 2, QStringLiteral("你好</emoji/3/>")), {}},
        {2, chatItem(7, 2, QStringLiteral("17"), QStringLiteral("True")), {}},
        {3, chatItem(3, 2, QStringLiteral("88"), QStringLiteral("Null"), 1), kTransferReceived},
        {4, chatItem(4, 2, QStringLiteral("66.6"), QStringLiteral("Null"), 1), kReceiptReceived},
        {5, chatItem(5, 2, QStringLiteral("恭喜发财，大吉大利"), QStringLiteral("Null"), 1), kPacketReceived},
        {6, chatItem(6, 2, QStringLiteral("你领取了Kelvora的")), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        form().setSelectedIndex(kTabs, c.tab);
        sendWeChatItem(ws(), prompter_);
        ASSERT_FALSE(lists().items.empty());
        EXPECT_EQ(lists().items.back(), c.expected);
        // Once its item is added, each "received" box is unchecked, so the next item of that kind
        // starts out unreceived.
        if (!c.uncheckedAfter.isEmpty()) {
            EXPECT_FALSE(form().checked(c.uncheckedAfter));
        }
    }
    // All seven sends pass without raising a single message.
    EXPECT_TRUE(prompter_.messages.empty());
    // The voice box gets a fresh length of 2 to 60 seconds after a voice item.
    const int refilled = form().number(kVoiceBox);
    EXPECT_GE(refilled, 2);
    EXPECT_LE(refilled, 60);
    EXPECT_TRUE(form().checked(kVoiceUnread));

    const QStringList rows = form().items(kItemList);
    ASSERT_EQ(rows.size(), 7);
    // A row splits into three cells: the kind's label, the sender's name and the content. Row 2 is
    // the voice item from Kelvora with length 17.
    EXPECT_EQ(listViewCells(rows.at(2), 3),
              (QStringList{QStringLiteral("语音"), QStringLiteral("Kelvora"), QStringLiteral("17")}));
    // The selection follows the last added row, index 6, and the count label reflects all 7 rows.
    EXPECT_EQ(form().selectedIndex(kItemList), 6);
    EXPECT_EQ(form().text(kCountLabel), QStringLiteral("共 7 条聊天记录。"));
}

TEST_F(WeChatEditor, PictureTabBuildsTheBubblePictureOrRefusesAFileThatIsNotOne)
{
    const QString photo = dir_.filePath(QStringLiteral("photo.png"));
    solid(100, 50, qRgb(10, 200, 10)).save(photo);
    form().setSelectedIndex(kTabs, 7);
    // User row 0 is "[自己]", so the picture item has sender 1.
    form().setSelectedIndex(kUserList, 0);
    form().setText(kPictureBox, photo);
    sendWeChatItem(ws(), prompter_);
    ASSERT_EQ(lists().items.size(), 1u);
    const ChatItem& item = lists().items.front();
    EXPECT_EQ(item.kind, kWeChatPicture);
    EXPECT_EQ(item.text, photo);
    // The item keeps the path as text and stores new picture bytes: the 100×50 photo becomes
    // 418×209, still at 2:1.
    EXPECT_EQ(resources::loadImageFromBytes(item.picture).size(), QSize(418, 209));

    // A missing file and an empty path are each refused with the same warning, and neither adds an
    // item.
    for (const QString& path : {dir_.filePath(QStringLiteral("missing.png")), QString()}) {
        form().setText(kPictureBox, path);
        sendWeChatItem(ws(), prompter_);
    }
    EXPECT_EQ(lists().items.size(), 1u);
    EXPECT_EQ(prompter_.messages, warnings({u"Warning:无效图片!", u"Warning:无效图片!"}));
}

TEST_F(WeChatEditor, EmptyContentIsRefusedAndNothingChanges)
{
    // Tabs are switched so the voice box is set to "9" in between. That value must survive the
    // refused send, so a refusal does not refill the voice box.
    form().setSelectedIndex(kTabs, 1);
    form().setText(kTextBox, {});
    form().setSelectedIndex(kTabs, 2);
    form().setText(kVoiceBox, QStringLiteral("9"));
    form().setSelectedIndex(kTabs, 1);
    sendWeChatItem(ws(), prompter_);
    EXPECT_TRUE(lists().items.empty());
    EXPECT_TRUE(form().items(kItemList).isEmpty());
    EXPECT_EQ(form().text(kVoiceBox), QStringLiteral("9"));
    // Exactly one warning, and neither the items nor the list view change.
    EXPECT_EQ(prompter_.messages, warnings({u"非常抱歉，您似乎需要填点什么？"}));
}

TEST_F(WeChatEditor, InsertGoesAfterTheSelectedRowAndNeedsOne)
{
    form().setSelectedIndex(kTabs, 1);
    // With no row selected in the item list, insert raises a warning and adds nothing.
    insertWeChatItem(ws(), prompter_);
    EXPECT_EQ(prompter_.messages, warnings({u"请选择你需要插入的位置!"}));
    EXPECT_TRUE(lists().items.empty());

    for (const char16_t* text : {u"one", u"two", u"three"}) {
        form().setText(kTextBox, QString::fromUtf16(text));
        sendWeChatItem(ws(), prompter_);
    }
    const auto texts = [this] {
        QStringList all;
        for (const ChatItem& item : lists().items)
            all.append(item.text);
        return all;
    };
    // Inserting after row 0 puts the new item at index 1 and selects it.
    form().setSelectedIndex(kItemList, 0);
    form().setText(kTextBox, QStringLiteral("after one"));
    insertWeChatItem(ws(), prompter_);
    EXPECT_EQ(texts(), (QStringList{"one", "after one", "two", "three"}));
    EXPECT_EQ(form().selectedIndex(kItemList), 1);

    // After the last row: the end of the transcript.
    form().setSelectedIndex(kItemList, 3);
    // User row 2 gives sender 3. Inserting after the last row (3) appends the item at the end.
    form().setSelectedIndex(kUserList, 2);
    form().setText(kTextBox, QStringLiteral("last"));
    insertWeChatItem(ws(), prompter_);
    EXPECT_EQ(texts(), (QStringList{"one", "after one", "two", "three", "last"}));
    EXPECT_EQ(lists().items.back().sender, 3);
    EXPECT_EQ(listViewCells(form().items(kItemList).last(), 3),
              (QStringList{QStringLiteral("聊天"), QStringLiteral("Third"), QStringLiteral("last")}));
    EXPECT_EQ(form().selectedIndex(kItemList), 4);
    EXPECT_EQ(form().text(kCountLabel), QStringLiteral("共 5 条聊天记录。"));
    // Only the warning from the first insert was raised; all later inserts passed.
    EXPECT_EQ(prompter_.messages.size(), 1u);
}

TEST_F(WeChatEditor, HeaderBoxIsEditableOnlyInGroupChat)
{
    // The group-chat choice both checks kGroupChat and enables the header box, and the single-chat
    // choice undoes both.
    chooseGroupChat(ws());
    EXPECT_TRUE(form().enabled(kHeader));
    EXPECT_TRUE(form().checked(kGroupChat));
    chooseSingleChat(ws());
    EXPECT_FALSE(form().enabled(kHeader));
    EXPECT_FALSE(form().checked(kGroupChat));
}

TEST_F(WeChatEditor, BackgroundColourIsKeptAsDecimalAndACancelKeepsTheLastOne)
{
    ScriptedChoosers choosers;
    // The chooser answers in order, and std::nullopt stands for a cancelled dialog.
    choosers.colours = {std::nullopt, 0x123456u, std::nullopt};
    // Nothing has been chosen yet, so a cancel leaves the default colour checked.
    chooseBackgroundColour(ws(), choosers); // cancelled, and no colour yet
    EXPECT_TRUE(form().checked(kDefaultColour));
    chooseBackgroundColour(ws(), choosers);
    EXPECT_TRUE(form().checked(kChosenColour));
    // The chosen colour is kept in the control's tag as a decimal string, as QString::number gives
    // it.
    EXPECT_EQ(form().tag(kChosenColour), QString::number(0x123456));
    chooseBackgroundColour(ws(), choosers); // cancelled: the colour stays
    EXPECT_TRUE(form().checked(kChosenColour));
    EXPECT_EQ(form().tag(kChosenColour), QString::number(0x123456));

    // Going back to the default clears the stored colour, so a later cancel has no colour to keep.
    chooseDefaultBackground(ws());
    EXPECT_TRUE(form().checked(kDefaultColour));
    EXPECT_TRUE(form().tag(kChosenColour).isEmpty());
}

TEST_F(WeChatEditor, BackgroundPictureMustBeAPicture)
{
    const QString photo = dir_.filePath(QStringLiteral("wall.png"));
    solid(20, 20, qRgb(1, 2, 3)).save(photo);
    const QString notPicture = dir_.filePath(QStringLiteral("wall.txt"));
    QFile file(notPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();

    ScriptedChoosers choosers;
    // The answers are a real picture, a text file, and an empty path for a cancelled dialog.
    choosers.files = {photo, notPicture, QString()};
    chooseBackgroundPicture(ws(), choosers);
    EXPECT_TRUE(form().checked(kChosenPicture));
    EXPECT_EQ(form().tag(kChosenPicture), photo);
    // The text file and the cancel both fall back to the default colour and clear the stored
    // picture path.
    for (int cancelledOrWrong = 0; cancelledOrWrong < 2; ++cancelledOrWrong) {
        chooseBackgroundPicture(ws(), choosers);
        EXPECT_TRUE(form().checked(kDefaultColour));
        EXPECT_TRUE(form().tag(kChosenPicture).isEmpty());
    }
    ASSERT_FALSE(choosers.requests.empty());
    // The first file request offers the "所有图片" filter for jpg, bmp and png.
    EXPECT_EQ(choosers.requests.front().nameFilters.first(), QStringLiteral("所有图片 (*.jpg *.bmp *.png)"));
}

TEST_F(WeChatEditor, PickPicturePathWritesOnlyAPickedPath)
{
    ScriptedChoosers choosers;
    choosers.files = {QStringLiteral("/photos/a.jpg"), QString()};
    // The second pick returns an empty path, and the box keeps the first path instead of being
    // cleared.
    pickPicturePath(form(), kPictureBox, choosers);
    pickPicturePath(form(), kPictureBox, choosers);
    EXPECT_EQ(form().text(kPictureBox), QStringLiteral("/photos/a.jpg"));
    ASSERT_EQ(choosers.requests.size(), 2u);
    EXPECT_EQ(choosers.requests.front().title, QStringLiteral("Kelvora"));
    // Both picks send a request with the title "Kelvora". This picker's filter text differs from
    // the background picture's filter.
    EXPECT_EQ(choosers.requests.front().nameFilters.first(),
              QStringLiteral("所有支持的图片格式 (*.jpg *.bmp *.png)"));
}

} // namespace
} // namespace kelvora::pages::wechat_editor_test
