// SVG rendering with QSvgRenderer, the ink colour injected into the root element.
#include "svg_render.h"

#include "core/atomic_file.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace kelvora::assets {

namespace {

// Returns empty bytes on a read failure; drawSvgFile treats empty bytes as failure.
QByteArray readSvg(const QString& path, std::optional<QColor> ink, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return {};
    }
    QByteArray bytes = file.readAll();
    if (ink) {
        // Inserts right after the first "<svg" in the bytes. For example, `<svg width=` becomes
        // `<svg color="#rrggbb" width=`. HexRgb drops alpha, and without a match the bytes are
        // left unchanged.
        const qsizetype root = bytes.indexOf("<svg");
        if (root >= 0)
            bytes.insert(root + 4, " color=\"" + ink->name(QColor::HexRgb).toLatin1() + "\"");
    }
    return bytes;
}

} // namespace

bool drawSvgFile(QPainter& painter, const QString& path, const QRectF& target, std::optional<QColor> ink,
                 QString* error)
{
    const QByteArray bytes = readSvg(path, ink, error);
    if (bytes.isEmpty())
        return false;
    // Parses from memory, so the injected colour takes effect without changing the file.
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) {
        if (error)
            *error = QStringLiteral("%1 is not valid SVG").arg(path);
        return false;
    }
    // Scales the SVG's own size onto `target`.
    renderer.render(&painter, target);
    return true;
}

bool writeSvgAsPng(const QString& svgPath, int size, const QString& pngPath, QString* error)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The braces end the painter before the picture is encoded.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        if (!drawSvgFile(painter, svgPath, QRectF(0, 0, size, size), std::nullopt, error))
            return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG")) {
        if (error)
            *error = QStringLiteral("cannot encode %1 as PNG").arg(svgPath);
        return false;
    }
    return core::writeFileAtomically(pngPath, png, error);
}

QSize svgNaturalSize(const QString& path)
{
    // The reason is discarded. An unreadable or invalid file gives an invalid QSize, which
    // drawSource reports as a mismatch with the manifest's size.
    QString ignored;
    QSvgRenderer renderer(readSvg(path, std::nullopt, &ignored));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

} // namespace kelvora::assets
