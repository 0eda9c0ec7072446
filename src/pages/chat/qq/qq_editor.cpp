// The QQ-style chat editor's handlers.
#include "pages/chat/qq/qq_editor.h"

#include "editor/input_checks.h"
#include "pages/chat/qq/qq_controls.h"
#include "pages/chat/qq/qq_lists.h"
#include "resources/file_filter.h"
#include "screen/compose.h"

#include <algorithm>

namespace kelvora::pages {

using namespace qq;

namespace {

const QString kRefusedSymbols = QStringLiteral("禁止使用特定符号，全角空格和〨符号！");
const QString kNothingFilled = QStringLiteral("大哥,内容你填了没有?!");
const QString kNoInsertPosition = QStringLiteral("请选择你需要插入的位置!");
const QString kInsertCaption = QStringLiteral("Tamsenio");
// The ideographic (full-width) space, U+3000, refused in messages.
const QChar kFullWidthSpace = QChar(0x3000);
const QChar kRefusedMark = QChar(0x3028); // "〨"

// The tabs of "选择夹5" in order: kind = tab + 1.
ChatItem itemFromTab(const core::Form& form, int sender)
{
    ChatItem item;
    item.sender = sender;
    // Tab 0 gives kind 1 (notice); no selected tab (-1) is clamped to kind 1, and any index past
    // the eighth tab to the picture kind 8.
    item.kind = std::clamp(form.selectedIndex(kTabs) + 1, 1, static_cast<int>(kQqPicture));
    switch (item.kind) {
    case kQqNotice:
        item.text = form.text(kNoticeCombo);
        // The shade checkbox is kept as "带黑框" or "无黑框" in extra, which is how a QQ notice item
        // says whether it has the dark shade.
        item.extra = form.checked(kNoticeShade) ? QStringLiteral("带黑框") : QStringLiteral("无黑框");
        break;
    case kQqText:
        item.text = form.text(kMessageBox);
        // No selected style (-1) is stored as style 0.
        item.option = std::max(0, form.selectedIndex(kTextStyle));
        break;
    case kQqVoice:
        item.text = form.text(kVoiceBox);
        item.extra = form.checked(kVoiceChanged) ? QStringLiteral("变音") : QStringLiteral("正常");
        item.option = std::max(0, form.selectedIndex(kVoiceStyle));
        break;
    case kQqPoke:
        // The poke item has fixed text, so it never meets the empty-text warning of addQqItem.
        item.text = QStringLiteral("抖动");
        break;
    case kQqRedPacket:
        item.text = form.text(kPacketBox);
        item.extra = form.checked(kPacketOpened) ? QStringLiteral("已拆") : QStringLiteral("未拆");
        break;
    case kQqPacketNotice:
        item.text = form.text(kNameBox);
        break;
    case kQqTransfer:
        item.text = form.text(kAmountBox);
        item.extra = form.text(kNoteBox);
        break;
    // After the clamp only kQqPicture reaches here; its text is the picture file's path.
    default:
        item.text = form.text(kPictureBox);
        break;
    }
    return item;
}

} // namespace

// The QQ page's control names, background family 16 and its add handler, handed to the shared
// two-sided chat code.
const TwoSidedChatTraits kQqChat{
    .pageType = kQqChatPageType,
    .data = kQqData,
    .background = {16, 0xF1EDEB},
    .controls = {.itemList = kItemList,
                 .ownAvatar = kOwnAvatar,
                 .otherAvatar = kOtherAvatar,
                 .stranger = kStranger,
                 .pictureBox = kPictureBox,
                 .ownSend = kOwnSend,
                 .otherSend = kOtherSend,
                 .clearList = kClearList,
                 .refreshList = kRefreshList,
                 .picturePathButton = kPicturePathButton,
                 .importOwn = kImportOwn,
                 .importOther = kImportOther,
                 .randomOwn = kRandomOwn,
                 .randomOther = kRandomOther,
                 .messageEmoji = kMessageEmoji,
                 .titleEmoji = kTitleEmoji},
    .addItem = addQqItem,
};

std::optional<QString> qqItemInputProblem(int kind, const QString& text)
{
    // Only message, voice and transfer texts are checked; every other kind gives no problem.
    switch (kind) {
    case kQqText:
        // A message is refused if it holds a full-width space or "〨" anywhere; an empty message
        // passes here.
        if (text.contains(kFullWidthSpace) || text.contains(kRefusedMark))
            return kRefusedSymbols;
        return std::nullopt;
    case kQqVoice:
        // Empty voice and amount texts pass, so addQqItem answers them with its "nothing filled"
        // warning instead of a number error.
        return text.isEmpty() ? std::nullopt
                              : editor::checkWholeNumber(text, QStringLiteral("语音长度"), 1, 60);
    case kQqTransfer:
        return text.isEmpty() ? std::nullopt : editor::checkAmount(text, QStringLiteral("金额"));
    default:
        return std::nullopt;
    }
}

bool addQqItem(screen::Workspace& workspace, core::Prompter& prompter, int sender)
{
    core::Form& form = workspace.form;
    ChatItem item = itemFromTab(form, sender);
    // The content check comes before the emptiness check, so a bad voice length or amount is
    // reported even though the text is not empty.
    if (const auto problem = qqItemInputProblem(item.kind, item.text)) {
        prompter.warn(*problem);
        return false;
    }
    if (item.text.isEmpty()) {
        prompter.warn(kNothingFilled);
        return false;
    }
    const bool insert = form.checked(kInsertMode);
    // Insert mode needs a selected row of the list view to insert after; only this warning carries
    // the caption.
    if (insert && form.selectedIndex(kItemList) < 0) {
        prompter.warn(kNoInsertPosition, kInsertCaption);
        return false;
    }
    // A picture item takes the file's bytes along; when the file cannot be read as a picture,
    // item.picture stays empty and only the path is kept.
    if (item.kind == kQqPicture) {
        // The picture goes with the item, so a scene carries it and the page never opens a
        // path a transcript names; a file that is no picture keeps only its path and draws
        // nothing.
        if (const auto bytes = resources::readPictureFile(item.text))
            item.picture = *bytes;
    }
    // The item is moved into the shared two-sided code, which appends it or inserts it after the
    // selected row and selects it.
    addTwoSidedItem(workspace, kQqChat, std::move(item), insert);
    return true;
}

void switchQqPacketView(screen::Workspace& workspace)
{
    // Acts only on the QQ chat or its packet view, so the checkbox changes nothing while another
    // page is shown.
    if (workspace.pageType != kQqChatPageType && workspace.pageType != kQqPacketViewPageType)
        return;
    const bool view = workspace.form.checked(kPacketView);
    // Only the page type flips; the transcript and the form's contents stay as they are.
    workspace.pageType = view ? kQqPacketViewPageType : kQqChatPageType;
    // Keeps the inner tabs "选择夹1" in step with the checkbox: tab 1 for the packet view, 0 for the
    // chat.
    workspace.form.setSelectedIndex(kViewTabs, view ? 1 : 0);
    // The device model is applied for the new page type before composing, so the layers are made
    // for the page that is drawn.
    screen::applyDeviceModel(workspace);
    screen::compose(workspace, screen::ComposeMode::All);
}

} // namespace kelvora::pages
