// archive: list, extract, pack and unpack resource archives.
#include "cli/commands.h"

#include "core/atomic_file.h"
#include "resources/archive_file.h"
#include "resources/archive_pack.h"
#include "resources/archive_unpack.h"
#include "resources/resource_archive.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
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

int pack(const QString& folder, const QString& path, CommandIo io)
{
    ArchiveWriter writer;
    if (auto refused = resources::packFolder(folder, writer))
        return fail(io, *refused);
    QString error;
    if (!core::writeOutputFile(path, writer.toBytes(), core::OutputTarget::Named, &error))
        return fail(io, error);
    return kExitOk;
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
    if (auto failed = resources::unpackArchive(archive, folder))
        return fail(io, *failed);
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
