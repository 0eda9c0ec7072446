// Target edit boxes and selection replacement of the emoji picker.
#include "draw/emoji_picker.h"

#include <algorithm>

namespace kelvora::draw {

namespace {

// Maps each condition to its flag in `windows`; Always needs no flag. A value outside the enum
// falls past the switch and counts as not holding.
bool holds(EmojiTargetCondition condition, const EmojiTargetWindows& windows)
{
    switch (condition) {
    case EmojiTargetCondition::Always:
        return true;
    case EmojiTargetCondition::UserEditorExists:
        return windows.userEditorExists;
    case EmojiTargetCondition::ItemGroup2Visible:
        return windows.itemGroup2Visible;
    case EmojiTargetCondition::ItemGroup7Visible:
        return windows.itemGroup7Visible;
    }
    return false;
}

} // namespace

// Rows are checked in the given order. The first row with the wanted target, a non-null control
// and a holding condition wins. Example: rows for target 3 with UserEditorExists and then Always,
// and no user editor, give the second row's field.
std::optional<EmojiTargetField> emojiTargetControl(std::span<const EmojiTarget> targets, int target,
                                                   const EmojiTargetWindows& windows)
{
    for (const EmojiTarget& row : targets) {
        if (row.target == target && row.control && holds(row.condition, windows))
            return EmojiTargetField{row.window, *row.control};
    }
    return std::nullopt;
}

CaretEdit insertAtCaret(const QString& text, int selectionStart, int selectionLength, const QString& tag)
{
    const int length = static_cast<int>(text.size());
    // Both bounds are clamped so the slice stays inside the text. For "abcd", start 1, length 10
    // and tag "X", selected becomes 3, the text "aX" and the caret 2. A negative start inserts at
    // the front.
    const int start = std::clamp(selectionStart, 0, length);
    const int selected = std::clamp(selectionLength, 0, length - start);
    return {text.left(start) + tag + text.mid(start + selected), start + static_cast<int>(tag.size())};
}

} // namespace kelvora::draw
