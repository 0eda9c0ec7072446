// Reading and writing files through the one family every file passes: what each kind of node
// at a path (file, link, folder, pipe, device) makes of a read or a write.
#include "core/atomic_file.h"
#include "core/file_read.h"

#include "support/fifo_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kelvora::core {
namespace {

using test::FifoReader;
using test::makeFifo;

// Each test gets a fresh temporary folder, builds the nodes it needs in it by name (files, links,
// pipes, folders), and inspects them without following links.
class FileIo : public testing::Test {
protected:
    // A name with slashes reaches below the folder, so "small/x" names a path under the regular
    // file "small".
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // ASSERT_TRUE inside this void helper returns only from the helper, so a failed open still
    // lets the calling test run on and fail at its later checks.
    void write(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A plain QFile follows links, so for a link this gives the target's bytes; a path that cannot
    // be opened gives a marker that no written content equals.
    QByteArray read(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    void link(const QString& target, const char* name) const { ASSERT_TRUE(QFile::link(target, path(name))); }
    // lstat looks at the node itself, not at a link's target, so a link reports S_IFLNK; masking
    // with S_IFMT keeps only the type bits, and a path lstat cannot see gives 0, which matches no
    // type.
    mode_t kind(const QString& file) const
    {
        struct stat status {};
        return ::lstat(QFile::encodeName(file).constData(), &status) == 0 ? (status.st_mode & S_IFMT) : 0;
    }
    // Everything in the folder, hidden files too: a write must leave nothing of its own behind.
    QStringList entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir dir;
};

// The limit passed is 10 bytes: "small" holds 5 and is read, while "large" holds 11 and is refused
// as TooLarge.
TEST_F(FileIo, ReadsOnlyRegularFilesWithinTheLimitWithoutWaitingOnAPipe)
{
    write("small", "12345");
    write("large", QByteArray(11, 'x'));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(makeFifo(path("pipe")));
    link(path("small"), "link-to-file");
    link(path("pipe"), "link-to-pipe");
    using Kind = ReadFailure::Kind;
    // An empty `refused` means the read must succeed and return "12345"; otherwise it names the
    // failure kind expected.
    const struct {
        const char* label;
        QString path;
        Links links;
        std::optional<Kind> refused; // none: read
    } cases[] = {
        {"file", path("small"), Links::Follow, std::nullopt},
        {"link to a file, followed", path("link-to-file"), Links::Follow, std::nullopt},
        {"link to a file, refused", path("link-to-file"), Links::Refuse, Kind::NotRegular},
        {"past the limit", path("large"), Links::Follow, Kind::TooLarge},
        {"missing", path("missing"), Links::Follow, Kind::Missing},
        {"under a file", path("small/x"), Links::Follow, Kind::Missing},
        {"folder", path("folder"), Links::Follow, Kind::NotRegular},
        // Opening either of these the usual way would wait for a writer for ever.
        {"pipe", path("pipe"), Links::Follow, Kind::NotRegular},
        {"link to a pipe", path("link-to-pipe"), Links::Follow, Kind::NotRegular},
        {"endless device", QStringLiteral("/dev/zero"), Links::Follow, Kind::NotRegular},
        {"empty path", QString(), Links::Follow, Kind::Missing},
    };
    // SCOPED_TRACE tags every failure in this round with the case label, since all cases share one
    // loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ReadFailure failure;
        const std::optional<QByteArray> bytes = readRegularFile(c.path, 10, &failure, c.links);
        // Bytes come back exactly when no refusal is expected; on a refusal the message must
        // contain the path, even when that path is empty.
        EXPECT_EQ(bytes.has_value(), !c.refused);
        if (c.refused) {
            EXPECT_EQ(failure.kind, *c.refused);
            EXPECT_TRUE(failure.message.contains(c.path)) << failure.message.toStdString();
        } else {
            EXPECT_EQ(*bytes, "12345");
        }
    }
}

// Both output targets are held to the same rule: a link, live or dangling, is replaced by a
// regular file, and neither its target nor "nowhere" is touched.
TEST_F(FileIo, AnAtomicWriteReplacesWhatIsAtThePathNeverWhatALinkNames)
{
    write("outside", "keep me");
    const QString outside = path("outside");
    const struct {
        const char* label;
        OutputTarget target;
    } writers[] = {{"named output", OutputTarget::Named}, {"output in a folder", OutputTarget::InFolder}};
    // Each round deletes and relinks both names, because the previous round's writes turned them
    // into regular files.
    for (const auto& w : writers) {
        SCOPED_TRACE(w.label);
        QFile::remove(path("link"));
        QFile::remove(path("dangling"));
        link(outside, "link");
        link(path("nowhere"), "dangling");
        QString error;
        EXPECT_TRUE(writeOutputFile(path("link"), "new", w.target, &error)) << error.toStdString();
        EXPECT_TRUE(writeOutputFile(path("dangling"), "new", w.target, &error)) << error.toStdString();
        EXPECT_EQ(kind(path("link")), S_IFREG);
        EXPECT_EQ(read(path("link")), "new");
        EXPECT_EQ(read(outside), "keep me");
        // A write that followed the dangling link would have created "nowhere".
        EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    }
    // writeFileAtomically gets the same check; the final listing shows no temporary file left
    // beside the three names, and no "nowhere".
    QFile::remove(path("link"));
    link(outside, "link");
    EXPECT_TRUE(writeFileAtomically(path("link"), "own"));
    EXPECT_EQ(kind(path("link")), S_IFREG);
    EXPECT_EQ(read(outside), "keep me");
    EXPECT_EQ(entries(), (QStringList{"dangling", "link", "outside"}));
}

TEST_F(FileIo, AReplacedFileKeepsItsRightsAndTheFolderKeepsNoLeftovers)
{
    write("config", "old");
    // Owner read-write only. ReadUser and WriteUser are Qt's view of the current user, who owns
    // the file here, so after the replacement all four flags are expected.
    ASSERT_TRUE(QFile::setPermissions(path("config"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_TRUE(writeFileAtomically(path("config"), "new"));
    EXPECT_EQ(read(path("config")), "new");
    EXPECT_EQ(QFile::permissions(path("config")), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ReadUser | QFileDevice::WriteUser);
    // writeFileAtomically creates the missing folders "made/on/the", while writeOutputFile with a
    // missing folder fails and says "cannot write".
    ASSERT_TRUE(writeFileAtomically(path("made/on/the/way"), "deep"));
    EXPECT_EQ(read(path("made/on/the/way")), "deep");
    QString error;
    EXPECT_FALSE(writeOutputFile(path("no/such/folder/x"), "x", OutputTarget::Named, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot write"))) << error.toStdString();
    // Only "config" and "made" remain, so neither the replacement nor the failed write left a
    // temporary file.
    EXPECT_EQ(entries(), (QStringList{"config", "made"}));
}

// A pipe or device named as an output is written to, never replaced by a file; the program's
// own files refuse them, as a write to a pipe would wait for a reader.
TEST_F(FileIo, StreamsToPipesAndDevicesNamedAsOutputsAndRefusesThemAsOwnFiles)
{
    ASSERT_TRUE(makeFifo(path("pipe")));
    ASSERT_TRUE(makeFifo(path("linked-pipe")));
    link(path("linked-pipe"), "link-to-pipe");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // This is more than a pipe holds at once, so each write depends on the reader, opened before
    // it, taking bytes as they come.
    const QByteArray bytes(200'000, 'p'); // more than a pipe holds at once
    // The link case is written Named only; each round must deliver every byte to the reader's
    // finish().
    for (const auto& [label, file, target] :
         {std::tuple{"named pipe", path("pipe"), OutputTarget::Named},
          std::tuple{"pipe in a folder", path("pipe"), OutputTarget::InFolder},
          std::tuple{"named link to a pipe", path("link-to-pipe"), OutputTarget::Named}}) {
        SCOPED_TRACE(label);
        FifoReader reader(file);
        QString error;
        EXPECT_TRUE(writeOutputFile(file, bytes, target, &error)) << error.toStdString();
        EXPECT_EQ(reader.finish(), bytes);
    }
    // After streaming, the pipe is still a pipe and the link still a link: the writes went through
    // them instead of replacing them.
    EXPECT_EQ(kind(path("pipe")), S_IFIFO);
    EXPECT_EQ(kind(path("link-to-pipe")), S_IFLNK);

    QString error;
    // /dev/null takes the bytes and stays a character device; /dev/full fails, and the error names
    // it.
    EXPECT_TRUE(writeOutputFile(QStringLiteral("/dev/null"), bytes, OutputTarget::Named, &error));
    EXPECT_EQ(kind(QStringLiteral("/dev/null")), S_IFCHR);
    EXPECT_FALSE(writeOutputFile(QStringLiteral("/dev/full"), bytes, OutputTarget::Named, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/dev/full"))) << error.toStdString();
    EXPECT_EQ(kind(QStringLiteral("/dev/full")), S_IFCHR);

    // The program's own file writer refuses a pipe, a folder and a device alike, and each error
    // names the path.
    for (const QString& refused : {path("pipe"), path("folder"), QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_FALSE(writeFileAtomically(refused, "own", &error));
        EXPECT_TRUE(error.contains(refused)) << error.toStdString();
    }
    EXPECT_FALSE(writeOutputFile(path("folder"), "x", OutputTarget::Named, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("a folder"))) << error.toStdString();
    EXPECT_EQ(kind(path("pipe")), S_IFIFO);
    // Both pipes, the link and the folder are all still there, and no temporary file is left.
    EXPECT_EQ(entries(), (QStringList{"folder", "link-to-pipe", "linked-pipe", "pipe"}));
}

// Any node at the path counts as taken, a dangling link and a pipe included; none of them is
// replaced, and the dangling target "nowhere" is not created.
TEST_F(FileIo, ANewFileNeverReplacesAnything)
{
    write("file", "old");
    link(path("file"), "link");
    link(path("nowhere"), "dangling");
    ASSERT_TRUE(makeFifo(path("pipe")));
    for (const char* taken : {"file", "link", "dangling", "pipe"}) {
        SCOPED_TRACE(taken);
        EXPECT_EQ(writeNewFile(path(taken), "new"), NewFileOutcome::Exists);
    }
    EXPECT_EQ(read(path("file")), "old");
    EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    EXPECT_EQ(writeNewFile(path("fresh"), "new"), NewFileOutcome::Written);
    EXPECT_EQ(read(path("fresh")), "new");
    // A missing parent folder gives Failed, and no folders are created on the way.
    EXPECT_EQ(writeNewFile(path("no/folder"), "new"), NewFileOutcome::Failed);
    EXPECT_EQ(entries(), (QStringList{"dangling", "file", "fresh", "link", "pipe"}));
}

} // namespace
} // namespace kelvora::core
