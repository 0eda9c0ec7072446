// The emoji picker's rules without its window: which edit box a clicked picture's tag goes
// into, which set the picker shows, and how the tag replaces the selection.
#pragma once

#include "draw/emoji_markup.h"

#include <QString>
#include <optional>
#include <span>

namespace kelvora::draw {

// The windows whose edit boxes can receive a tag.
enum class EmojiWindow {
    Main,       // the main editor window
    UserEditor, // the chat-user editor window
    ItemEditor, // the chat-item editor window
};

struct EmojiTargetField {
    EmojiWindow window = EmojiWindow::Main;
    QString control;
    bool operator==(const EmojiTargetField&) const = default;
};

// What the target rules depend on besides the target.
struct EmojiTargetWindows {
    bool userEditorExists = false;  // the chat-user editor window has been created
    bool itemGroup2Visible = false; // the chat-item editor shows its text group
    bool itemGroup7Visible = false; // the chat-item editor shows its notice group
};

// When a target's edit box can receive a tag.
enum class EmojiTargetCondition { Always, UserEditorExists, ItemGroup2Visible, ItemGroup7Visible };

// One row of a page's picker targets: picker button `target` types into `control` of `window`
// when `condition` holds. A target may have several rows; the first that holds wins.
struct EmojiTarget {
    int target = 0;
    EmojiWindow window = EmojiWindow::Main;
    const QString* control = nullptr; // a name of the page's controls header
    EmojiTargetCondition condition = EmojiTargetCondition::Always;
};

// The edit box that receives a tag for picker target `target` among a page's rows, or nullopt
// when no row of that target holds.
std::optional<EmojiTargetField> emojiTargetControl(std::span<const EmojiTarget> targets, int target,
                                                   const EmojiTargetWindows& windows = {});

struct CaretEdit {
    QString text;
    int caret = 0; // after the inserted tag
    bool operator==(const CaretEdit&) const = default;
};

// `tag` written over the selection [selectionStart, selectionStart + selectionLength) of
// `text`, as an edit box replaces its selected text. The selection is kept inside the text.
CaretEdit insertAtCaret(const QString& text, int selectionStart, int selectionLength, const QString& tag);

} // namespace kelvora::draw
