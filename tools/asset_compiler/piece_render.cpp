// Rendering of one piece: source → canvas → pixel rules → encoded bytes → read-back check.
#include "piece_render.h"

#include "picture_rules.h"
#include "svg_render.h"

#include "resources/finer_pieces.h"

#include <QDir>
#include <QPainter>
#include <QtMath>

namespace kelvora::assets {

namespace {

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

bool drawSource(const PieceSpec& spec, const Toolkit& toolkit, QImage& canvas, QString* error)
{
    if (!spec.generator.isEmpty()) {
        const Generator generator = findGenerator(spec.generator);
        if (!generator)
            return fail(error, QStringLiteral("no generator named \"%1\"").arg(spec.generator));
        return generator(spec, toolkit, canvas, error);
    }
    const QString path = QDir(spec.folder).filePath(spec.svg);
    // Pieces are drawn at their size on whole pixels; a scaled SVG would blur its edges.
    if (svgNaturalSize(path) != spec.size)
        return fail(error, QStringLiteral("%1 is %2x%3, the manifest says %4x%5")
                               .arg(spec.svg)
                               .arg(svgNaturalSize(path).width())
                               .arg(svgNaturalSize(path).height())
                               .arg(spec.size.width())
                               .arg(spec.size.height()));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // In the piece's own pixels: a finer canvas's device pixel ratio scales them.
    return drawSvgFile(painter, path, QRectF(QPointF(0, 0), QSizeF(spec.size)), spec.ink, error);
}

bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

QSize finerSize(QSize size)
{
    return {qCeil(size.width() * resources::kFinerScale), qCeil(size.height() * resources::kFinerScale)};
}

bool hasFinerVariant(const PieceSpec& spec)
{
    // Vector sources and composed pieces (shapes, text, SVG) draw as sharply at any scale;
    // the seeded raster families and the emoji (a bitmap font) gain nothing.
    return !spec.svg.isEmpty() || spec.generator == QLatin1String("compose");
}

std::optional<QByteArray> renderPiece(const PieceSpec& spec, const Toolkit& toolkit, RenderNotes& notes,
                                      QString* error, PieceScale scale)
{
    const bool finer = scale == PieceScale::Finer;
    const QSize size = finer ? finerSize(spec.size) : spec.size;
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (finer)
        canvas.setDevicePixelRatio(resources::kFinerScale);
    if (!drawSource(spec, toolkit, canvas, error))
        return std::nullopt;
    if (canvas.size() != size) {
        fail(error, QStringLiteral("the generator changed the picture's size"));
        return std::nullopt;
    }

    QImage picture = canvas.convertToFormat(QImage::Format_ARGB32);
    picture.setDevicePixelRatio(1.0);
    notes.nudgedPixels = nudgeKeyColours(picture, &notes.nudgedSolidPixels);
    // The page code reads the markers from the piece itself; its variant is only drawn.
    if (spec.stretch && !finer)
        paintStretchMarkers(picture, *spec.stretch);
    if (spec.format == PieceFormat::Jpeg && !isOpaque(picture)) {
        fail(error, QStringLiteral("a JPEG piece must be opaque"));
        return std::nullopt;
    }

    const QByteArray bytes = encodePicture(picture, spec.format);
    const QImage readBack = QImage::fromData(bytes);
    if (bytes.isEmpty() || readBack.size() != size) {
        fail(error, QStringLiteral("the encoded picture does not read back at its size"));
        return std::nullopt;
    }
    // JPEG's rounding can land a saturated pixel on the key: such art must be toned down.
    if (const int red = countKeyRed(readBack); red > 0) {
        fail(error, QStringLiteral("%1 pixels read back as the key red (255, 0, 0)").arg(red));
        return std::nullopt;
    }
    return bytes;
}

} // namespace kelvora::assets
