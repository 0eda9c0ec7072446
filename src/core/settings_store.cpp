// SettingsStore: reading, writing and atomically saving the INI document of "config.ini".
#include "core/settings_store.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace kelvora::core {

namespace {

// GB18030 is a superset of code page 936: every file another program wrote in 936 reads
// the same, and any text of ours can be written.
constexpr const char* kFileEncoding = "GB18030";
const QString kLineEnd = QStringLiteral("\r\n");
const QString kEscapedLineEnd = QStringLiteral("{\\r\\n}");

// Only the blank character is trimmed, not tabs or other white space.
QString trimSpaces(const QString& line)
{
    qsizetype first = 0;
    qsizetype last = line.size();
    while (first < last && line.at(first) == u' ')
        ++first;
    while (last > first && line.at(last - 1) == u' ')
        --last;
    return line.mid(first, last - first);
}

// The sections that `parse` builds from the decoded text of a file.
std::vector<SettingsStore::Section> parseSections(const QString& text)
{
    std::vector<SettingsStore::Section> sections;
    for (const QString& rawLine : text.split(kLineEnd)) {
        const QString line = trimSpaces(rawLine);
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[')) {
            // The last character goes whatever it is, so "[name" loses its "e". A character
            // beyond the 16-bit range goes whole: half of it would not survive the next save.
            const bool endsInPair = line.size() >= 3 && line.back().isLowSurrogate() &&
                                    line.at(line.size() - 2).isHighSurrogate();
            const qsizetype nameLength = line.size() - 1 - (endsInPair ? 2 : 1);
            sections.push_back({line.mid(1, std::max<qsizetype>(nameLength, 0)), {}});
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0 || sections.empty())
            continue;
        sections.back().entries.push_back({line.left(equals), line.mid(equals + 1)});
    }
    return sections;
}

} // namespace

bool SettingsStore::load(const QString& path, bool remember)
{
    path_ = remember ? path : QString();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    return parse(bytes);
}

bool SettingsStore::parse(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    QStringDecoder decoder(kFileEncoding);
    if (!decoder.isValid())
        return false;
    const QString text = decoder.decode(bytes);
    sections_ = parseSections(text);
    return true;
}

QByteArray SettingsStore::serialize() const
{
    QString text;
    for (const Section& section : sections_) {
        text += u'[' + section.name + u']' + kLineEnd;
        for (const Entry& entry : section.entries)
            text += entry.key + u'=' + entry.value + kLineEnd;
    }
    QStringEncoder encoder(kFileEncoding);
    if (!encoder.isValid())
        return {};
    return encoder.encode(text);
}

bool SettingsStore::save(const QString& path, bool useGivenPath) const
{
    const QString target = useGivenPath ? path : path_;
    if (target.isEmpty())
        return false;
    if (!QStringEncoder(kFileEncoding).isValid())
        return false;
    // QSaveFile writes beside the target and renames on commit, so the old file stays whole
    // until the new one is complete. Unbuffered: Qt 6.4's commit() overlooks a failure of
    // the final flush of buffered bytes and would put a cut-off file in place of the old one.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = serialize();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

QString SettingsStore::read(const QString& section, const QString& key, const QString& fallback) const
{
    if (section.isEmpty() || key.isEmpty())
        return fallback;
    for (const Section& candidate : sections_) {
        if (candidate.name != section)
            continue;
        // Only the first section of the name counts, even when a later one has the key.
        for (const Entry& entry : candidate.entries) {
            if (entry.key == key)
                return unescape(entry.value);
        }
        return fallback;
    }
    return fallback;
}

bool SettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    if (section.isEmpty() || key.isEmpty())
        return false;
    const QString stored = escape(value);
    bool replaced = false;
    Section* lastOfName = nullptr;
    for (Section& candidate : sections_) {
        if (candidate.name != section)
            continue;
        lastOfName = &candidate;
        // Every entry of the key is replaced, so a duplicate cannot bring an old value back.
        for (Entry& entry : candidate.entries) {
            if (entry.key == key) {
                entry.value = stored;
                replaced = true;
            }
        }
    }
    if (replaced)
        return true;
    if (!lastOfName) {
        sections_.push_back({section, {}});
        lastOfName = &sections_.back();
    }
    lastOfName->entries.push_back({key, stored});
    return true;
}

QString SettingsStore::escape(const QString& value)
{
    QString stored = value;
    return stored.replace(kLineEnd, kEscapedLineEnd);
}

QString SettingsStore::unescape(const QString& stored)
{
    QString value = stored;
    return value.replace(kEscapedLineEnd, kLineEnd);
}

} // namespace kelvora::core
