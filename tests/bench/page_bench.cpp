// Composing whole screens: the sample chat within a frame of the preview, a long transcript
// costing what the screen shows rather than what the transcript holds, and the red-packet
// pages, the two-sided chats and the bill list with a thousand entries within a frame.
#include "bench_budget.h"
#include "core/clock.h"
#include "core/prompter.h"
#include "pages/chat/alipay/alipay_lists.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/qq/qq_controls.h"
#include "pages/chat/qq/qq_editor.h"
#include "pages/chat/qq/qq_lists.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "pages/packet/curved_detail/curved_detail_lists.h"
#include "pages/packet/ranking_records/ranking_records_lists.h"
#include "pages/page_list.h"
#include "pages/payment/bill_list/bill_list_lists.h"
#include "resources/data_paths.h"
#include "screen/compose.h"
#include "screen/page_switch.h"
#include "support/pictures.h"

#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

using namespace kelvora;

// The preview recomposes on every edit; one frame at 60 Hz.
constexpr double kFrameMs = 16.0;

std::unique_ptr<screen::Workspace> workspaceOnPage(int pageType)
{
    screen::WorkspaceSetup setup;
    setup.catalogue = pages::pageCatalogue();
    setup.dataDirectory = resources::dataDirectory();
    setup.clock = std::make_unique<core::FixedClock>(test::fixedNow());
    setup.seed = 7;
    QString error;
    std::unique_ptr<screen::Workspace> workspace = screen::createWorkspace(std::move(setup), &error);
    if (!workspace)
        throw std::runtime_error(error.toStdString());
    core::ScriptedPrompter prompter;
    screen::switchPage(*workspace, pageType, prompter);
    return workspace;
}

