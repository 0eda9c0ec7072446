// Reading and writing resource archives.
#include "resources/resource_archive.h"

#include "core/atomic_file.h"

#include <QtEndian>
#include <cstring>

namespace kelvora::resources {

namespace {

constexpr qsizetype kMagicSize = 16;
constexpr qsizetype kIndexSizeField = 28;
constexpr qsizetype kCountField = 16;
constexpr qsizetype kIndexOffsetField = 20;
// After the pair of zero bytes at a: one more terminator byte, then offset (u64) and size (u64).
constexpr qsizetype kNameEndAfterPair = 3;
// For the name "A" (bytes 41 00 00 00) the pair is at 1, so the offset field starts at 4, the size
// field at 12 and the next entry's name at 20.
constexpr qsizetype kOffsetAfterPair = 3;
constexpr qsizetype kSizeAfterPair = 11;
constexpr qsizetype kEntryEndAfterPair = 19;
// The largest value a 32-bit field holds; add() keeps the index size, the data size and the entry
// count within it.
constexpr quint64 kFormatLimit = 0xFFFFFFFFull;

quint32 readU32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

void appendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendU64(QByteArray& out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

// The first position a >= from with index[a] == index[a + 1] == 0, or -1.
qsizetype findZeroPair(const char* index, qsizetype size, qsizetype from)
{
    // memchr jumps to the next zero byte; when the byte after it is not zero, the loop's ++a
    // resumes the search one byte further on.
    for (qsizetype a = from; a + 1 < size; ++a) {
        const void* zero = std::memchr(index + a, 0, static_cast<size_t>(size - a));
        if (!zero)
            return -1;
        a = static_cast<const char*>(zero) - index;
        if (a + 1 < size && index[a + 1] == 0)
            return a;
    }
    return -1;
}

bool holdsZeroPair(const QByteArray& bytes)
{
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == 0 && bytes[i + 1] == 0)
            return true;
    }
    return false;
}

} // namespace

QByteArray archiveNameBytes(const QString& path)
{
    QByteArray bytes;
    bytes.reserve((path.size() + 1) * 2);
    for (QChar unit : path) {
        // Low byte first, then high byte: each UTF-16 unit in the order the index stores it.
        bytes.append(static_cast<char>(unit.unicode() & 0xFF));
        bytes.append(static_cast<char>(unit.unicode() >> 8));
    }
    // The terminator's two zero bytes, which the reserve above counts as one extra unit.
    bytes.append(2, '\0');
    return bytes;
}

ResourceArchive::LoadOutcome ResourceArchive::loadFromMemory(const QByteArray& bytes)
{
    // Cleared up front, so a NotAnArchive result leaves the archive empty.
    entries_.clear();
    firstIndexByName_.clear();
    image_.clear();
    if (bytes.size() < kArchiveHeaderSize || std::memcmp(bytes.constData(), kArchiveMagic, kMagicSize) != 0)
        return LoadOutcome::NotAnArchive;

    // A deep copy: `bytes` may wrap memory its owner frees after loading.
    image_ = QByteArray(bytes.constData(), bytes.size());
    const char* b = image_.constData();
    const quint64 fileSize = static_cast<quint64>(image_.size());
    const quint32 declared = readU32(b + kCountField);
    const quint64 indexSize = readU32(b + kIndexSizeField);
    const quint64 dataStart = kArchiveHeaderSize + indexSize;
    const char* index = b + kArchiveHeaderSize;
    const qsizetype indexEnd =
        static_cast<qsizetype>(std::min<quint64>(indexSize, fileSize - kArchiveHeaderSize));

    // The cap follows the index bytes actually present, so a large declared count cannot force a
    // large reservation.
    entries_.reserve(std::min<quint64>(declared, static_cast<quint64>(indexEnd) / 4 + 1));
    qsizetype s = 0;
    for (quint32 k = 0; k < declared; ++k) {
        const qsizetype a = findZeroPair(index, indexEnd, s);
        if (a < 0 || a + kEntryEndAfterPair > indexEnd)
            return LoadOutcome::Damaged;
        const quint64 start = dataStart + readU32(index + a + kOffsetAfterPair);
        const quint64 size = readU32(index + a + kSizeAfterPair);
        // start is checked first so fileSize - start cannot wrap.
        if (start > fileSize || size > fileSize - start)
            return LoadOutcome::Damaged;
        // The stored name runs from s through the terminator's last byte at a + 2: the same form
        // archiveNameBytes() builds for lookups.
        Entry entry{QByteArray(index + s, a + kNameEndAfterPair - s),
                    QByteArrayView(b + start, static_cast<qsizetype>(size))};
        // count() is still the index this entry is about to get; with duplicate names only the
        // first is registered, so lookups return the earliest.
        if (!firstIndexByName_.contains(entry.nameBytes))
            firstIndexByName_.insert(entry.nameBytes, count());
        entries_.push_back(std::move(entry));
        // The next name starts right after this entry's 16 bytes of offset and size.
        s = a + kEntryEndAfterPair;
    }
    return LoadOutcome::Complete;
}

