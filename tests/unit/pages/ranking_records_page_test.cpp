// The QQ red-packet records with ranking drawn with probes: content heights on both tabs, the
// fixed band with the chosen tab's bar, "已领完" and the bottom bar by tab, and the band after
// the records.
#include "pages/packet/ranking_records/ranking_records_controls.h"
#include "pages/packet/ranking_records/ranking_records_page.h"
#include "unit/pages/red_packet_fixture.h"

#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::ranking_records_page_test {
namespace {

using namespace test;
using namespace ranking_records;

constexpr QRgb kRed = qRgb(207, 58, 80);
constexpr QRgb kGold = qRgb(251, 212, 157);
constexpr QRgb kBand = qRgb(248, 249, 250);
constexpr QRgb kRule = qRgb(222, 222, 222);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr int kWidth = 750;
constexpr int kHeight = 1206; // the iPhone 6 page layer

class RankingRecordsPage : public testing::Test {
protected:
    RankingRecordsPage()
    {
        world.form.setText(kUserName, QStringLiteral("Kelvora"));
        world.form.setText(kTotal, QStringLiteral("1314"));
        world.form.setText(kPacketCount, QStringLiteral("100"));
        world.form.setPicture(kUserIcon, solidAvatar(kAvatarGreen));
        chooseTab(kReceivedView);
    }
    void chooseTab(const QString& tab) { world.form.checkRadio(tab, kViews); }
    void addRecords(int count)
    {
        for (int i = 0; i < count; ++i)
            world.records.records.push_back(
                {QStringLiteral("Kelvora"), QStringLiteral("2017-01-01 12:00:00"), QStringLiteral("13.14")});
    }
    QImage render(int scroll = 0, int* height = nullptr)
    {
        return world.render(kRankingRecordsPage, screen::DeviceModel::IPhone6, scroll, height);
    }

    RedPacketWorld world;
};

TEST_F(RankingRecordsPage, ContentHeightsFollowTheRecordsAndTheTab)
{
    const struct {
        int records;
        bool received;
        int height;
    } cases[] = {{0, false, 756}, {0, true, 852}, {3, false, 1155}, {3, true, 1251}};
    for (const auto& c : cases) {
        world.records.records.clear();
        addRecords(c.records);
        chooseTab(c.received ? kReceivedView : kSentView);
        int height = 0;
        const QImage layer = render(0, &height);
        EXPECT_EQ(height, c.height) << c.records << (c.received ? " received" : " sent");
        // The grey band with the note follows the last record (or the line at 596) directly.
        const int band = kRecordListTop + c.records * kRecordRowHeight;
        EXPECT_TRUE(looksLike(layer, 5, band, kRule));
        EXPECT_TRUE(looksLike(layer, 5, band + 10, kBand)) << c.records;
    }
}

TEST_F(RankingRecordsPage, TabsDecideTheBarTheFinishedMarksAndTheBottomBar)
{
    addRecords(2);
    const int left = kWidth / 2 - 125;
    const int right = kWidth / 2 + 125;
    // "已领完" sits right-aligned on the date's line of every record.
    const QRect finished(kWidth - 25 - 90, kRecordListTop + 95 - 12, 90, 24);

    const QImage received = render();
    EXPECT_TRUE(looksLike(received, left, 91, kGold)) << "bar under the received tab";
    EXPECT_TRUE(looksLike(received, right, 91, kRed));
    EXPECT_FALSE(anyPixelDiffers(received, finished, kWhite)) << "no 已领完 on the received tab";
    EXPECT_TRUE(looksLike(received, 5, kHeight - 96, kRule)) << "the fixed bottom bar";
    EXPECT_TRUE(looksLike(received, 5, kHeight - 10, kBand));

    chooseTab(kSentView);
    const QImage sent = render();
    EXPECT_TRUE(looksLike(sent, left, 91, kRed));
    EXPECT_TRUE(looksLike(sent, right, 91, kGold)) << "bar under the sent tab";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(anyPixelDiffers(sent, finished.translated(0, i * kRecordRowHeight), kWhite))
            << "已领完 on record " << i;
    EXPECT_TRUE(looksLike(sent, 5, kHeight - 10, kWhite)) << "no bottom bar on the sent tab";
}

TEST_F(RankingRecordsPage, ContentScrollsUnderTheFixedBandAndRulesEndAtTheLeftAfterTheLast)
{
    addRecords(20);
    const int end = rankingRecordsContentHeight(20, true) - kHeight;
    const QImage layer = render(end);
    EXPECT_TRUE(looksLike(layer, 5, 50, kRed)) << "the band stays on top";
    const int lastRule = kRecordListTop + 20 * kRecordRowHeight - end;
    EXPECT_TRUE(looksLike(layer, 5, lastRule, kRule)) << "the last record's rule starts at 0";
    EXPECT_TRUE(looksLike(layer, 5, lastRule - kRecordRowHeight, kWhite)) << "the others at 25";
    EXPECT_TRUE(looksLike(layer, 30, lastRule - kRecordRowHeight, kRule));
}

} // namespace
} // namespace kelvora::pages::ranking_records_page_test
