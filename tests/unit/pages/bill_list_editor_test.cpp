// The bill list's set-up, editor handlers and scene codec: ten sample entries, the editors
// refilled from a row, a stale selection refused, pictures kept when the box is empty, the
// bill written and read back and its bad fields refused by name.
#include "core/prompter.h"
#include "pages/payment/bill_list/bill_list_controls.h"
#include "pages/payment/bill_list/bill_list_editor.h"
#include "pages/payment/bill_list/bill_list_lists.h"
#include "pages/payment/bill_list/bill_list_scene.h"
#include "pages/payment/bill_list/bill_list_setup.h"
#include "unit/pages/payment_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::bill_list_editor_test {
namespace {

using namespace bill_list;
using core::PromptIcon;
using core::ScriptedPrompter;

class BillListEditor : public testing::Test {
protected:
    // Every test starts from the set-up's ten sample entries on a page-15 workspace.
    void SetUp() override { setUpBillListPage(*workspace, prompter); }
    // A reference into the workspace's bill lists, so tests can edit the stored entries directly.
    std::vector<BillEntry>& entries() { return billLists(*workspace).entries; }
    core::Form& form() { return workspace->form; }

    std::unique_ptr<screen::Workspace> workspace = test::paymentWorkspace(15);
    ScriptedPrompter prompter;
};

TEST_F(BillListEditor, SetUpAddsTenEntriesThatDifferOnlyInTheirAvatars)
{
    ASSERT_EQ(entries().size(), 10u);
    for (const BillEntry& entry : entries()) {
        EXPECT_FALSE(entry.picture.isEmpty());
        // The sample entries are compared with the picture cleared, because each entry's avatar is
        // different.
        BillEntry withoutPicture = entry;
        withoutPicture.picture = {};
        EXPECT_EQ(withoutPicture, (BillEntry{QStringLiteral("今天"),
                                             QStringLiteral("12:00"),
                                             1,
                                             {},
                                             QStringLiteral("+520.00"),
                                             QStringLiteral("Kelvora")}));
    }
    // A row shows "有数据" when the entry has a picture. Level 1 shows as "大众".
    EXPECT_EQ(form().items(kEntryList),
              QStringList(10, QStringLiteral("今天\t12:00\t有数据\t大众\t+520.00\tKelvora")));
    // After the set-up the avatar box already holds a picture for the next entry.
    EXPECT_FALSE(form().picture(kAvatar).isEmpty()) << "a fresh avatar waits for the next entry";
    EXPECT_TRUE(prompter.messages.empty());

    clearBillLists(*workspace);
    EXPECT_TRUE(entries().empty());
}

TEST_F(BillListEditor, ChoosingARowRefillsTheEditorsAndSetRewritesItKeepingThePictureOfAnEmptyBox)
{
    entries()[4] = {
        QStringLiteral("12月1日"),  QStringLiteral("08:30"), 4, test::pngOf(test::solid(8, 8, 0xFF102030)),
        QStringLiteral("-1,314.5"), QStringLiteral("饭钱")};
    form().setSelectedIndex(kEntryList, 4);
    // showSelectedBillEntry reads the row given by kEntryList's selection, so the selection is set
    // first.
    showSelectedBillEntry(*workspace);
    EXPECT_EQ(form().text(kDay), QStringLiteral("12月1日"));
    EXPECT_EQ(form().text(kTime), QStringLiteral("08:30"));
    EXPECT_EQ(form().selectedIndex(kLevel), 4);
    EXPECT_EQ(form().text(kAmount), QStringLiteral("-1,314.5"));
    EXPECT_EQ(form().text(kNote), QStringLiteral("饭钱"));
    EXPECT_EQ(form().picture(kAvatar), entries()[4].picture);

    const QByteArray picture = entries()[4].picture;
    form().setText(kAmount, QStringLiteral("+0.01"));
    form().setPicture(kAvatar, {});
    form().setSelectedIndex(kLevel, 0);
    // The avatar box is empty at this point, so set keeps entry 4's old picture while the amount
    // and level change. Level 0 shows as "无".
    setBillEntry(*workspace, prompter);
    EXPECT_EQ(entries()[4].amount, QStringLiteral("+0.01"));
    EXPECT_EQ(entries()[4].level, 0);
    EXPECT_EQ(entries()[4].picture, picture);
    EXPECT_EQ(form().items(kEntryList).at(4), QStringLiteral("12月1日\t08:30\t有数据\t无\t+0.01\t饭钱"));

    // Added with an empty box: no picture, shown as "无数据".
    form().setPicture(kAvatar, {});
    // Unlike set, add stores the empty box as is. The row then shows "无数据".
    addBillEntry(*workspace);
    EXPECT_TRUE(entries().back().picture.isEmpty());
    EXPECT_TRUE(form().items(kEntryList).back().contains(QStringLiteral("\t无数据\t")));
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(BillListEditor, SetAndDeleteRefuseAMissingOrStaleSelectionAndChangeNothing)
{
    const std::vector<BillEntry> before = entries();
    const QStringList rows = form().items(kEntryList);
    form().setText(kAmount, QStringLiteral("changed"));
    // -1 is no selection, 10 is one past the last of the ten rows, and 99 is far outside. Set and
    // delete each refuse with the same warning and leave the entries and rows unchanged.
    for (const int selection : {-1, 10, 99}) {
        SCOPED_TRACE(selection);
        form().setSelectedIndex(kEntryList, selection);
        // Messages are cleared each pass so the comparison sees only this pass's two refusals.
        prompter.messages.clear();
        setBillEntry(*workspace, prompter);
        deleteBillEntry(*workspace, prompter);
        const ScriptedPrompter::Message refusal{QStringLiteral("当前选中项目有误!"), PromptIcon::Warning,
                                                QStringLiteral("Kelvora")};
        EXPECT_EQ(prompter.messages, (std::vector{refusal, refusal}));
        EXPECT_EQ(entries(), before);
        EXPECT_EQ(form().items(kEntryList), rows);
    }

    form().setSelectedIndex(kEntryList, 9);
    // Deleting the last row asks first. The scripted yes removes it, and the selection is then
    // cleared to -1.
    prompter.answers = {true};
    deleteBillEntry(*workspace, prompter);
    EXPECT_EQ(entries().size(), 9u);
    EXPECT_EQ(form().items(kEntryList).size(), 9);
    EXPECT_EQ(form().selectedIndex(kEntryList), -1);

    prompter.messages.clear();
    // The first delete-all is answered no and keeps all 9 entries. The second is answered yes and
    // empties both the entries and the list. Both questions are recorded.
    prompter.answers = {false, true};
    deleteAllBillEntries(*workspace, prompter);
    EXPECT_EQ(entries().size(), 9u);
    deleteAllBillEntries(*workspace, prompter);
    EXPECT_TRUE(entries().empty());
    EXPECT_TRUE(form().items(kEntryList).isEmpty());
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("是否确认全部删除所有？"));
    EXPECT_EQ(prompter.messages[0].icon, PromptIcon::Warning);
}

BillLists sampleBill()
{
    BillLists bill;
    // The second entry has empty time and note and no picture, so the round trip also covers empty
    // values.
    bill.entries = {
        {QStringLiteral("今天"), QStringLiteral("12:00"), 1, test::pngOf(test::solid(4, 4, 0xFF204060)),
         QStringLiteral("+520.00"), QStringLiteral("Kelvora")},
        {QStringLiteral("周日"), QString(), 0, {}, QStringLiteral("-3"), QString()},
    };
    return bill;
}

TEST(BillListScene, TheBillComesBackAsItWasWrittenAndBadFieldsAreNamed)
{
    QJsonObject json;
    billListsToJson(sampleBill(), json);
    // The JSON goes out as text and back in before it is read.
    const QJsonObject read = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    BillLists bill;
    EXPECT_EQ(billListsFromJson(read, bill), std::nullopt);
    EXPECT_EQ(bill, sampleBill());

    // Copies json, replaces one field of one entry, and returns the copy. The value semantics of
    // the Qt JSON types mean every level must be written back.
    const auto withField = [&json](int index, const QString& key, const QJsonValue& value) {
        QJsonObject lists = json;
        QJsonArray entries = lists.value(QStringLiteral("billEntries")).toArray();
        QJsonObject entry = entries.at(index).toObject();
        entry.insert(key, value);
        entries.replace(index, entry);
        lists.insert(QStringLiteral("billEntries"), entries);
        return lists;
    };
    // Each case has one bad field: a level outside 0..4, an amount that is a number, base64 text
    // that decodes to no picture, and an object where the array belongs. The error names its path
    // under "lists.".
    const std::pair<QJsonObject, QString> cases[] = {
        {withField(1, QStringLiteral("level"), 5),
         QStringLiteral("lists.billEntries[1].level: expected an integer 0..4")},
        {withField(0, QStringLiteral("amount"), 520),
         QStringLiteral("lists.billEntries[0].amount: expected a string")},
        {withField(1, QStringLiteral("picture"), QString::fromLatin1(QByteArray("not a picture").toBase64())),
         QStringLiteral(
             "lists.billEntries[1].picture: expected a PNG, JPEG or BMP picture that can be decoded: "
             "not a PNG, JPEG or BMP picture")},
        {QJsonObject{{QStringLiteral("billEntries"), QJsonObject()}},
         QStringLiteral("lists.billEntries: expected an array")},
    };
    for (const auto& [lists, error] : cases) {
        // Each failing read starts from a full bill and must leave it exactly as it was.
        BillLists kept = sampleBill();
        EXPECT_EQ(billListsFromJson(lists, kept), error);
        EXPECT_EQ(kept, sampleBill());
    }
}

} // namespace
} // namespace kelvora::pages::bill_list_editor_test
