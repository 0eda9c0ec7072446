// The WeChat likes list (27).
#include "pages/chat/likes/likes_module.h"

#include "draw/canvas_pictures.h"
#include "pages/chat/likes/likes_editor.h"
#include "screen/title_bar_canvas.h"
#include "screen/workspace.h"

namespace kelvora::pages {

namespace {

void setUpLikesPage(screen::Workspace& workspace, core::Prompter&)
{
    declareLikesEditor(workspace.form);
}

// The WeChat top picture stretched to twice the bar's width: its left half shows.
void drawLikesTitleBar(screen::title_bar::Canvas& canvas)
{
    const QImage top = canvas.picture(QStringLiteral("Header\\weixin_6.png"));
    draw::drawImageRect(canvas.graphics, top, draw::makeRect(0, 0, 2 * canvas.width, canvas.height));
}

} // namespace

const screen::PageModule kLikesPage{
    .pageType = 27,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = drawLikesTitleBar},
    .setUp = setUpLikesPage,
};

} // namespace kelvora::pages
