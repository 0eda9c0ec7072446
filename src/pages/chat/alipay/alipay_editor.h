// The Alipay-style chat editor (page tab "17"): creating items from the tabs of "选择夹4",
// the transcript's list view, the avatars and the background. Each handler is what a button
// of the editor does; they talk to the user through the Prompter and the Choosers only.
#pragma once

#include "core/prompter.h"
#include "pages/chat/two_sided_chat.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

#include <optional>

namespace kelvora::pages {

// The transcript and its list view "list_17".
TwoSidedChat alipayChat(screen::Workspace& workspace);

// What is wrong with `text` as the content of an item of `kind`, as the message to show, or
// nothing: a voice length outside 1–60, an amount that is no amount.
std::optional<QString> alipayItemInputProblem(int kind, const QString& text);

// "我发" (sender 1) / "他发" (2): builds an item from the current tab of "选择夹4" and appends it
// with its row, selected. Picture and video items get their bubble picture ("Warning:无效图片!"
// when the file is none); an empty text gives "大哥,内容你填了没有?!". The preview is not
// redrawn. True when an item was added.
bool addAlipayItem(screen::Workspace& workspace, core::Prompter& prompter, int sender);

// Right click on "list_17": deletes the selected row and its item after asking.
bool deleteSelectedAlipayItem(screen::Workspace& workspace, core::Prompter& prompter);
// "清空该列表框的所有项目": asks "请问是否全部删除?" (caption "Tamsenio") first; true when emptied.
bool clearAlipayItems(screen::Workspace& workspace, core::Prompter& prompter);
// "刷新显示列表框".
void refreshAlipayList(screen::Workspace& workspace);

// "导入" / "随机" beside the avatars: `own` is "me" ("Icon_17_2"), else the other side.
void importAlipayAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter, bool own);
void randomAlipayAvatar(screen::Workspace& workspace, bool own);

// The background radio buttons; each recomposes.
void chooseAlipayDefaultBackground(screen::Workspace& workspace);
void chooseAlipayBackgroundColour(screen::Workspace& workspace, Choosers& choosers);
void chooseAlipayBackgroundPicture(screen::Workspace& workspace, Choosers& choosers);

} // namespace kelvora::pages
