// kelvora-cli archive: pack, list, cat and unpack as a user runs them, and its refusals.
#include "cli_fixture.h"
#include "resources/resource_archive.h"
#include "support/fifo_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

using kelvora::resources::ArchiveWriter;

using kelvora::test::CliRun;

// Runs the CLI's archive subcommand with the given arguments and captures its output. A run that
// passes the 30-second limit or does not exit normally returns the default CliRun, whose exitCode
// of -1 fails every exit-code expectation. No working directory is set, so callers pass absolute
// paths from the fixture's temporary folder.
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
        // Lines starting with "usage" are kept as well as the command's own lines, because the
        // usage refusals in the table below expect one such line. Every other standard-error line
        // is dropped, so the one-line counts see only what the command printed.
        if (line.startsWith("kelvora-cli") || line.startsWith("usage"))
            run.err += line + '\n';
    }
    return run;
}

// Creates the parent folders first, so callers can name nested paths such as
// pieces/Header/Ios/white/bolt.png directly. A failed ASSERT here returns from this helper only,
// as gtest fatal assertions do in subroutines, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// A file that cannot be opened reads as an empty array, so a missing file and an empty file
// compare equal here. The round-trip test uses QFileInfo::exists where that difference matters.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the low `bytes` bytes of value, least significant first, and drops any higher ones. For
// example, value 0x0102 with bytes 4 appends 02 01 00 00.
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
        // Each index record is the encoded name, then an 8-byte offset of 0 and the 8-byte blob
        // size. Every entry therefore claims the whole blob.
        index += kelvora::resources::archiveNameBytes(QString::number(k) + QStringLiteral(".png"));
        appendLittleEndian(index, 0, 8);
        appendLittleEndian(index, static_cast<quint64>(blob.size()), 8);
    }
    // The header built here is 16 magic bytes, a 4-byte entry count, the 8-byte index position
    // (the header size) and the 8-byte index length. The index and then the single blob follow it.
    QByteArray archive(kelvora::resources::kArchiveMagic, 16);
    appendLittleEndian(archive, static_cast<quint64>(count), 4);
    appendLittleEndian(archive, kelvora::resources::kArchiveHeaderSize, 8);
    appendLittleEndian(archive, static_cast<quint64>(index.size()), 8);
    return archive + index + blob;
}

// Each test gets a fresh QTemporaryDir, removed with its contents when the fixture is destroyed.
// path() joins a UTF-8 relative path onto that folder.
class ArchiveCommand : public testing::Test {
protected:
    QString path(const char* relative) const { return dir.filePath(QString::fromUtf8(relative)); }
    QTemporaryDir dir;
};

TEST_F(ArchiveCommand, PackListCatUnpackRoundTrip)
{
    // The inputs cover a non-ASCII folder name, a file name with a space and parentheses, a
    // four-level folder and an empty file.
    writeFile(path("pieces/头像/face (1).jpg"), "jpeg bytes");
    // The explicit length 7 is needed because the literal holds a NUL byte, where a plain const
    // char* constructor would stop.
    writeFile(path("pieces/Header/Ios/white/bolt.png"), QByteArray("\x89PNG\0\r\n", 7));
    writeFile(path("pieces/empty.png"), {});

    // This is an ASSERT because every later step reads page.rdb.
    const CliRun packed = runCli({QStringLiteral("pack"), path("pieces"), path("page.rdb")});
    ASSERT_EQ(packed.exitCode, 0) << packed.err.toStdString();

    const CliRun listed = runCli({QStringLiteral("list"), path("page.rdb")});
    EXPECT_EQ(listed.exitCode, 0);
    // Sorted by entry name, backslashes between folders.
    EXPECT_EQ(QString::fromUtf8(listed.out), QStringLiteral("Header\\Ios\\white\\bolt.png\t7\n"
                                                            "empty.png\t0\n"
                                                            "头像\\face (1).jpg\t10\n"));

    // cat takes the name as stored, with backslashes, and writes the entry's raw bytes to standard
    // output.
    const CliRun catted =
        runCli({QStringLiteral("cat"), path("page.rdb"), QStringLiteral("Header\\Ios\\white\\bolt.png")});
    EXPECT_EQ(catted.exitCode, 0);
    EXPECT_EQ(catted.out, QByteArray("\x89PNG\0\r\n", 7));

    // Unpack turns each backslash in an entry name back into a folder under the target.
    const CliRun unpacked = runCli({QStringLiteral("unpack"), path("page.rdb"), path("out")});
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.err.toStdString();
    EXPECT_EQ(readFile(path("out/头像/face (1).jpg")), "jpeg bytes");
    EXPECT_EQ(readFile(path("out/Header/Ios/white/bolt.png")), QByteArray("\x89PNG\0\r\n", 7));
    // For the empty entry only existence is checked, since readFile would return the same empty
    // array for a missing file.
    EXPECT_TRUE(QFileInfo::exists(path("out/empty.png")));
}

