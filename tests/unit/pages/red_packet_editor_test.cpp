// The QQ red-packet detail (24) and records (25) editors: the sample data on entering and its
// clearing on leaving, the list buttons and their warning, and the lists in scene files.
#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/curved_detail/curved_detail_editor.h"
#include "pages/packet/curved_detail/curved_detail_page.h"
#include "pages/packet/packet_money.h"
#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_editor.h"
#include "unit/pages/red_packet_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::red_packet_editor_test {
namespace {

using namespace test;
using Message = core::ScriptedPrompter::Message;

// Each test enters a red-packet page through a fresh workspace, and the prompter records every
// message and supplies the scripted answers.
class RedPacketEditor : public testing::Test {
protected:
    std::unique_ptr<screen::Workspace> enter(int pageType)
    {
        auto workspace = makeWorkspace();
        // The workspace is set to page 0 first, so the switch always leaves from page 0 and the
        // target page's entry set-up runs.
        workspace->pageType = 0;
        screen::switchPage(*workspace, pageType, prompter_);
        return workspace;
    }
    // Builds the expected warning. Messages are compared whole, so the text, the Warning icon and
    // the "Kelvora" title must all match.
    static Message warning(const char16_t* text)
    {
        return {QString::fromUtf16(text), core::PromptIcon::Warning, QStringLiteral("Kelvora")};
    }

