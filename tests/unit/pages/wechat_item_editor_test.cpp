// The item editor "设置Item": what it shows for each kind, changing kind and sender, the
// picture rebuilt or dropped, deleting, and refusing empty content.
#include "core/prompter.h"
#include "pages/chat/chat_list_view.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_item_editor.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_setup.h"
#include "resources/image_loader.h"
#include "unit/pages/wechat_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::wechat_item_editor_test {
namespace {

using namespace test;
using namespace wechat::item_editor;
using Outcome = WeChatItemEditor::Outcome;

// Each test gets a fresh workspace on page type 1 with the editor's controls declared, two users,
// and four items: a text, an unread voice, a picture and a received red packet. The item list is
// rebuilt from them.
class ItemEditor : public testing::Test {
protected:
    ItemEditor() : workspace_(makeWorkspace())
    {
        declareWeChatEditor(workspace_->form);
        photo_ = dir_.filePath(QStringLiteral("photo.png"));
        // The 100×50 photo lives in the temporary directory for as long as the fixture does.
        solid(100, 50, qRgb(200, 10, 10)).save(photo_);
        // Empty avatars are enough here; the names must match the sender choices set on the user
        // list.
        pages::weChatLists(*workspace_).users = {{{}, QStringLiteral("[自己]")},
                                                 {{}, QStringLiteral("Kelvora")}};
        workspace_->form.setItems(wechat::kUserList, {QStringLiteral("[自己]"), QStringLiteral("Kelvora")});
        items() = {
            chatItem(kWeChatText, 1, QStringLiteral("hello")),
            chatItem(kWeChatVoice, 2, QStringLiteral("30"), QStringLiteral("True")),
            chatItem(kWeChatPicture, 2, photo_, QStringLiteral("Null"), 0,
                     pngOf(solid(418, 209, qRgb(200, 10, 10)))),
            chatItem(kWeChatRedPacket, 1, QStringLiteral("恭喜发财"), QStringLiteral("Null"), 1),
        };
        // Without this the list rows would not reflect the four items that the row checks read.
        rebuildWeChatList(workspace_->form, pages::weChatLists(*workspace_).items);
    }

    // The workspace's own items, so changes made by confirm() show up here directly.
    std::vector<ChatItem>& items() { return pages::weChatLists(*workspace_).items; }
    QString row(int n) const { return workspace_->form.items(wechat::kItemList).at(n); }

