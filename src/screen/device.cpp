// Device models and layer sizes.
#include "screen/device.h"

namespace kelvora::screen {

QSize designSize(DeviceModel model)
{
    switch (model) {
    case DeviceModel::IPhone4:
        return {640, 960};
    case DeviceModel::IPhone5:
        return {640, 1136};
    case DeviceModel::IPhone6:
        break;
    }
    return {750, 1334};
}

LayerSizes layerSizes(int pageType, DeviceModel model)
{
    const QSize screen = designSize(model);
    const int bars = pageType == 22 ? 45 : 128;
    int input = 0;
    if (pageType == 1 || pageType == 17)
        input = 100;
    else if (pageType == 16 || pageType == 21)
        input = 155;
    return {{screen.width(), bars}, {screen.width(), screen.height() - bars - input}, {screen.width(), input}};
}

} // namespace kelvora::screen
