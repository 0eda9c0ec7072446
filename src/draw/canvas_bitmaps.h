// New pictures made from pictures: blank canvases, scaled and rotated copies, cut-out areas.
// Every result is a new QImage the caller owns; a null QImage means it could not be made.
#pragma once

#include "draw/rect.h"

#include <QImage>

namespace kelvora::draw {

// A fully transparent width × height picture. Null when a side is 0 or less or the picture
// is too large to allocate.
QImage createCanvasBitmap(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// The picture scaled by `factor`: width × factor by height × factor, each truncated, with
// smooth (averaging) sampling, which is what blurs a picture shrunk a lot and stretched back.
// Null for a null picture or a result side below 1 px or above resources::kMaxPictureSide.
QImage scaleImage(const QImage& picture, float factor);

// The picture turned by `degrees` about its centre on a picture of its own size, with smooth
// edges; the corners that turn outside are lost. Null for a null picture.
QImage rotateImage(const QImage& picture, int degrees);

// A copy of an area of the picture in its own pixel format. The area's corner and size are
// truncated to whole pixels; parts of it outside the picture come out transparent. Null for
// a null picture or an empty area.
QImage cloneImageArea(const QImage& picture, const RectF& area);

} // namespace kelvora::draw
