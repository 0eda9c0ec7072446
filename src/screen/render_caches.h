// RenderCaches: what renderers would otherwise compute again on every compose, remembered by
// content. A workspace owns one and hands it to its renderers in the PageContext; it is used
// only by the thread composing that workspace, so it needs no locks, and nothing in it lives
// past the workspace.
#pragma once

#include "draw/canvas_wallpaper.h"
#include "draw/nine_slice.h"
#include "draw/text_boxes.h"
#include "resources/decoded_pictures.h"
#include "resources/file_pictures.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <optional>

namespace kelvora::screen {

struct RenderCaches {
    draw::TextBoxes textBoxes;               // measured text boxes
    draw::StretchPieces stretchPieces;       // prepared stretch pictures by their file bytes
    resources::DecodedPictures userPictures; // avatars and chat pictures by their file bytes
    resources::FilePictures files;           // picture files by path (backgrounds)
    draw::WallpaperCache backdrops;          // the pieces of the last backdrop made
    // Pictures a renderer makes from another by a fixed step (the call screen's frosted bar
    // from its wallpaper), by a key naming the source picture and the step's geometry.
    QHash<QString, QImage> derived;
};

// The caches one compose draws with: the context's (PageContext::caches), or, for a context
// made without a workspace, which brings none, caches of its own that live as long as this.
class ComposeCaches {
public:
    explicit ComposeCaches(RenderCaches* shared)
    {
        if (!shared)
            own_.emplace();
        caches_ = shared ? shared : &*own_;
    }
    ComposeCaches(const ComposeCaches&) = delete;
    ComposeCaches& operator=(const ComposeCaches&) = delete;

    RenderCaches& get() const { return *caches_; }

private:
    std::optional<RenderCaches> own_;
    RenderCaches* caches_ = nullptr;
};

} // namespace kelvora::screen