TEST_F(ArchiveCommand, RefusesWithOneLineAndTheRightExitCode)
{
    // The hostile archive has a harmless entry before the bad one. The check after the loop that
    // "unpacked" does not exist shows unpack refuses before writing anything.
    ArchiveWriter hostile;
    hostile.add(QStringLiteral("fine.png"), "ok");
    hostile.add(QStringLiteral("..\\..\\evil.png"), "evil");
    ASSERT_TRUE(hostile.writeFile(path("hostile.rdb")));
    ArchiveWriter good;
    good.add(QStringLiteral("a.png"), "AAAA");
    ASSERT_TRUE(good.writeFile(path("good.rdb")));
    // A valid archive with its last byte chopped off must be reported as damaged.
    writeFile(path("damaged.rdb"), good.toBytes().chopped(1));
    // An archive written with no entries at all, refused as holding no entry.
    writeFile(path("empty.rdb"), ArchiveWriter().toBytes());
    // The text is long enough to hold a header, so the refusal must come from the content ("not a
    // resource archive") and not from the length.
    writeFile(path("text.rdb"), "just some text, long enough to hold a header......");
    // This makes cjk a folder, for the "not a regular file" case. Its only file has a CJK name
    // with no extension, which pack refuses to store.
    writeFile(path("cjk/头像"), "no extension");
    ArchiveWriter twice;
    twice.add(QStringLiteral("fine.png"), "ok");
    twice.add(QStringLiteral("a.png"), "first");
    twice.add(QStringLiteral("a.png"), "second");
    ASSERT_TRUE(twice.writeFile(path("twice.rdb")));
    // These two names differ only in their separator, and unpack would map both to d/x.png.
    ArchiveWriter sameFile;
    sameFile.add(QStringLiteral("fine.png"), "ok");
    sameFile.add(QStringLiteral("d\\x.png"), "1");
    sameFile.add(QStringLiteral("d/x.png"), "2");
    ASSERT_TRUE(sameFile.writeFile(path("same_file.rdb")));
    // Here "a" is a file entry and also the folder of a\b.txt.
    ArchiveWriter fileAndFolder;
    fileAndFolder.add(QStringLiteral("fine.png"), "ok");
    fileAndFolder.add(QStringLiteral("a"), "a file");
    fileAndFolder.add(QStringLiteral("a\\b.txt"), "in a folder a");
    ASSERT_TRUE(fileAndFolder.writeFile(path("file_and_folder.rdb")));
    // 1000 entries each claim the same 4096 bytes. Unpacking would write 4,096,000 bytes from an
    // archive of one blob plus its index.
    writeFile(path("shared.rdb"), entriesOverOneBlob(1000, QByteArray(4096, 'x')));

    // Exit code 2 marks usage errors, and 1 marks refusals of a well-formed command; says is a
    // substring the error line must hold.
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
        // Tags any failure with the arguments of the case being run.
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // runCli appends '\n' to each kept line, so a count of one means exactly one line from the
        // command.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        // No refusal writes to standard output; for example, cat on twice.rdb prints none of
        // either copy's bytes.
        EXPECT_TRUE(run.out.isEmpty());
    }
    // The refused archives' harmless entries were not written either.
    EXPECT_FALSE(QFileInfo::exists(path("unpacked")));
    // The refused pack of cjk left no partial archive behind.
    EXPECT_FALSE(QFileInfo::exists(path("cjk.rdb")));
}

