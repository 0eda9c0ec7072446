// kelvora-cli render, scene, export and bench as a user runs them: pictures, reproducibility,
// the settings file rules, numbered exports, and the exit codes of refusals.
#include "cli_fixture.h"
#include "support/fifo_reader.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>

#include <sys/stat.h>

namespace {

using kelvora::test::CliRun;
using PageCommands = kelvora::test::CliTest;

TEST_F(PageCommands, EveryDeviceModelRendersAtItsScreenshotSize)
{
    // Device indexes 0 to 5 map to these sizes in order, and the loop bound of 6 matches the
    // array's length.
    const QSize sizes[] = {{640, 960}, {640, 1136}, {750, 1334}, {1170, 2532}, {1179, 2556}, {1290, 2796}};
    for (int device = 0; device < 6; ++device) {
        SCOPED_TRACE(device);
        const QString out = path(QStringLiteral("d%1.png").arg(device));
        const CliRun rendered =
            run(QStringList{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("9"),
                            QStringLiteral("--device"), QString::number(device), QStringLiteral("-o"), out} +
                fixed);
        ASSERT_EQ(rendered.exitCode, 0) << rendered.err.toStdString();
        // QImageReader reads the size from the header without decoding the picture.
        EXPECT_EQ(QImageReader(out).size(), sizes[device]);
    }
}

TEST_F(PageCommands, RenderWritesTheLabelledPictureAtTheDeviceSize)
{
    const CliRun rendered = run(QStringList{QStringLiteral("render"), QStringLiteral("--page"),
                                            QStringLiteral("5"), QStringLiteral("--device"),
                                            QStringLiteral("0"), QStringLiteral("-o"), path("five.png")} +
                                fixed);
    ASSERT_EQ(rendered.exitCode, 0) << rendered.err.toStdString();
    QImageReader reader(path("five.png"));
    EXPECT_EQ(reader.size(), QSize(640, 960));
    // The PNG carries a Description text that must start with "Mock-up".
    EXPECT_TRUE(reader.text(QStringLiteral("Description")).startsWith(QStringLiteral("Mock-up")));
    // Without --config no settings file is read or written.
    EXPECT_FALSE(QFile::exists(path("config.ini")));
}

TEST_F(PageCommands, SameSeedAndTimeGiveTheSameBytes)
{
    const QStringList page{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("16")};
    ASSERT_EQ(run(page + fixed + QStringList{QStringLiteral("-o"), path("a.png")}).exitCode, 0);
    ASSERT_EQ(run(page + fixed + QStringList{QStringLiteral("-o"), path("b.png")}).exitCode, 0);
    // Two runs with the same seed and time must give identical bytes.
    EXPECT_EQ(read("a.png"), read("b.png"));

    const CliRun scene = run(QStringList{QStringLiteral("scene"), QStringLiteral("--page"),
                                         QStringLiteral("16"), QStringLiteral("-o"), path("sixteen.json")} +
                             fixed);
    ASSERT_EQ(scene.exitCode, 0) << scene.err.toStdString();
    EXPECT_EQ(
        QJsonDocument::fromJson(read("sixteen.json")).object().value(QStringLiteral("pageType")).toInt(), 16);
    // Rendering from a scene file passes only --seed, with no --now, and must still repeat
    // exactly. The scene was made without --device and renders at 750x1334, device 2's size.
    const QStringList fromScene{QStringLiteral("render"), QStringLiteral("--scene"), path("sixteen.json"),
                                QStringLiteral("--seed"), QStringLiteral("7")};
    ASSERT_EQ(run(fromScene + QStringList{QStringLiteral("-o"), path("c.png")}).exitCode, 0);
    ASSERT_EQ(run(fromScene + QStringList{QStringLiteral("-o"), path("d.png")}).exitCode, 0);
    EXPECT_EQ(read("c.png"), read("d.png"));
    EXPECT_EQ(QImage(path("c.png")).size(), QSize(750, 1334));
}

TEST_F(PageCommands, ConfigChoosesTheDeviceUnlessTheOptionDoes)
{
    // config.ini is code page 936 text.
    const QByteArray config = QStringEncoder("GB18030").encode(QStringLiteral("[配置]\r\n机型大小=1\r\n"));
    write("settings.ini", config);
    const QStringList base{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"),
                           QStringLiteral("--config"), path("settings.ini")};
    ASSERT_EQ(run(base + QStringList{QStringLiteral("-o"), path("stored.png")}).exitCode, 0);
    EXPECT_EQ(QImage(path("stored.png")).size(), QSize(640, 1136));
    // --device 2 wins over the stored 1 and gives 750x1334.
    ASSERT_EQ(run(base + QStringList{QStringLiteral("--device"), QStringLiteral("2"), QStringLiteral("-o"),
                                     path("chosen.png")})
                  .exitCode,
              0);
    EXPECT_EQ(QImage(path("chosen.png")).size(), QSize(750, 1334));
    // Reading the settings file leaves its bytes unchanged.
    EXPECT_EQ(read("settings.ini"), config);

    // The stored models run to 5; any other value reads as the default model 2.
    const struct {
        const char* stored;
        QSize size;
    } stored[] = {{"4", {1179, 2556}}, {"5", {1290, 2796}}, {"6", {750, 1334}}, {"-1", {750, 1334}}};
    for (const auto& c : stored) {
        SCOPED_TRACE(c.stored);
        write("settings.ini",
              QStringEncoder("GB18030").encode(QStringLiteral("[配置]\r\n机型大小=%1\r\n").arg(c.stored)));
        ASSERT_EQ(run(base + QStringList{QStringLiteral("-o"), path("stored.png")}).exitCode, 0);
        EXPECT_EQ(QImage(path("stored.png")).size(), c.size);
    }
}

TEST_F(PageCommands, ExportNumbersTheFiles)
{
    const QStringList args{QStringLiteral("export"), QStringLiteral("--page"), QStringLiteral("5"),
                           QStringLiteral("--dir"), path("out")};
    QDir().mkpath(path("out"));
    const CliRun first = run(args);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // The printed path uses native separators. The first export is 1.png, and running the same
    // command again gives 2.png.
    EXPECT_EQ(first.out.trimmed(), QDir::toNativeSeparators(path("out/1.png")).toUtf8());
    EXPECT_EQ(run(args).out.trimmed(), QDir::toNativeSeparators(path("out/2.png")).toUtf8());
}

TEST_F(PageCommands, BenchPrintsTheFourMedians)
{
    const CliRun bench = run({QStringLiteral("bench"), QStringLiteral("--page"), QStringLiteral("5"),
                              QStringLiteral("--runs"), QStringLiteral("2")});
    ASSERT_EQ(bench.exitCode, 0) << bench.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(bench.out).object();
    // Each of the four medians must be a JSON number.
    for (const char* key : {"compose_ms", "export_ms", "fill_ms", "encode_ms"})
        EXPECT_TRUE(result.value(QLatin1String(key)).isDouble()) << key;
}

TEST_F(PageCommands, RefusalsExitWithOneLine)
{
    // batteryLevel 300 is outside 0..100, and the text "-5" is not accepted as an amount.
    write("bad.json", R"({"pageType": 5, "statusBar": {"batteryLevel": 300}})");
    write("amount.json", R"({"pageType": 7, "controls": {"编辑框31": {"text": "-5"}}})");
    // A regular file passed as --dir, which the export must fail to write into.
    write("plain", "not a folder");
    const QString out = path("out.png");
    const struct {
        QStringList args;
        int exitCode;
        const char* says;
    } cases[] = {
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("21"), QStringLiteral("-o"),
          out},
         2,
         "1..20 or 22..28"},
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("0"), QStringLiteral("-o"), out},
         2,
         "1..20 or 22..28"},
        {{QStringLiteral("scene"), QStringLiteral("--page"), QStringLiteral("29")}, 2, "1..20 or 22..28"},
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5")}, 2, "-o"},
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"), QStringLiteral("--colour"),
          QStringLiteral("red"), QStringLiteral("-o"), out},
         2,
         "--colour"},
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"), QStringLiteral("--device"),
          QStringLiteral("6"), QStringLiteral("-o"), out},
         2,
         "--device"},
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"), QStringLiteral("--device"),
          QStringLiteral("-1"), QStringLiteral("-o"), out},
         2,
         "--device"},
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"), QStringLiteral("--now"),
          QStringLiteral("tomorrow"), QStringLiteral("-o"), out},
         2,
         "--now"},
        {{QStringLiteral("bench"), QStringLiteral("--runs"), QStringLiteral("0")}, 2, "--runs"},
        {{QStringLiteral("export"), QStringLiteral("--page"), QStringLiteral("5")}, 2, "--dir"},
        {{QStringLiteral("render"), QStringLiteral("--scene"), path("missing.json"), QStringLiteral("-o"),
          out},
         1,
         "missing.json"},
        {{QStringLiteral("render"), QStringLiteral("--scene"), path("bad.json"), QStringLiteral("-o"), out},
         1,
         "statusBar.batteryLevel: expected an integer 0..100"},
        {{QStringLiteral("render"), QStringLiteral("--scene"), path("amount.json"), QStringLiteral("-o"),
          out},
         1,
         "controls.编辑框31: expected an amount"},
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"), QStringLiteral("-o"),
          path("no/such/folder/x.png")},
         1,
         "cannot write"},
        {{QStringLiteral("export"), QStringLiteral("--page"), QStringLiteral("5"), QStringLiteral("--dir"),
          path("plain")},
         1,
         "输出失败"},
        // A named settings file must be one: not missing, no folder, nothing endless.
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"), QStringLiteral("--config"),
          path("missing.ini"), QStringLiteral("-o"), out},
         1,
         "missing.ini does not exist"},
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"), QStringLiteral("--config"),
          dir.path(), QStringLiteral("-o"), out},
         1,
         "is not a regular file"},
        {{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"), QStringLiteral("--config"),
          QStringLiteral("/dev/zero"), QStringLiteral("-o"), out},
         1,
         "/dev/zero is not a regular file"},
    };
    for (const auto& c : cases) {
        const CliRun result = run(c.args);
        const QString command = c.args.join(u' ');
        EXPECT_EQ(result.exitCode, c.exitCode) << command.toStdString();
        EXPECT_TRUE(result.err.contains(c.says)) << command.toStdString() << "\n" << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << command.toStdString() << "\n" << result.err.toStdString();
    }
    // No case, not even one that got past the arguments, created out.png.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace

