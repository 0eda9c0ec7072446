// The Alipay-style chat editor's handlers.
#include "pages/chat/alipay/alipay_editor.h"

#include "editor/input_checks.h"
#include "pages/chat/alipay/alipay_controls.h"
#include "pages/chat/alipay/alipay_lists.h"
#include "pages/chat/chat_background.h"
#include "pages/chat/chat_picture.h"
#include "screen/compose.h"

#include <algorithm>

namespace kelvora::pages {

using namespace alipay;

namespace {

const QString kNothingFilled = QStringLiteral("大哥,内容你填了没有?!");
const QString kInvalidPicture = QStringLiteral("Warning:无效图片!");
const QString kClearQuestion = QStringLiteral("请问是否全部删除?");
const QString kClearCaption = QStringLiteral("Tamsenio");

const screen::BackgroundFamily kFamily{17, 0xF2F2F2};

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
        if (form.checked(kVoiceUnread))
            item.extra = kWeChatUnread;
        break;
    case kAlipayRedPacket:
        item.text = form.text(kPacketBox);
        item.extra = form.text(kPacketTypeBox);
        break;
    case kAlipayPacketReceived:
        item.text = sender == 1 ? QStringLiteral("我收到对方的红包") : QStringLiteral("对方收到我的红包");
        break;
    case kAlipayPicture:
        item.text = form.text(kPictureBox);
        break;
    default:
        item.text = form.text(kVideoBox);
        break;
    }
    return item;
}

void redraw(screen::Workspace& workspace)
{
    screen::compose(workspace, screen::ComposeMode::All);
}

QString avatarBox(bool own)
{
    return own ? kOwnAvatar : kOtherAvatar;
}

} // namespace

TwoSidedChat alipayChat(screen::Workspace& workspace)
{
    return {kAlipayChatPageType, kItemList, alipayLists(workspace).items};
}

std::optional<QString> alipayItemInputProblem(int kind, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    switch (kind) {
    case kAlipayVoice:
        return editor::checkWholeNumber(text, QStringLiteral("语音长度"), 1, 60);
    case kAlipayTransfer:
        return editor::checkAmount(text, QStringLiteral("金额"));
    default:
        return std::nullopt;
    }
}

bool addAlipayItem(screen::Workspace& workspace, core::Prompter& prompter, int sender)
{
    ChatItem item = itemFromTab(workspace.form, sender);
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
    if (const auto problem = alipayItemInputProblem(item.kind, item.text)) {
        prompter.warn(*problem);
        return false;
    }
    if (item.text.isEmpty()) {
        prompter.warn(kNothingFilled);
        return false;
    }
    if (item.extra.isEmpty())
        item.extra = kAlipayNoExtra;
    addTwoSidedItem(workspace.form, alipayChat(workspace), std::move(item), false);
    return true;
}

bool deleteSelectedAlipayItem(screen::Workspace& workspace, core::Prompter& prompter)
{
    return deleteSelectedTwoSidedItem(workspace.form, alipayChat(workspace), prompter,
                                      core::defaultCaption());
}

bool clearAlipayItems(screen::Workspace& workspace, core::Prompter& prompter)
{
    if (!prompter.ask(kClearQuestion, kClearCaption))
        return false;
    clearTwoSidedChat(workspace.form, alipayChat(workspace));
    return true;
}

void refreshAlipayList(screen::Workspace& workspace)
{
    rebuildTwoSidedList(workspace.form, alipayChat(workspace));
}

void importAlipayAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter, bool own)
{
    importAvatarInto(workspace.form, avatarBox(own), choosers, prompter);
}

void randomAlipayAvatar(screen::Workspace& workspace, bool own)
{
    randomAvatarInto(workspace, avatarBox(own));
    redraw(workspace);
}

void chooseAlipayDefaultBackground(screen::Workspace& workspace)
{
    chooseChatDefaultBackground(workspace.form, kFamily);
    redraw(workspace);
}

void chooseAlipayBackgroundColour(screen::Workspace& workspace, Choosers& choosers)
{
    chooseChatBackgroundColour(workspace.form, kFamily, choosers);
    redraw(workspace);
}

void chooseAlipayBackgroundPicture(screen::Workspace& workspace, Choosers& choosers)
{
    chooseChatBackgroundPicture(workspace.form, kFamily, choosers);
    redraw(workspace);
}

} // namespace kelvora::pages
