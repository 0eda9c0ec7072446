// Text layout costs: shortening a title to a width, measuring a chat line.
#include "draw/font.h"
#include "draw/text.h"
#include "resources/data_paths.h"
#include "resources/font_table.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kelvora;

const resources::FontTable& fonts()
{
    static const resources::FontTable table = [] {
        resources::FontTable t;
        t.loadCarriedFonts(resources::dataDirectory() + QStringLiteral("/fonts"));
        return t;
    }();
    return table;
}

// A 40-character title shortened to the width of a title bar.
void BM_FitTextToWidth40(benchmark::State& state)
{
    const draw::Font font = draw::makeFont(fonts(), 1, 37);
    const draw::StringFormat format{draw::kFormatNoWrap};
    const QString title =
        QStringLiteral("周末一起去爬山吧大家记得带水和零食还有防晒霜Kelvora团建活动群聊天室一二三");
    for (auto _ : state)
        benchmark::DoNotOptimize(draw::fitTextToWidth(title, font, format, 400));
}
BENCHMARK(BM_FitTextToWidth40)->Unit(benchmark::kMicrosecond);

void BM_MeasureChatLine(benchmark::State& state)
{
    const draw::Font font = draw::makeFont(fonts(), 1, 30);
    const QString line = QStringLiteral("明天下午三点在公司楼下见面，记得带上合同和发票 see you");
    for (auto _ : state)
        benchmark::DoNotOptimize(draw::measureText(line, font, {}, {0, 0, 460, 0}));
}
BENCHMARK(BM_MeasureChatLine)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// Filling the font table from the carried files, as every process does once at start.
void BM_LoadCarriedFonts(benchmark::State& state)
{
    for (auto _ : state) {
        resources::FontTable table;
        benchmark::DoNotOptimize(
            table.loadCarriedFonts(resources::dataDirectory() + QStringLiteral("/fonts")));
    }
}
BENCHMARK(BM_LoadCarriedFonts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
