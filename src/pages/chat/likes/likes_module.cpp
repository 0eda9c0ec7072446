// The WeChat likes list (27).
#include "pages/chat/likes/likes_module.h"

#include "pages/chat/likes/likes_editor.h"
#include "screen/title_bar_drawers.h"
#include "screen/workspace.h"

namespace kelvora::pages {

namespace {

void setUpLikesPage(screen::Workspace& workspace, core::Prompter&)
{
    declareLikesEditor(workspace.form);
}

} // namespace

const screen::PageModule kLikesPage{
    .pageType = 27,
    .editorTab = 23,
    .titleBar = {.base = screen::TitleBarBase::Blank, .draw = screen::title_bar::drawWeChatTop},
    .setUp = setUpLikesPage,
};

} // namespace kelvora::pages
