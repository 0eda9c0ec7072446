// Renders SVG sources, with the ink colour a piece is drawn in.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>

class QPainter;

namespace kelvora::assets {

// Draws the SVG file into `target` on `painter`. The SVG's currentColor becomes `ink` when
// given (set as the root element's color, so sources keep no color attribute of their own).
// Returns false, with a reason, when the file cannot be read or is not valid SVG.
bool drawSvgFile(QPainter& painter, const QString& path, const QRectF& target, std::optional<QColor> ink,
                 QString* error);

// Renders the SVG file into a square picture of `size` pixels on a transparent background and
// writes it as PNG, atomically. False, with a reason, when it cannot be read or written.
bool writeSvgAsPng(const QString& svgPath, int size, const QString& pngPath, QString* error);

// The SVG's own size (its width and height, or its viewBox), or an invalid size.
QSize svgNaturalSize(const QString& path);

} // namespace kelvora::assets
