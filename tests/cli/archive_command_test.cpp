// kelvora-cli archive: pack, list, cat and unpack as a user runs them, and its refusals.
#include "resources/resource_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kelvora::resources::ArchiveWriter;

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

CliRun runCli(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(KELVORA_CLI_PATH), QStringList{QStringLiteral("archive")} + args);
    CliRun run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    // Qt may log platform notes of its own; keep the command's lines.
    for (const QByteArray& line : process.readAllStandardError().split('\n')) {
        if (line.startsWith("kelvora-cli") || line.startsWith("usage"))
            run.err += line + '\n';
    }
    return run;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void appendLittleEndian(QByteArray& out, quint64 value, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out.append(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// An archive whose index points `count` entries ("0.png", "1.png", …) at the same `blob`.
QByteArray entriesOverOneBlob(int count, const QByteArray& blob)
{
    QByteArray index;
    for (int k = 0; k < count; ++k) {
        index += kelvora::resources::archiveNameBytes(QString::number(k) + QStringLiteral(".png"));
        appendLittleEndian(index, 0, 8);
        appendLittleEndian(index, static_cast<quint64>(blob.size()), 8);
    }
    QByteArray archive(kelvora::resources::kArchiveMagic, 16);
    appendLittleEndian(archive, static_cast<quint64>(count), 4);
    appendLittleEndian(archive, kelvora::resources::kArchiveHeaderSize, 8);
    appendLittleEndian(archive, static_cast<quint64>(index.size()), 8);
    return archive + index + blob;
}

class ArchiveCommand : public testing::Test {
protected:
    QString path(const char* relative) const { return dir.filePath(QString::fromUtf8(relative)); }
    QTemporaryDir dir;
};

TEST_F(ArchiveCommand, PackListCatUnpackRoundTrip)
{
    writeFile(path("pieces/头像/face (1).jpg"), "jpeg bytes");
    writeFile(path("pieces/Header/Ios/white/bolt.png"), QByteArray("\x89PNG\0\r\n", 7));
    writeFile(path("pieces/empty.png"), {});

    const CliRun packed = runCli({QStringLiteral("pack"), path("pieces"), path("page.rdb")});
    ASSERT_EQ(packed.exitCode, 0) << packed.err.toStdString();

    const CliRun listed = runCli({QStringLiteral("list"), path("page.rdb")});
    EXPECT_EQ(listed.exitCode, 0);
    // Sorted by entry name, backslashes between folders.
    EXPECT_EQ(QString::fromUtf8(listed.out), QStringLiteral("Header\\Ios\\white\\bolt.png\t7\n"
                                                            "empty.png\t0\n"
                                                            "头像\\face (1).jpg\t10\n"));

    const CliRun catted =
        runCli({QStringLiteral("cat"), path("page.rdb"), QStringLiteral("Header\\Ios\\white\\bolt.png")});
    EXPECT_EQ(catted.exitCode, 0);
    EXPECT_EQ(catted.out, QByteArray("\x89PNG\0\r\n", 7));

    const CliRun unpacked = runCli({QStringLiteral("unpack"), path("page.rdb"), path("out")});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err.toStdString();
    EXPECT_EQ(readFile(path("out/头像/face (1).jpg")), "jpeg bytes");
    EXPECT_EQ(readFile(path("out/Header/Ios/white/bolt.png")), QByteArray("\x89PNG\0\r\n", 7));
    EXPECT_TRUE(QFileInfo::exists(path("out/empty.png")));
}

TEST_F(ArchiveCommand, RefusesWithOneLineAndTheRightExitCode)
{
    ArchiveWriter hostile;
    hostile.add(QStringLiteral("fine.png"), "ok");
    hostile.add(QStringLiteral("..\\..\\evil.png"), "evil");
    ASSERT_TRUE(hostile.writeFile(path("hostile.rdb")));
    ArchiveWriter good;
    good.add(QStringLiteral("a.png"), "AAAA");
    ASSERT_TRUE(good.writeFile(path("good.rdb")));
    writeFile(path("damaged.rdb"), good.toBytes().chopped(1));
    writeFile(path("empty.rdb"), ArchiveWriter().toBytes());
    writeFile(path("text.rdb"), "just some text, long enough to hold a header......");
    writeFile(path("cjk/头像"), "no extension");
    ArchiveWriter twice;
    twice.add(QStringLiteral("fine.png"), "ok");
    twice.add(QStringLiteral("a.png"), "first");
    twice.add(QStringLiteral("a.png"), "second");
    ASSERT_TRUE(twice.writeFile(path("twice.rdb")));
    ArchiveWriter sameFile;
    sameFile.add(QStringLiteral("fine.png"), "ok");
    sameFile.add(QStringLiteral("d\\x.png"), "1");
    sameFile.add(QStringLiteral("d/x.png"), "2");
    ASSERT_TRUE(sameFile.writeFile(path("same_file.rdb")));
    ArchiveWriter fileAndFolder;
    fileAndFolder.add(QStringLiteral("fine.png"), "ok");
    fileAndFolder.add(QStringLiteral("a"), "a file");
    fileAndFolder.add(QStringLiteral("a\\b.txt"), "in a folder a");
    ASSERT_TRUE(fileAndFolder.writeFile(path("file_and_folder.rdb")));
    writeFile(path("shared.rdb"), entriesOverOneBlob(1000, QByteArray(4096, 'x')));

    const struct {
        QStringList args;
        int exitCode;
        const char* says;
    } cases[] = {
        {{}, 2, "usage"},
        {{QStringLiteral("explode"), path("good.rdb")}, 2, "usage"},
        {{QStringLiteral("list")}, 2, "usage"},
        {{QStringLiteral("cat"), path("good.rdb")}, 2, "usage"},
        {{QStringLiteral("list"), path("missing.rdb")}, 1, "missing.rdb does not exist"},
        {{QStringLiteral("list"), path("cjk")}, 1, "cjk is not a regular file"},
        {{QStringLiteral("list"), QStringLiteral("/dev/zero")}, 1, "/dev/zero is not a regular file"},
        {{QStringLiteral("list"), path("text.rdb")}, 1, "not a resource archive"},
        {{QStringLiteral("list"), path("empty.rdb")}, 1, "holds no entry"},
        {{QStringLiteral("list"), path("damaged.rdb")}, 1, "damaged"},
        {{QStringLiteral("cat"), path("good.rdb"), QStringLiteral("A.png")}, 1, "no entry named A.png"},
        {{QStringLiteral("pack"), path("cjk"), path("cjk.rdb")}, 1, "cannot store the name"},
        {{QStringLiteral("pack"), path("missing"), path("x.rdb")}, 1, "not a folder"},
        {{QStringLiteral("unpack"), path("hostile.rdb"), path("unpacked")},
         1,
         "refusing entry ..\\..\\evil.png"},
        // Which copy of a name is meant cannot be told: every command refuses.
        {{QStringLiteral("cat"), path("twice.rdb"), QStringLiteral("a.png")}, 1, "two entries named a.png"},
        {{QStringLiteral("unpack"), path("twice.rdb"), path("unpacked")}, 1, "two entries named a.png"},
        {{QStringLiteral("unpack"), path("same_file.rdb"), path("unpacked")}, 1, "to the same file"},
        {{QStringLiteral("unpack"), path("file_and_folder.rdb"), path("unpacked")},
         1,
         "a is an entry and a folder at once"},
        // Many entries over one blob would write far more than the archive holds.
        {{QStringLiteral("unpack"), path("shared.rdb"), path("unpacked")}, 1, "entries share bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The refused archives' harmless entries were not written either.
    EXPECT_FALSE(QFileInfo::exists(path("unpacked")));
    EXPECT_FALSE(QFileInfo::exists(path("cjk.rdb")));
}

} // namespace
