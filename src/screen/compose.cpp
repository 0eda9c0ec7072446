// Composition: bars, page and input bar into their layers; scroll range; device choice; the
// preview's colour-keyed copy.
#include "screen/compose.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "screen/bars.h"
#include "screen/page_module.h"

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

// A drawing context over one layer; the preview's layers anti-alias, export's keep the
// default.
void prepare(draw::Graphics& graphics, std::optional<draw::SmoothingMode> smoothing)
{
    if (smoothing)
        graphics.setSmoothingMode(*smoothing);
}

} // namespace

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
        prepare(graphics, smoothing);
        drawBars(graphics, context());
    }
    if (mode != ComposeMode::Bars && !layers.page.isNull()) {
        int height = 0;
        {
            draw::Graphics graphics(layers.page);
            prepare(graphics, smoothing);
            height = drawPage(graphics, context());
        }
        setScrollRange(workspace.form, height - layers.page.height());
    }
    if (mode == ComposeMode::All && !layers.input.isNull() && module && module->inputBar.draw) {
        draw::Graphics graphics(layers.input);
        prepare(graphics, smoothing);
        graphics.resetTransform();
        module->inputBar.draw(graphics, workspace.context());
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
