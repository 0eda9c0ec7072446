// The likes list "列表框2" (page type 27, a page that draws nothing of its own): names are
// added and edited through the user editor (window2) in its modes 2 and 3.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "core/random.h"

namespace kelvora::pages {

// The user editor's modes that work on the likes list.
enum class LikesEditorMode { Add = 2, Edit = 3 };

// Fills the user editor's name box for `mode`: a random name to add, or the selected name of
// "列表框2" to edit. False (nothing filled) when editing without a selected name.
bool openLikesEditor(core::Form& userEditor, const core::Form& main, LikesEditorMode mode,
                     core::Random& random);
// "随机一个": a random name into the name box.
void randomLikeName(core::Form& userEditor, core::Random& random);
// "确认": an empty name is refused with "你貌似少填了什么？" and false (the window stays);
// otherwise the name is added to, or replaces the selected entry of, "列表框2" (nothing to
// replace when the selection went meanwhile) and true.
bool confirmLikesEditor(const core::Form& userEditor, core::Form& main, LikesEditorMode mode,
                        core::Prompter& prompter);

// The page's set-up: the list and its button exist (the names are kept between visits).
void declareLikesEditor(core::Form& form);

} // namespace kelvora::pages
