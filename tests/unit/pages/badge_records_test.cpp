// The red-packet records with type badges: the empty list, the tabs, the badges, scrolling
// and content heights drawn over solid pieces; the editor's buttons; the scene codec.
#include "pages/packet/badge_records/badge_records_controls.h"
#include "pages/packet/badge_records/badge_records_editor.h"
#include "pages/packet/badge_records/badge_records_lists.h"
#include "pages/packet/badge_records/badge_records_module.h"
#include "screen/page_switch.h"
#include "unit/pages/packet_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::badge_records_test {
namespace {

using namespace test;
using namespace badge_records;
using screen::DeviceModel;

// Header and tab-bar heights in pixels, which the layout checks below add up to find where the
// list begins.
struct Heights {
    int header;
    int tabs;
};

Heights heightsOf(int width)
{
    // Only two layouts exist: exactly 750 wide gets 345 and 144, and every other width gets 316
    // and 136.
    return width == 750 ? Heights{345, 144} : Heights{316, 136};
}

BadgedPacketRecord record(const QString& name, int type)
{
    // Only the name and type vary between records. The date and the amount "8.88" are fixed so
    // rows differ only where a test means them to.
    return {name, QStringLiteral("2016-07-06 12:00:00"), type, QStringLiteral("8.88")};
}

class BadgeRecordsPageTest : public testing::Test {
protected:
    // The records live in the world's data under kBadgeRecordData. Editing this list changes what
    // world.render draws next.
    BadgeRecordLists& lists() { return world.data.get<BadgeRecordLists>(kBadgeRecordData); }
    PacketWorld world;
};

TEST_F(BadgeRecordsPageTest, EmptyListShowsItsPictureBelowTheTabsAtEveryDevice)
{
    for (const DeviceModel device : kAllDevices) {
        int height = 0;
        const QImage layer = world.render(kBadgeRecordsPage, device, 0, &height);
        const int width = layer.width();
        const Heights h = heightsOf(width);
        // q is the top of the list area, just under the tabs. For width 750 it is 345 + 144 = 489.
        const int q = h.header + h.tabs;
        // With no records, the content is only the header, the tabs and the 78-pixel bar.
        EXPECT_EQ(height, q + 78) << "content: header, tabs and the bottom bar";
        // Centred in a box as high as the picture is wide (160), 83 below the tabs.
        EXPECT_EQ(boundsOf(layer, kEmptyPicture), QRect(width / 2 - 80, q + 83 + 5, 160, 150)) << width;
        // The triangle stands on the tabs' bottom edge under the received tab, on whole pixels.
        const int triangleLeft = static_cast<int>(std::lround((width / 2) / 2.0 - 16));
        EXPECT_EQ(boundsOf(layer, kTriangle), QRect(triangleLeft, q - 16, 32, 16)) << width;
        // The fixed bar's prompt, centred in the bottom 78 pixels.
        EXPECT_EQ(boundsOf(layer, kPrompt), QRect(width / 2 - 160, layer.height() - 78 + 19, 320, 40))
            << width;
    }
}

TEST_F(BadgeRecordsPageTest, SentTabSwapsTheColoursMovesTheTriangleAndMarksEveryRecordClaimed)
{
    lists().records = {record(QStringLiteral("a"), kBadgeNone), record(QStringLiteral("b"), kBadgeNone)};
    // The pixel constants in this test assume the default render is 750 wide, so q = 489.
    const int q = 345 + 144;
    // The text "已领完" sits right-aligned under the amount.
    const auto claimedInk = [&](const QImage& layer, int row) {
        // A 125x30 box at x 590, starting 70 below the top of each 127-pixel row. Any pixel with
        // gray below 230 counts as ink.
        const QRect band(750 - 160, q + row * 127 + 70, 125, 30);
        int ink = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                ink += qGray(layer.pixel(x, y)) < 230;
        return ink;
    };
    for (const int tab : {0, 1}) {
        world.form.setSelectedIndex(kTabCombo, tab);
        const QImage layer = world.render(kBadgeRecordsPage);
        const QRgb chosen = qRgb(0xB8, 0x33, 0x41);
        const QRgb other = qRgb(0xC4, 0x38, 0x46);
        // The pixels at x 10 and x 740, 5 below the header, sample the left and right tabs.
        // Whichever tab is selected takes the chosen colour and the other one the plain colour.
        EXPECT_TRUE(looksLike(layer, 10, 345 + 5, tab == 0 ? chosen : other)) << tab;
        EXPECT_TRUE(looksLike(layer, 740, 345 + 5, tab == 1 ? chosen : other)) << tab;
        // The triangle moves by one tab width (375) and keeps its 172 offset inside the tab.
        EXPECT_EQ(boundsOf(layer, kTriangle).left(), (tab == 0 ? 0 : 375) + 172)
            << tab; // 187.5 - 16, rounded
        for (const int row : {0, 1})
            EXPECT_EQ(claimedInk(layer, row) > 0, tab == 1) << "tab " << tab << " row " << row;
    }
}

TEST_F(BadgeRecordsPageTest, EachTypeShowsItsBadgeAfterTheNameAndPlainRecordsNone)
{
    // Row i holds the record whose badge is badges[i]. Row 0 is the plain record, so its slot in
    // badges is a placeholder that is never read.
    lists().records = {record(QStringLiteral("零"), kBadgeNone), record(QStringLiteral("令"), kBadgeCommand),
                       record(QStringLiteral("拼"), kBadgeGroup),
                       record(QStringLiteral("拼中"), kBadgeGrouping)};
    const QImage layer = world.render(kBadgeRecordsPage);
    const int q = 345 + 144;
    const QRgb badges[] = {0, kCommandBadge, kGroupBadge, kGroupingBadge};
    for (int row = 1; row < 4; ++row) {
        const QRect badge = boundsOf(layer, badges[row]);
        ASSERT_FALSE(badge.isEmpty()) << row;
        // Centred on the 43-pixel name line, after the name.
        EXPECT_NEAR(badge.center().y() + 0.5, q + row * 127 + 20 + 21.5, 1) << row;
        // The badge sits to the right of the name's start and short of x 160.
        EXPECT_GT(badge.left(), 30 + 20) << row;
        EXPECT_LT(badge.left(), 160) << row;
    }
    // The plain record's row holds none of the badge colours.
    const QImage plainRow = layer.copy(0, q, 750, 127);
    for (const QRgb colour : {kCommandBadge, kGroupBadge, kGroupingBadge})
        EXPECT_TRUE(boundsOf(plainRow, colour).isEmpty());
}

TEST_F(BadgeRecordsPageTest, RecordsScrollUnderAFixedBottomBarAndSetTheContentHeight)
{
    for (int i = 0; i < 20; ++i)
        lists().records.push_back(record(QStringLiteral("n%1").arg(i), kBadgeCommand));
    int height = 0;
    const QImage top = world.render(kBadgeRecordsPage, DeviceModel::IPhone4, 0, &height);
    // On the IPhone4 layout: 316 + 136 + 20 * 127 + 78 = 3070.
    EXPECT_EQ(height, 316 + 136 + 20 * 127 + 78);
    const QImage scrolled = world.render(kBadgeRecordsPage, DeviceModel::IPhone4, 300);
    // The first record's separator moves up with the scroll; the prompt stays put.
    const QRgb separator = qRgb(0xDE, 0xDF, 0xE0);
    // The separator under the first row is at 452 + 127 = 579. With scroll 300 it moves to 279, so
    // the rows scroll by exactly the scroll amount.
    EXPECT_TRUE(looksLike(top, 320, 316 + 136 + 127, separator));
    EXPECT_TRUE(looksLike(scrolled, 320, 316 + 136 + 127 - 300, separator));
    EXPECT_EQ(boundsOf(top, kPrompt), boundsOf(scrolled, kPrompt));
    // Checks the prompt is really drawn, so the equality above is not just two empty rectangles.
    EXPECT_FALSE(boundsOf(scrolled, kPrompt).isEmpty());
}

class BadgeRecordsEditorTest : public testing::Test {
protected:
    // Switching to page 19 runs the page's set-up, which fills the editor fields the add and
    // delete handlers read.
    void SetUp() override { screen::switchPage(*workspace, 19, prompter); }
    std::unique_ptr<screen::Workspace> workspace = makePacketWorkspace();
    core::ScriptedPrompter prompter;
};

TEST_F(BadgeRecordsEditorTest, AddBuildsTheTypeFromTheCheckedButtonAndRefusesEmptyFields)
{
    core::Form& form = workspace->form;
    EXPECT_FALSE(form.picture(kUserIcon).isEmpty()) << "entering the page gives the user an avatar";
    // Each radio button maps to a stored type value. The last one maps to 4, not 3.
    const std::pair<QString, int> types[] = {
        {kTypeNone, 0}, {kTypeCommand, 1}, {kTypeGroup, 2}, {kTypeGrouping, 4}};
    for (const auto& [button, type] : types) {
        form.checkRadio(button, kTypeGroupButtons);
        addBadgeRecord(*workspace, prompter);
    }
    const auto& records = badgeRecordLists(*workspace).records;
    ASSERT_EQ(records.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(records[static_cast<size_t>(i)].type, types[i].second);
    // A list row joins name, date, type and amount with tabs. The third add is the group type, so
    // it shows 2. After four adds the selection is on the last row, index 3.
    EXPECT_EQ(form.items(kRecordList).at(2), QStringLiteral("Kelvora\t2016-07-06 12:00:00\t2\t100.00"));
    EXPECT_EQ(form.selectedIndex(kRecordList), 3);
    EXPECT_TRUE(prompter.messages.empty());

    // Each required field in turn is blanked, the add is tried and refused, and the field is then
    // restored. Only one field is missing at a time.
    for (const QString& field : {kNewName, kNewDate, kNewAmount}) {
        const QString kept = form.text(field);
        form.setText(field, {});
        addBadgeRecord(*workspace, prompter);
        form.setText(field, kept);
    }
    // None of the three refused adds stored a record. Each one raised its own message.
    EXPECT_EQ(records.size(), 4u);
    ASSERT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("你是否忘记了什么?"));
    EXPECT_EQ(prompter.messages[0].caption, QStringLiteral("Kelvora"));
}

TEST_F(BadgeRecordsEditorTest, DeleteNeedsASelectedRowAndTheRecordsOutliveAPageSwitch)
{
    core::Form& form = workspace->form;
    addBadgeRecord(*workspace, prompter);
    addBadgeRecord(*workspace, prompter);
    // With no row selected, delete only reports and asks nothing.
    form.setSelectedIndex(kRecordList, -1);
    deleteBadgeRecord(*workspace, prompter);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("您未选择项目!list_20"));
    form.setSelectedIndex(kRecordList, 0);
    // Deleting a selected row asks first. The scripted yes lets row 0 go.
    prompter.answers = {true};
    deleteBadgeRecord(*workspace, prompter);
    EXPECT_EQ(badgeRecordLists(*workspace).records.size(), 1u);
    EXPECT_EQ(form.items(kRecordList).size(), 1);