    core::ScriptedPrompter prompter_;
};

TEST_F(RedPacketEditor, DetailStartsWithTwentySharesWhoseSumIsTheTotalAndLeavingDropsThem)
{
    const auto workspace = enter(24);
    const core::Form& form = workspace->form;
    const auto& claims = curvedDetailLists(*workspace).claims;
    // Entering page 24 fills twenty sample shares. Each is checked for its fixed name and time, an
    // avatar, and an amount from 0.01 to 50.
    ASSERT_EQ(claims.size(), 20u);
    QStringList amounts;
    for (const PacketClaim& claim : claims) {
        EXPECT_EQ(claim.name, QStringLiteral("Tamsenio"));
        EXPECT_EQ(claim.time, QStringLiteral("12:00:00"));
        EXPECT_FALSE(claim.avatar.isEmpty());
        const double amount = packet::amountValue(claim.amount);
        EXPECT_TRUE(amount >= 0.01 && amount <= 50) << claim.amount.toStdString();
        amounts.push_back(claim.amount);
    }
    // The total shown is the money text of the sum of the sample amounts, so it always agrees with
    // the list.
    EXPECT_EQ(form.text(curved_detail::kTotal), packet::moneyText(packet::sumAmounts(amounts)));
    EXPECT_EQ(form.text(curved_detail::kShareCount), QStringLiteral("20"));
    EXPECT_EQ(form.text(curved_detail::kGreeting), QStringLiteral("恭喜发财"));
    EXPECT_FALSE(form.picture(curved_detail::kSenderIcon).isEmpty());
    EXPECT_FALSE(form.picture(curved_detail::kClaimIcon).isEmpty());
    ASSERT_EQ(form.items(curved_detail::kClaimList).size(), 20);
    EXPECT_EQ(form.items(curved_detail::kClaimList).first(), claimListRow(claims.front()));
    // The list row ends with "有数据" when the share has an avatar and with "无数据" when it has none,
    // as the empty share shows.
    EXPECT_TRUE(claimListRow(claims.front()).endsWith(QStringLiteral("\t有数据")));
    EXPECT_TRUE(claimListRow({}).endsWith(QStringLiteral("\t无数据")));
    // 20 shares of a count of 20: the scroll range covers them.
    EXPECT_EQ(form.control(screen::kScrollBarName).maximum, curvedDetailContentHeight(20) - 1206);

    // Leaving for page 25 drops page 24's shares without any prompt.
    screen::switchPage(*workspace, 25, prompter_);
    EXPECT_TRUE(curvedDetailLists(*workspace).claims.empty());
    EXPECT_TRUE(prompter_.messages.empty());
}

TEST_F(RedPacketEditor, RecordsStartWithTenSamplesAndTheirSum)
{
    const auto workspace = enter(25);
    const core::Form& form = workspace->form;
    const auto& records = rankingRecordsLists(*workspace).records;
    // Entering page 25 fills ten records with a fixed name and date, the sum as the total, the
    // year 2017 and the received tab checked.
    ASSERT_EQ(records.size(), 10u);
    QStringList amounts;
    for (const PacketRecord& record : records) {
        EXPECT_EQ(record.name, QStringLiteral("Kelvora"));
        EXPECT_EQ(record.date, QStringLiteral("2017-01-01 12:00:00"));
        amounts.push_back(record.amount);
    }
    EXPECT_EQ(form.text(ranking_records::kTotal), packet::moneyText(packet::sumAmounts(amounts)));
    EXPECT_EQ(form.text(ranking_records::kPacketCount), QStringLiteral("10"));
    EXPECT_EQ(form.text(ranking_records::kYear), QStringLiteral("2017"));
    EXPECT_TRUE(form.checked(ranking_records::kReceivedView));
    EXPECT_FALSE(form.picture(ranking_records::kUserIcon).isEmpty());
    EXPECT_EQ(form.items(ranking_records::kRecordList).size(), 10);

    // Going back to 24 empties page 25's records.
    screen::switchPage(*workspace, 24, prompter_);
    EXPECT_TRUE(rankingRecordsLists(*workspace).records.empty());
}

TEST_F(RedPacketEditor, DetailButtonsAddDeleteAndRefreshTheShares)
{
    const auto workspace = enter(24);
    core::Form& form = workspace->form;
    auto& claims = curvedDetailLists(*workspace).claims;
    // Two yes answers are queued, so any confirmation the delete asks for is accepted. The
    // messages it recorded are then cleared, so the later checks start from nothing.
    prompter_.answers = {true, true};
    deleteAllClaims(*workspace, prompter_);
    prompter_.messages.clear();
    EXPECT_TRUE(claims.empty());
    EXPECT_TRUE(form.items(curved_detail::kClaimList).isEmpty());

    form.setText(curved_detail::kClaimName, QStringLiteral("甲"));
    form.setText(curved_detail::kClaimTime, QStringLiteral("09:41:00"));
    form.setText(curved_detail::kClaimAmount, QStringLiteral("8.88"));
    // The first share is added with no avatar, and its row reads "无数据". The second add changes
    // only the name and the avatar; the time and amount boxes keep their text.
    form.setPicture(curved_detail::kClaimIcon, {});
    addClaim(*workspace);
    form.setText(curved_detail::kClaimName, QStringLiteral("乙"));
    form.setPicture(curved_detail::kClaimIcon, solidAvatar(kAvatarBlue));
    addClaim(*workspace);
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0],
              (PacketClaim{{}, QStringLiteral("甲"), QStringLiteral("09:41:00"), QStringLiteral("8.88")}));
    EXPECT_EQ(form.items(curved_detail::kClaimList),
              (QStringList{QStringLiteral("甲\t09:41:00\t8.88\t无数据"),
                           QStringLiteral("乙\t09:41:00\t8.88\t有数据")}));
    // Two rows are shorter than the screen, so the scroll bar is hidden.
    EXPECT_FALSE(form.visible(screen::kScrollBarName)) << "two shares fit the screen";

    // Without a selection: the warning, nothing removed.
    form.setSelectedIndex(curved_detail::kClaimList, -1);
    // The warning names the list as "list_24"; the records editor's warning names "list_25".
    deleteSelectedClaim(*workspace, prompter_);
    EXPECT_EQ(prompter_.messages, std::vector<Message>{warning(u"您未选择项目!list_24")});
    EXPECT_EQ(claims.size(), 2u);

    form.setSelectedIndex(curved_detail::kClaimList, 0);
    deleteSelectedClaim(*workspace, prompter_);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].name, QStringLiteral("乙"));
    EXPECT_EQ(form.items(curved_detail::kClaimList), QStringList{claimListRow(claims[0])});

    // The list box is emptied by hand; refreshClaimList rebuilds it from the shares alone.
    form.setItems(curved_detail::kClaimList, {});
    refreshClaimList(*workspace);
    EXPECT_EQ(form.items(curved_detail::kClaimList), QStringList{claimListRow(claims[0])});
}

