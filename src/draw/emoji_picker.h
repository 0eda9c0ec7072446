// The emoji picker's rules without its window: which edit box a clicked picture's tag goes
// into, which set the picker shows, and how the tag replaces the selection.
#pragma once

#include "draw/emoji_markup.h"

#include <QString>
#include <optional>

namespace kelvora::draw {

// The windows whose edit boxes can receive a tag.
enum class EmojiWindow {
    Main,       // the main editor window
    UserEditor, // "window2", the chat-user editor
    ItemEditor, // "window3" ("设置Item"), the chat-item editor
};

struct EmojiTargetField {
    EmojiWindow window = EmojiWindow::Main;
    QString control;
    bool operator==(const EmojiTargetField&) const = default;
};

// What the target rules depend on besides the page type and the target.
struct EmojiTargetWindows {
    bool userEditorExists = false;  // "window2" has been created
    bool itemGroup2Visible = false; // group "分组框2" of "window3" is shown
    bool itemGroup7Visible = false; // group "分组框7" of "window3" is shown
};

// The edit box that receives a tag for picker target 1..5 on the page type, or nullopt when
// the target has none there (every target on page types other than 1, 16 and 17).
std::optional<EmojiTargetField> emojiTargetControl(int pageType, int target,
                                                   const EmojiTargetWindows& windows = {});

// The set whose pictures the picker shows: "zfb" on 17, "qq" on 16, "emoji" otherwise (so
// page type 21 shows the "emoji" pictures, and a click there inserts nothing).
QString emojiPickerSetName(int pageType);
const std::vector<QImage>& emojiPickerPictures(const EmojiSets& sets, int pageType);

struct CaretEdit {
    QString text;
    int caret = 0; // after the inserted tag
    bool operator==(const CaretEdit&) const = default;
};

// `tag` written over the selection [selectionStart, selectionStart + selectionLength) of
// `text`, as an edit box replaces its selected text. The selection is kept inside the text.
CaretEdit insertAtCaret(const QString& text, int selectionStart, int selectionLength, const QString& tag);

} // namespace kelvora::draw
