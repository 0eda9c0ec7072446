// Drawing the WeChat-style page's background.
#include "pages/chat/wechat/wechat_background.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "pages/chat/wechat/wechat_controls.h"

namespace kelvora::pages::wechat {

void drawBackground(draw::Graphics& graphics, const core::Form& form, screen::RenderCaches& caches, int width,
                    int height)
{
    const draw::RectF page = draw::makeRect(0, 0, width, height);
    if (form.checked(kChosenPicture)) {
        // A scene carries the picture itself; the program's own choice is a path.
        const QByteArray embedded = form.picture(kChosenPicture);
        const QImage picture = embedded.isEmpty() ? caches.files.picture(form.tag(kChosenPicture))
                                                  : caches.userPictures.picture(embedded);
        draw::drawImageRect(graphics, picture, page);
        return;
    }
    std::uint32_t colour = kDefaultBackground;
    if (form.checked(kChosenColour)) {
        bool ok = false;
        const uint chosen = form.tag(kChosenColour).trimmed().toUInt(&ok);
        if (ok)
            colour = chosen;
    }
    draw::fillRect(graphics, page, draw::makeArgb(colour));
}

} // namespace kelvora::pages::wechat
