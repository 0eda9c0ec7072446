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

LayerSizes layerSizes(int barsHeight, int inputHeight, DeviceModel model)
{
    const QSize screen = designSize(model);
    return {{screen.width(), barsHeight},
            {screen.width(), screen.height() - barsHeight - inputHeight},
            {screen.width(), inputHeight}};
}

} // namespace kelvora::screen
