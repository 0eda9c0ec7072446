// kelvora-cli render with several scenes and --out-dir: each picture the same bytes as the
// scene rendered alone, a faulty scene failing alone, and the refusals made before rendering.
#include "cli_fixture.h"
#include "support/fifo_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using kelvora::test::CliRun;

// Runs in CliTest's temporary working folder, with the fixed seed and time added to every render.
class BatchRender : public kelvora::test::CliTest {
protected:
    // Scenes of several page families on all three devices (the scene command writes one
    // page per call; the copies change only the device), under scenes/ and as loose.json.
    QStringList makeScenes()
    {
        // Makes 8 pages on 3 devices, giving 24 names. The scene command writes the d2 file, and
        // the d0 and d1 copies are that JSON with "device" changed.
        QDir().mkpath(path("scenes"));
        QStringList names;
        for (const char* page : {"1", "3", "5", "9", "12", "16", "22", "27"}) {
            const QString name = QStringLiteral("scenes/p%1").arg(QLatin1String(page));
            const CliRun made =
                run(QStringList{QStringLiteral("scene"), QStringLiteral("--page"), QLatin1String(page),
                                QStringLiteral("-o"), path(name + QStringLiteral("d2.json"))} +
                    fixed);
            EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
            QJsonObject scene = QJsonDocument::fromJson(read(name + QStringLiteral("d2.json"))).object();
            for (int device : {0, 1}) {
                scene.insert(QStringLiteral("device"), device);
                write(name + QStringLiteral("d%1.json").arg(device), QJsonDocument(scene).toJson());
            }
            for (int device : {0, 1, 2})
                names.append(name.mid(7) + QStringLiteral("d%1").arg(device));
        }
        // A file outside the folder joins the folder's scenes.
        QFile::rename(path("scenes/p5d1.json"), path("loose.json"));
        // The renamed scene renders as loose.png, so its name in the list becomes "loose".
        names.replace(names.indexOf(QStringLiteral("p5d1")), QStringLiteral("loose"));
        return names;
    }
};

TEST_F(BatchRender, EachPictureIsTheSceneRenderedAloneAndAFaultyOneFailsAlone)
{
    const QStringList names = makeScenes();
    // Truncated JSON: the closing braces are missing.
    write("scenes/broken.json", R"({"pageType": 5, "statusBar": {"batteryLevel": "full")");

    // The folder and the loose file together give 24 good scenes plus broken.json, which is 25 and
    // hence "1 of 25 scenes failed". --jobs 3 renders them in parallel.
    const CliRun batch = run(QStringList{QStringLiteral("render"), QStringLiteral("--scene"), path("scenes"),
                                         path("loose.json"), QStringLiteral("--out-dir"), path("out"),
                                         QStringLiteral("--jobs"), QStringLiteral("3")} +
                             fixed);
    EXPECT_EQ(batch.exitCode, 1);
    // One line names the broken scene, and one gives the summary.
    const QList<QByteArray> lines = batch.err.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << batch.err.toStdString();
    EXPECT_TRUE(lines[0].contains("broken.json")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("1 of 25 scenes failed")) << lines[1].toStdString();
    EXPECT_FALSE(QFile::exists(path("out/broken.png")));
    // Nothing but the pictures (no leftover temporary files).
    EXPECT_EQ(QDir(path("out")).entryList(QDir::Files).size(), names.size());

    for (const QString& name : names) {
        const QString scene = name == QLatin1String("loose")
                                  ? path("loose.json")
                                  : path(QStringLiteral("scenes/%1.json").arg(name));
        // The same scene is rendered alone with -o; the batch picture must be byte-identical.
        const CliRun alone = run(QStringList{QStringLiteral("render"), QStringLiteral("--scene"), scene,
                                             QStringLiteral("-o"), path(name + QStringLiteral(".png"))} +
                                 fixed);
        ASSERT_EQ(alone.exitCode, 0) << alone.err.toStdString();
        const QByteArray expected = read(name + QStringLiteral(".png"));
        ASSERT_FALSE(expected.isEmpty());
        // Comparing with == inside EXPECT_TRUE reports only the scene name on failure, not two PNG
        // byte arrays.
        EXPECT_TRUE(read(QStringLiteral("out/%1.png").arg(name)) == expected) << name.toStdString();
    }
}