// Every name under `folder`, links and pipes included (never followed), with each regular
// file's bytes: what a run that fails must leave as it was.
QStringList everything(const QString& folder)
{
    QStringList found;
    // Hidden and System include dotfiles, dangling links and FIFOs. Without
    // QDirIterator::FollowSymlinks, a linked folder is listed but not descended into.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QFileInfo info = it.fileInfo();
        // Bytes are read only for regular files that are not links, so listing never blocks on a
        // pipe or reads through a link. Folders, links and pipes appear as "name=".
        const QString bytes =
            !info.isSymLink() && info.isFile() ? QString::fromUtf8(readFile(file)) : QString();
        found.append(QDir(folder).relativeFilePath(file) + u'=' + bytes);
    }
    // Sorting makes the comparison independent of the iterator's order.
    found.sort();
    return found;
}

// An archive of the given entries, written to `path`.
void writeArchive(const QString& path, const QList<std::pair<QString, QByteArray>>& entries)
{
    ArchiveWriter writer;
    // add reports false for a name the writer refuses, and the failure message names it.
    for (const auto& [name, bytes] : entries)
        ASSERT_TRUE(writer.add(name, bytes)) << name.toStdString();
    ASSERT_TRUE(writer.writeFile(path));
}

// Unpack never follows a link below the folder it was given and never writes outside it, and
// a run that fails changes nothing that was there: every entry is checked before the first
// is written.
TEST_F(ArchiveCommand, UnpackNeverWritesThroughLinksAndAFailedRunChangesNothing)
{
    // The secret sits beside every target folder; each case checks it is still the only file there
    // with its old bytes.
    writeFile(path("outside/secret.txt"), "secret");
    const QString secret = path("outside/secret.txt");
    const struct {
        const char* label;
        std::function<void(const QDir& target)> prepare;
        QList<std::pair<QString, QByteArray>> entries;
        const char* says;
    } cases[] = {
        {"a link to a file outside",
         [&](const QDir& t) { QFile::link(secret, t.filePath("a.txt")); },
         {{"a.txt", "evil"}},
         "a.txt is a symbolic link"},
        {"a link to a folder outside",
         [&](const QDir& t) { QFile::link(path("outside"), t.filePath("sub")); },
         {{"sub\\planted.txt", "evil"}},
         "sub is a symbolic link"},
        {"a dangling link",
         [&](const QDir& t) { QFile::link(path("outside/created.txt"), t.filePath("new.txt")); },
         {{"new.txt", "evil"}},
         "new.txt is a symbolic link"},
        {"a folder where a file goes, after a file that exists",
         [](const QDir& t) {
             // a.txt is a valid replacement that comes before the conflicting "b". Finding it
             // still "old" afterwards shows no entry is written before all are checked.
             writeFile(t.filePath("a.txt"), "old");
             t.mkpath("b");
         },
         {{"a.txt", "new"}, {"b", "a file"}},
         "b is a folder"},
        {"a file where a folder goes",
         [](const QDir& t) { writeFile(t.filePath("a.txt"), "old"); },
         {{"a.txt\\inner.txt", "x"}},
         "a.txt is not a folder"},
        {"a pipe where a file goes",
         [](const QDir& t) {
             writeFile(t.filePath("a.txt"), "old");
             // Creates a FIFO; a pipe where a file should go must be refused, not opened.
             kelvora::test::makeFifo(t.filePath("pipe.txt"));
         },
         {{"a.txt", "new"}, {"pipe.txt", "x"}},
         "pipe.txt is not a regular file"},
    };
    // Each case gets its own target folder, so one case's leftovers cannot mix into the next
    // case's snapshots.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString target = path("target") + QString::number(n++);
        // An unrelated file that must survive every refused run.
        writeFile(target + QStringLiteral("/kept.txt"), "kept");
        c.prepare(QDir(target));
        // The snapshot is taken after prepare, so links and pipes are part of what must stay
        // unchanged.
        const QStringList before = everything(target);
        // hostile.rdb is rewritten for each case with that case's entries.
        writeArchive(path("hostile.rdb"), c.entries);
        const CliRun run = runCli({QStringLiteral("unpack"), path("hostile.rdb"), target});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_EQ(everything(target), before);
        EXPECT_EQ(everything(path("outside")), QStringList{QStringLiteral("secret.txt=secret")});
    }
}

