// The parts of the drawing toolkit's test sheet, each drawn into its own band of the page.
#pragma once

namespace kelvora::draw {
class Graphics;
}
namespace kelvora::resources {
class FontTable;
}

namespace kelvora::cli {

// Every canvas operation, in the band above y = 840 of a 750 × 1334 page.
void drawCanvasSheet(kelvora::draw::Graphics& graphics);

// Faces, sizes, alignment, wrapping, shortening and glow, from y = `top` down, each text
// with its measured box outlined.
void drawTextSheet(kelvora::draw::Graphics& graphics, const kelvora::resources::FontTable& fonts, int top);

} // namespace kelvora::cli