double composeMs(screen::Workspace& workspace)
{
    QElapsedTimer timer;
    timer.start();
    screen::compose(workspace, screen::ComposeMode::All);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The WeChat sample, as choosing the page shows it, on the largest device.
void BM_ComposeSampleChat(benchmark::State& state)
{
    const auto workspace = workspaceOnPage(1);
    composeMs(*workspace); // decodes the pictures once, as the first preview does
    double total = 0;
    for (auto _ : state)
        total += composeMs(*workspace);
    kelvora::bench::checkBudget(state, total / static_cast<double>(state.iterations()), kFrameMs,
                                "mean compose of the sample chat");
}
BENCHMARK(BM_ComposeSampleChat)->Unit(benchmark::kMillisecond);

pages::ChatItem chatItem(int kind, int sender, const QString& text,
                         const QString& extra = QStringLiteral("Null"), int received = 0,
                         const QByteArray& picture = {})
{
    pages::ChatItem item;
    item.kind = kind;
    item.sender = sender;
    item.text = text;
    item.extra = extra;
    item.received = received;
    item.picture = picture;
    return item;
}

// `count` items of every kind in turn, from three users, each picture item with its own picture.
std::vector<pages::ChatItem> mixedTranscript(int count)
{
    using pages::kWeChatNotice, pages::kWeChatText, pages::kWeChatVoice, pages::kWeChatTransfer,
        pages::kWeChatReceipt, pages::kWeChatRedPacket, pages::kWeChatPacketNotice, pages::kWeChatPicture;
    std::vector<pages::ChatItem> items;
    items.reserve(count);
    for (int n = 0; n < count; ++n) {
        const int sender = 1 + n % 3;
        switch (n % 8) {
        case 0:
            items.push_back(
                chatItem(kWeChatNotice, 1, QStringLiteral("你已添加了$name$，现在可以开始聊天了。")));
            break;
        case 1:
            items.push_back(chatItem(
                kWeChatText, sender,
                QStringLiteral("第%1条消息</emoji/%2/>，有时长一点会换行显示。").arg(n).arg(1 + n % 100)));
            break;
        case 2:
            items.push_back(
                chatItem(kWeChatVoice, sender, QString::number(1 + n % 60), QStringLiteral("True")));
            break;
        case 3:
            items.push_back(
                chatItem(kWeChatTransfer, sender, QString::number(n), QStringLiteral("Null"), n % 2));
            break;
        case 4:
            items.push_back(chatItem(kWeChatReceipt, sender, QStringLiteral("%1.5").arg(n)));
            break;
        case 5:
            items.push_back(chatItem(kWeChatRedPacket, sender, QStringLiteral("恭喜发财，大吉大利")));
            break;
        case 6:
            items.push_back(chatItem(kWeChatPacketNotice, sender, QStringLiteral("你领取了Kelvora的")));
            break;
        default:
            items.push_back(
                chatItem(kWeChatPicture, sender, QStringLiteral("photo.png"), QStringLiteral("Null"), 0,
                         test::pngOf(test::solid(200 + n % 200, 209, qRgb(n % 256, (n / 256) % 256, 90)))));
            break;
        }
    }
    return items;
}

// A group transcript of `count` items scrolled half way down.
std::unique_ptr<screen::Workspace> longTranscript(int count)
{
    auto workspace = workspaceOnPage(1);
    workspace->form.setChecked(pages::wechat::kGroupChat, true);
    pages::weChatLists(*workspace).users = {
        {test::pngOf(test::solid(40, 40, qRgb(200, 0, 0))), QStringLiteral("[自己]")},
        {test::pngOf(test::solid(40, 40, qRgb(0, 200, 0))), QStringLiteral("Kelvora")},
        {test::pngOf(test::solid(40, 40, qRgb(0, 0, 200))), QStringLiteral("Third")}};
    pages::weChatLists(*workspace).items = mixedTranscript(count);
    screen::compose(*workspace, screen::ComposeMode::All); // sets the scroll range, fills the memos
    workspace->form.setValue(screen::kScrollBarName,
                             workspace->form.control(screen::kScrollBarName).maximum / 2);
    screen::compose(*workspace, screen::ComposeMode::All);
    return workspace;
}

// Ten times the items must cost far less than ten times the time: the screen shows the same.
void BM_ComposeLongTranscript(benchmark::State& state)
{
    const auto small = longTranscript(1000);
    const auto large = longTranscript(10000);
    double smallMs = 0;
    double largeMs = 0;
    for (auto _ : state) {
        smallMs += composeMs(*small);
        largeMs += composeMs(*large);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_1000_items"] = smallMs / runs;
    state.counters["ms_10000_items"] = largeMs / runs;
    kelvora::bench::checkBudget(state, largeMs / runs, 10 * smallMs / runs,
                                "mean compose of 10000 items against ten times that of 1000");
}
BENCHMARK(BM_ComposeLongTranscript)->Unit(benchmark::kMillisecond);

// The red-packet pages with a thousand entries, scrolled half way down: within a frame, as the
// sample chat.
void scrollHalfWay(screen::Workspace& workspace)
{
    screen::compose(workspace, screen::ComposeMode::All); // sets the scroll range
    workspace.form.setValue(screen::kScrollBarName,
                            workspace.form.control(screen::kScrollBarName).maximum / 2);
    screen::compose(workspace, screen::ComposeMode::All);
}

void BM_ComposeThousandPacketShares(benchmark::State& state)
{
    const auto detail = workspaceOnPage(24);
    auto& claims = pages::curvedDetailLists(*detail).claims;
    const std::vector<pages::PacketClaim> samples = claims;
    claims.clear();
    for (int n = 0; n < 1000; ++n)
        claims.push_back(samples[static_cast<std::size_t>(n) % samples.size()]);
    scrollHalfWay(*detail);

    const auto records = workspaceOnPage(25);
    auto& list = pages::rankingRecordsLists(*records).records;
    list.assign(1000, list.front());
    scrollHalfWay(*records);

    double detailMs = 0;
    double recordsMs = 0;
    for (auto _ : state) {
        detailMs += composeMs(*detail);
        recordsMs += composeMs(*records);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_1000_shares"] = detailMs / runs;
    state.counters["ms_1000_records"] = recordsMs / runs;
    kelvora::bench::checkBudget(state, std::max(detailMs, recordsMs) / runs, kFrameMs,
                                "mean compose of a thousand red-packet shares or records");
}
BENCHMARK(BM_ComposeThousandPacketShares)->Unit(benchmark::kMillisecond);

// The QQ-style and Alipay-style chats with a thousand items, scrolled half way down: within a
// frame. The QQ chat's red-packet view (21) blurs the same transcript; its time is reported.
void BM_ComposeThousandItemTwoSidedChats(benchmark::State& state)
{
    const auto repeat = [](std::vector<pages::ChatItem>& items) {
        const std::vector<pages::ChatItem> samples = items;
        items.clear();
        for (int n = 0; n < 1000; ++n)
            items.push_back(samples[static_cast<std::size_t>(n) % samples.size()]);
    };
    const auto qq = workspaceOnPage(16);
    repeat(pages::qqLists(*qq).items);
    scrollHalfWay(*qq);
    const auto alipay = workspaceOnPage(17);
    repeat(pages::alipayLists(*alipay).items);
    scrollHalfWay(*alipay);
    const auto view = workspaceOnPage(16);
    repeat(pages::qqLists(*view).items);
    view->form.setChecked(pages::qq::kPacketView, true);
    pages::switchQqPacketView(*view);
    scrollHalfWay(*view);

    double qqMs = 0;
    double alipayMs = 0;
    double viewMs = 0;
    for (auto _ : state) {
        qqMs += composeMs(*qq);
        alipayMs += composeMs(*alipay);
        viewMs += composeMs(*view);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_1000_qq"] = qqMs / runs;
    state.counters["ms_1000_alipay"] = alipayMs / runs;
    state.counters["ms_1000_qq_packet_view"] = viewMs / runs;
    kelvora::bench::checkBudget(state, std::max(qqMs, alipayMs) / runs, kFrameMs,
                                "mean compose of a thousand-item QQ-style or Alipay-style transcript");
}
BENCHMARK(BM_ComposeThousandItemTwoSidedChats)->Unit(benchmark::kMillisecond);

// A bill of 1,000 entries (a scene's most) scrolled half way down, on the largest device.
void BM_ComposeLongBill(benchmark::State& state)
{
    const auto workspace = workspaceOnPage(15);
    auto& entries = pages::billLists(*workspace).entries;
    const pages::BillEntry sample = entries.front();
    entries.assign(1000, sample);
    scrollHalfWay(*workspace);
    double total = 0;
    for (auto _ : state)
        total += composeMs(*workspace);
    kelvora::bench::checkBudget(state, total / static_cast<double>(state.iterations()), kFrameMs,
                                "mean compose of a bill of 1000 entries");
}
BENCHMARK(BM_ComposeLongBill)->Unit(benchmark::kMillisecond);

} // namespace
