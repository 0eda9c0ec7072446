// The background of the chat pages, and the three radio buttons that choose it: the family's
// default colour, a chosen colour or a chosen picture stretched over the page layer. The
// family (its number names the controls) comes from the page's module, and the choice is kept
// in config.ini between visits.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "draw/graphics.h"
#include "pages/choosers.h"
#include "screen/page_module.h"
#include "screen/render_caches.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// The three background radio buttons of a page family and their settings keys.
struct BackgroundControls {
    QString defaultColour; // "单选框_N_默认颜色"
    QString chosenColour;  // "单选框_N_指定颜色"
    QString chosenPicture; // "单选框_N_指定图片"
    QString choiceKey;     // "N背景项目" in section "配置"
    QString parameterKey;  // "N背景参数"
};
BackgroundControls backgroundControls(int family);

// The module memory of a page with a background family: the choice and its colour or picture
// path stored when the page is left ("N背景项目" = 1, 2 or 3 and "N背景参数"), checked again at
// its set-up.
extern const screen::PageMemory kChatBackgroundMemory;

// Fills (0, 0, width, height) as the family's radio buttons choose. A chosen colour whose
// tag is not a number draws the default colour; a chosen picture that does not load draws
// nothing. A picture a scene carries in the control is drawn from its bytes.
void drawChatBackground(draw::Graphics& graphics, const core::Form& form, screen::RenderCaches& caches,
                        const screen::BackgroundFamily& family, int width, int height);

// "默认颜色": forgets the chosen colour and picture.
void chooseChatDefaultBackground(core::Form& form, const screen::BackgroundFamily& family);
// "指定颜色": asks for a colour and keeps it (decimal 0x00BBGGRR) in the button's tag; a
// cancelled choice keeps the old tag, and without any colour the default is checked again.
void chooseChatBackgroundColour(core::Form& form, const screen::BackgroundFamily& family, Choosers& choosers);
// "指定图片": asks for a picture file and keeps its path in the button's tag; a cancelled
// choice or a file that is not a picture checks the default again.
void chooseChatBackgroundPicture(core::Form& form, const screen::BackgroundFamily& family,
                                 Choosers& choosers);

} // namespace kelvora::pages
