// A long transcript costs what the screen shows, not what the transcript holds: composing ten
// times as many items must cost far less than ten times as much.
#include "pages/chat/chat_picture.h"
#include "pages/page_list.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_setup.h"
#include "resources/data_paths.h"
#include "support/test_support.h"
#include "screen/compose.h"
#include "unit/pages/wechat_fixture.h"

#include <QElapsedTimer>
#include <algorithm>
#include <gtest/gtest.h>

namespace kelvora::pages {
namespace {

using namespace test;

// `count` items of every kind in turn, from three users, each picture item with its own picture.
std::vector<ChatItem> mixedTranscript(int count)
{
    // Grows one item per step; reserving first means pushing `count` items never reallocates.
    std::vector<ChatItem> items;
    items.reserve(count);
    for (int n = 0; n < count; ++n) {
        // Senders cycle 1, 2, 3, so n = 4 is sent by user 2, and every sender matches one of the
        // three users the test sets up.
        const int sender = 1 + n % 3;
        // The remainder by eight picks the kind, so each of the eight kinds appears once in every
        // eight items: 1000 items hold 125 of each.
        switch (n % 8) {
        case 0:
            // Notices always come from user 1, whatever the cycle gives.
            items.push_back(chatItem(kWeChatNotice, 1, QStringLiteral("你已添加了$name$，现在可以开始聊天了。")));
            break;
        case 1:
            // The emoji tag's number runs 1..100, and the message number keeps each text distinct:
            // n = 1 gives "第1条消息</emoji/2/>".
            items.push_back(chatItem(kWeChatText, sender, QStringLiteral("第%1条消息</emoji/%2/>，有时长一点会换行显示。").arg(n).arg(1 + n % 100)));
            break;
        case 2:
            // Voice lengths run 1..60, so the bubbles vary in width.
            items.push_back(chatItem(kWeChatVoice, sender, QString::number(1 + n % 60), QStringLiteral("True")));
            break;
        case 3:
            // The amount is the item's own index, and the fifth argument alternates 0 and 1 with
            // n.
            items.push_back(chatItem(kWeChatTransfer, sender, QString::number(n), QStringLiteral("Null"), n % 2));
            break;
        case 4:
            // Receipt amounts end in ".5": n = 4 gives "4.5".
            items.push_back(chatItem(kWeChatReceipt, sender, QStringLiteral("%1.5").arg(n)));
            break;
        case 5:
            items.push_back(chatItem(kWeChatRedPacket, sender, QStringLiteral("恭喜发财，大吉大利")));
            break;
        case 6:
            items.push_back(chatItem(kWeChatPacketNotice, sender, QStringLiteral("你领取了Kelvora的")));
            break;
        default:
            // Width 200..399 and a colour taken from n make each picture different: n = 7 gives a
            // 207×209 picture of (7, 0, 90).
            items.push_back(chatItem(kWeChatPicture, sender, QStringLiteral("photo.png"), QStringLiteral("Null"), 0,
                                     pngOf(solid(200 + n % 200, 209, qRgb(n % 256, (n / 256) % 256, 90)))));
            break;
        }
    }
    return items;
}

// The median time of composing the whole screen, in milliseconds, scrolled half way down.
double medianComposeMs(screen::Workspace& workspace, int runs)
{
    // The first compose is timed apart from the median because it sets the scroll range and fills
    // the memos.
    QElapsedTimer first;
    first.start();
    screen::compose(workspace, screen::ComposeMode::All); // sets the scroll range, fills the memos
    std::printf("[ wechat   ] %zu items: first compose %.2f ms\n", weChatLists(workspace).items.size(),
                static_cast<double>(first.nsecsElapsed()) / 1e6);
    // Scrolls to half the range the first compose set, so the timed runs draw the middle of the
    // transcript.
    workspace.form.setValue(screen::kScrollBarName, workspace.form.control(screen::kScrollBarName).maximum / 2);
    // One untimed compose at the new position before the measured runs.
    screen::compose(workspace, screen::ComposeMode::All);
    std::vector<double> times;
    // Each run is timed on its own, in nanoseconds turned into milliseconds.
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        screen::compose(workspace, screen::ComposeMode::All);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    // Sorted, the middle entry is the median: with 9 runs, index 4 of 0..8.
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

TEST(WeChatScaling, TenTimesTheItemsCostsFarLessThanTenTimesTheTime)
{
    double medians[2] = {};
    // The second count is ten times the first, the ratio the final check tests.
    const int counts[2] = {1000, 10000};
    for (int i = 0; i < 2; ++i) {
        // The program's own data (fonts, and page.rdb once built): the screen as it is shown.
        screen::WorkspaceSetup setup;
        setup.catalogue = pageCatalogue();
        setup.dataDirectory = resources::dataDirectory();
        // A fixed clock keeps whatever the screen draws from the time the same in every run.
        setup.clock = std::make_unique<core::FixedClock>(fixedNow());
        QString error;
        // A null workspace comes back with the reason in `error`, which the assertion prints.
        const auto workspace = screen::createWorkspace(std::move(setup), &error);
        ASSERT_TRUE(workspace) << error.toStdString();
        // The page type is set directly, without the page switch, so no sample transcript is
        // filled in and the lists below are all the page holds.
        workspace->pageType = 1;
        workspace->designSize = screen::designSize(workspace->device);
        // The layers are sized to the device's design size before anything is composed.
        screen::resizeLayers(*workspace);
        // Group chat, so names are drawn over the others' items as well.
        workspace->form.setChecked(wechat::kGroupChat, true);
        // Three users, one for each of the senders 1..3 that the transcript uses.
        pages::weChatLists(*workspace).users = {{pngOf(solid(40, 40, qRgb(200, 0, 0))), QStringLiteral("[自己]")},
                                        {pngOf(solid(40, 40, qRgb(0, 200, 0))), QStringLiteral("Kelvora")},
                                        {pngOf(solid(40, 40, qRgb(0, 0, 200))), QStringLiteral("Third")}};
        pages::weChatLists(*workspace).items = mixedTranscript(counts[i]);
        medians[i] = medianComposeMs(*workspace, 9);
        kelvora::test::saveForInspection(workspace->layers.page, QStringLiteral("wechat_scaling_%1").arg(counts[i]));
        // Kept as a test property, so the timing appears in Google Test's XML report.
        RecordProperty(QStringLiteral("compose_ms_%1").arg(counts[i]).toStdString(), QString::number(medians[i]).toStdString());
        std::printf("[ wechat   ] %d items: compose median %.2f ms\n", counts[i], medians[i]);
    }
    // Ten times the work would be at most ten times the time: with a 2 ms median at 1000 items,
    // the 10000-item median must stay under 20 ms.
    EXPECT_LT(medians[1], 10 * medians[0]);
}

} // namespace
} // namespace kelvora::pages
