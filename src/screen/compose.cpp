// Composition: bars, page and input bar into their layers; scroll range; device choice; the
// preview's colour-keyed copy.
#include "screen/compose.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "screen/bars.h"
#include "screen/page_module.h"

#include <QPainterPath>
#include <algorithm>
#include <cstring>

namespace kelvora::screen {

namespace {

void drawBars(draw::Graphics& graphics, const PageContext& context)
{
    const PageModule* module = context.module;
    graphics.resetTransform();
    const QImage title = buildTitleBar(context);
    graphics.setTextRenderingHint(draw::TextRenderingHint::AntiAlias);
    if (module && module->titleBar.place) {
        module->titleBar.place(graphics, context, title);
    } else {
        const draw::RectF layer{0, 0, static_cast<float>(context.layers.bars.width()),
                                static_cast<float>(context.layers.bars.height())};
        draw::drawImageAt(graphics, title, layer, false);
    }
    drawStatusBar(graphics, context, module ? module->statusBar : StatusBarVariant::White);
}

// The page's content height; 0 for a page that draws nothing.
int drawPage(draw::Graphics& graphics, const PageContext& context)
{
    graphics.resetTransform();
    graphics.setTextRenderingHint(draw::TextRenderingHint::AntiAlias);
    graphics.resetTransform();
    const PageModule* module = context.module;
    int height = 0;
    if (module && module->renderer) {
        if (module->translatesByScroll)
            graphics.translate(0, -context.scroll);
        height = module->renderer(graphics, context);
    }
    graphics.resetTransform();
    return height;
}

// The input bar's own height: on a cut-out model its layer also holds the bottom safe area.
int inputBarHeight(const PageContext& context)
{
    return std::max(0, context.layers.input.height() - bottomSafeArea(context.device));
}

// Fills the layer's rows from design row `from - 1` down with copies of the row just above
// it, so the safe area under an input bar or a bottom bar continues the bar's own colour. The
// pages' fills follow a rule that leaves a layer's last design row out (a hairline of
// whatever lay below); spread over the safe area it would be a band, so the row above it is
// the one that runs on.
void extendLastRow(QImage& layer, int from)
{
    const int row = qRound((from - 1) * layer.devicePixelRatio()) - 1;
    if (row < 0 || row >= layer.height())
        return;
    const auto* source = layer.constScanLine(row);
    const qsizetype bytes = layer.bytesPerLine();
    for (int y = row + 1; y < layer.height(); ++y)
        std::memcpy(layer.scanLine(y), source, static_cast<size_t>(bytes));
}

// Mean luminance (0..255) of the layer's output pixels under a design-pixel rectangle, seen
// over white. The layer must be premultiplied ARGB.
int meanLuminance(const QImage& layer, const QRect& area)
{
    const qreal scale = layer.devicePixelRatio();
    const QRect pixels = QRect(qRound(area.left() * scale), qRound(area.top() * scale),
                               qRound(area.width() * scale), qRound(area.height() * scale))
                             .intersected(layer.rect());
    if (pixels.isEmpty())
        return 255;
    qint64 sum = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            // Over the white the screenshot is stacked on: a page leaves parts of its layer
            // transparent. The layer is premultiplied, so white shows through by 255 − alpha.
            const QRgb p = line[x];
            const int under = 255 - qAlpha(p);
            sum += qGray(qRed(p) + under, qGreen(p) + under, qBlue(p) + under);
        }
    }
    return static_cast<int>(sum / (qint64(pixels.width()) * pixels.height()));
}

// A drawing context over one layer; the preview's layers anti-alias, export's keep the
// default. Pieces of the archive come from their finer variants where the layer is finer.
void prepare(draw::Graphics& graphics, std::optional<draw::SmoothingMode> smoothing,
             const resources::PictureCache& pictures)
{
    if (smoothing)
        graphics.setSmoothingMode(*smoothing);
    graphics.setFinerPictures(&pictures);
}

} // namespace

QRect homeIndicatorRect(QSize layer)
{
    return {(layer.width() - kHomeIndicatorWidth) / 2,
            layer.height() - kHomeIndicatorBottom - kHomeIndicatorHeight, kHomeIndicatorWidth,
            kHomeIndicatorHeight};
}

