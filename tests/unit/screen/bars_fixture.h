// Shared by the bar tests: the page world over pieces of known sizes a test adds, and the
// carried fonts.
#pragma once

#include "support/page_world.h"
#include "unit/screen/workspace_fixture.h"

namespace kelvora::screen::fixture {

using kelvora::test::blankLayer;
using kelvora::test::boundsOf;
using kelvora::test::inkRect;
using kelvora::test::looksLike;
using kelvora::test::solid;

// Pieces go in with add() before the first context().
using BarsWorld = kelvora::test::PageWorld;

} // namespace kelvora::screen::fixture
