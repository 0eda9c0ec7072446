// The Alipay-style chat editor's handlers.
#include "pages/chat/alipay/alipay_editor.h"

#include "editor/input_checks.h"
#include "pages/chat/alipay/alipay_controls.h"
#include "pages/chat/alipay/alipay_lists.h"
#include "pages/chat/chat_picture.h"

#include <algorithm>

namespace kelvora::pages {

using namespace alipay;

namespace {

const QString kNothingFilled = QStringLiteral("大哥,内容你填了没有?!");
const QString kInvalidPicture = QStringLiteral("Warning:无效图片!");
// Tab index 0 becomes kind 1, and the result is clamped to 1..kAlipayVideo. A negative index still
// gives kind 1, and an index past the last kind gives the video kind.
ChatItem itemFromTab(const core::Form& form, int sender)
{
    ChatItem item;
    item.sender = sender;
    item.kind = std::clamp(form.selectedIndex(kTabs) + 1, 1, static_cast<int>(kAlipayVideo));
    switch (item.kind) {
    case kAlipayNotice:
        item.text = form.text(kNoticeCombo);
        break;
    case kAlipayTime:
        item.text = form.text(kTimeBox);
        item.extra = form.text(kNoteBox);
        break;
    case kAlipayTransfer:
        item.text = form.text(kAmountBox);
        item.extra = form.text(kNoteBox);
        break;
    case kAlipayText:
        item.text = form.text(kMessageBox);
        break;
    case kAlipayVoice:
        item.text = form.text(kVoiceBox);
        // Only a checked unread box sets the extra here. Otherwise it stays empty and
        // addAlipayItem later stores kAlipayNoExtra.
        if (form.checked(kVoiceUnread))
            item.extra = kWeChatUnread;
        break;
    case kAlipayRedPacket:
        item.text = form.text(kPacketBox);
        item.extra = form.text(kPacketTypeBox);
        break;
    case kAlipayPacketReceived:
        // The received-packet notice reads no field. Its text depends only on the sender, so it
        // never reaches the empty-content warning.
        item.text = sender == 1 ? QStringLiteral("我收到对方的红包") : QStringLiteral("对方收到我的红包");
        break;
    case kAlipayPicture:
        item.text = form.text(kPictureBox);
        break;
    // Any kind not matched above, the video kind among them, reads the video box.
    default:
        item.text = form.text(kVideoBox);
        break;
    }
    return item;
}

} // namespace

// This joins the Alipay control names and addAlipayItem to the shared two-sided chat handlers,
// with background family 17.
const TwoSidedChatTraits kAlipayChat{
    .pageType = kAlipayChatPageType,
    .data = kAlipayData,
    .background = {17, 0xF2F2F2},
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
    .addItem = addAlipayItem,
};

std::optional<QString> alipayItemInputProblem(int kind, const QString& text)
{
    // Empty text passes this check, so addAlipayItem can show its own empty-content message
    // afterwards.
    if (text.isEmpty())
        return std::nullopt;
    switch (kind) {
    case kAlipayVoice:
        // A voice length must be a whole number from 1 to 60. The layout's voiceWidth scales the
        // bubble over the same 60 seconds.
        return editor::checkWholeNumber(text, QStringLiteral("语音长度"), 1, 60);
    case kAlipayTransfer:
        return editor::checkAmount(text, QStringLiteral("金额"));
    case kAlipayTime: {
        // The time is checked as a date-time field under kTimeBox's name.
        const editor::FieldCheck time{&kTimeBox, editor::FieldKind::DateTime, u"时间"};
        return editor::checkField(time, text);
    }
    default:
        return std::nullopt;
    }
}

bool addAlipayItem(screen::Workspace& workspace, core::Prompter& prompter, int sender)
{
    ChatItem item = itemFromTab(workspace.form, sender);
    // Picture and video items store the built bubble picture itself, sized by the page width. An
    // unusable file is therefore rejected before any other check.
    if (item.kind == kAlipayPicture || item.kind == kAlipayVideo) {
        const int height = item.kind == kAlipayPicture ? kChatPictureHeight : kChatVideoHeight;
        const QImage picture = buildChatPicture(item.text, sender, height, workspace.layerSizes.page.width(),
                                                workspace.pictures());
        if (picture.isNull()) {
            prompter.warn(kInvalidPicture);
            return false;
        }
        item.picture = chatPictureBytes(picture);
    }
    // Input problems are checked before emptiness. Because empty text passes
    // alipayItemInputProblem, an empty field falls through to kNothingFilled.
    if (const auto problem = alipayItemInputProblem(item.kind, item.text)) {
        prompter.warn(*problem);
        return false;
    }
    if (item.text.isEmpty()) {
        prompter.warn(kNothingFilled);
        return false;
    }
    // Items added here never carry an empty extra.
    if (item.extra.isEmpty())
        item.extra = kAlipayNoExtra;
    addTwoSidedItem(workspace, kAlipayChat, std::move(item), false);
    return true;
}

} // namespace kelvora::pages