void drawHomeIndicator(QImage& layer, QSize designSize)
{
    if (layer.isNull())
        return;
    const QRect bar = homeIndicatorRect(designSize);
    // Dark over light, light over dark, judged by what lies around it.
    const bool light = meanLuminance(layer, bar.adjusted(-20, -10, 20, 6)) >= 128;
    draw::Graphics graphics(layer);
    graphics.setSmoothingMode(draw::SmoothingMode::AntiAlias);
    QPainterPath path;
    path.addRoundedRect(QRectF(bar), bar.height() / 2.0, bar.height() / 2.0);
    graphics.fillPath(path, QBrush(draw::toQColor(draw::makeArgb(light ? 0x000000 : 0xFFFFFF))));
}

void drawLayers(Workspace& workspace, Layers& layers, std::optional<draw::SmoothingMode> smoothing,
                ComposeMode mode)
{
    const PageModule* module = workspace.module();
    // The backdrop follows the page's own data and the layer sizes as they are now, so a
    // change of device, an undo step or a scene never leaves it behind.
    const Backdrop backdrop = module && module->backdrop ? module->backdrop(workspace.context()) : Backdrop();
    const auto context = [&workspace, module, &backdrop] {
        PageContext context = workspace.context();
        if (module && module->backdrop)
            context.backdrop = &backdrop;
        return context;
    };
    if (mode != ComposeMode::Page && !layers.bars.isNull()) {
        draw::Graphics graphics(layers.bars);
        prepare(graphics, smoothing, workspace.context().pictures);
        drawBars(graphics, context());
    }
    if (mode != ComposeMode::Bars && !layers.page.isNull()) {
        PageContext pageContext = context();
        const bool raised = module && module->bottomAboveSafeArea && layers.input.isNull();
        if (raised)
            pageContext.layers.page.rheight() -= bottomSafeArea(workspace.device);
        const int pageHeight = pageContext.layers.page.height();
        int height = 0;
        {
            draw::Graphics graphics(layers.page);
            prepare(graphics, smoothing, workspace.context().pictures);
            height = drawPage(graphics, pageContext);
        }
        if (pageHeight < workspace.layerSizes.page.height())
            extendLastRow(layers.page, pageHeight);
        // In design pixels: the layer's image is larger on the models drawn at a scale.
        setScrollRange(workspace.form, height - pageHeight);
    }
    if (mode == ComposeMode::All && !layers.input.isNull() && module && module->inputBar.draw) {
        PageContext barContext = workspace.context();
        const int barHeight = inputBarHeight(barContext);
        barContext.layers.input.setHeight(barHeight);
        {
            draw::Graphics graphics(layers.input);
            prepare(graphics, smoothing, workspace.context().pictures);
            graphics.resetTransform();
            module->inputBar.draw(graphics, barContext);
        }
        if (barHeight < workspace.layerSizes.input.height())
            extendLastRow(layers.input, barHeight);
    }
    // The home indicator lies over whatever is at the bottom of the screen: the input bar
    // when the page has one (drawn only with it), else the page.
    if (hasCameraCutOut(workspace.device)) {
        const bool onInput = !layers.input.isNull();
        if (onInput && mode == ComposeMode::All)
            drawHomeIndicator(layers.input, workspace.layerSizes.input);
        else if (!onInput && mode != ComposeMode::Bars)
            drawHomeIndicator(layers.page, workspace.layerSizes.page);
    }
}

void compose(Workspace& workspace, ComposeMode mode)
{
    if (mode == ComposeMode::All) {
        for (QImage* layer : {&workspace.layers.bars, &workspace.layers.page, &workspace.layers.input}) {
            if (!layer->isNull())
                layer->fill(Qt::white);
        }
    }
    drawLayers(workspace, workspace.layers, draw::SmoothingMode::AntiAlias, mode);
}

void setScrollRange(core::Form& form, int overflow)
{
    if (overflow > 0) {
        form.setRange(kScrollBarName, 0, overflow);
        form.setVisible(kScrollBarName, true);
    } else {
        form.setValue(kScrollBarName, 0);
        form.setVisible(kScrollBarName, false);
    }
}

void applyDeviceModel(Workspace& workspace)
{
    const int index = workspace.form.selectedIndex(kDeviceComboName);
    const bool known = index >= 0 && index < kDeviceModelCount;
    if (known) {
        workspace.device = static_cast<DeviceModel>(index);
        workspace.designSize = designSize(workspace.device);
    }
    resizeLayers(workspace, known);
    workspace.form.setValue(kScrollBarName, 0);
}

void selectDeviceModel(Workspace& workspace)
{
    applyDeviceModel(workspace);
    compose(workspace, ComposeMode::All);
}

} // namespace kelvora::screen
