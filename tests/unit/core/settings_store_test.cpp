// SettingsStore: the INI reading rules, code page 936 files, read/write rules and safe saving.
#include "core/settings_store.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace kelvora::core {
namespace {

using Section = SettingsStore::Section;
using Sections = std::vector<SettingsStore::Section>;

// GB18030 extends code page 936, so this turns a test text into the bytes such a file holds;
// characters beyond GBK, such as emoji, still encode.
QByteArray gb18030(const QString& text)
{
    return QStringEncoder("GB18030").encode(text);
}

// A file that cannot be opened gives a marker that no saved content equals.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only if the file opens and every byte is written; empty bytes make an empty file.
bool writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// `name` becomes the test's name suffix, so it may hold only letters, digits and underscores.
struct ParseCase {
    const char* name;
    QString text;
    Sections expected;
};

class SettingsParse : public testing::TestWithParam<ParseCase> {};

// Each text is encoded first, so parse is given file bytes, not a QString.
TEST_P(SettingsParse, ReadsLinesAsTheFormatSays)
{
    SettingsStore store;
    ASSERT_TRUE(store.parse(gb18030(GetParam().text)));
    EXPECT_EQ(store.sections(), GetParam().expected);
}

// The cases trace the rules. A line opening with "[" starts a section whose name drops the last
// character, whether or not it is "]": "[header" gives "heade", and "[名😀" gives "名", because the
// whole emoji goes. Keys split at the first "=", spaces around it stay, spaces but not tabs are
// trimmed from line ends, lines without "=" and entries before any section are dropped, and a CR
// inside a line is kept.
INSTANTIATE_TEST_SUITE_P(
    OddLines, SettingsParse,
    testing::Values(
        ParseCase{"plain",
                  "[配置]\r\n机型大小=2\r\n[header]\r\n时间=1\r\n",
                  {{"配置", {{"机型大小", "2"}}}, {"header", {{"时间", "1"}}}}},
        ParseCase{
            "spaces_around_brackets_are_trimmed", "   [配置]  \r\n  k=v  \r\n", {{"配置", {{"k", "v"}}}}},
        ParseCase{"missing_closing_bracket_loses_last_char", "[header\r\nk=v\r\n", {{"heade", {{"k", "v"}}}}},
        ParseCase{"missing_bracket_drops_a_whole_character", "[名😀\r\n[😀\r\n", {{"名", {}}, {"", {}}}},
        ParseCase{"spaces_around_equals_stay", "[s]\r\na = b\r\n", {{"s", {{"a ", " b"}}}}},
        ParseCase{"value_keeps_later_equals",
                  "[s]\r\nk=a=b\r\n=empty key\r\n",
                  {{"s", {{"k", "a=b"}, {"", "empty key"}}}}},
        ParseCase{"lines_without_equals_and_blank_lines_ignored",
                  "[s]\r\nno equals\r\n\r\n    \r\nk=v",
                  {{"s", {{"k", "v"}}}}},
        ParseCase{"entries_before_first_section_ignored", "k=v\r\nx=y\r\n[s]\r\n", {{"s", {}}}},
        ParseCase{"no_section_at_all_gives_empty_store", "k=v\r\n", {}},
        ParseCase{"tabs_are_not_trimmed", "[s]\r\n\tk=v\t\r\n", {{"s", {{"\tk", "v\t"}}}}},
        ParseCase{"bare_lf_lines_are_read", "[s]\nk=v\n", {{"s", {{"k", "v"}}}}},
        ParseCase{"mixed_line_ends_and_inner_cr_kept",
                  "[s]\r\na=1\nb=x\ry\r\n",
                  {{"s", {{"a", "1"}, {"b", "x\ry"}}}}},
        ParseCase{"duplicate_sections_kept_apart",
                  "[s]\r\na=1\r\n[t]\r\n[s]\r\na=2\r\n",
                  {{"s", {{"a", "1"}}}, {"t", {}}, {"s", {{"a", "2"}}}}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// Empty bytes return false and leave "s/k" readable; "junk" returns true and clears everything,
// because it holds no section.
TEST(SettingsStore, ParseOfEmptyBytesChangesNothingAndAnyOtherBytesReplaceAll)
{
    SettingsStore store;
    store.write("s", "k", "v");
    EXPECT_FALSE(store.parse({}));
    EXPECT_EQ(store.read("s", "k"), "v");
    EXPECT_TRUE(store.parse("junk"));
    EXPECT_TRUE(store.sections().empty());
}

TEST(SettingsStore, ReadsAndWritesBytesOfOtherCodePage936Programs)
{
    // "[配置]\r\n机型大小=3\r\n" as a GBK editor writes it.
    const QByteArray gbk("[\xC5\xE4\xD6\xC3]\r\n\xBB\xFA\xD0\xCD\xB4\xF3\xD0\xA1=3\r\n");
    SettingsStore store;
    ASSERT_TRUE(store.parse(gbk));
    EXPECT_EQ(store.read("配置", "机型大小"), "3");
    // serialize must give back the input byte for byte, so a file from another code page 936
    // program survives a load and save unchanged.
    EXPECT_EQ(store.serialize(), gbk);
}

// What an editor may make of config.ini is read, and the next save writes it back whole in
// code page 936 with CR LF.
TEST(SettingsStore, ReadsFilesInOtherEncodingsAndWritesThemBackInCodePage936)
{
    const QString text = QStringLiteral("[配置]\n机型大小=1\n[header]\n运营商=中国移动\n");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"utf8", text.toUtf8()},
        {"utf8_bom", "\xEF\xBB\xBF" + text.toUtf8()},
        {"utf16_bom", QStringEncoder(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom).encode(text)},
        {"gbk_lf", gb18030(text)},
    };
    // Whatever the input encoding or BOM, the output is the same text with LF turned into CR LF,
    // in GB18030 and with no BOM.
    const QByteArray expected = gb18030(QString(text).replace(u'\n', QStringLiteral("\r\n")));
    // The cases cover UTF-8 with and without a BOM, UTF-16LE with a BOM, and GB18030 with bare LF.
    for (const auto& c : cases) {
        SettingsStore store;
        ASSERT_TRUE(store.parse(c.bytes)) << c.name;
        EXPECT_EQ(store.read("配置", "机型大小"), "1") << c.name;
        EXPECT_EQ(store.read("header", "运营商"), "中国移动") << c.name;
        EXPECT_EQ(store.serialize(), expected) << c.name;
    }
}

// Each break, whether LF, CR or CR LF, becomes one "{\r\n}" token, so three breaks give three
// tokens; on read each token turns back into CR LF, so a lone LF or CR comes back as CR LF.
TEST(SettingsStore, EveryLineBreakInAValueIsEscaped)
{
    SettingsStore store;
    ASSERT_TRUE(store.write("s", "k", "a\nb\rc\r\nd"));
    EXPECT_EQ(store.serialize(), QByteArray("[s]\r\nk=a{\\r\\n}b{\\r\\n}c{\\r\\n}d\r\n"));
    EXPECT_EQ(store.read("s", "k"), "a\r\nb\r\nc\r\nd");
}

TEST(SettingsStore, LineBreakInValueIsEscapedInFileAndRestoredOnRead)
{
    SettingsStore store;
    ASSERT_TRUE(store.write("general", "outfile", "first\r\nsecond"));
    const QByteArray bytes = store.serialize();
    EXPECT_EQ(bytes, QByteArray("[general]\r\noutfile=first{\\r\\n}second\r\n"));

    // A fresh store parses the serialized bytes to show the token is turned back into a break on
    // load, not only in the store that wrote it.
    SettingsStore reloaded;
    ASSERT_TRUE(reloaded.parse(bytes));
    EXPECT_EQ(reloaded.read("general", "outfile"), "first\r\nsecond");
}

// Only the first [s] is searched, so b=3 in the second one is not found; an empty section or key,
// and a name differing only in case, give the default.
TEST(SettingsStore, ReadUsesOnlyTheFirstSectionOfAName)
{
    SettingsStore store;
    ASSERT_TRUE(store.parse("[s]\r\na=1\r\n[s]\r\na=2\r\nb=3\r\n[t]\r\na=4\r\n"));
    EXPECT_EQ(store.read("s", "a", "d"), "1");
    EXPECT_EQ(store.read("s", "b", "d"), "d"); // only a later "s" holds it
    EXPECT_EQ(store.read("t", "a", "d"), "4");
    EXPECT_EQ(store.read("missing", "a", "d"), "d");
    EXPECT_EQ(store.read("", "a", "d"), "d");
    EXPECT_EQ(store.read("s", "", "d"), "d");
    EXPECT_EQ(store.read("S", "a", "d"), "d"); // case-sensitive
}

// Each "a" in each [s] is replaced, both in the first [s] with its two "a" lines and in the last;
// [t] keeps "x", and the [s] without "a" gets nothing appended.
TEST(SettingsStore, WriteReplacesInEverySectionThatHoldsTheKey)
{
    SettingsStore store;
    ASSERT_TRUE(store.parse("[s]\r\na=1\r\na=1b\r\n[t]\r\na=x\r\n[s]\r\nb=2\r\n[s]\r\na=3\r\n"));
    ASSERT_TRUE(store.write("s", "a", "new"));
    const Sections expected{
        {"s", {{"a", "new"}, {"a", "new"}}}, {"t", {{"a", "x"}}}, {"s", {{"b", "2"}}}, {"s", {{"a", "new"}}}};
    EXPECT_EQ(store.sections(), expected);
}

// A missing key is appended to the last [s], and an unknown section is added at the end; an empty
// section or key name is refused, and nothing changes.
TEST(SettingsStore, WriteAppendsToLastSectionOfTheNameOrToANewSection)
{
    SettingsStore store;
    ASSERT_TRUE(store.parse("[s]\r\na=1\r\n[t]\r\n[s]\r\nb=2\r\n"));
    ASSERT_TRUE(store.write("s", "c", "3"));
    ASSERT_TRUE(store.write("u", "d", "4"));
    EXPECT_FALSE(store.write("", "e", "5"));
    EXPECT_FALSE(store.write("u", "", "5"));
    const Sections expected{
        {"s", {{"a", "1"}}}, {"t", {}}, {"s", {{"b", "2"}, {"c", "3"}}}, {"u", {{"d", "4"}}}};
    EXPECT_EQ(store.sections(), expected);
}

class SettingsFile : public testing::Test {
protected:
    QString pathOf(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(SettingsFile, SaveAndLoadRoundTripInOrderAndSavingTwiceIsIdentical)
{
    SettingsStore store;
    const QString path = pathOf("config.ini");
    // The path is remembered even though the file is missing, so the later save() has somewhere to
    // write.
    store.load(path); // missing: remembers the path for the saves below
    store.write("配置", "机型大小", "2");
    store.write("header", "运营商", "中国 移动");
    store.write("header", "时间", "1");
    store.write("general", "outfile", "/tmp/导出 😀\r\nx"); // beyond GBK: kept by GB18030
    store.write("配置", "1背景项目", "3");
    ASSERT_TRUE(store.save());
    const QByteArray first = fileBytes(path);
    // The second save must give identical bytes, so saving is deterministic and keeps the order of
    // writes.
    ASSERT_TRUE(store.save(path, true));
    EXPECT_EQ(fileBytes(path), first);

    SettingsStore reloaded;
    ASSERT_TRUE(reloaded.load(path).loaded());
    EXPECT_EQ(reloaded.sections(), store.sections());
    EXPECT_EQ(reloaded.read("general", "outfile"), "/tmp/导出 😀\r\nx");
    EXPECT_EQ(reloaded.path(), path);
}

// Missing and Empty are told apart, and both leave the store's content as it was.
TEST_F(SettingsFile, LoadOfMissingOrEmptyFileKeepsContent)
{
    SettingsStore store;
    store.write("s", "k", "v");
    EXPECT_EQ(store.load(pathOf("missing.ini")).status, SettingsStore::LoadStatus::Missing);
    EXPECT_EQ(store.read("s", "k"), "v");

    ASSERT_TRUE(writeFileBytes(pathOf("empty.ini"), {}));
    EXPECT_EQ(store.load(pathOf("empty.ini")).status, SettingsStore::LoadStatus::Empty);
    EXPECT_EQ(store.read("s", "k"), "v");
}

// What is not a settings file is refused with a reason naming it, read no further than the
// size limit, and never written over.
TEST_F(SettingsFile, RefusesFoldersDevicesPipesAndHugeFiles)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.ini"));
    ASSERT_EQ(mkfifo(pathOf("pipe.ini").toLocal8Bit().constData(), 0600), 0);
    // The entry line alone is kMaxFileBytes long, so the file is over the limit.
    const QByteArray huge = "[s]\r\nk=" + QByteArray(SettingsStore::kMaxFileBytes, 'x') + "\r\n";
    ASSERT_TRUE(writeFileBytes(pathOf("huge.ini"), huge));
    // For each path, the load must be refused with the path named, keep the content, leave no
    // remembered path (so save() fails), and leave the file as it was.
    for (const QString& path :
         {pathOf("folder.ini"), pathOf("pipe.ini"), pathOf("huge.ini"), QString("/dev/zero")}) {
        SettingsStore store;
        store.write("s", "k", "kept");
        const auto result = store.load(path);
        EXPECT_EQ(result.status, SettingsStore::LoadStatus::Refused) << path.toStdString();
        EXPECT_TRUE(result.error.contains(path)) << result.error.toStdString();
        EXPECT_EQ(store.read("s", "k"), "kept");
        EXPECT_TRUE(store.path().isEmpty());
        EXPECT_FALSE(store.save());
    }
    EXPECT_EQ(fileBytes(pathOf("huge.ini")), huge);
}

TEST_F(SettingsFile, SaveLeavesAReadOnlyFileAndAFolderAsTheyAreAndSaysWhy)
{
    const QString readOnly = pathOf("config.ini");
    ASSERT_TRUE(writeFileBytes(readOnly, "[s]\r\nk=old\r\n"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.ini"));
    // A read-only file and a folder both fail to save with the path in the error; the file keeps
    // its bytes and stays read-only.
    for (const QString& path : {readOnly, pathOf("folder.ini")}) {
        SettingsStore store;
        store.write("s", "k", "new");
        QString error;
        EXPECT_FALSE(store.save(path, true, &error)) << path.toStdString();
        EXPECT_TRUE(error.contains(path)) << error.toStdString();
    }
    EXPECT_EQ(fileBytes(readOnly), QByteArray("[s]\r\nk=old\r\n"));
    EXPECT_FALSE(QFile::permissions(readOnly) & QFileDevice::WriteOwner);
}

TEST_F(SettingsFile, SaveWithoutRememberedPathFails)
{
    SettingsStore store;
    store.write("s", "k", "v");
    ASSERT_TRUE(writeFileBytes(pathOf("a.ini"), "[s]\r\nk=old\r\n"));
    // With false as the second argument, the load does not remember the path, and saving to an
    // empty path fails too.
    store.load(pathOf("a.ini"), false);
    EXPECT_TRUE(store.path().isEmpty());
    EXPECT_FALSE(store.save());
    EXPECT_FALSE(store.save(QString(), true));
}

// A parent that is a regular file makes the save fail, leaving both the store's sections and that
// file unchanged.
TEST_F(SettingsFile, SaveIntoAPathUnderARegularFileFailsAndKeepsContent)
{
    ASSERT_TRUE(writeFileBytes(pathOf("plain"), "not a folder"));
    SettingsStore store;
    store.load(pathOf("plain/config.ini"));
    store.write("s", "k", "v");
    const Sections before = store.sections();
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.sections(), before);
    EXPECT_EQ(fileBytes(pathOf("plain")), QByteArray("not a folder"));
}

// Lowers the file-size limit so that writing a larger file fails as on a full disk (this
// works for root too), and puts the limit back afterwards.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored, so going past the limit makes the write fail with an error instead of
    // ending the process; active_ records whether setrlimit accepted the new limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // The limit is restored before the handler, so SIGXFSZ stays ignored for as long as the low
    // limit is in force.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
    bool active_ = false;
};

// The 4096-byte value makes the file far larger than 64 bytes, so the save fails. The old file, a
// folder with no leftovers and the store's content must all survive, and once the limit is lifted
// the next save writes exactly serialize().
TEST_F(SettingsFile, FailedWriteKeepsOldFileAndContentForTheNextSave)
{
    const QString path = pathOf("config.ini");
    const QByteArray old("[s]\r\nk=old\r\n");
    ASSERT_TRUE(writeFileBytes(path, old));
    SettingsStore store;
    ASSERT_TRUE(store.load(path).loaded());
    store.write("s", "k", QString(4096, u'x'));
    {
        FileSizeLimit limit(64);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(store.save());
    }
    EXPECT_EQ(fileBytes(path), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"config.ini"}); // no leftovers
    EXPECT_EQ(store.read("s", "k"), QString(4096, u'x'));

    ASSERT_TRUE(store.save());
    EXPECT_EQ(fileBytes(path), store.serialize());
}

} // namespace
} // namespace kelvora::core
