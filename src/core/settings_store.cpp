// SettingsStore: reading, writing and atomically saving the INI document of "config.ini".
#include "core/settings_store.h"

#include "core/atomic_file.h"
#include "core/file_read.h"

#include <QFileInfo>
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

bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A file saved by an editor may carry a byte-order mark or be UTF-8. Text in code page 936
// is almost never valid UTF-8 (its lead bytes 0x81..0xFE are rarely followed by the right
// continuation bytes), so valid UTF-8 with any byte past ASCII is taken as UTF-8.
QString decodeFileText(const QByteArray& bytes)
{
    if (const auto marked = QStringConverter::encodingForData(bytes))
        return QStringDecoder(*marked).decode(bytes); // drops the mark
    if (!isAscii(bytes)) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    return QStringDecoder(kFileEncoding).decode(bytes);
}

// The lines of the file: each ends at LF, and a CR before the LF belongs to the line end.
QStringList fileLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    return lines;
}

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
    for (const QString& rawLine : fileLines(text)) {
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

SettingsStore::LoadResult SettingsStore::load(const QString& path, bool remember)
{
    path_ = remember ? path : QString();
    const auto refuse = [this](const QString& why) {
        // Whatever the file holds stays as it is: a later save must not replace it.
        path_.clear();
        return LoadResult{LoadStatus::Refused, why};
    };
    if (path.isEmpty())
        return {LoadStatus::Missing, QStringLiteral("no settings file given")};
    // A folder is refused, and so are devices and pipes, which could be endless or block.
    ReadFailure failure;
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxFileBytes, &failure);
    if (!bytes) {
        if (failure.kind == ReadFailure::Kind::Missing)
            return {LoadStatus::Missing, failure.message};
        if (failure.kind == ReadFailure::Kind::TooLarge)
            return refuse(QStringLiteral("%1 is larger than a settings file can be (%2 bytes)")
                              .arg(path)
                              .arg(kMaxFileBytes));
        return refuse(failure.message);
    }
    if (!parse(*bytes))
        return {LoadStatus::Empty, {}};
    return {LoadStatus::Loaded, {}};
}

bool SettingsStore::parse(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !QStringDecoder(kFileEncoding).isValid())
        return false;
    sections_ = parseSections(decodeFileText(bytes));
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

bool SettingsStore::save(const QString& path, bool useGivenPath, QString* error) const
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString target = useGivenPath ? path : path_;
    if (target.isEmpty())
        return fail(QStringLiteral("no settings file to write"));
    if (!QStringEncoder(kFileEncoding).isValid())
        return fail(QStringLiteral("no code page 936 encoder"));
    const QFileInfo existing(target);
    if (existing.isDir())
        return fail(QStringLiteral("%1 is a folder").arg(target));
    // The rename below would replace a file the user marked read-only (the folder decides,
    // and root may write anything): the mark is honoured instead.
    if (existing.exists() && !(existing.permissions() & QFileDevice::WriteOwner))
        return fail(QStringLiteral("%1 is read-only").arg(target));
    // Written beside the target and renamed over it, so the old file stays whole until the
    // new one is complete.
    QString why;
    if (!writeFileAtomically(target, serialize(), &why))
        return fail(why);
    return true;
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
    stored.replace(kLineEnd, QStringLiteral("\n")).replace(u'\r', u'\n');
    return stored.replace(QStringLiteral("\n"), kEscapedLineEnd);
}

QString SettingsStore::unescape(const QString& stored)
{
    QString value = stored;
    return value.replace(kEscapedLineEnd, kLineEnd);
}

} // namespace kelvora::core
