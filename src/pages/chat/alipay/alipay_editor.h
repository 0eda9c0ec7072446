// The Alipay-style chat editor (page tab "17"): creating items from the tabs of "选择夹4". The
// list view, the avatars and the background are the two-sided chats' (two_sided_chat.h)
// under the names of kAlipayChat. Each handler is what a button of the editor does; they talk
// to the user through the Prompter only.
#pragma once

#include "core/prompter.h"
#include "pages/chat/two_sided_chat.h"
#include "screen/workspace.h"

#include <optional>

namespace kelvora::pages {

// The Alipay-style chat in the two-sided family: its list view "list_17", its avatars, its
// background family 17, its "我发" / "他发", and "清空" asking first as every list does.
extern const TwoSidedChatTraits kAlipayChat;

// What is wrong with `text` as the content of an item of `kind`, as the message to show, or
// nothing: a voice length outside 1–60, an amount that is no amount.
std::optional<QString> alipayItemInputProblem(int kind, const QString& text);

// "我发" (sender 1) / "他发" (2): builds an item from the current tab of "选择夹4" and appends it
// with its row, selected. Picture and video items get their bubble picture ("Warning:无效图片!"
// when the file is none); an empty text gives "大哥,内容你填了没有?!". The preview is not
// redrawn. True when an item was added.
bool addAlipayItem(screen::Workspace& workspace, core::Prompter& prompter, int sender);

} // namespace kelvora::pages
