// ResourceArchive: a file of named picture entries, read whole into memory and looked up by
// relative path ("Header\\Ios\\white\\bolt.png").
//
// Format (little-endian): 16-byte magic "531E98204F8542F0", entry count N (u32 at 16), index
// offset (u64 at 20, always 36), index size I (u64 at 28), the index at 36 (per entry: the
// name in UTF-16LE with a 0x0000 terminator, then offset and size as u64, the offset counted
// from the data area), then the data area at 36 + I. Only the low 32 bits of the u64 fields
// are read, so an archive holds at most 4 GiB.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace kelvora::resources {

// The 16 bytes every archive starts with.
inline constexpr char kArchiveMagic[] = "531E98204F8542F0";
inline constexpr int kArchiveHeaderSize = 36;

// `path` in UTF-16LE followed by the 0x0000 terminator: the form names are stored and
// compared in.
QByteArray archiveNameBytes(const QString& path);

class ResourceArchive {
public:
    struct Entry {
        QByteArray nameBytes; // UTF-16LE with its terminator, as stored
        // The entry's bytes. They live in the archive's own copy of the image: valid while the
        // archive lives and is not reloaded. Use get() for bytes of your own.
        QByteArrayView data;
    };

    enum class LoadOutcome {
        Complete,     // all N entries read (N may be 0)
        NotAnArchive, // shorter than the header or without the magic: nothing read
        Damaged,      // parsing stopped before N entries: the entries before the damage are kept
    };

    // Clears the archive and parses `bytes`. Never reads outside them: the index is searched
    // up to min(36 + I, size); an entry whose name, offset or size field runs past the index,
    // or whose bytes run past the end, is dropped and parsing stops there. Keeps one copy of
    // `bytes` (entries are views into it), so a lying index that points many entries at the
    // same bytes costs no extra memory. Callers judge the result by count(); the outcome says
    // why entries are missing.
    LoadOutcome loadFromMemory(const QByteArray& bytes);

    int count() const { return static_cast<int>(entries_.size()); }

    // The bytes of the first entry named exactly `path` (case-sensitive), or empty bytes for
    // an empty path or no match. The caller gets its own copy.
    QByteArray get(const QString& path) const;
    // The first entry named exactly `path`, or nullptr (an entry may hold 0 bytes).
    const Entry* find(const QString& path) const;
    // find() without telling the lookup observer: for entries an archive may lack without
    // fault (finer variants), which a check of the pieces pages ask for must not count.
    const Entry* findUnobserved(const QString& path) const;

    const std::vector<Entry>& entries() const { return entries_; }
    // Hands every path looked up through find() or get() from now on, found or not, to
    // `observer` (empty: none): how a check learns every piece a page asks for. Called from
    // whichever thread looks the path up.
    void observeLookups(std::function<void(const QString& path)> observer)
    {
        observer_ = std::move(observer);
    }
    // The entry's name as text: the UTF-16 units before the first 0x0000 unit.
    static QString nameOf(const Entry& entry);

private:
    QByteArray image_;
    std::vector<Entry> entries_;
    QHash<QByteArray, int> firstIndexByName_;
    std::function<void(const QString&)> observer_;
};

// Writes archives in exactly the format the reader takes: entries contiguous, index at 36.
class ArchiveWriter {
public:
    // Adds an entry. Returns false (and adds nothing) for a name the reader cannot read back
    // (see isStorableName) or when the archive would pass the format's 4 GiB limit.
    bool add(const QString& name, const QByteArray& data);

    // The reader takes a name to end at the first two zero bytes in a row (searched byte-wise)
    // and expects exactly two more bytes of terminator after them. A name reads back exactly
    // when it is not empty, its last UTF-16 unit is U+0001..U+00FF (high byte 0, so that byte
    // and the terminator's first byte form the pair), and its UTF-16LE bytes hold no two zero
    // bytes in a row (U+0000, or a U+0001..U+00FF unit followed by a unit with low byte 0
    // such as U+4E00).
    static bool isStorableName(const QString& name);

    int count() const { return static_cast<int>(entries_.size()); }
    // The size of the archive toBytes() makes.
    qint64 byteSize() const { return kArchiveHeaderSize + static_cast<qint64>(indexSize_ + dataSize_); }
    QByteArray toBytes() const;
    // Writes the archive atomically (a failed write leaves an existing file untouched).
    // On failure returns false and, when `error` is given, a one-line reason.
    bool writeFile(const QString& path, QString* error = nullptr) const;

private:
    std::vector<std::pair<QByteArray, QByteArray>> entries_; // name bytes, data
    quint64 indexSize_ = 0;
    quint64 dataSize_ = 0;
};

} // namespace kelvora::resources