TEST_F(BatchRender, RefusesBeforeRenderingAnything)
{
    QDir().mkpath(path("a"));
    QDir().mkpath(path("b"));
    QDir().mkpath(path("empty"));
    write("a/x.json", "{}");
    write("b/x.json", "{}");
    const QString out = path("out");
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{path("a/x.json"), path("b/x.json"), QStringLiteral("--out-dir"), out}, "would both write"},
        {{path("a/x.json"), path("a/x.json"), QStringLiteral("--out-dir"), out}, "would both write"},
        {{path("empty"), QStringLiteral("--out-dir"), out}, "no .json scene file"},
        {{path("a"), path("b/x.json")}, "--out-dir"},
        {{path("a"), QStringLiteral("-o"), path("x.png")}, "--out-dir"},
        {{path("a"), QStringLiteral("--out-dir"), out, QStringLiteral("--jobs"), QStringLiteral("0")},
         "--jobs must be"},
        {{path("a"), QStringLiteral("--out-dir"), out, QStringLiteral("--config"), path("c.ini")},
         "--config"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(QStringList{QStringLiteral("render"), QStringLiteral("--scene")} + c.args);
        const QString command = c.args.join(u' ');
        EXPECT_EQ(result.exitCode, 2) << command.toStdString();
        EXPECT_TRUE(result.err.contains(c.says)) << command.toStdString() << "\n" << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << command.toStdString() << "\n" << result.err.toStdString();
    }
    // Every refusal came before rendering, so the output folder was never created.
    EXPECT_FALSE(QFile::exists(out));
}

// A picture's name in the output folder may be taken by a link (to a file outside the
// folder) or a pipe: the link is replaced, never written through, and the pipe gets the
// picture, as -o would give it.
TEST_F(BatchRender, OutputFolderLinksAreReplacedAndPipesStreamedTo)
{
    QDir().mkpath(path("scenes"));
    QDir().mkpath(path("out"));
    for (const char* name : {"linked", "piped"}) {
        const CliRun made =
            run(QStringList{QStringLiteral("scene"), QStringLiteral("--page"), QStringLiteral("5"),
                            QStringLiteral("-o"), path(QStringLiteral("scenes/%1.json").arg(name))} +
                fixed);
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    }
    // alone.png is the reference. Both scenes are page 5 with the fixed seed and time, and both
    // batch outputs are compared with it.
    ASSERT_EQ(run(QStringList{QStringLiteral("render"), QStringLiteral("--scene"), path("scenes/linked.json"),
                              QStringLiteral("-o"), path("alone.png")} +
                  fixed)
                  .exitCode,
              0);
    write("outside.png", "keep me");
    // out/linked.png is a link to a file outside the output folder, which must keep "keep me".
    ASSERT_TRUE(QFile::link(path("outside.png"), path("out/linked.png")));
    ASSERT_TRUE(kelvora::test::makeFifo(path("out/piped.png")));
    kelvora::test::FifoReader reader(path("out/piped.png"));
    const CliRun batch = run(QStringList{QStringLiteral("render"), QStringLiteral("--scene"), path("scenes"),
                                         QStringLiteral("--out-dir"), path("out")} +
                             fixed);
    EXPECT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    EXPECT_EQ(reader.finish(), read("alone.png"));
    EXPECT_EQ(read("out/linked.png"), read("alone.png"));
    // The link was replaced by a regular file holding the picture.
    EXPECT_FALSE(QFileInfo(path("out/linked.png")).isSymLink());
    // The pipe still exists as a pipe and was not replaced by a file.
    EXPECT_TRUE(QFileInfo(path("out/piped.png")).exists() && !QFileInfo(path("out/piped.png")).isFile());
    EXPECT_EQ(read("outside.png"), "keep me");
}

TEST_F(BatchRender, BenchReportsBothRates)
{
    // --batch 3 runs three screens; both rates must be positive.
    const CliRun bench = run({QStringLiteral("bench"), QStringLiteral("--page"), QStringLiteral("5"),
                              QStringLiteral("--batch"), QStringLiteral("3")});
    ASSERT_EQ(bench.exitCode, 0) << bench.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(bench.out).object();
    EXPECT_EQ(result.value(QLatin1String("screens")).toInt(), 3);
    for (const char* key : {"one_worker_per_s", "all_workers_per_s"})
        EXPECT_GT(result.value(QLatin1String(key)).toDouble(), 0) << key;
}

} // namespace
