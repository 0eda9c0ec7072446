// The title bar picture (buildTitleBar in bars.h): its base picture, as the page module says;
// the module's drawer puts the page's texts and pieces on it.
#pragma once

#include "screen/bars.h"
#include "screen/device.h"

#include <QString>

namespace kelvora::screen {

// The stored base picture "Header\<P>_<n>.PNG", n = 1 for the 640-px wide models and 2 for
// the 750-px one.
QString titleBarPicturePath(int pictureNumber, DeviceModel device);

} // namespace kelvora::screen
