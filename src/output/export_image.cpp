// Composing and stacking the export picture.
#include "output/export_image.h"

#include "output/png_encoding.h"
#include "screen/compose.h"

#include <QPainter>

namespace kelvora::output {

QImage stackLayers(const screen::Layers& layers, QSize screen)
{
    if (screen.isEmpty())
        return {};
    QImage picture(screen, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return {};
    // The whole picture, last row and column included: an exported screen has no transparent
    // edge where the preview shows white.
    picture.fill(QColor(255, 255, 255, 254));
    QPainter painter(&picture);
    int y = 0;
    for (const QImage* layer : {&layers.bars, &layers.page, &layers.input}) {
        if (layer->isNull())
            continue;
        painter.drawImage(0, y, *layer);
        y += layer->height();
    }
    return picture;
}

QImage renderExportImage(screen::Workspace& workspace)
{
    screen::Layers layers = screen::makeLayers(workspace.layerSizes);
    screen::drawLayers(workspace, layers, std::nullopt, screen::ComposeMode::All);
    return stackLayers(layers, workspace.designSize);
}

QByteArray renderExport(screen::Workspace& workspace)
{
    const QImage picture = renderExportImage(workspace);
    return picture.isNull() ? QByteArray() : encodePng(picture);
}

} // namespace kelvora::output