    // Leaving for page 20 and coming back keeps both the stored records and the list control's
    // rows.
    screen::switchPage(*workspace, 20, prompter);
    screen::switchPage(*workspace, 19, prompter);
    EXPECT_EQ(badgeRecordLists(*workspace).records.size(), 1u);
    EXPECT_EQ(form.items(kRecordList).size(), 1);
}

TEST(BadgeRecordsScene, RecordsComeBackAndBadTypesAreNamed)
{
    BadgeRecordLists written;
    written.records = {record(QStringLiteral("a"), 0), record(QStringLiteral("b"), 4)};
    QJsonObject json;
    kBadgeRecordData.write(written, json);
    // The JSON goes out as text and back in, so the check covers the serialised form and not just
    // the in-memory object.
    const QJsonObject read = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    BadgeRecordLists back;
    // The third argument is the path prefix used in error messages. A clean read returns nullopt.
    EXPECT_EQ(kBadgeRecordData.read(read, back, QStringLiteral("lists")), std::nullopt);
    EXPECT_EQ(back, written);

    // QJsonArray and QJsonObject are values, so the edited record has to be written back at each
    // level before json changes.
    QJsonArray records = json.value(QStringLiteral("badgedPacketRecords")).toArray();
    QJsonObject bad = records[1].toObject();
    bad.insert(QStringLiteral("type"), 8);
    records[1] = bad;
    json.insert(QStringLiteral("badgedPacketRecords"), records);
    BadgeRecordLists untouched = written;
    // Type 8 is refused. The error names the full path of the bad field under the given prefix.
    const auto error = kBadgeRecordData.read(json, untouched, QStringLiteral("lists"));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith(QStringLiteral("lists.badgedPacketRecords[1].type")))
        << error->toStdString();
    // A failed read leaves the target exactly as it was before the call.
    EXPECT_EQ(untouched, written);
}

} // namespace
} // namespace kelvora::pages::badge_records_test
