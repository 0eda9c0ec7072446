// Composing and stacking the export picture.
#include "output/export_image.h"

#include "output/png_encoding.h"
#include "screen/compose.h"

#include <QPainter>

namespace kelvora::output {

namespace {

// `buffer` cleared to `colour` at `size`, reusing its memory when the size allows.
void reuse(QImage& buffer, QSize size, const QColor& colour)
{
    if (size.isEmpty()) {
        buffer = QImage();
        return;
    }
    if (buffer.size() != size || buffer.format() != QImage::Format_ARGB32_Premultiplied)
        buffer = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (!buffer.isNull())
        buffer.fill(colour);
}

void stackInto(QImage& picture, const screen::Layers& layers)
{
    // The whole picture, last row and column included: an exported screen has no transparent
    // edge where the preview shows white.
    picture.fill(QColor(255, 255, 255, 254));
    QPainter painter(&picture);
    int y = 0;
    for (const QImage* layer : {&layers.bars, &layers.page, &layers.input}) {
        if (layer->isNull())
            continue;
        // Pixel for pixel: the layers are drawn at the picture's resolution already.
        QImage pixels = *layer;
        pixels.setDevicePixelRatio(1.0);
        painter.drawImage(0, y, pixels);
        y += pixels.height();
    }
}

} // namespace

QImage renderExportImage(screen::Workspace& workspace)
{
    // Every export starts from transparent layers, as fresh ones would be.
    screen::Layers& layers = workspace.exportLayers;
    const qreal scale = screen::deviceScale(workspace.device);
    const screen::LayerSizes pixels = screen::layerPixelSizes(workspace.layerSizes, scale);
    screen::prepareLayer(layers.bars, pixels.bars, scale);
    screen::prepareLayer(layers.page, pixels.page, scale);
    screen::prepareLayer(layers.input, pixels.input, scale);
    screen::drawLayers(workspace, layers, std::nullopt, screen::ComposeMode::All);
    if (workspace.designSize.isEmpty())
        return {};
    const QSize screen(qRound(workspace.designSize.width() * scale),
                       qRound(workspace.designSize.height() * scale));
    reuse(workspace.exportPicture, screen, QColor(255, 255, 255, 254));
    if (workspace.exportPicture.isNull())
        return {};
    stackInto(workspace.exportPicture, layers);
    return workspace.exportPicture;
}

QByteArray renderExport(screen::Workspace& workspace)
{
    const QImage picture = renderExportImage(workspace);
    return picture.isNull() ? QByteArray() : encodePng(picture);
}

} // namespace kelvora::output
