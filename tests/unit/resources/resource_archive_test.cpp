// ResourceArchive reading (well-formed and damaged images) and ArchiveWriter round trips.
#include "resources/resource_archive.h"

#include "picture_fixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvora::resources {
namespace {

using kelvora::test::rawArchive;
using kelvora::test::rawIndexEntry;
using kelvora::test::u64le;
using Outcome = ResourceArchive::LoadOutcome;

// Wraps archiveNameBytes so expected names are encoded exactly as index entries store them.
QByteArray name(const char16_t* text)
{
    return archiveNameBytes(QString::fromUtf16(text));
}

// One entry as the reader should give it back: raw name bytes and data.
struct Expected {
    QByteArray nameBytes;
    QByteArray data;
};

// Entries are listed in index order and are checked even for damaged input, where the ones read
// before the fault must survive.
struct LoadCase {
    const char* label;
    QByteArray bytes;
    Outcome outcome;
    std::vector<Expected> entries;
};

// Two good entries, "a.png" -> "AAA" and "b\\c.png" -> "BB", for cases that spoil one field.
QByteArray twoEntryIndex(quint64 secondOffset = 3, quint64 secondSize = 2)
{
    // "a.png" covers data bytes 0..3 and "b\\c.png" bytes 3..5 of "AAABB"; cases change only the
    // second entry's fields.
    return rawIndexEntry(name(u"a.png"), 0, 3) + rawIndexEntry(name(u"b\\c.png"), secondOffset, secondSize);
}

std::vector<LoadCase> loadCases()
{
    const QByteArray index = twoEntryIndex();
    const auto I = static_cast<quint64>(index.size());
    // The header is 16 magic bytes, a 4-byte count, the 8-byte value 36 and the 8-byte index size,
    // 16 + 4 + 8 + 8 = 36 bytes in all, so "magic but no header" at 30 bytes falls short of it.
    const QByteArray good = rawArchive(2, I, index, "AAABB");
    const Expected a{name(u"a.png"), "AAA"};
    const Expected bc{name(u"b\\c.png"), "BB"};
    // Worked cases: cutting one byte leaves "AAAB", so offset 3 size 2 needs byte 5 and only
    // "a.png" survives; offset 6 alone is past the 5 data bytes; with the high words dropped,
    // 0x700000003 and 0x100000002 become 3 and 2; in the unaligned case I = 4 name bytes + 8 + 8 +
    // "xx" = 22, and N = 1 leaves "xx" unread.
    return {
        {"well formed", good, Outcome::Complete, {a, bc}},
        {"N = 0 and I = 0", rawArchive(0, 0, {}, {}), Outcome::Complete, {}},
        {"empty bytes", {}, Outcome::NotAnArchive, {}},
        {"shorter than the magic", "531E9820", Outcome::NotAnArchive, {}},
        {"magic but no header", good.left(30), Outcome::NotAnArchive, {}},
        {"wrong magic", QByteArray(good).replace(0, 1, "6"), Outcome::NotAnArchive, {}},
        {"lower-case magic", QByteArray(good).replace(3, 1, "e"), Outcome::NotAnArchive, {}},
        {"data cut short", good.chopped(1), Outcome::Damaged, {a}},
        {"index ends inside the second size field",
         rawArchive(2, I - 5, index.chopped(5), "AAABB"),
         Outcome::Damaged,
         {a}},
        {"offset past the end", rawArchive(2, I, twoEntryIndex(6, 2), "AAABB"), Outcome::Damaged, {a}},
        {"size past the end",
         rawArchive(2, I, twoEntryIndex(3, 0xFFFFFFFFu), "AAABB"),
         Outcome::Damaged,
         {a}},
        {"offset 0xFFFFFFFF",
         rawArchive(2, I, twoEntryIndex(0xFFFFFFFFu, 2), "AAABB"),
         Outcome::Damaged,
         {a}},
        // Only the low 32 bits of the 64-bit fields count.
        {"high words ignored",
         rawArchive(2, I, twoEntryIndex(0x700000003ull, 0x100000002ull), "AAABB"),
         Outcome::Complete,
         {a, bc}},
        {"huge N, short index", rawArchive(0xFFFFFFFFu, I, index, "AAABB"), Outcome::Damaged, {a, bc}},
        {"N smaller than the index", rawArchive(1, I, index, "AAABB"), Outcome::Complete, {a}},
        // The data area starts at 36 + I, past the end: no entry's bytes are there.
        {"I beyond the file", rawArchive(2, 0xFFFFFFFFu, index, "AAABB"), Outcome::Damaged, {}},
        {"I beyond the file, no zero pair", rawArchive(1, 1000, "abcdef", {}), Outcome::Damaged, {}},
        {"empty entry at the very end",
         rawArchive(2, I, twoEntryIndex(5, 0), "AAABB"),
         Outcome::Complete,
         {a, {name(u"b\\c.png"), {}}}},
        // The zero pair is searched byte by byte: "a" (61 00) then U+4E00 (00 4E) ends the name
        // after its first byte pair, and the fields are read from there, as the format says.
        {"unaligned zero pair",
         rawArchive(1, 22, QByteArray("a\0\0N", 4) + u64le(0) + u64le(1) + "xx", "Z"),
         Outcome::Complete,
         {{QByteArray("a\0\0N", 4), "Z"}}},
    };
}

// Each case loads a private copy that is then overwritten with 0xAA, so entry data still pointing
// into it would compare wrong.
TEST(ResourceArchive, LoadsWhatTheBytesHoldAndNothingOutsideThem)
{
    for (const LoadCase& c : loadCases()) {
        SCOPED_TRACE(c.label);
        ResourceArchive archive;
        // The archive must not depend on the caller's buffer after loading.
        QByteArray owned(c.bytes.constData(), c.bytes.size());
        EXPECT_EQ(archive.loadFromMemory(owned), c.outcome);
        owned.fill('\xAA');
        // ASSERT stops the case before entries() is indexed past its end.
        ASSERT_EQ(archive.count(), static_cast<int>(c.entries.size()));
        for (size_t k = 0; k < c.entries.size(); ++k) {
            EXPECT_EQ(archive.entries()[k].nameBytes, c.entries[k].nameBytes) << "entry " << k;
            EXPECT_EQ(archive.entries()[k].data.toByteArray(), c.entries[k].data) << "entry " << k;
        }
    }
}

// A failed load must not leave the previous archive's entries reachable by count or get.
TEST(ResourceArchive, ReloadingClearsThePreviousEntries)
{
    ResourceArchive archive;
    archive.loadFromMemory(rawArchive(2, twoEntryIndex().size(), twoEntryIndex(), "AAABB"));
    ASSERT_EQ(archive.count(), 2);
    EXPECT_EQ(archive.loadFromMemory("not an archive"), Outcome::NotAnArchive);
    EXPECT_EQ(archive.count(), 0);
    EXPECT_TRUE(archive.get(QStringLiteral("a.png")).isEmpty());
}

TEST(ResourceArchive, GetMatchesWholeNamesExactly)
{
    // Data "B1FACB2" splits as "B1" at 0, "FAC" at 2, "B" at 5 and an empty entry at 6, so get
    // must answer "B1" for the repeated bolt name.
    const QByteArray index = rawIndexEntry(name(u"Header\\Ios\\white\\bolt.png"), 0, 2) +
                             rawIndexEntry(name(u"头像\\face (1).jpg"), 2, 3) +
                             rawIndexEntry(name(u"Header\\Ios\\white\\bolt.png"), 5, 1) +
                             rawIndexEntry(name(u"empty.png"), 6, 0);
    ResourceArchive archive;
    ASSERT_EQ(archive.loadFromMemory(rawArchive(4, index.size(), index, "B1FACB2")), Outcome::Complete);

    const struct {
        const char16_t* path;
        QByteArray bytes;
        bool found;
    } cases[] = {
        {u"Header\\Ios\\white\\bolt.png", "B1", true}, // the first of two equal names
        {u"头像\\face (1).jpg", "FAC", true},          {u"empty.png", {}, true},
        {u"header\\ios\\white\\bolt.png", {}, false}, // case-sensitive
        {u"Header\\Ios\\white\\bolt.PNG", {}, false},  {u"Header/Ios/white/bolt.png", {}, false},
        {u"Header\\Ios\\white\\bolt", {}, false}, // a prefix is not a match
        {u"Header\\Ios\\white\\bolt.png ", {}, false}, {u"", {}, false},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf16(c.path);
        SCOPED_TRACE(path.toStdString());
        // get answers empty bytes both for a missing name and for the empty entry; only find tells
        // them apart.
        EXPECT_EQ(archive.get(path), c.bytes);
        EXPECT_EQ(archive.find(path) != nullptr, c.found);
    }
}

// The bytes from get must stay valid after the archive that held them is destroyed.
TEST(ResourceArchive, GetReturnsBytesThatOutliveTheArchive)
{
    QByteArray bytes;
    {
        ResourceArchive archive;
        archive.loadFromMemory(rawArchive(2, twoEntryIndex().size(), twoEntryIndex(), "AAABB"));
        bytes = archive.get(QStringLiteral("b\\c.png"));
    }
    EXPECT_EQ(bytes, "BB");
}

// Offsets accumulate in add order: "a.png" at 0 (3 bytes), "e" at 3 (0 bytes), "b\\c.png" also at
// 3, because an empty entry does not advance the offset.
TEST(ArchiveWriter, WritesTheExactLayout)
{
    ArchiveWriter writer;
    ASSERT_TRUE(writer.add(QStringLiteral("a.png"), "AAA"));
    ASSERT_TRUE(writer.add(QStringLiteral("e"), {}));
    ASSERT_TRUE(writer.add(QStringLiteral("b\\c.png"), "BB"));
    const QByteArray index = rawIndexEntry(name(u"a.png"), 0, 3) + rawIndexEntry(name(u"e"), 3, 0) +
                             rawIndexEntry(name(u"b\\c.png"), 3, 2);
    EXPECT_EQ(writer.toBytes(), rawArchive(3, index.size(), index, "AAABB"));
    // An empty writer still writes a full header with N = 0 and I = 0.
    EXPECT_EQ(ArchiveWriter().toBytes(), rawArchive(0, 0, {}, {}));
}

TEST(ArchiveWriter, RoundTripsThePagesNames)
{
    // Names with CJK, spaces, digits and a Latin-1 last character, and data with zero bytes or
    // none, must survive writeFile and reading, with nameOf giving back the exact text.
    const std::vector<std::pair<QString, QByteArray>> entries = {
        {QStringLiteral("头像\\face (1).jpg"), QByteArray(1000, '\x01')},
        {QStringLiteral("头像\\face (99).jpg"), "jpeg"},
        {QStringLiteral("Header\\ios11\\black\\wifi.png"), QByteArray("\0\0\0\0", 4)},
        {QStringLiteral("expression\\weixin\\12.png"), {}},
        {QStringLiteral("3_4_18\\按钮.png"), "png"},
        {QStringLiteral("zfb\\caf\u00e9"), "latin-1 last character"},
    };
    ArchiveWriter writer;
    for (const auto& [path, data] : entries)
        ASSERT_TRUE(writer.add(path, data)) << path.toStdString();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.rdb"));
    QString error;
    ASSERT_TRUE(writer.writeFile(file, &error)) << error.toStdString();
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));

    ResourceArchive archive;
    ASSERT_EQ(archive.loadFromMemory(in.readAll()), Outcome::Complete);
    ASSERT_EQ(archive.count(), static_cast<int>(entries.size()));
    for (size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(ResourceArchive::nameOf(archive.entries()[k]), entries[k].first);
        EXPECT_EQ(archive.get(entries[k].first), entries[k].second);
    }
}

