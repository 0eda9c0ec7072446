// Standalone faces out of OpenType collections.
#include "resources/font_collection.h"

#include <QtEndian>
#include <optional>
#include <vector>

namespace kelvora::resources {
namespace {

constexpr quint32 kCollectionTag = 0x74746366; // 'ttcf'

// Reads a big-endian 32-bit value at `at`. It returns false and leaves `value` untouched when the
// four bytes do not all lie inside `bytes`, so every offset taken from the file is checked here
// before use.
bool readU32(const QByteArray& bytes, qsizetype at, quint32& value)
{
    if (at < 0 || at + 4 > bytes.size())
        return false;
    value = qFromBigEndian<quint32>(bytes.constData() + at);
    return true;
}

bool readU16(const QByteArray& bytes, qsizetype at, quint16& value)
{
    if (at < 0 || at + 2 > bytes.size())
        return false;
    value = qFromBigEndian<quint16>(bytes.constData() + at);
    return true;
}

// A file starting with one of these tags is served as a single face, at index 0 only.
bool isPlainFont(quint32 tag)
{
    return tag == 0x00010000 || tag == 0x4F54544F /* 'OTTO' */ || tag == 0x74727565 /* 'true' */;
}

// Offset of the table directory of face `index`: 0 for a plain font file.
std::optional<quint32> faceDirectory(const QByteArray& bytes, int index)
{
    quint32 tag = 0;
    if (!readU32(bytes, 0, tag))
        return std::nullopt;
    if (isPlainFont(tag))
        return index == 0 ? std::optional<quint32>(0) : std::nullopt;
    quint32 offset = 0;
    // A collection keeps its face count at byte 8 and one 32-bit directory offset per face from
    // byte 12, so face 2's offset is read at 12 + 8 = 20.
    if (tag != kCollectionTag || index < 0 || !readU32(bytes, 12 + 4 * qsizetype(index), offset))
        return std::nullopt;
    return offset;
}

} // namespace

bool isFontCollection(const QByteArray& bytes)
{
    quint32 tag = 0;
    return readU32(bytes, 0, tag) && tag == kCollectionTag;
}

QString collectionFaceFamily(const QByteArray& bytes, int index)
{
    const std::optional<quint32> directory = faceDirectory(bytes, index);
    quint16 tableCount = 0;
    // A table directory holds its table count at +4, then 16-byte records from +12: tag, checksum,
    // offset and length.
    if (!directory || !readU16(bytes, *directory + 4, tableCount))
        return {};
    quint32 nameOffset = 0;
    // The loop stops at the first name-table record. nameOffset stays 0 when there is none, and
    // the check below treats that as no family.
    for (quint16 i = 0; i < tableCount && nameOffset == 0; ++i) {
        const qsizetype record = *directory + 12 + 16 * qsizetype(i);
        quint32 tag = 0;
        if (readU32(bytes, record, tag) && tag == 0x6E616D65 /* 'name' */)
            readU32(bytes, record + 8, nameOffset);
    }
    // The name table holds its record count at +2 and, at +4, where its string storage starts
    // relative to the table. Its 12-byte records follow from +6.
    quint16 count = 0;
    quint16 stringsAt = 0;
    if (nameOffset == 0 || !readU16(bytes, nameOffset + 2, count) ||
        !readU16(bytes, nameOffset + 4, stringsAt))
        return {};
    for (quint16 i = 0; i < count; ++i) {
        const qsizetype record = nameOffset + 6 + 12 * qsizetype(i);
        quint16 platform = 0, encoding = 0, language = 0, nameId = 0, length = 0, offset = 0;
        // A record that runs past the bytes ends the search with no family rather than skipping to
        // later records.
        if (!readU16(bytes, record, platform) || !readU16(bytes, record + 2, encoding) ||
            !readU16(bytes, record + 4, language) || !readU16(bytes, record + 6, nameId) ||
            !readU16(bytes, record + 8, length) || !readU16(bytes, record + 10, offset))
            return {};
        // Windows, Unicode BMP, US English: the record every font carries.
        if (platform != 3 || encoding != 1 || language != 0x0409 || nameId != 1)
            continue;
        // A string's offset counts from the string storage, and the storage's offset counts from
        // the table start.
        const qsizetype at = qsizetype(nameOffset) + stringsAt + offset;
        if (at + length > bytes.size())
            return {};
        QString family;
        // The string is UTF-16 big-endian, two bytes a character: a length of 10 gives 5
        // characters, and an odd last byte is dropped.
        for (qsizetype k = 0; k + 1 < length; k += 2)
            family.append(QChar(qFromBigEndian<quint16>(bytes.constData() + at + k)));
        return family;
    }
    return {};
}

int collectionFaceCount(const QByteArray& bytes)
{
    quint32 tag = 0;
    if (!readU32(bytes, 0, tag))
        return 0;
    if (isPlainFont(tag))
        return 1;
    quint32 count = 0;
    if (tag != kCollectionTag || !readU32(bytes, 8, count))
        return 0;
    // The count is capped at 1024, so a header claiming billions of faces cannot make a loop over
    // the faces run that long.
    return static_cast<int>(qMin<quint32>(count, 1024));
}

QByteArray extractCollectionFace(const QByteArray& bytes, int index)
{
    quint32 tag = 0;
    if (!readU32(bytes, 0, tag))
        return {};
    if (isPlainFont(tag))
        return index == 0 ? bytes : QByteArray();
    if (tag != kCollectionTag || index < 0 || index >= collectionFaceCount(bytes))
        return {};

    quint32 faceOffset = 0;
    quint16 tableCount = 0;
    if (!readU32(bytes, 12 + 4 * qsizetype(index), faceOffset) || !readU16(bytes, faceOffset + 4, tableCount))
        return {};

    struct Table {
        quint32 tag, checksum, offset, length;
    };
    std::vector<Table> tables(tableCount);
    // Every record is read and checked to fit inside the bytes before anything is written. A
    // malformed face therefore gives empty bytes, never a partial file.
    for (quint16 i = 0; i < tableCount; ++i) {
        const qsizetype record = faceOffset + 12 + 16 * qsizetype(i);
        Table& t = tables[i];
        if (!readU32(bytes, record, t.tag) || !readU32(bytes, record + 4, t.checksum) ||
            !readU32(bytes, record + 8, t.offset) || !readU32(bytes, record + 12, t.length))
            return {};
        if (qsizetype(t.offset) + qsizetype(t.length) > bytes.size())
            return {};
    }

    // Offset table and records first, then every table on a 4-byte boundary.
    QByteArray out = bytes.mid(faceOffset, 12);
    // The directory keeps its size, so tables start right after it: with 10 tables, at 12 + 160 =
    // 172.
    out.resize(12 + 16 * qsizetype(tableCount));
    qsizetype dataAt = out.size();
    for (quint16 i = 0; i < tableCount; ++i) {
        const Table& t = tables[i];
        char* record = out.data() + 12 + 16 * qsizetype(i);
        qToBigEndian<quint32>(t.tag, record);
        qToBigEndian<quint32>(t.checksum, record + 4);
        // Only the offset changes, to where the table's bytes land in the output. Tag, checksum
        // and length are copied unchanged.
        qToBigEndian<quint32>(quint32(dataAt), record + 8);
        qToBigEndian<quint32>(t.length, record + 12);
        out.append(bytes.constData() + t.offset, t.length);
        // Each table is padded with zero bytes to a 4-byte boundary: a 13-byte table at 172 ends
        // at 185, so the next starts at 188.
        while (out.size() % 4 != 0)
            out.append('\0');
        dataAt = out.size();
    }
    return out;
}

} // namespace kelvora::resources