TEST_F(RedPacketEditor, RecordsButtonsAddDeleteAndSwitchTabs)
{
    const auto workspace = enter(25);
    core::Form& form = workspace->form;
    auto& records = rankingRecordsLists(*workspace).records;
    prompter_.answers = {true, true};
    deleteAllRecords(*workspace, prompter_);
    prompter_.messages.clear();
    EXPECT_TRUE(records.empty());

    form.setText(ranking_records::kRecordName, QStringLiteral("丙"));
    form.setText(ranking_records::kRecordDate, QStringLiteral("2017-02-03 04:05:06"));
    form.setText(ranking_records::kRecordAmount, QStringLiteral("66.6"));
    // Both adds read the same boxes, so the two records are equal.
    addRecord(*workspace);
    addRecord(*workspace);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (PacketRecord{QStringLiteral("丙"), QStringLiteral("2017-02-03 04:05:06"),
                                        QStringLiteral("66.6")}));
    EXPECT_EQ(form.items(ranking_records::kRecordList).first(),
              QStringLiteral("丙\t2017-02-03 04:05:06\t66.6"));

    // No row has been selected since the adds, so this delete only warns. After selecting row 1,
    // one record goes from both the data and the list.
    deleteSelectedRecord(*workspace, prompter_);
    EXPECT_EQ(prompter_.messages, std::vector<Message>{warning(u"您未选择项目!list_25")});
    form.setSelectedIndex(ranking_records::kRecordList, 1);
    deleteSelectedRecord(*workspace, prompter_);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_EQ(form.items(ranking_records::kRecordList).size(), 1);

    // The two tab handlers are exclusive: each checks its own tab and clears the other.
    showSentRecords(*workspace);
    EXPECT_TRUE(form.checked(ranking_records::kSentView));
    EXPECT_FALSE(form.checked(ranking_records::kReceivedView));
    showReceivedRecords(*workspace);
    EXPECT_TRUE(form.checked(ranking_records::kReceivedView));
    EXPECT_FALSE(form.checked(ranking_records::kSentView));
}

TEST_F(RedPacketEditor, AvatarButtonsFillTheirOwnBoxAndRefuseWhatIsNoPicture)
{
    const auto workspace = enter(24);
    core::Form& form = workspace->form;
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("a.png"));
    const QString text = dir.filePath(QStringLiteral("b.png"));
    ASSERT_TRUE(solid(20, 20, kAvatarBlue).save(picture));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    const QByteArray sender = form.picture(curved_detail::kSenderIcon);
    ScriptedChoosers choosers;
    // The chooser hands out files in order: a real PNG, a text file named .png, then an empty name
    // that stands for a cancel.
    choosers.files = {picture, text, {}};
    importClaimAvatar(*workspace, choosers, prompter_);
    QFile written(picture);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The claim box receives the PNG file's bytes as they are on disk, compared byte for byte with
    // the file.
    EXPECT_EQ(form.picture(curved_detail::kClaimIcon), written.readAll());
    EXPECT_EQ(form.picture(curved_detail::kSenderIcon), sender) << "the other box keeps its avatar";
    const QByteArray claimIcon = form.picture(curved_detail::kClaimIcon);

    // The text file is refused: the box keeps its picture and one warning is recorded.
    importClaimAvatar(*workspace, choosers, prompter_); // no picture: refused with a message
    EXPECT_EQ(form.picture(curved_detail::kClaimIcon), claimIcon);
    ASSERT_EQ(prompter_.messages.size(), 1u);
    EXPECT_EQ(prompter_.messages[0].icon, core::PromptIcon::Warning);

    // The empty name cancels the import, and the sender avatar stays as it was.
    importSenderAvatar(*workspace, choosers, prompter_); // cancelled
    EXPECT_EQ(form.picture(curved_detail::kSenderIcon), sender);
    randomSenderAvatar(*workspace);
    EXPECT_FALSE(form.picture(curved_detail::kSenderIcon).isEmpty());
}

