// SettingsStore: the in-memory INI document of "config.ini", kept in the file's own order.
//
// The file is code page 936 text (read and written as GB18030) with CR LF line ends. Section
// names and keys are compared exactly (case-sensitive). A line break inside a value is stored
// as the six characters "{\r\n}".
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

    // Reads the file. When `remember` is true the path is remembered for Save(); otherwise an
    // empty path is remembered. A missing or unreadable file returns false and keeps the
    // content; an empty file changes nothing; any other file replaces the whole content.
    bool load(const QString& path, bool remember = true);

    // Parses file bytes (code page 936) into the store, as load() does after reading. Bytes
    // that are not valid code page 936 read as replacement characters. Returns false, and
    // changes nothing, for empty bytes (or when Qt offers no GB18030 converter).
    bool parse(const QByteArray& bytes);

    // Writes the content, replacing the file atomically: a failed or interrupted save leaves
    // the old file whole. With `useGivenPath` false the remembered path is used. Returns
    // false for an empty path or a failed write; the in-memory content stays either way.
    bool save(const QString& path = {}, bool useGivenPath = false) const;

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

    static QString escape(const QString& value);
    static QString unescape(const QString& stored);

private:
    QString path_;
    std::vector<Section> sections_;
};

} // namespace kelvora::core
