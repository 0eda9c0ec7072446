// Drawing the WeChat-style page's background.
#include "pages/chat/wechat/wechat_background.h"

#include "draw/canvas_pictures.h"
#include "draw/canvas_shapes.h"
#include "draw/colour.h"
#include "pages/chat/wechat/wechat_controls.h"

namespace kelvora::pages::wechat {

void drawBackground(draw::Graphics& graphics, const core::Form& form, resources::FilePictures& files, int width,
                    int height)
{
    const draw::RectF page = draw::makeRect(0, 0, width, height);
    if (form.checked(kChosenPicture)) {
        draw::drawImageRect(graphics, files.picture(form.tag(kChosenPicture)), page);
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
