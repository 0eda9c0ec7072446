// One archive: manifests → pieces → ArchiveWriter.
#include "archive_build.h"

#include "manifest.h"
#include "piece_render.h"
#include "resources/finer_pieces.h"
#include "resources/resource_archive.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>

namespace kelvora::assets {

namespace {

// Stores the reason only when the caller gave somewhere to put it, and always returns false so
// callers can end with `return fail(...)`.
bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

QStringList manifestsUnder(const QString& folder)
{
    QStringList paths;
    // Matches only files named exactly manifest.json, at any depth below the folder; sorting the
    // paths afterwards makes the order in which manifests are read independent of the order the
    // file system lists them in.
    QDirIterator it(folder, {QStringLiteral("manifest.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    return paths;
}

// Every piece described under the folder, sorted by name; fails on a bad manifest or a name
// described twice.
bool collectPieces(const QString& folder, std::vector<PieceSpec>& pieces, QString* error)
{
    // Every manifest appends to the same vector, and the first manifest readManifest rejects stops
    // the whole collection with its reason.
    for (const QString& manifest : manifestsUnder(folder)) {
        if (!readManifest(manifest, pieces, error))
            return false;
    }
    // After this sort, pieces with the same name sit next to each other, so one pass comparing
    // each name with the one before finds every duplicate; for example names a, b, b fail at i =
    // 2.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const PieceSpec& a, const PieceSpec& b) { return a.name < b.name; });
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0 && pieces[i].name == pieces[i - 1].name)
            return fail(error, QStringLiteral("%1 is described twice").arg(pieces[i].name));
        // Such a name is taken by the finer variant of another piece.
        if (pieces[i].name.contains(QLatin1String("@3x")))
            return fail(error, QStringLiteral("%1: \"@3x\" names a finer variant").arg(pieces[i].name));
    }
    // Emptiness is checked after the loops, so a folder whose manifests describe no pieces, or
    // that holds no manifests at all, also fails.
    if (pieces.empty())
        return fail(error, QStringLiteral("no pieces under %1").arg(folder));
    return true;
}

} // namespace

bool listArchive(const QString& folder, Variants variants, QTextStream& out, QString* error)
{
    std::vector<PieceSpec> pieces;
    if (!collectPieces(folder, pieces, error))
        return false;
    for (const PieceSpec& spec : pieces) {
        // Any format other than Png is listed as "jpg".
        const char* format = spec.format == PieceFormat::Png ? "png" : "jpg";
        out << spec.name << '\t' << spec.size.width() << '\t' << spec.size.height() << '\t' << format << '\n';
        // The extra line appears only when finer variants are asked for and hasFinerVariant
        // accepts the piece; its size comes from finerSize, not from the piece's own size.
        if (variants == Variants::Finer && hasFinerVariant(spec)) {
            const QSize finer = finerSize(spec.size);
            out << resources::finerName(spec.name) << '\t' << finer.width() << '\t' << finer.height() << '\t'
                << format << '\n';
        }
    }
    return true;
}

bool buildArchive(const QString& folder, const QString& archivePath, const Toolkit& toolkit,
                  Variants variants, QTextStream& log, QString* error)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<PieceSpec> pieces;
    if (!collectPieces(folder, pieces, error))
        return false;

    resources::ArchiveWriter writer;
    // nudged sums the nudged pixels of base and finer renders alike, while only a base render's
    // solid count is logged per piece.
    int nudged = 0;
    int finerCount = 0;
    for (const PieceSpec& spec : pieces) {
        RenderNotes notes;
        QString why;
        // `why` is shared by both renders of a piece; it is only read right after a render fails.
        const std::optional<QByteArray> bytes = renderPiece(spec, toolkit, notes, &why);
        if (!bytes)
            return fail(error, QStringLiteral("%1: %2").arg(spec.name, why));
        nudged += notes.nudgedPixels;
        if (notes.nudgedSolidPixels > 0)
            log << "  " << spec.name << ": " << notes.nudgedSolidPixels
                << " solid key-colour pixels nudged\n";
        // A name the writer refuses ends the whole build, so no partial archive is written.
        if (!writer.add(spec.name, *bytes))
            return fail(error,
                        QStringLiteral("%1: the archive format cannot store this name").arg(spec.name));
        if (variants != Variants::Finer || !hasFinerVariant(spec))
            continue;
        // Pieces go in sorted by name; a variant follows its piece, which no reader relies on.
        RenderNotes finerNotes;
        const std::optional<QByteArray> finer =
            renderPiece(spec, toolkit, finerNotes, &why, PieceScale::Finer);
        if (!finer)
            return fail(error, QStringLiteral("%1 (finer): %2").arg(spec.name, why));
        nudged += finerNotes.nudgedPixels;
        ++finerCount;
        const QString finerEntry = resources::finerName(spec.name);
        if (!writer.add(finerEntry, *finer))
            return fail(error,
                        QStringLiteral("%1: the archive format cannot store this name").arg(finerEntry));
    }
    // The file is written only after every piece and variant rendered and was added, so any
    // failure above returns before archivePath is touched.
    if (!writer.writeFile(archivePath, error))
        return false;
    // writer.count() includes the variants, so subtracting finerCount leaves the base pieces; for
    // example 40 entries with 12 variants logs "28 pieces and 12 finer variants". The file size is
    // read after it has been written.
    log << QFileInfo(archivePath).fileName() << ": " << writer.count() - finerCount << " pieces and "
        << finerCount << " finer variants, " << QFileInfo(archivePath).size() << " bytes, " << timer.elapsed()
        << " ms, " << nudged << " key-colour pixels nudged (faint edges included)\n";
    return true;
}

} // namespace kelvora::assets
