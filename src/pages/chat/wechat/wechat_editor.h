// The WeChat-style chat editor on the main window (page tab "1"): creating items from the
// tabs of "选择夹2", single or group chat, the background choice and the picture path
// button. Each handler is what a button or radio button of the editor does; they talk to the
// user through the Prompter and the Choosers only.
#pragma once

#include "core/prompter.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

#include <optional>

namespace kelvora::pages {

// The warning when a picture item's file is not a picture.
inline const QString kInvalidPictureWarning = QStringLiteral("Warning:无效图片!");

enum class ItemPlace {
    Append,         // at the end of the transcript
    AfterSelection, // directly after the selected row of the item list
};

// Builds an item of `sender` from the current tab of "选择夹2" and adds it at `place`, with
// its row in the item list (selected) and the count label; then recomposes. False, with a
// warning, when a picture item's file is not a picture ("Warning:无效图片!") or the item has
// no content ("非常抱歉，您似乎需要填点什么？"); nothing is added then.
bool addWeChatItem(screen::Workspace& workspace, core::Prompter& prompter, int sender, ItemPlace place);

// What is wrong with `text` as the content of an item of `kind`, as the message to show
// (naming the field and the values it takes), or nothing: a voice length outside 1–60, an
// amount that is no amount, a message of spaces only.
std::optional<QString> weChatItemInputProblem(int kind, const QString& text);

// "发送": appends an item from the user selected in "列表框1".
void sendWeChatItem(screen::Workspace& workspace, core::Prompter& prompter);
// "插入": inserts an item after the selected row of "超级列表框1", or warns
// "请选择你需要插入的位置!" when no row is selected.
void insertWeChatItem(screen::Workspace& workspace, core::Prompter& prompter);

// "单聊" / "群聊": the header box is editable only in group chat; recomposes.
void chooseSingleChat(screen::Workspace& workspace);
void chooseGroupChat(screen::Workspace& workspace);
// The single-chat state without composing (the page set-up composes afterwards).
void applySingleChat(core::Form& form);

// "默认颜色": forgets the chosen colour and picture; recomposes.
void chooseDefaultBackground(screen::Workspace& workspace);
// "指定颜色": asks for a colour and keeps it (decimal 0x00BBGGRR) in the button's tag; a
// cancelled choice keeps the old tag, and without any colour the default is checked again.
// Recomposes.
void chooseBackgroundColour(screen::Workspace& workspace, Choosers& choosers);
// "指定图片": asks for a picture file and keeps its path in the button's tag; a cancelled
// choice or a file that is not a picture checks the default again. Recomposes.
void chooseBackgroundPicture(screen::Workspace& workspace, Choosers& choosers);

// `PickPicturePath`: asks for a picture file (title "Kelvora") and writes a picked path into
// the edit box `box` of `form`.
void pickPicturePath(core::Form& form, const QString& box, Choosers& choosers);

// "不明白?": explains what to write in a red-packet notice.
void explainPacketNotice(core::Prompter& prompter);

} // namespace kelvora::pages