const ResourceArchive::Entry* ResourceArchive::find(const QString& path) const
{
    // The observer hears every path, including ones that then match nothing.
    if (observer_)
        observer_(path);
    return findUnobserved(path);
}

const ResourceArchive::Entry* ResourceArchive::findUnobserved(const QString& path) const
{
    if (path.isEmpty() || entries_.empty())
        return nullptr;
    const auto it = firstIndexByName_.constFind(archiveNameBytes(path));
    return it == firstIndexByName_.cend() ? nullptr : &entries_[static_cast<size_t>(*it)];
}

QByteArray ResourceArchive::get(const QString& path) const
{
    const Entry* entry = find(path);
    return entry ? entry->data.toByteArray() : QByteArray();
}

QString ResourceArchive::nameOf(const Entry& entry)
{
    QString name;
    const QByteArray& bytes = entry.nameBytes;
    // Units are rebuilt little-endian, two bytes at a time; a trailing odd byte is ignored.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t unit =
            static_cast<char16_t>(static_cast<quint8>(bytes[i]) | (static_cast<quint8>(bytes[i + 1]) << 8));
        if (unit == 0)
            break;
        name.append(QChar(unit));
    }
    return name;
}

bool ArchiveWriter::isStorableName(const QString& name)
{
    if (name.isEmpty() || name.back().unicode() == 0 || name.back().unicode() > 0xFF)
        return false;
    QByteArray bytes = archiveNameBytes(name);
    bytes.chop(2);
    return !holdsZeroPair(bytes);
}

bool ArchiveWriter::add(const QString& name, const QByteArray& data)
{
    if (!isStorableName(name))
        return false;
    QByteArray nameBytes = archiveNameBytes(name);
    // Each index entry is its name bytes plus two u64 fields, offset and size.
    const quint64 entryIndexSize = static_cast<quint64>(nameBytes.size()) + 16;
    const quint64 dataSize = static_cast<quint64>(data.size());
    // The reader keeps the low 32 bits of offsets, sizes and the index size.
    if (indexSize_ + entryIndexSize > kFormatLimit || dataSize_ + dataSize > kFormatLimit ||
        entries_.size() >= kFormatLimit)
        return false;
    indexSize_ += entryIndexSize;
    dataSize_ += dataSize;
    entries_.emplace_back(std::move(nameBytes), data);
    return true;
}

QByteArray ArchiveWriter::toBytes() const
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(kArchiveHeaderSize + indexSize_ + dataSize_));
    out.append(kArchiveMagic, kMagicSize);
    // add() keeps the entry count below 2^32, so this cast keeps the full count.
    appendU32(out, static_cast<quint32>(entries_.size()));
    // Magic and count end exactly where the index offset field starts.
    Q_ASSERT(out.size() == kIndexOffsetField);
    appendU64(out, kArchiveHeaderSize);
    appendU64(out, indexSize_);
    // Offsets count from the data area and build up in entry order; data of 5 and 3 bytes get
    // offsets 0 and 5.
    quint64 offset = 0;
    for (const auto& [nameBytes, data] : entries_) {
        out.append(nameBytes);
        appendU64(out, offset);
        appendU64(out, static_cast<quint64>(data.size()));
        offset += static_cast<quint64>(data.size());
    }
    // Data follows in the same order as the index, so each entry's bytes land at the offset
    // recorded for it.
    for (const auto& entry : entries_)
        out.append(entry.second);
    return out;
}

bool ArchiveWriter::writeFile(const QString& path, QString* error) const
{
    return core::writeFileAtomically(path, toBytes(), error);
}

} // namespace kelvora::resources
