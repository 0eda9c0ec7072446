// Builds one archive from every manifest under one folder of assets/.
#pragma once

#include "generators.h"

#include <QString>
#include <QTextStream>

namespace kelvora::assets {

// Whether an archive also holds the finer variants of its vector pieces: the page archive
// does, for the models drawn at 1.5; the shell's pictures are only drawn at their size.
enum class Variants { None, Finer };

// Reads every manifest.json under `folder` (sorted by path), renders the pieces and writes
// them, sorted by name, to `archivePath`, each vector piece followed by its finer variant
// when `variants` says so. Logs one summary line (and any nudged key-colour pixels) to `log`.
// Fails, with a reason, on a bad manifest, a name given twice or holding "@3x", a name the
// archive format cannot store, a piece that does not render, or an unwritable file.
bool buildArchive(const QString& folder, const QString& archivePath, const Toolkit& toolkit,
                  Variants variants, QTextStream& log, QString* error);

// Writes one line per piece the folder describes, sorted by name, without rendering:
// name, width, height and format ("png" or "jpg"), separated by tabs; with `variants`, each
// vector piece's finer variant on the line after it.
bool listArchive(const QString& folder, Variants variants, QTextStream& out, QString* error);

} // namespace kelvora::assets
