// Frames held within their widths, and the part of the picture that fills them.
#include "draw/picture_frame.h"

#include <algorithm>

namespace kelvora::draw {

FrameFit fitFrame(QSize picture, int naturalWidth, int height, int minWidth, int maxWidth)
{
    if (picture.isEmpty() || height <= 0)
        return {};
    const int width = std::clamp(naturalWidth, minWidth, std::max(minWidth, maxWidth));
    if (width == naturalWidth)
        return {width, QRect(QPoint(0, 0), picture)};
    // The largest middle part with the frame's proportions: full height for a frame narrower
    // than the picture's shape, full width for a wider one.
    const qint64 widthAtFullHeight = qint64(picture.height()) * width / height;
    if (widthAtFullHeight <= picture.width()) {
        const int w = std::max<int>(1, static_cast<int>(widthAtFullHeight));
        return {width, QRect((picture.width() - w) / 2, 0, w, picture.height())};
    }
    const int h = std::max<int>(1, static_cast<int>(qint64(picture.width()) * height / width));
    return {width, QRect(0, (picture.height() - h) / 2, picture.width(), h)};
}

} // namespace kelvora::draw
