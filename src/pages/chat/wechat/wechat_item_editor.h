// The item editor "设置Item" (window3) of the WeChat-style chat: change an item's sender,
// kind and content, or delete it. The window's controls live in its own form; the GUI
// shows the group box of the chosen kind and calls these on its events.
#pragma once

#include "core/form.h"
#include "core/prompter.h"
#include "pages/chat/chat_records.h"
#include "pages/choosers.h"
#include "screen/workspace.h"

namespace kelvora::pages {

class WeChatItemEditor {
public:
    // Opens the editor on row `row` of the item list: the sender box lists the users and
    // selects the item's sender, the kind box lists the kind names and selects its kind, and
    // that kind's group is shown. False, and nothing opened, when the row names no item.
    bool open(const screen::Workspace& workspace, int row);

    // "组合框2" choosing kind index `index` (kind index + 1): hides every group and shows the
    // kind's group, its fields loaded from the item being edited.
    void chooseKind(int index);

    // "..": a picture file's path into the picture group's path box.
    void pickPicture(Choosers& choosers);

    enum class Outcome {
        Closed,   // the editor closes (the item changed, was deleted, or the deletion declined)
        StaysOpen // the content was empty ("请检查内容！"); nothing changed
    };
    // "确认": deletes the item after asking when "删除" is checked; otherwise replaces it by
    // the edited copy (a picture item gets its picture built again) and updates its row.
    // Recomposes when the editor closes.
    Outcome confirm(screen::Workspace& workspace, core::Prompter& prompter);

    int row() const { return row_; }
    core::Form form; // the window's controls

private:
    int row_ = -1;
    ChatItem item_; // the item as it was when the editor opened
};

} // namespace kelvora::pages