namespace {

// lstat does not follow links, so a link reports S_IFLNK; masking with S_IFMT keeps only the
// file-type bits. A path that does not exist returns 0.
mode_t nodeKind(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
}

// An output that names a pipe, a device or standard output is written to, never replaced by
// a file; a link at the output path is replaced, never written through.
TEST_F(PageCommands, OutputsStreamToPipesAndDevicesAndNeverWriteThroughALink)
{
    const QStringList render =
        QStringList{QStringLiteral("render"), QStringLiteral("--page"), QStringLiteral("5"),
                    QStringLiteral("--device"), QStringLiteral("0")} +
        fixed;
    // The file render is the reference bytes for every other output kind.
    ASSERT_EQ(run(render + QStringList{QStringLiteral("-o"), path("file.png")}).exitCode, 0);
    const QByteArray png = read("file.png");
    ASSERT_FALSE(png.isEmpty());

    // "-" writes the PNG to standard output.
    const CliRun toStdout = run(render + QStringList{QStringLiteral("-o"), QStringLiteral("-")});
    EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err.toStdString();
    EXPECT_EQ(toStdout.out, png);

    ASSERT_TRUE(kelvora::test::makeFifo(path("pipe.png")));
    {
        // The reader is scoped to this block and is gone before the pipe's kind is checked.
        kelvora::test::FifoReader reader(path("pipe.png"));
        const CliRun toPipe = run(render + QStringList{QStringLiteral("-o"), path("pipe.png")});
        EXPECT_EQ(toPipe.exitCode, 0) << toPipe.err.toStdString();
        EXPECT_EQ(reader.finish(), png);
    }
    // The pipe stays a pipe and is not replaced by a file.
    EXPECT_EQ(nodeKind(path("pipe.png")), S_IFIFO);

    const CliRun toNull = run(render + QStringList{QStringLiteral("-o"), QStringLiteral("/dev/null")});
    EXPECT_EQ(toNull.exitCode, 0) << toNull.err.toStdString();
    // Writes to /dev/full fail with no space left on the device, so the run exits 1 and names the
    // path.
    const CliRun toFull = run(render + QStringList{QStringLiteral("-o"), QStringLiteral("/dev/full")});
    EXPECT_EQ(toFull.exitCode, 1);
    EXPECT_TRUE(toFull.err.contains("/dev/full")) << toFull.err.toStdString();
    // Both device nodes are still character devices afterwards.
    EXPECT_EQ(nodeKind(QStringLiteral("/dev/null")), S_IFCHR);
    EXPECT_EQ(nodeKind(QStringLiteral("/dev/full")), S_IFCHR);

    write("outside.png", "keep me");
    // A link at the output path is replaced by a regular file with the picture, and its outside
    // target keeps its bytes.
    ASSERT_TRUE(QFile::link(path("outside.png"), path("link.png")));
    EXPECT_EQ(run(render + QStringList{QStringLiteral("-o"), path("link.png")}).exitCode, 0);
    EXPECT_EQ(nodeKind(path("link.png")), S_IFREG);
    EXPECT_EQ(read("link.png"), png);
    EXPECT_EQ(read("outside.png"), "keep me");

    // The scene command also streams its JSON into a pipe at its -o path.
    ASSERT_TRUE(kelvora::test::makeFifo(path("scene.json")));
    kelvora::test::FifoReader sceneReader(path("scene.json"));
    const CliRun scene = run(QStringList{QStringLiteral("scene"), QStringLiteral("--page"),
                                         QStringLiteral("5"), QStringLiteral("-o"), path("scene.json")} +
                             fixed);
    EXPECT_EQ(scene.exitCode, 0) << scene.err.toStdString();
    EXPECT_TRUE(sceneReader.finish().contains("\"pageType\": 5"));
}

// The export takes the next number nothing has: a link or a pipe of that name is passed over,
// never written through or replaced; a --dir that is no folder is refused.
TEST_F(PageCommands, ExportPassesOverNamesTakenByLinksAndPipes)
{
    QDir().mkpath(path("shots"));
    write("outside.png", "keep me");
    // Names 1 and 2 are taken by a link and a pipe, so the next free number is 3.
    ASSERT_TRUE(QFile::link(path("outside.png"), path("shots/1.png")));
    ASSERT_TRUE(kelvora::test::makeFifo(path("shots/2.png")));
    const QStringList exportPage{QStringLiteral("export"), QStringLiteral("--page"), QStringLiteral("5"),
                                 QStringLiteral("--dir")};
    const CliRun exported = run(exportPage + QStringList{path("shots")} + fixed);
    EXPECT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.trimmed().endsWith("3.png")) << exported.out.toStdString();
    EXPECT_EQ(read("outside.png"), "keep me");
    EXPECT_EQ(nodeKind(path("shots/1.png")), S_IFLNK);
    EXPECT_EQ(nodeKind(path("shots/2.png")), S_IFIFO);
    EXPECT_EQ(nodeKind(path("shots/3.png")), S_IFREG);

    ASSERT_TRUE(kelvora::test::makeFifo(path("not-a-folder")));
    // A pipe given as --dir is refused with exit 1 and left in place as a pipe.
    EXPECT_EQ(run(exportPage + QStringList{path("not-a-folder")} + fixed).exitCode, 1);
    EXPECT_EQ(nodeKind(path("not-a-folder")), S_IFIFO);
}

} // namespace