// A regular file named "plain" makes "plain/page.rdb" unwritable; the error text must name the
// path.
TEST(ArchiveWriter, WriteFileReportsAnUnwritablePath)
{
    QTemporaryDir dir;
    ArchiveWriter writer;
    writer.add(QStringLiteral("a"), "A");
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QString error;
    // Under a file no folder can be made.
    EXPECT_FALSE(writer.writeFile(dir.filePath(QStringLiteral("plain/page.rdb")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("plain/page.rdb"))) << error.toStdString();
}

// Whether the reader gives back `text` exactly when it is stored raw, followed by a second
// entry that must survive too.
bool readsBack(const QString& text)
{
    // The second entry shows the reader found the real end of the first name: stopping anywhere
    // else would misread the first entry's fields and then "next".
    const QByteArray index = rawIndexEntry(archiveNameBytes(text), 0, 2) + rawIndexEntry(name(u"next"), 2, 1);
    ResourceArchive archive;
    archive.loadFromMemory(rawArchive(2, index.size(), index, "XYZ"));
    return archive.count() == 2 && ResourceArchive::nameOf(archive.entries()[0]) == text &&
           archive.get(text) == "XY" && archive.get(QStringLiteral("next")) == "Z";
}

TEST(ArchiveWriter, AcceptsExactlyTheNamesTheReaderReadsBack)
{
    // Every name of up to three units over an alphabet of the units that matter: zero, low
    // byte or high byte zero, ASCII, the end of Latin-1, CJK, a surrogate.
    const char16_t alphabet[] = {0x0000, 0x0001, 0x0041, 0x005C, 0x00FF,
                                 0x0100, 0x4E00, 0x5934, 0xD83D, 0xFFFF};
    // Ten units give 10 + 100 + 1000 names, plus the empty one, 1111 in all.
    std::vector<QString> names;
    for (char16_t x : alphabet) {
        names.push_back(QString(QChar(x)));
        for (char16_t y : alphabet) {
            names.push_back(QString(QChar(x)) + QChar(y));
            for (char16_t z : alphabet)
                names.push_back(QString(QChar(x)) + QChar(y) + QChar(z));
        }
    }
    names.push_back(QString());
    int accepted = 0;
    for (const QString& text : names) {
        // The writer's rule is judged against the reader: both isStorableName and add must accept
        // a name exactly when the raw round trip works.
        const bool storable = ArchiveWriter::isStorableName(text);
        ASSERT_EQ(storable, readsBack(text)) << "name units: " << text.toUtf8().toHex().toStdString();
        ArchiveWriter writer;
        ASSERT_EQ(writer.add(text, "data"), storable);
        accepted += storable;
    }
    // The alphabet gives both kinds in numbers; a rule refusing everything would pass above.
    EXPECT_GT(accepted, 100);
    // With 1111 names, accepted must fall between 101 and 1010.
    EXPECT_LT(accepted, static_cast<int>(names.size()) - 100);
}

} // namespace
} // namespace kelvora::resources
