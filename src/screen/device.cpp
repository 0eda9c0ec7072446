// Device models and layer sizes.
#include "screen/device.h"

namespace kelvora::screen {

// IPhone6 and any value not listed in the switch fall through to 750 × 1334.
QSize designSize(DeviceModel model)
{
    switch (model) {
    case DeviceModel::IPhone4:
        return {640, 960};
    case DeviceModel::IPhone5:
        return {640, 1136};
    case DeviceModel::Notch61:
        return {780, 1688};
    case DeviceModel::Island61:
        return {786, 1704};
    case DeviceModel::Island67:
        return {860, 1864};
    case DeviceModel::IPhone6:
        break;
    }
    return {750, 1334};
}

bool hasCameraCutOut(DeviceModel model)
{
    return model == DeviceModel::Notch61 || model == DeviceModel::Island61 || model == DeviceModel::Island67;
}

qreal deviceScale(DeviceModel model)
{
    return hasCameraCutOut(model) ? 1.5 : 1.0;
}

// The design size times deviceScale, each side rounded: the notch screen's 780 × 1688 at 1.5 gives
// 1170 × 2532, and the old models keep their design size.
QSize outputSize(DeviceModel model)
{
    const QSize design = designSize(model);
    const qreal scale = deviceScale(model);
    return {qRound(design.width() * scale), qRound(design.height() * scale)};
}

int statusBarHeight(DeviceModel model)
{
    switch (model) {
    case DeviceModel::Notch61:
        return 94;
    case DeviceModel::Island61:
    case DeviceModel::Island67:
        return 108;
    default:
        return 40;
    }
}

int bottomSafeArea(DeviceModel model)
{
    return hasCameraCutOut(model) ? 68 : 0;
}

QStringList deviceModelNames()
{
    return {QStringLiteral("iphone4 s"),
            QStringLiteral("iphone5 s/c/se"),
            QStringLiteral("iphone6 s/7/8"),
            QStringLiteral("6.1 英寸 刘海屏 1170 × 2532"),
            QStringLiteral("6.1 英寸 灵动岛 1179 × 2556"),
            QStringLiteral("6.7 英寸 灵动岛 1290 × 2796")};
}

// Only positive heights grow, so a page without bars or input bar gets no status-bar growth or
// safe area. For example, on Island61 with bars 128 and input 100: bars 128 + 68 = 196, input 100
// + 68 = 168, page 1704 − 196 − 168 = 1340.
LayerSizes layerSizes(int barsHeight, int inputHeight, DeviceModel model)
{
    const QSize screen = designSize(model);
    const int bars = barsHeight > 0 ? barsHeight + statusBarGrowth(model) : barsHeight;
    const int input = inputHeight > 0 ? inputHeight + bottomSafeArea(model) : inputHeight;
    return {
        {screen.width(), bars}, {screen.width(), screen.height() - bars - input}, {screen.width(), input}};
}

// Rounding the edges instead of the heights keeps the sum exact. At 1.5 with bars 129 and page
// 999, bars gives qRound(193.5) = 194 and page gives qRound(1692) − 194 = 1498, ending at 1692.
// Rounding each height alone would give 194 + 1499 = 1693.
LayerSizes layerPixelSizes(const LayerSizes& sizes, qreal scale)
{
    const auto pixels = [scale](int designPixels) { return qRound(designPixels * scale); };
    int top = 0;
    const auto next = [&](QSize size) {
        // An empty layer takes no rows and leaves `top` where it was, so the next layer starts at
        // the same edge.
        if (size.height() <= 0 || size.width() <= 0)
            return QSize(pixels(size.width()), 0);
        const int bottom = top + size.height();
        const QSize result(pixels(size.width()), pixels(bottom) - pixels(top));
        top = bottom;
        return result;
    };
    const QSize bars = next(sizes.bars);
    const QSize page = next(sizes.page);
    const QSize input = next(sizes.input);
    return {bars, page, input};
}

} // namespace kelvora::screen