    std::unique_ptr<screen::Workspace> workspace_;
    core::ScriptedPrompter prompter_;
    QTemporaryDir dir_;
    QString photo_;
    // The editor holds only its form; open() and confirm() are given the workspace each time.
    WeChatItemEditor editor_;
};

TEST_F(ItemEditor, OpensOnTheItemWithItsKindsGroupShown)
{
    // Index 3 is the red packet. Sender 1 appears as choice 0, and kind 5 as choice 4, since
    // choices are the kind minus 1.
    ASSERT_TRUE(editor_.open(*workspace_, 3));
    EXPECT_EQ(editor_.form.items(kSender), (QStringList{"[自己]", "Kelvora"}));
    EXPECT_EQ(editor_.form.selectedIndex(kSender), 0);
    EXPECT_EQ(editor_.form.items(kKind).size(), 8);
    EXPECT_EQ(editor_.form.selectedIndex(kKind), 4);
    EXPECT_EQ(editor_.form.text(kPacketTitle), QStringLiteral("恭喜发财"));
    EXPECT_TRUE(editor_.form.checked(kPacketReceived));

    // Each kind shows one group, loaded from the item being edited.
    struct Case {
        int kind;
        QString group;
        QString box;
    };
    // chooseKind takes a zero-based choice, hence c.kind - 1. Whatever the kind, its box shows the
    // edited item's text, "恭喜发财".
    for (const Case& c :
         {Case{1, kTextGroup, kText}, Case{2, kTextGroup, kText}, Case{3, kMoneyGroup, kAmount},
          Case{4, kMoneyGroup, kAmount}, Case{5, kPacketGroup, kPacketTitle}, Case{6, kNoticeGroup, kNotice},
          Case{7, kVoiceGroup, kVoiceLength}, Case{8, kPictureGroup, kPicturePath}}) {
        editor_.chooseKind(c.kind - 1);
        for (const QString& group :
             {kTextGroup, kMoneyGroup, kPacketGroup, kVoiceGroup, kPictureGroup, kNoticeGroup})
            EXPECT_EQ(editor_.form.visible(group), group == c.group) << c.kind << group.toStdString();
        EXPECT_EQ(editor_.form.text(c.box), QStringLiteral("恭喜发财"));
    }
    // With four items, index 4 is one past the end; both it and -1 are refused.
    EXPECT_FALSE(editor_.open(*workspace_, 4));
    EXPECT_FALSE(editor_.open(*workspace_, -1));
}

TEST_F(ItemEditor, ChangesKindSenderAndTextAndKeepsTheUnreadMark)
{
    // The voice item at index 1 has extra "True". Confirming with a new length and sender must
    // keep it, as the expected item shows.
    ASSERT_TRUE(editor_.open(*workspace_, 1));
    editor_.form.setText(kVoiceLength, QStringLiteral("45"));
    editor_.form.setSelectedIndex(kSender, 0);
    EXPECT_EQ(editor_.confirm(*workspace_, prompter_), Outcome::Closed);
    EXPECT_EQ(items()[1], chatItem(kWeChatVoice, 1, QStringLiteral("45"), QStringLiteral("True")));
    // The row splits into three cells: the kind's label, the sender's name and the content.
    EXPECT_EQ(listViewCells(row(1), 3), (QStringList{"语音", "[自己]", "45"}));

    ASSERT_TRUE(editor_.open(*workspace_, 0));
    editor_.chooseKind(kWeChatTransfer - 1);
    editor_.form.setText(kAmount, QStringLiteral("99"));
    editor_.form.setChecked(kMoneyReceived, true);
    EXPECT_EQ(editor_.confirm(*workspace_, prompter_), Outcome::Closed);
    // The received checkbox becomes received = 1, while extra stays "Null".
    EXPECT_EQ(items()[0], chatItem(kWeChatTransfer, 1, QStringLiteral("99"), QStringLiteral("Null"), 1));
    // Valid confirmations raise no prompt at all.
    EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(ItemEditor, PictureIsDroppedForOtherKindsAndBuiltForPictureItems)
{
    ASSERT_TRUE(editor_.open(*workspace_, 2));
    // Turning the picture item into a text must clear its picture bytes.
    editor_.chooseKind(kWeChatText - 1);
    editor_.form.setText(kText, QStringLiteral("now a message"));
    EXPECT_EQ(editor_.confirm(*workspace_, prompter_), Outcome::Closed);
    EXPECT_TRUE(items()[2].picture.isEmpty());
    EXPECT_EQ(items()[2].kind, kWeChatText);

    ASSERT_TRUE(editor_.open(*workspace_, 0));
    // The built picture is 418×209 although the source photo is 100×50, so the item stores a
    // composed bubble, not the file itself.
    editor_.chooseKind(kWeChatPicture - 1);
    editor_.form.setText(kPicturePath, photo_);
    EXPECT_EQ(editor_.confirm(*workspace_, prompter_), Outcome::Closed);
    EXPECT_EQ(items()[0].kind, kWeChatPicture);
    EXPECT_EQ(resources::loadImageFromBytes(items()[0].picture).size(), QSize(418, 209));
    // The owner's bubble: its tail on the right.
    EXPECT_GT(qAlpha(resources::loadImageFromBytes(items()[0].picture).pixel(416, 28)), 200);
}

TEST_F(ItemEditor, AnEmptyPicturePathIsRefusedAndTheEditorStaysOpen)
{
    // Snapshot taken so that each refusal can be shown to leave the items untouched.
    const std::vector<ChatItem> before = items();
    ASSERT_TRUE(editor_.open(*workspace_, 0));
    editor_.chooseKind(kWeChatPicture - 1);
    editor_.form.setText(kPicturePath, {});
    // An empty picture path is refused with a prompt, and the editor stays open.
    EXPECT_EQ(editor_.confirm(*workspace_, prompter_), Outcome::StaysOpen);
    EXPECT_EQ(items(), before);
    ASSERT_FALSE(prompter_.messages.empty());
    EXPECT_EQ(prompter_.messages.back().text, QStringLiteral("请检查内容！"));

    // Still in the same open editor: switching to text with an empty text is refused the same way,
    // with exactly one new prompt.
    prompter_.messages.clear();
    editor_.chooseKind(kWeChatText - 1);
    editor_.form.setText(kText, {});
    EXPECT_EQ(editor_.confirm(*workspace_, prompter_), Outcome::StaysOpen);
    EXPECT_EQ(items(), before);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].text, QStringLiteral("请检查内容！"));
}

TEST_F(ItemEditor, DeletingAsksAndClosesEitherWay)
{
    ASSERT_TRUE(editor_.open(*workspace_, 2));
    // The scripted prompter has no answers queued, so the delete question is answered no; the
    // editor still closes, and all four items remain.
    editor_.form.setChecked(kDelete, true);
    EXPECT_EQ(editor_.confirm(*workspace_, prompter_), Outcome::Closed); // answered no
    EXPECT_EQ(items().size(), 4u);

    // Queues a yes for the next question.
    prompter_.answers = {true};
    ASSERT_TRUE(editor_.open(*workspace_, 2));
    editor_.form.setChecked(kDelete, true);
    EXPECT_EQ(editor_.confirm(*workspace_, prompter_), Outcome::Closed);
    ASSERT_EQ(items().size(), 3u);
    // The red packet moves from index 3 to 2, and the list is rebuilt to three rows.
    EXPECT_EQ(items()[2].kind, kWeChatRedPacket);
    EXPECT_EQ(workspace_->form.items(wechat::kItemList).size(), 3);
    EXPECT_EQ(listViewCells(row(2), 3).at(0), QStringLiteral("红包"));
    // The last message is the delete question itself.
    EXPECT_EQ(prompter_.messages.back().text, QStringLiteral("是否确认删除该项目?！"));
}

} // namespace
} // namespace kelvora::pages::wechat_item_editor_test
