// The pages the program offers: every page module, in one list. Adding a page is one folder
// under src/pages and one entry here (docs/adding-a-page.md).
#pragma once

#include "screen/page_catalogue.h"

namespace kelvora::pages {

screen::PageCatalogue pageCatalogue();

} // namespace kelvora::pages