TEST(RedPacketScene, ListsComeBackAsTheyWereWrittenAndBadFieldsAreNamed)
{
    CurvedDetailLists claims;
    // The second share has no avatar, no time and the amount "x". All three survive the round trip
    // unchanged.
    claims.claims = {
        {solidAvatar(kAvatarBlue), QStringLiteral("甲"), QStringLiteral("12:00:00"), QStringLiteral("1")},
        {{}, QStringLiteral("乙"), QString(), QStringLiteral("x")}};
    RankingRecordsLists records;
    records.records = {
        {QStringLiteral("丙"), QStringLiteral("2017-01-01 12:00:00"), QStringLiteral("13.14")}};

    QJsonObject json;
    kCurvedDetailData.write(claims, json);
    // Both lists are written into one object, under "packetClaims" and "packetRecords", and each
    // reader picks out its own key.
    kRankingRecordsData.write(records, json);
    const QJsonObject read = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    CurvedDetailLists claimsRead;
    RankingRecordsLists recordsRead;
    EXPECT_EQ(kCurvedDetailData.read(read, claimsRead, QStringLiteral("lists")), std::nullopt);
    EXPECT_EQ(kRankingRecordsData.read(read, recordsRead, QStringLiteral("lists")), std::nullopt);
    EXPECT_EQ(claimsRead, claims);
    EXPECT_EQ(recordsRead, records);

    // A missing key keeps the list.
    EXPECT_EQ(kCurvedDetailData.read(QJsonObject(), claimsRead, QStringLiteral("lists")), std::nullopt);
    EXPECT_EQ(claimsRead, claims);

    const struct {
        QString key;
        QJsonValue value;
        QString error;
    } bad[] = {
        {QStringLiteral("packetClaims"), QJsonArray{QJsonObject{{QStringLiteral("name"), 3}}},
         QStringLiteral("lists.packetClaims[0].name: expected")},
        {QStringLiteral("packetClaims"),
         QJsonArray{QJsonObject{{QStringLiteral("avatar"), QStringLiteral("!!")}}},
         QStringLiteral("lists.packetClaims[0].avatar: expected")},
        {QStringLiteral("packetRecords"),
         QJsonArray{QJsonObject{}, QJsonObject{{QStringLiteral("amount"), true}}},
         QStringLiteral("lists.packetRecords[1].amount: expected")},
        {QStringLiteral("packetRecords"), QStringLiteral("none"),
         QStringLiteral("lists.packetRecords: expected")},
    };
    for (const auto& b : bad) {
        const QJsonObject lists{{b.key, b.value}};
        CurvedDetailLists keptClaims = claims;
        RankingRecordsLists keptRecords = records;
        // The key decides which reader gets the bad lists. The other list is left alone, and both
        // are checked below.
        const auto error = b.key == QStringLiteral("packetClaims")
                               ? kCurvedDetailData.read(lists, keptClaims, QStringLiteral("lists"))
                               : kRankingRecordsData.read(lists, keptRecords, QStringLiteral("lists"));
        ASSERT_TRUE(error.has_value()) << b.error.toStdString();
        EXPECT_TRUE(error->startsWith(b.error)) << error->toStdString();
        // A failed read changes nothing: both copies still equal what they started as.
        EXPECT_EQ(keptClaims, claims) << "nothing read";
        EXPECT_EQ(keptRecords, records);
    }
}

} // namespace
} // namespace kelvora::pages::red_packet_editor_test
