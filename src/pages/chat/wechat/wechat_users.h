// The WeChat-style chat's participants: the user list "列表框1" with its picture box and name
// box, its buttons, the list view's "clear all", and the user editor (window2) in its
// add-user mode. User 1 is the phone's owner and user 2 the partner; neither can be deleted.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::pages {

// "列表框1" selection: the selected user's avatar into "Icon_1" and name into "编辑框10";
// the name box and its emoji button are disabled while the owner is selected.
void showSelectedWeChatUser(screen::Workspace& workspace);

// "编辑框10" losing focus: the selected user takes the avatar of "Icon_1" and the name of
// the box (and the list entry shows it). In single chat the partner's name is also the
// chat header. Recomposes.
void saveSelectedWeChatUser(screen::Workspace& workspace);

// "导入": a picture file into "Icon_1", then the user is saved. A picture that cannot be drawn
// (no picture, undecodable, cut short) is refused with a message; the avatar stays.
void importWeChatAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter);
// "随机": a random avatar of the archive into "Icon_1", then the user is saved.
void randomWeChatAvatar(screen::Workspace& workspace);

// "加入": true when the user editor may open (group chat); in single chat it warns
// "当前为单聊模式无法加入用户,请切换为群聊模式!" and returns false.
bool mayAddWeChatUser(screen::Workspace& workspace, core::Prompter& prompter);

// "删除": deletes the selected user after asking, with every item they sent; the senders of
// later users move down by one so they keep pointing at the same person. The owner and the
// partner are refused with a warning. Nothing happens without a selection.
void deleteWeChatUser(screen::Workspace& workspace, core::Prompter& prompter);

// "清空该列表框的所有项目": on a yes, empties the transcript and rebuilds its list view.
void removeAllWeChatItems(screen::Workspace& workspace, core::Prompter& prompter);

// The user editor (window2) adding a WeChat user; `userEditor` is that window's form.
// Opening puts a random avatar into "SetItme_Icon_1" and "Tamsenio" into its name box.
void openWeChatUserEditor(core::Form& userEditor, screen::Workspace& workspace);
// Its "导入" and "随机".
void importNewUserAvatar(core::Form& userEditor, Choosers& choosers, core::Prompter& prompter);
void randomNewUserAvatar(core::Form& userEditor, screen::Workspace& workspace);
// Its "确认": the user is appended to the participants and to "列表框1"; the window closes.
void confirmWeChatUserEditor(const core::Form& userEditor, screen::Workspace& workspace);

} // namespace kelvora::pages
