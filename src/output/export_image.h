// The export picture: the three layers composed afresh at the device's full size and stacked
// on a white base, as PNG bytes or as a picture (the clipboard takes the picture).
#pragma once

#include "screen/workspace.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace kelvora::output {

// Composes the current page on fresh transparent layers (default smoothing, no clearing) and
// stacks them one under the other (L1 at y = 0, L2 under it, L3 under that) on a picture
// filled with white (alpha 254, the colour every page colour gets), without a colour key, so
// pure red stays. A null picture when no device model has been chosen yet. The preview box
// shows this picture too.
QImage renderExportImage(screen::Workspace& workspace);

// renderExportImage encoded as PNG; empty bytes when there is nothing to export or the
// encoding fails.
QByteArray renderExport(screen::Workspace& workspace);

} // namespace kelvora::output