// A run that succeeds replaces existing files of the same names, keeps everything else and
// leaves nothing of its own behind; the folder given may itself be a link.
TEST_F(ArchiveCommand, UnpackReplacesFilesOfTheSameNamesAndKeepsTheRest)
{
    writeFile(path("real/a.txt"), "old");
    writeFile(path("real/sub/kept.txt"), "kept");
    // named is a link to real. The unpack through it must land in real, which the listing below
    // checks.
    ASSERT_TRUE(QFile::link(path("real"), path("named")));
    writeArchive(path("good.rdb"), {{"a.txt", "new"}, {"sub\\b.txt", "b"}, {"fresh\\deep\\c.txt", "c"}});
    const CliRun run = runCli({QStringLiteral("unpack"), path("good.rdb"), path("named")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The list is exact, so it also shows no temporary files were left. "fresh/deep/c.txt=c" sorts
    // before "fresh/deep=" because '/' (0x2F) is below '=' (0x3D), and folders show an empty
    // value.
    EXPECT_EQ(everything(path("real")), (QStringList{"a.txt=new", "fresh/deep/c.txt=c", "fresh/deep=",
                                                     "fresh=", "sub/b.txt=b", "sub/kept.txt=kept", "sub="}));
}

// Pack reads regular files only, so it never reads without end or outside its folder, and
// refuses names that would not read back as their own files; nothing is written then.
TEST_F(ArchiveCommand, PackRefusesWhatItCannotStoreFaithfully)
{
    const struct {
        const char* label;
        std::function<void(const QDir& folder)> prepare;
        const char* says;
    } cases[] = {
        {"a link to an endless device",
         [](const QDir& f) { QFile::link("/dev/zero", f.filePath("zero.png")); },
         "zero.png is a symbolic link"},
        {"a link to a file inside",
         [](const QDir& f) { QFile::link(f.filePath("a.png"), f.filePath("b.png")); },
         "b.png is a symbolic link"},
        {"a pipe", [](const QDir& f) { kelvora::test::makeFifo(f.filePath("pipe.png")); },
         "pipe.png is not a regular file"},
        {"names that collide",
         [](const QDir& f) {
             // On Linux a backslash is an ordinary file-name character. "d\x.png" is therefore one
             // file at the top level and "d/x.png" a file in folder d, and both would become the
             // entry d\x.png.
             writeFile(f.filePath("d\\x.png"), "1");
             writeFile(f.filePath("d/x.png"), "2");
         },
         "would both be stored as the entry d\\x.png"},
        {"a backslash in a name", [](const QDir& f) { writeFile(f.filePath("d\\x.png"), "1"); },
         "cannot store the name d\\x.png: a backslash"},
        {"a colon in a name", [](const QDir& f) { writeFile(f.filePath("c:x.png"), "1"); },
         "cannot store the name c:x.png: unpack would not write it back"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a new folder holding a storable a.png besides the bad name, so the
        // refusal is not due to an empty folder.
        const QString folder = path("pieces") + QString::number(n++);
        writeFile(folder + QStringLiteral("/a.png"), "a");
        c.prepare(QDir(folder));
        const CliRun run = runCli({QStringLiteral("pack"), folder, path("out.rdb")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        // Every case writes to the same out.rdb path, and none may create it.
        EXPECT_FALSE(QFileInfo::exists(path("out.rdb")));
    }
}

TEST_F(ArchiveCommand, PackWritesToStandardOutputAndToAPipe)
{
    writeFile(path("pieces/a.png"), "a");
    ASSERT_EQ(runCli({QStringLiteral("pack"), path("pieces"), path("file.rdb")}).exitCode, 0);
    const QByteArray archive = readFile(path("file.rdb"));
    // "-" sends the archive to standard output, byte for byte as the file run wrote it.
    const CliRun toStdout = runCli({QStringLiteral("pack"), path("pieces"), QStringLiteral("-")});
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out, archive);
    ASSERT_TRUE(kelvora::test::makeFifo(path("pipe.rdb")));
    // The reader is created before the pack run, and what it returns from finish() must equal the
    // file archive.
    kelvora::test::FifoReader reader(path("pipe.rdb"));
    EXPECT_EQ(runCli({QStringLiteral("pack"), path("pieces"), path("pipe.rdb")}).exitCode, 0);
    EXPECT_EQ(reader.finish(), archive);
    // The pipe is still there and was not replaced by a regular file.
    EXPECT_FALSE(QFileInfo(path("pipe.rdb")).isFile());
}

} // namespace
