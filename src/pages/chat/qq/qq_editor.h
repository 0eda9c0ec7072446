// The QQ-style chat editor (page tab "16"): creating items from the tabs of "选择夹5" and the
// switch to the red-packet view. The list view, the avatars and the background are the
// two-sided chats' (two_sided_chat.h) under the names of kQqChat. Each handler is what a
// button of the editor does; they talk to the user through the Prompter and the Choosers only.
#pragma once

#include "core/prompter.h"
#include "pages/chat/two_sided_chat.h"
#include "screen/workspace.h"

#include <optional>

namespace kelvora::pages {

// The QQ-style chat in the two-sided family: its list view "List_16_21", its avatars, its
// background family 16 and its "我发" / "他发".
extern const TwoSidedChatTraits kQqChat;

// What is wrong with `text` as the content of an item of `kind`, as the message to show, or
// nothing: the full-width space or "〨" in a message, a voice length outside 1–60, an amount
// that is no amount.
std::optional<QString> qqItemInputProblem(int kind, const QString& text);

// "我发" (sender 1) / "他发" (2): builds an item from the current tab of "选择夹5" and appends it,
// or with "插入项目" checked inserts it after the selected row ("请选择你需要插入的位置!",
// caption "Tamsenio", without one). An empty text gives "大哥,内容你填了没有?!". The row is
// selected; the preview is not redrawn. True when an item was added.
bool addQqItem(screen::Workspace& workspace, core::Prompter& prompter, int sender);

// "接收红包预览界面": page type 21 while checked, 16 otherwise, with the same transcript; the
// layers are made again for the page and the preview composed.
void switchQqPacketView(screen::Workspace& workspace);

} // namespace kelvora::pages
