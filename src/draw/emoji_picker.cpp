// Target edit boxes and selection replacement of the emoji picker.
#include "draw/emoji_picker.h"

#include <algorithm>

namespace kelvora::draw {

namespace {

EmojiTargetField mainBox(const char16_t* name)
{
    return {EmojiWindow::Main, QString::fromUtf16(name)};
}

} // namespace

std::optional<EmojiTargetField> emojiTargetControl(int pageType, int target,
                                                   const EmojiTargetWindows& windows)
{
    switch (pageType) {
    case 1:
        switch (target) {
        case 1:
            return mainBox(u"编辑框2");
        case 2:
            return mainBox(u"编辑框10");
        case 3:
            if (windows.userEditorExists)
                return EmojiTargetField{EmojiWindow::UserEditor, QStringLiteral("编辑框10")};
            return std::nullopt;
        case 4:
            return mainBox(u"编辑框68");
        case 5:
            if (windows.itemGroup2Visible)
                return EmojiTargetField{EmojiWindow::ItemEditor, QStringLiteral("编辑框1")};
            if (windows.itemGroup7Visible)
                return EmojiTargetField{EmojiWindow::ItemEditor, QStringLiteral("编辑框6")};
            return std::nullopt;
        default:
            return std::nullopt;
        }
    case 16:
        switch (target) {
        case 1:
            return mainBox(u"编辑框72");
        case 2:
            return mainBox(u"编辑框69");
        case 3:
            return mainBox(u"编辑框75");
        default:
            return std::nullopt;
        }
    case 17:
        switch (target) {
        case 1:
            return mainBox(u"编辑框117");
        case 2:
            return mainBox(u"编辑框1");
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

QString emojiPickerSetName(int pageType)
{
    // Unlike the drawing rule, page type 21 is not a QQ page for the picker.
    return pageType == 21 ? emojiSetName(1) : emojiSetName(pageType);
}

const std::vector<QImage>& emojiPickerPictures(const EmojiSets& sets, int pageType)
{
    return emojiPictures(sets, pageType == 21 ? 1 : pageType);
}

CaretEdit insertAtCaret(const QString& text, int selectionStart, int selectionLength, const QString& tag)
{
    const int length = static_cast<int>(text.size());
    const int start = std::clamp(selectionStart, 0, length);
    const int selected = std::clamp(selectionLength, 0, length - start);
    return {text.left(start) + tag + text.mid(start + selected), start + static_cast<int>(tag.size())};
}

} // namespace kelvora::draw
