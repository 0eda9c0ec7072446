// PieceSpec: one archive entry as the manifests describe it, after every expansion.
#pragma once

#include <QColor>
#include <QJsonObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace kelvora::assets {

enum class PieceFormat { Png, Jpeg };

struct PieceSpec {
    QString name;      // the archive entry name, backslashes and letter case as stored
    QString folder;    // the manifest's folder: sources are named relative to it
    QString svg;       // an SVG source rendered at `size`, or empty
    QString generator; // a generator registered in the compiler, or empty
    QSize size;        // the picture's pixel size
    PieceFormat format = PieceFormat::Png;
    // The stretchable centre [left, right) x [top, bottom), as the page code reads it back
    // from the magenta markers; the markers sit on row 0 at left - 1 and right - 1 and on
    // column 0 at top - 1 and bottom - 1.
    std::optional<QRect> stretch;
    std::optional<QColor> ink; // the SVG's currentColor
    QJsonObject params;        // the generator's parameters
    QJsonObject styles;        // named parameter sets of the manifest (see assets/README.md)
    int index = 0;             // the {n} of a counted entry (1-based), 0 when not counted
    int count = 0;             // how many pieces the counted entry makes, 0 when not counted
};

} // namespace kelvora::assets
