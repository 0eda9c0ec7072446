// The red-packet detail with reactions: header heights and the triangle, the waiting picture,
// the all-claimed stamp, badges and separators, the fixed reaction bar and content heights
// drawn over solid pieces; the editor's checks; the scene codec.
#include "pages/packet/reactions_detail/reactions_detail_controls.h"
#include "pages/packet/reactions_detail/reactions_detail_editor.h"
#include "pages/packet/reactions_detail/reactions_detail_lists.h"
#include "pages/packet/reactions_detail/reactions_detail_module.h"
#include "screen/page_switch.h"
#include "unit/pages/packet_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

// Batched with other page tests in one translation unit: its names stay in its own namespace.
namespace kelvora::pages::reactions_detail_test {
namespace {

using namespace test;
using namespace reactions_detail;
using screen::DeviceModel;

// Builds one share for the list: a 20×20 solid blue-violet avatar as PNG bytes, a fixed name and
// time, the given flags and the amount "1.5". The flags go in as a raw integer, so tests add flag
// constants together, and the scene test also passes 15 and 0.
ReactionClaim claim(int flags)
{
    return {pngOf(solid(20, 20, qRgb(90, 90, 200))), QStringLiteral("名字"), QStringLiteral("12:00:00"),
            flags, QStringLiteral("1.5")};
}

// Page fixture over the packet world. Every test starts with a share count of 10, so with no
// claims the count is never reached and the stamp stays hidden.
class ReactionsDetailPageTest : public testing::Test {
protected:
    void SetUp() override { world.form.setText(kShareCount, QStringLiteral("10")); }
    // Returns the lists held in the world's data store under kReactionClaimData by reference, so
    // edits made through it are what the next render draws.
    ReactionClaimLists& lists() { return world.data.get<ReactionClaimLists>(kReactionClaimData); }
    PacketWorld world;
};

TEST_F(ReactionsDetailPageTest, HeaderTriangleAndWaitingPictureAtEveryDevice)
{
    for (const DeviceModel device : kAllDevices) {
        int height = 0;
        const QImage layer = world.render(kReactionsDetailPage, device, 0, &height);
        const int width = layer.width();
        // The header is 286 high on the 750-wide devices and 263 on the narrower ones. The 40×20
        // triangle rests on the header's bottom edge, at x 74 or 69.
        const int header = width == 750 ? 286 : 263;
        EXPECT_EQ(boundsOf(layer, kTriangle), QRect(width == 750 ? 74 : 69, header - 20, 40, 20)) << width;
        // The header's last pixel, at its bottom-right corner, must still be header red; a lighter
        // pixel there would show as a seam against the band below.
        EXPECT_TRUE(looksLike(layer, width - 1, header - 1, qRgb(0xD1, 0x3D, 0x4B)))
            << "no seam at the corner";
        EXPECT_TRUE(looksLike(layer, width - 1, header + 10, qRgb(0xF8, 0xF9, 0xFA))) << "the band";
        // Centred 166 below the band's separator line (the band is 74 high).
        const QRect waiting = boundsOf(layer, kWaiting);
        // The 300×150 picture is centred across the width, and its centre sits 166 below the
        // band's line. On a 750-wide device that gives top = 286 + 74 + 166 − 75 = 451.
        EXPECT_EQ(waiting, QRect(width / 2 - 150, header + 74 + 166 - 75, 300, 150)) << width;
        // With no shares the content is the header, the 74-high band and two 91-high rows. At 750
        // wide that is 286 + 74 + 182 = 542.
        EXPECT_EQ(height, header + 74 + 91 + 91);
        EXPECT_TRUE(boundsOf(layer, kStamp).isEmpty()) << "ten shares, none claimed";
    }
}

TEST_F(ReactionsDetailPageTest, AllClaimedShowsTheStampAndTheLastSeparatorRunsAcross)
{
    // The stamp appears only when the number of claims reaches the share count: two claims against
    // a count of 2.
    lists().claims = {claim(0), claim(0)};
    world.form.setText(kShareCount, QStringLiteral("2"));
    int height = 0;
    const QImage layer = world.render(kReactionsDetailPage, DeviceModel::IPhone6, 0, &height);
    EXPECT_EQ(boundsOf(layer, kStamp), QRect(750 - 164, 38, 128, 128));
    // Each share row is 145 high and its separator lies on its bottom edge. The first separator is
    // at 286 + 74 + 145 = 505 and the last at 650.
    const int first = 286 + 74 + 145;
    const QRgb separator = qRgb(0xDE, 0xDF, 0xE0);
    EXPECT_TRUE(looksLike(layer, 300, first, separator));
    EXPECT_FALSE(looksLike(layer, 10, first, separator)) << "inner separators start at 30";
    EXPECT_TRUE(looksLike(layer, 10, first + 145, separator)) << "the last one runs across";
    // The height is header, band and two rows, plus 177 and 91 below the last share: 286 + 74 +
    // 290 + 177 + 91 = 918.
    EXPECT_EQ(height, 286 + 74 + 2 * 145 + 177 + 91);
    // The prompt centred 43 below the last share.
    EXPECT_EQ(boundsOf(layer, kPrompt), QRect(375 - 280, first + 145 + 43 - 20, 560, 40));

    // Two claims against three shares: the count is no longer reached, so the stamp goes. The
    // render's default arguments are enough here.
    world.form.setText(kShareCount, QStringLiteral("3"));
    EXPECT_TRUE(boundsOf(world.render(kReactionsDetailPage), kStamp).isEmpty());
}

TEST_F(ReactionsDetailPageTest, BadgesFollowTheFlagsAndTheHeartWinsOverTheBrokenHeart)
{
    // The flags are combined by adding them. The second share carries both the heart and the
    // broken heart, to check which one wins.
    lists().claims = {claim(kClaimMine), claim(kClaimHeart + kClaimBrokenHeart), claim(kClaimBrokenHeart),
                      claim(kClaimBestLuck)};
    const QImage layer = world.render(kReactionsDetailPage);
    const int top = 286 + 74;
    // Cuts out share row i, 145 high. Badge positions below are relative to that row.
    const auto row = [&](int i) { return layer.copy(0, top + i * 145, 750, 145); };
    EXPECT_EQ(boundsOf(row(0), kMine), QRect(0, 1, 52, 52));
    // The heart's 40×36 box is centred on x 128, with its bottom at y 108 of the row.
    EXPECT_EQ(boundsOf(row(1), kHeartOn), QRect(128 - 20, 108 - 36, 40, 36));
    EXPECT_TRUE(boundsOf(row(1), kBrokenOn).isEmpty());
    EXPECT_EQ(boundsOf(row(2), kBrokenOn), QRect(128 - 20, 108 - 36, 40, 36));
    // The best-luck badge, 108×30, ends 30 from the right edge at y 90 of the row.
    EXPECT_EQ(boundsOf(row(3), kBestLuck), QRect(750 - 108 - 30, 90, 108, 30));
    EXPECT_TRUE(boundsOf(row(0), kHeartOn).isEmpty());
}

TEST_F(ReactionsDetailPageTest, ReactionBarStaysFixedAndShowsTheUsersChoice)
{
    // Twelve shares make the content taller than the 1206-high screen, so the scroll of 500 really
    // moves it. The bar pieces must not move with it.
    for (int i = 0; i < 12; ++i)
        lists().claims.push_back(claim(0));
    const int height = 1206;
    // 750 × 0.21875 = 164.0625, which truncates to 164.
    const int heartX = static_cast<int>(750 * 0.21875);
    // 750 − 220.3125 − 40 = 489.6875, which truncates to 489.
    const int brokenX = static_cast<int>(750 - 750 * 0.29375 - 40);
    // The heart being checked shows the heart as on and the broken heart as off.
    world.form.setChecked(kHeartReaction, true);
    for (const int scroll : {0, 500}) {
        const QImage layer = world.render(kReactionsDetailPage, DeviceModel::IPhone6, scroll);
        EXPECT_EQ(boundsOf(layer, kHeartOn), QRect(heartX, height - 64, 40, 36)) << scroll;
        EXPECT_EQ(boundsOf(layer, kBrokenOff), QRect(brokenX, height - 64, 40, 36)) << scroll;
    }
}

// Editor fixture. SetUp switches the workspace to page 20, so the page's entry set-up runs before
// each test; among other things it fills the new-share avatar that the add test relies on.
class ReactionsDetailEditorTest : public testing::Test {
protected:
    void SetUp() override { screen::switchPage(*workspace, 20, prompter); }
    core::Form& form() { return workspace->form; }
    std::vector<ReactionClaim>& claims() { return reactionClaimLists(*workspace).claims; }
    std::unique_ptr<screen::Workspace> workspace = makePacketWorkspace();
    core::ScriptedPrompter prompter;
};

TEST_F(ReactionsDetailEditorTest, AddBuildsTheFlagsRenewsTheAvatarAndRaisesTheShareCount)
{
    form().setText(kShareCount, QStringLiteral("1"));
    form().setChecked(kNewIsMine, true);
    form().setChecked(kNewBrokenHeart, true);
    form().setChecked(kNewBestLuck, true);
    const QByteArray avatar = form().picture(kNewIcon);
    ASSERT_FALSE(avatar.isEmpty()) << "entering the page gives the new share an avatar";
    addReactionClaim(*workspace, prompter);
    addReactionClaim(*workspace, prompter);
    ASSERT_EQ(claims().size(), 2u);
    // The three checked boxes give 1 + 4 + 8 = 13. The second add uses the same boxes and avatar.
    EXPECT_EQ(claims()[0].flags, 1 + 4 + 8);
    EXPECT_EQ(claims()[0].avatar, avatar);
    EXPECT_EQ(form().items(kShareList).at(0), QStringLiteral("Kelvora\t12:00:00\t13\t100"));
    // The count was 1, and two added shares raise it to 2. The count is now reached, so the
    // remainder box is disabled.
    EXPECT_EQ(form().text(kShareCount), QStringLiteral("2"));
    EXPECT_FALSE(form().enabled(kRemaining)) << "all shares claimed";
    EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(ReactionsDetailEditorTest, RefusalsSayWhyInTheirOwnWords)
{
    // Three refusals in turn: an empty time (a warning), bytes that are no picture (an error that
    // names the contact), and a delete with no selection. None of them changes the shares.
    form().setText(kNewTime, {});
    addReactionClaim(*workspace, prompter);
    form().setText(kNewTime, QStringLiteral("12:00:00"));
    form().setPicture(kNewIcon, QByteArray("not a picture"));
    addReactionClaim(*workspace, prompter);
    form().setSelectedIndex(kShareList, -1);
    deleteReactionClaim(*workspace, prompter);
    EXPECT_TRUE(claims().empty());
    ASSERT_EQ(prompter.messages.size(), 3u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("你是否忘记了什么?"));
    EXPECT_EQ(prompter.messages[0].icon, core::PromptIcon::Warning);
    EXPECT_EQ(prompter.messages[1].text,
              QStringLiteral("加载icon失败!list_20\n\n\n请把错误详细信息发送到") + kReactionsContact);
    EXPECT_EQ(prompter.messages[1].icon, core::PromptIcon::Error);
    EXPECT_EQ(prompter.messages[2].text, QStringLiteral("您未选择项目!list_20"));
}

TEST_F(ReactionsDetailEditorTest, FocusLossChecksKeepTheCountAndTheRemainderSensible)
{
    addReactionClaim(*workspace, prompter);
    addReactionClaim(*workspace, prompter);
    // A count of 1 is below the two claims, so the check puts it back to 2 and says why. A count
    // of 5 leaves shares unclaimed and enables the remainder again.
    form().setText(kShareCount, QStringLiteral("1"));
    checkReactionShareCount(*workspace, prompter);
    EXPECT_EQ(form().text(kShareCount), QStringLiteral("2"));
    EXPECT_FALSE(form().enabled(kRemaining));
    form().setText(kShareCount, QStringLiteral("5"));
    checkReactionShareCount(*workspace, prompter);
    EXPECT_TRUE(form().enabled(kRemaining)) << "shares left to claim: the remainder shows again";

    form().setText(kTotalAmount, QStringLiteral("50"));
    form().setText(kRemaining, QStringLiteral("50.00"));
    // A remainder equal to the total, 50.00 against 50, passes with no message. Only 50.01 is
    // refused and reset to the total's text "50", which is why exactly two messages are expected.
    checkReactionRemaining(*workspace, prompter);
    form().setText(kRemaining, QStringLiteral("50.01"));
    checkReactionRemaining(*workspace, prompter);
    EXPECT_EQ(form().text(kRemaining), QStringLiteral("50"));

    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].text, QStringLiteral("领取红包禁止比红包个数人数多! "));
    EXPECT_EQ(prompter.messages[1].text, QStringLiteral("剩余金额禁止比红包总金额还要多! "));
}

TEST_F(ReactionsDetailEditorTest, CommandPacketBoxKeepsTheTitleAside)
{
    form().setText(kTitle, QStringLiteral("新年快乐"));
    form().setChecked(kCommandPacket, true);
    // Checking the box sets the title aside, shows the fixed command-packet title and locks the
    // box. Unchecking it brings the typed title back and unlocks the box.
    toggleCommandPacket(*workspace);
    EXPECT_EQ(form().text(kTitle), QStringLiteral("口令红包"));
    EXPECT_FALSE(form().enabled(kTitle));
    form().setChecked(kCommandPacket, false);
    toggleCommandPacket(*workspace);
    EXPECT_EQ(form().text(kTitle), QStringLiteral("新年快乐"));
    EXPECT_TRUE(form().enabled(kTitle));
}

TEST_F(ReactionsDetailEditorTest, SharesGoWhenThePageIsLeft)
{
    addReactionClaim(*workspace, prompter);
    // Leaving for page 19 empties both the shares and their list box.
    screen::switchPage(*workspace, 19, prompter);
    EXPECT_TRUE(claims().empty());
    EXPECT_TRUE(form().items(kShareList).isEmpty());
}

TEST(ReactionsDetailScene, SharesComeBackAndBadFlagsAreNamed)
{
    ReactionClaimLists written;
    written.claims = {claim(15), claim(0)};
    // The second share has an empty avatar, to show that an empty avatar comes back empty.
    written.claims[1].avatar.clear();
    QJsonObject json;
    kReactionClaimData.write(written, json);
    // The JSON is written out as text and parsed again, so the read sees what a scene file would
    // hold.
    const QJsonObject read = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    ReactionClaimLists back;
    EXPECT_EQ(kReactionClaimData.read(read, back, QStringLiteral("lists")), std::nullopt);
    EXPECT_EQ(back, written);

    QJsonArray claims = json.value(QStringLiteral("reactionClaims")).toArray();
    QJsonObject bad = claims[0].toObject();
    // Flag 16 is written over the first share to get a refusal. The edited JSON is derived from
    // the written object, not from the text that was read back.
    bad.insert(QStringLiteral("flags"), 16);
    claims[0] = bad;
    json.insert(QStringLiteral("reactionClaims"), claims);
    ReactionClaimLists untouched = written;
    const auto error = kReactionClaimData.read(json, untouched, QStringLiteral("lists"));
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith(QStringLiteral("lists.reactionClaims[0].flags"))) << error->toStdString();
    // A refused read leaves the target exactly as it was before the read: nothing cleared, nothing
    // half-filled.
    EXPECT_EQ(untouched, written);
}

} // namespace
} // namespace kelvora::pages::reactions_detail_test
