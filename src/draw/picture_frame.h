// Frames sized from a picture's shape (a chat photo, a picture bubble): the frame takes the
// picture's proportions at its height, held between a narrowest and a widest width, so that
// a picture of extreme proportions cannot make a frame thousands of pixels wide or a sliver;
// such a picture is cropped to fill the frame instead of being squeezed into it.
#pragma once

#include <QRect>
#include <QSize>

namespace kelvora::draw {

struct FrameFit {
    int width = 0;
    // The part of the picture shown in the frame: the whole picture when its proportions fit,
    // else its middle part with the frame's proportions.
    QRect source;
};

// The frame of a picture `picture` whose width at the frame's `height` is `naturalWidth`
// (each page rounds it its own way), kept within minWidth..maxWidth. A zero width for an
// empty picture or height.
FrameFit fitFrame(QSize picture, int naturalWidth, int height, int minWidth, int maxWidth);

} // namespace kelvora::draw
