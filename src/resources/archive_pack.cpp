// Collecting a folder's regular files as archive entries, refusing what would not read back.
#include "resources/archive_pack.h"

#include "core/file_read.h"
#include "resources/archive_file.h"
#include "resources/archive_paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>

namespace kelvora::resources {

namespace {

// The reader ends a name at its first two zero bytes in a row: say which rule a name breaks.
QString whyNotStorable(const QString& name)
{
    if (name.back().unicode() > 0xFF)
        return QStringLiteral("its last character must be at most U+00FF, such as a file extension");
    return QStringLiteral("a character whose low byte is zero (such as U+4E00) follows one up to U+00FF");
}

// The relative paths of the regular files under `root`; a reason when anything else is there.
std::optional<QString> listFiles(const QDir& root, QStringList& files)
{
    // Links are listed, not followed; System lists pipes, devices, sockets and broken links.
    QDirIterator it(root.path(), QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink())
            return QStringLiteral("%1 is a symbolic link: an archive holds regular files only").arg(path);
        if (info.isDir())
            continue;
        if (!info.isFile())
            return QStringLiteral("%1 is not a regular file: an archive holds regular files only").arg(path);
        files.append(root.relativeFilePath(path));
    }
    return std::nullopt;
}

QString tooLarge(const QString& path)
{
    return QStringLiteral(
               "%1 would make the archive larger than %2 bytes, the most list, cat and unpack read")
        .arg(path)
        .arg(kMaxArchiveBytes);
}

} // namespace

std::optional<QString> packFolder(const QString& folder, ArchiveWriter& writer)
{
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("%1 is not a folder").arg(folder);
    const QDir root(QFileInfo(folder).absoluteFilePath());
    QStringList files;
    if (auto refused = listFiles(root, files))
        return refused;
    if (files.isEmpty())
        return QStringLiteral("%1 holds no file to pack").arg(folder);

    // Every name must come back as its own file: no two alike once "/" becomes "\", none that
    // the reader would cut short or unpack would refuse or read as another path.
    QMap<QString, QString> byName; // sorted by entry name
    for (const QString& relative : files) {
        const QString name = entryNameFromRelativePath(relative);
        const auto same = byName.constFind(name);
        if (same != byName.cend())
            return QStringLiteral("%1 and %2 would both be stored as the entry %3")
                .arg(*same, relative, name);
        byName.insert(name, relative);
    }
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        const QString& name = it.key();
        if (it.value().contains(u'\\'))
            return QStringLiteral("cannot store the name %1: a backslash separates folders in an archive")
                .arg(it.value());
        if (!ArchiveWriter::isStorableName(name))
            return QStringLiteral("cannot store the name %1: %2").arg(name, whyNotStorable(name));
        if (relativePathFromEntryName(name) != it.value())
            return QStringLiteral("cannot store the name %1: unpack would not write it back to that path")
                .arg(name);
    }

    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        const QString path = root.filePath(it.value());
        // No file is read past what the archive can still take.
        const qint64 room = kMaxArchiveBytes - writer.byteSize() - archiveNameBytes(it.key()).size() - 16;
        core::ReadFailure failure;
        const std::optional<QByteArray> bytes =
            room < 0 ? std::nullopt : core::readRegularFile(path, room, &failure, core::Links::Refuse);
        if (!bytes)
            return room < 0 || failure.kind == core::ReadFailure::Kind::TooLarge ? tooLarge(path)
                                                                                 : failure.message;
        if (!writer.add(it.key(), *bytes))
            return tooLarge(path);
    }
    return std::nullopt;
}

} // namespace kelvora::resources
