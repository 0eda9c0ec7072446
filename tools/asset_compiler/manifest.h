// Reads a manifest.json and expands its entries ("each", "count") into PieceSpecs.
#pragma once

#include "piece_spec.h"

#include <QString>
#include <vector>

namespace kelvora::assets {

// The pieces of one manifest file, in its order. On a malformed manifest returns false and
// a one-line reason naming the file and the entry.
bool readManifest(const QString& path, std::vector<PieceSpec>& pieces, QString* error);

// Parses "#RRGGBB" or "#AARRGGBB"; nullopt for anything else.
std::optional<QColor> parseColour(const QString& text);

} // namespace kelvora::assets
