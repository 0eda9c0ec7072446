// archive: list, extract, pack and unpack resource archives.
#include "cli/commands.h"

#include "resources/archive_file.h"
#include "resources/archive_paths.h"
#include "resources/resource_archive.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace kelvora::cli {

namespace {

using resources::ArchiveWriter;
using resources::ResourceArchive;

const char kUsage[] =
    "usage: kelvora-cli archive list FILE | cat FILE NAME | pack DIR FILE | unpack FILE DIR";

int fail(CommandIo io, const QString& message)
{
    io.err << "kelvora-cli archive: " << message << "\n";
    return kExitFailure;
}

// Reads and parses FILE; on failure prints why and returns the exit code. An archive that is
// damaged, holds no entry or names two entries alike is refused as a whole: every command
// needs a trustworthy index, and with two entries of one name `cat` and `unpack` could not
// agree on which is meant.
std::optional<int> loadArchive(const QString& path, ResourceArchive& archive, CommandIo io)
{
    QString error;
    const std::optional<QByteArray> bytes = resources::readArchiveFile(path, error);
    if (!bytes)
        return fail(io, error);
    const ResourceArchive::LoadOutcome outcome = archive.loadFromMemory(*bytes);
    const QString refusal = resources::archiveRefusal(path, outcome, archive.count());
    if (!refusal.isEmpty())
        return fail(io, refusal);
    QSet<QByteArray> names;
    for (const ResourceArchive::Entry& entry : archive.entries()) {
        if (names.contains(entry.nameBytes))
            return fail(
                io,
                QStringLiteral("%1 holds two entries named %2").arg(path, ResourceArchive::nameOf(entry)));
        names.insert(entry.nameBytes);
    }
    return std::nullopt;
}

int list(const QString& path, CommandIo io)
{
    ResourceArchive archive;
    if (const auto failed = loadArchive(path, archive, io))
        return *failed;
    for (const ResourceArchive::Entry& entry : archive.entries())
        io.out << ResourceArchive::nameOf(entry) << '\t' << entry.data.size() << '\n';
    return kExitOk;
}

int cat(const QString& path, const QString& name, CommandIo io)
{
    ResourceArchive archive;
    if (const auto failed = loadArchive(path, archive, io))
        return *failed;
    const ResourceArchive::Entry* entry = archive.find(name);
    if (!entry)
        return fail(io, QStringLiteral("%1 has no entry named %2").arg(path, name));
    // Raw bytes: past the text stream, which would re-encode them.
    io.out.flush();
    QFile out;
    const QByteArrayView data = entry->data;
    if (!out.open(stdout, QIODevice::WriteOnly) || out.write(data.data(), data.size()) != data.size() ||
        !out.flush())
        return fail(io, QStringLiteral("cannot write to standard output: %1").arg(out.errorString()));
    return kExitOk;
}

// The reader ends a name at its first two zero bytes in a row: say which rule a name breaks.
QString whyNotStorable(const QString& name)
{
    if (name.back().unicode() > 0xFF)
        return QStringLiteral("its last character must be at most U+00FF, such as a file extension");
    return QStringLiteral("a character whose low byte is zero (such as U+4E00) follows one up to U+00FF");
}

int pack(const QString& folder, const QString& path, CommandIo io)
{
    if (!QFileInfo(folder).isDir())
        return fail(io, QStringLiteral("%1 is not a folder").arg(folder));
    const QDir root(QFileInfo(folder).absoluteFilePath());
    QStringList files;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(resources::entryNameFromRelativePath(root.relativeFilePath(it.next())));
    if (files.isEmpty())
        return fail(io, QStringLiteral("%1 holds no file to pack").arg(folder));
    std::sort(files.begin(), files.end());

    ArchiveWriter writer;
    for (const QString& name : files) {
        if (!ArchiveWriter::isStorableName(name))
            return fail(io, QStringLiteral("cannot store the name %1: %2").arg(name, whyNotStorable(name)));
        QFile file(root.filePath(QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'))));
        if (!file.open(QIODevice::ReadOnly))
            return fail(io, QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        if (!writer.add(name, file.readAll()))
            return fail(io, QStringLiteral("%1 would pass the archive's 4 GiB limit").arg(name));
    }
    QString error;
    if (!writer.writeFile(path, &error))
        return fail(io, QStringLiteral("cannot write %1: %2").arg(path, error));
    return kExitOk;
}

// The files an archive unpacks to, each checked before anything is written; nothing, with a
// one-line reason, when one name could leave the folder, two entries would land on the same
// file, or one entry's file is another's folder.
std::optional<QStringList> unpackTargets(const ResourceArchive& archive, const QString& folder,
                                         QString& error)
{
    QStringList relatives;
    QSet<QString> files;
    for (const ResourceArchive::Entry& entry : archive.entries()) {
        const QString name = ResourceArchive::nameOf(entry);
        const auto relative = resources::relativePathFromEntryName(name);
        if (!relative) {
            error = QStringLiteral("refusing entry %1: it would be written outside %2").arg(name, folder);
            return std::nullopt;
        }
        // "a\b" and "a/b" are the same file.
        if (files.contains(*relative)) {
            error = QStringLiteral("refusing entry %1: another entry is unpacked to the same file").arg(name);
            return std::nullopt;
        }
        files.insert(*relative);
        relatives.append(*relative);
    }
    for (const QString& relative : relatives) {
        for (qsizetype slash = relative.indexOf(u'/'); slash >= 0;
             slash = relative.indexOf(u'/', slash + 1)) {
            if (files.contains(relative.left(slash))) {
                error = QStringLiteral("refusing entry %1: %2 is an entry and a folder at once")
                            .arg(relative, relative.left(slash));
                return std::nullopt;
            }
        }
    }
    QStringList targets;
    for (const QString& relative : relatives)
        targets.append(QDir(folder).filePath(relative));
    return targets;
}

int unpack(const QString& path, const QString& folder, CommandIo io)
{
    ResourceArchive archive;
    if (const auto failed = loadArchive(path, archive, io))
        return *failed;
    // Entries of a well-formed archive follow one another, so together they hold no more than
    // the archive; a lying index that points many entries at the same bytes would write far
    // more than it holds.
    qint64 total = 0;
    const qint64 archiveSize = QFileInfo(path).size();
    for (const ResourceArchive::Entry& entry : archive.entries())
        total += entry.data.size();
    if (total > archiveSize)
        return fail(io,
                    QStringLiteral("%1 is damaged: its entries share bytes and would unpack to %2 bytes from "
                                   "an archive of %3")
                        .arg(path)
                        .arg(total)
                        .arg(archiveSize));
    QString error;
    const std::optional<QStringList> targets = unpackTargets(archive, folder, error);
    if (!targets)
        return fail(io, error);

    // A failure half-way (a full disk, a file in the way) takes back what this run wrote.
    QStringList written;
    const auto undo = [&written] {
        for (const QString& file : written)
            QFile::remove(file);
    };
    for (size_t k = 0; k < archive.entries().size(); ++k) {
        const QString& target = targets->at(static_cast<qsizetype>(k));
        const QByteArrayView data = archive.entries()[k].data;
        if (!QDir().mkpath(QFileInfo(target).path())) {
            undo();
            return fail(io, QStringLiteral("cannot create the folder of %1").arg(target));
        }
        const bool existed = QFileInfo::exists(target);
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(data.data(), data.size()) != data.size() ||
            !file.commit()) {
            undo();
            return fail(io, QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
        }
        if (!existed)
            written.append(target);
    }
    return kExitOk;
}

} // namespace

int runArchive(const QStringList& args, CommandIo io)
{
    const QString action = args.value(0);
    if (action == QLatin1String("list") && args.size() == 2)
        return list(args.at(1), io);
    if (action == QLatin1String("cat") && args.size() == 3)
        return cat(args.at(1), args.at(2), io);
    if (action == QLatin1String("pack") && args.size() == 3)
        return pack(args.at(1), args.at(2), io);
    if (action == QLatin1String("unpack") && args.size() == 3)
        return unpack(args.at(1), args.at(2), io);
    io.err << kUsage << "\n";
    return kExitUsage;
}

} // namespace kelvora::cli
