// ResourceArchive: a file of named picture entries, read whole into memory and looked up by
// relative path ("Header\\Ios\\white\\bolt.png").
//
// Format (little-endian): 16-byte magic "531E98204F8542F0", entry count N (u32 at 16), index
// offset (u64 at 20, always 36), index size I (u64 at 28), the index at 36 (per entry: the
// name in UTF-16LE with a 0x0000 terminator, then offset and size as u64, the offset counted
// from the data area), then the data area at 36 + I.
#pragma once

#include <QByteArray>
#include <QString>
#include <QHash>
#include <optional>
#include <vector>

namespace kelvora::resources {

class ResourceArchive {
public:
    struct Entry {
        QByteArray nameBytes; // UTF-16LE with its terminator, as stored
        QByteArray data;
    };

    // Clears the archive and parses `bytes`. Never reads outside them: an entry whose name,
    // offset, size or bytes run past the end is dropped and parsing stops there. Bytes
    // without the magic leave the archive empty. Callers judge the result by count().
    void loadFromMemory(const QByteArray& bytes);

    int count() const { return static_cast<int>(entries_.size()); }

    // The bytes of the first entry named exactly `path` (case-sensitive), or empty bytes for
    // an empty path or no match.
    QByteArray get(const QString& path) const;

    const std::vector<Entry>& entries() const { return entries_; }
    // The entry's name as text (the terminator removed).
    static QString nameOf(const Entry& entry);

private:
    std::vector<Entry> entries_;
    QHash<QByteArray, int> firstIndexByName_;
};

// Writes archives in exactly the format the reader takes: entries contiguous, index at 36.
class ArchiveWriter {
public:
    // Adds an entry. Returns false (and adds nothing) for a name the format cannot hold: an
    // empty name, a name whose last character is not ASCII, or one whose UTF-16 form holds
    // two zero bytes in a row before its terminator.
    bool add(const QString& name, const QByteArray& data);
    static bool isStorableName(const QString& name);

    QByteArray toBytes() const;
    // Writes the archive atomically.
    bool writeFile(const QString& path, QString* error = nullptr) const;

private:
    std::vector<std::pair<QString, QByteArray>> entries_;
};

} // namespace kelvora::resources
