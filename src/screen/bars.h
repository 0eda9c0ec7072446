// The bars of a composed screen: the title bar picture and the status bar over it. The
// composition pipeline calls these; each reads only the page context. The chat input bars
// belong to their pages' modules.
#pragma once

#include "draw/graphics.h"
#include "screen/page_context.h"

#include <QImage>

namespace kelvora::screen {

enum class StatusBarVariant { White, Black };

// Draws the status bar at the top of the bars layer in the style the settings choose
// (iOS 10 or iOS 11), text in the variant's colour.
void drawStatusBar(draw::Graphics& graphics, const PageContext& context, StatusBarVariant variant);

// The title bar picture of the current page's module and device model, the size of its base
// picture. A missing base picture (or a backdrop base without a backdrop) gives a null image.
QImage buildTitleBar(const PageContext& context);

// Puts `title` on the bars layer stretched to the layer's size plus `overflow` pixels to the
// right and below (a blurred bar's soft edge then falls outside the layer), then covers the
// layer with black of alpha `shade`.
void stretchTitleBar(draw::Graphics& graphics, const PageContext& context, const QImage& title,
                     float overflow, int shade);

} // namespace kelvora::screen
