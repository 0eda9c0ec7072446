// The card wall (9) and the editors without a page of their own (5, 6, 8, 12, 13, 14).
// The modules as the pipeline sees them; the pages fill them in as they are built.
#pragma once

#include "screen/page_module.h"

namespace kelvora::pages {

extern const screen::PageModule kCardWallPage;
extern const screen::PageModule kEditorOnlyPage5;
extern const screen::PageModule kEditorOnlyPage6;
extern const screen::PageModule kEditorOnlyPage8;
extern const screen::PageModule kEditorOnlyPage12;
extern const screen::PageModule kEditorOnlyPage13;
extern const screen::PageModule kEditorOnlyPage14;

} // namespace kelvora::pages
