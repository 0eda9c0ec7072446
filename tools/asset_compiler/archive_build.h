// Builds one archive from every manifest under one folder of assets/.
#pragma once

#include "generators.h"

#include <QString>
#include <QTextStream>

namespace kelvora::assets {

// Reads every manifest.json under `folder` (sorted by path), renders the pieces and writes
// them, sorted by name, to `archivePath`. Logs one summary line (and any nudged key-colour
// pixels) to `log`. Fails, with a reason, on a bad manifest, a name given twice, a name the
// archive format cannot store, a piece that does not render, or an unwritable file.
bool buildArchive(const QString& folder, const QString& archivePath, const Toolkit& toolkit, QTextStream& log,
                  QString* error);

// Writes one line per piece the folder describes, sorted by name, without rendering:
// name, width, height and format ("png" or "jpg"), separated by tabs.
bool listArchive(const QString& folder, QTextStream& out, QString* error);

} // namespace kelvora::assets
