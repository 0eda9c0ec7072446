// The bubble-shaped picture of a picture (or video) item: the user's picture cut to a
// rounded bubble with a small tail on the sender's side and a thin grey outline.
#pragma once

#include "resources/picture_cache.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kelvora::pages {

inline constexpr int kChatPictureHeight = 209; // picture items
inline constexpr int kChatVideoHeight = 300;   // video items: the play mark goes on top

// The archive picture centred on video pictures.
inline const QString kChatVideoPlayMark = QStringLiteral("17\\Play.png");

// Builds the bubble picture of the file at `path` for `sender` (1: tail on the right, any
// other: on the left), `height` pixels high and as wide as the picture's proportions make
// it, at most `pageWidth` − 110 and at least a third of `height` (a picture of a more
// extreme shape is cropped to fill). Video pictures (height kChatVideoHeight) get the play mark
// from `pieces` in their middle. A null picture when the file is not a picture.
QImage buildChatPicture(const QString& path, int sender, int height, int pageWidth,
                        const resources::PictureCache& pieces);

// The bubble picture as the PNG bytes a ChatItem keeps; empty bytes for a null picture.
QByteArray chatPictureBytes(const QImage& picture);

} // namespace kelvora::pages
