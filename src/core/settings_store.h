// SettingsStore: the in-memory INI document of "config.ini", kept in the file's own order.
//
// The file is written as code page 936 text (GB18030) with CR LF line ends. Reading also takes
// what an editor may have made of it: LF line ends, a byte-order mark, UTF-8 text; the next
// save writes it back whole in code page 936. Section names and keys are compared exactly
// (case-sensitive). A line break inside a value is stored as the six characters "{\r\n}".
#pragma once

#include <QString>
#include <vector>

namespace kelvora::core {

class SettingsStore {
public:
    struct Entry {
        QString key;
        QString value; // escaped form, as in the file
        bool operator==(const Entry&) const = default;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
        bool operator==(const Section&) const = default;
    };

    // A settings file is a few hundred bytes; anything past this is not one.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    enum class LoadStatus {
        Loaded,  // the file replaced the whole content
        Empty,   // an empty file: nothing changed
        Missing, // no file of that name: nothing changed
        Refused, // a folder, device or pipe, an unreadable file, or one past kMaxFileBytes
    };
    struct LoadResult {
        LoadStatus status = LoadStatus::Missing;
        QString error; // one line naming the file, for Missing and Refused
        bool loaded() const { return status == LoadStatus::Loaded; }
    };

    // Reads the file. When `remember` is true the path is remembered for Save(); otherwise an
    // empty path is remembered. Only a regular file is read, and at most kMaxFileBytes + 1 of
    // it. A refused file keeps the content and is never written over: no path is remembered.
    LoadResult load(const QString& path, bool remember = true);

    // Parses file bytes into the store, as load() does after reading. The encoding is taken
    // from a byte-order mark, else UTF-8 when the bytes are valid UTF-8, else code page 936;
    // bytes that are valid in none read as replacement characters. Lines end at LF, with or
    // without CR before it. Returns false, and changes nothing, for empty bytes (or when Qt
    // offers no GB18030 converter).
    bool parse(const QByteArray& bytes);

    // Writes the content, replacing the file atomically: a failed or interrupted save leaves
    // the old file whole. With `useGivenPath` false the remembered path is used. Returns
    // false for an empty path, a file marked read-only (left as it is) or a failed write,
    // with a one-line reason in `error` when given; the in-memory content stays either way.
    bool save(const QString& path = {}, bool useGivenPath = false, QString* error = nullptr) const;

    // The file's bytes as save() writes them.
    QByteArray serialize() const;

    // The unescaped value of `key` in the first section named `section`, or `fallback` when
    // either name is empty or that first section does not hold the key.
    QString read(const QString& section, const QString& key, const QString& fallback = {}) const;

    // Sets the value in every section named `section` that holds `key` (every entry of that
    // key when a section holds it more than once); when none does, the entry is appended to
    // the last section of that name (a new section is appended when there is none). False
    // for an empty section or key.
    bool write(const QString& section, const QString& key, const QString& value);

    const QString& path() const { return path_; }
    const std::vector<Section>& sections() const { return sections_; }
    bool operator==(const SettingsStore& other) const { return sections_ == other.sections_; }

    // Every line break of the value (CR LF, LF or CR) is stored as "{\r\n}", so none can
    // split the entry's line; it reads back as CR LF.
    static QString escape(const QString& value);
    static QString unescape(const QString& stored);

private:
    QString path_;
    std::vector<Section> sections_;
};

} // namespace kelvora::core
