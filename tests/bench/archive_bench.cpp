// Timings of archive loading and picture lookup: what a start-up and a page draw pay.
#include "bench_budget.h"
#include "core/random.h"
#include "resources/archive_unpack.h"
#include "resources/image_loader.h"
#include "resources/picture_cache.h"
#include "resources/resource_archive.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

using kelvora::resources::ArchiveWriter;
using kelvora::resources::PictureCache;
using kelvora::resources::ResourceArchive;

// Six hundred entries, with the sizes set below, make an image the size of a page archive.
constexpr int kPageArchiveEntries = 600;

// A page-archive-sized image: 600 entries of 1-20 KB (the size range of the page pieces).
const QByteArray& pageArchiveBytes()
{
    // Built once on the first call and kept, so no benchmark times the building; seed 7 gives the
    // same bytes on every run.
    static const QByteArray bytes = [] {
        kelvora::core::Random random(7);
        ArchiveWriter writer;
        for (int k = 0; k < kPageArchiveEntries; ++k) {
            // The random bytes are not real pictures, so these entries serve loading and lookup
            // only, never decoding.
            QByteArray data(random.between(1024, 20 * 1024), Qt::Uninitialized);
            for (char& c : data)
                c = static_cast<char>(random.next32());
            writer.add(QStringLiteral("3_4_18\\piece_%1.png").arg(k), data);
        }
        return writer.toBytes();
    }();
    return bytes;
}

// An archive holding one 200 x 200 PNG with gradients, like an avatar or a card piece.
const ResourceArchive& pictureArchive()
{
    static const ResourceArchive archive = [] {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x)
                image.setPixel(x, y, qRgb(x, y, (x * y) / 200));
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        ArchiveWriter writer;
        writer.add(QStringLiteral("头像\\face (1).png"), png);
        ResourceArchive loaded;
        loaded.loadFromMemory(writer.toBytes());
        return loaded;
    }();
    return archive;
}

void loadPageArchive(benchmark::State& state)
{
    const QByteArray& bytes = pageArchiveBytes();
    // A fresh archive each iteration times the whole load; passing count() to DoNotOptimize keeps
    // the load from being dropped.
    for (auto _ : state) {
        ResourceArchive archive;
        archive.loadFromMemory(bytes);
        benchmark::DoNotOptimize(archive.count());
    }
    // Reports throughput as the iterations times the image's byte count.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(loadPageArchive)->Unit(benchmark::kMillisecond);

void getEveryEntry(benchmark::State& state)
{
    ResourceArchive archive;
    archive.loadFromMemory(pageArchiveBytes());
    // Names are gathered before the timed loop, so only find() is measured.
    QStringList names;
    for (const ResourceArchive::Entry& entry : archive.entries())
        names.append(ResourceArchive::nameOf(entry));
    for (auto _ : state) {
        for (const QString& name : names)
            benchmark::DoNotOptimize(archive.find(name));
    }
    // Each iteration looks up every name once: 600 items per iteration.
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(getEveryEntry)->Unit(benchmark::kMicrosecond);

void cachedPicture(benchmark::State& state)
{
    PictureCache cache(pictureArchive());
    const QString path = QStringLiteral("头像\\face (1).png");
    // This first call decodes the picture, so the timed loop measures cache hits only.
    cache.picture(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.picture(path));
}
BENCHMARK(cachedPicture)->Unit(benchmark::kMicrosecond);

void freshDecode(benchmark::State& state)
{
    const QString path = QStringLiteral("头像\\face (1).png");
    // No cache here: each iteration decodes the PNG bytes again, to set against cachedPicture.
    for (auto _ : state)
        benchmark::DoNotOptimize(kelvora::resources::loadImageFromBytes(pictureArchive().get(path)));
}
BENCHMARK(freshDecode)->Unit(benchmark::kMicrosecond);

// Unpacking many small entries: written into a staging folder without making each durable,
// made durable once, then moved into place. One durable save per file took minutes.
void unpackManyEntries(benchmark::State& state)
{
    constexpr int kEntries = 100'000;
    constexpr double kBudgetMs = 15'000;
    ResourceArchive archive;
    {
        ArchiveWriter writer;
        for (int k = 0; k < kEntries; ++k)
            writer.add(QStringLiteral("folder%1\\entry%2.txt").arg(k / 1000).arg(k), {});
        archive.loadFromMemory(writer.toBytes());
    }
    double spentMs = 0;
    for (auto _ : state) {
        // A new temporary folder per iteration, removed when it goes out of scope; unpacking
        // targets "out" inside it.
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        const auto failed = kelvora::resources::unpackArchive(archive, dir.filePath(QStringLiteral("out")));
        // The slowest iteration is kept for the budget; with one iteration it is that run.
        spentMs = std::max(spentMs, static_cast<double>(timer.elapsed()));
        // A returned message means the unpack failed; the benchmark is then marked with it.
        if (failed)
            state.SkipWithError(failed->toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
    kelvora::bench::checkBudget(state, spentMs, kBudgetMs, "unpacking 100,000 empty entries");
}
// One iteration, since a single unpack of 100,000 entries may take up to the 15-second budget.
BENCHMARK(unpackManyEntries)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
