// The WeChat-style chat editor's handlers on the main window.
#include "pages/chat/wechat/wechat_editor.h"

#include "editor/input_checks.h"

#include "pages/chat/chat_background.h"
#include "pages/chat/chat_list_view.h"
#include "pages/chat/chat_picture.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_background.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "resources/image_loader.h"
#include "screen/compose.h"

#include <algorithm>

namespace kelvora::pages {

using namespace wechat;

namespace {

// Shown when the item built from the tab still has no text after the input and picture checks, so
// nothing would be added.
const QString kNothingFilled = QStringLiteral("非常抱歉，您似乎需要填点什么？");
// Shown by the insert handler when no row of the item list is selected, since an insertion needs a
// row to go after.
const QString kNoInsertPosition = QStringLiteral("请选择你需要插入的位置!");
const QString kPacketNoticeHelp = QStringLiteral(
    "例:对方领取了你的红包\r\n[Kelvora领取了你的]\r\n\r\n你领取了对面的红包\r\n[你领取了Kelvora的]\r\n\r\n"
    "你领取了自己的红包\r\n[你领取了自己发的]\r\n\r\n把上面[Kelvora]换成对方即可!");
// Pairs of a description and its patterns, separated by bars, for the open-file request of
// pickPicturePath.
const QString kPickPictureFilter = QStringLiteral(
    "所有支持的图片格式(*.jpg;*.bmp;*.png)|*.jpg;*.bmp;*.png|JPEG图片(*.jpg)|*.jpg|位图文件(*.bmp)|*.bmp|"
    "PNG图片文件(*.png)|*.png|所有文件(*.*)|*.*");

// The tabs of "选择夹2" in order: what each creates.
enum EditorTab {
    // The values are the tab indexes of 选择夹2, so their order must follow the tabs; kNoticeTab is
    // 0.
    kNoticeTab,
    kTextTab,
    kVoiceTab,
    kTransferTab,
    kReceiptTab,
    kPacketTab,
    kPacketNoticeTab,
    kPictureTab
};

// The box's text, or its tag (the grey hint) when the box is empty.
QString textOrHint(const core::Form& form, const QString& box)
{
    // Packet greetings and packet notices are read through here, so an untouched box still gives
    // its hint text as the item's content.
    const QString text = form.text(box);
    return text.isEmpty() ? form.tag(box) : text;
}

// The item the tab describes, before its picture is built.
ChatItem itemFromTab(const core::Form& form, int tab, int sender)
{
    ChatItem item;
    item.sender = sender;
    // The tab index decides the kind; -1, when no tab is chosen yet, and any index past the
    // picture tab fall to the notice branch.
    switch (tab) {
    case kTextTab:
        item.kind = kWeChatText;
        item.text = form.text(kTextBox);
        break;
    case kVoiceTab:
        item.kind = kWeChatVoice;
        item.text = form.text(kVoiceBox);
        // Only an unread voice message gets an extra here; the others keep ChatItem's extra, and
        // addWeChatItem fills in kWeChatNoExtra when that is empty.
        if (form.checked(kVoiceUnread))
            item.extra = kWeChatUnread;
        break;
    case kTransferTab:
        item.kind = kWeChatTransfer;
        item.text = form.text(kTransferBox);
        item.received = form.checked(kTransferReceived) ? 1 : 0;
        break;
    case kReceiptTab:
        item.kind = kWeChatReceipt;
        item.text = form.text(kReceiptBox);
        item.received = form.checked(kReceiptReceived) ? 1 : 0;
        break;
    case kPacketTab:
        item.kind = kWeChatRedPacket;
        item.text = textOrHint(form, kPacketBox);
        item.received = form.checked(kPacketReceived) ? 1 : 0;
        break;
    case kPacketNoticeTab:
        item.kind = kWeChatPacketNotice;
        item.text = textOrHint(form, kPacketNoticeBox);
        break;
    case kPictureTab:
        item.kind = kWeChatPicture;
        item.text = form.text(kPictureBox);
        break;
    default: // the notice tab, and no tab chosen yet
        item.kind = kWeChatNotice;
        item.text = form.text(kNoticeCombo);
        break;
    }
    return item;
}

// What the tab's fields become once their item is added: a fresh voice length, the
// "已接收" boxes unchecked.
void resetTabAfterAdding(screen::Workspace& workspace, int tab)
{
    core::Form& form = workspace.form;
    switch (tab) {
    case kVoiceTab:
        // A random length from 2 to 60 is prepared for the next voice item, inside the 1–60 range
        // the input check accepts.
        form.setText(kVoiceBox, QString::number(workspace.random.between(2, 60)));
        break;
    case kTransferTab:
        form.setChecked(kTransferReceived, false);
        break;
    case kReceiptTab:
        form.setChecked(kReceiptReceived, false);
        break;
    case kPacketTab:
        form.setChecked(kPacketReceived, false);
        break;
    default:
        break;
    }
}

void redraw(screen::Workspace& workspace)
{
    // Recomposes with ComposeMode::All, so the page shows the changed transcript and settings.
    screen::compose(workspace, screen::ComposeMode::All);
}

} // namespace

std::optional<QString> weChatItemInputProblem(int kind, const QString& text)
{
    // Empty amounts and voice lengths pass here, so the caller's later emptiness check gives its
    // own message; red packets, pictures and unlisted kinds are not checked at all.
    switch (kind) {
    case kWeChatNotice:
        return editor::checkNotBlank(text, QStringLiteral("系统提示"));
    case kWeChatText:
    case kWeChatPacketNotice:
        return editor::checkNotBlank(text, QStringLiteral("聊天内容"));
    case kWeChatTransfer:
    case kWeChatReceipt:
        return text.isEmpty() ? std::nullopt : editor::checkAmount(text, QStringLiteral("转账金额"));
    case kWeChatVoice:
        return text.isEmpty() ? std::nullopt
                              : editor::checkWholeNumber(text, QStringLiteral("语音长度"), 1, 60);
    default:
        return std::nullopt;
    }
}

bool addWeChatItem(screen::Workspace& workspace, core::Prompter& prompter, int sender, ItemPlace place)
{
    core::Form& form = workspace.form;
    const int tab = form.selectedIndex(kTabs);
    ChatItem item = itemFromTab(form, tab, sender);
    // The order matters: content is checked first, then a picture item's file is turned into its
    // stored picture, and only after that is empty text refused.
    if (const auto problem = weChatItemInputProblem(item.kind, item.text)) {
        prompter.warn(*problem);
        return false;
    }
    if (item.kind == kWeChatPicture) {
        // The picture is built once, when the item is added, sized by kChatPictureHeight and the
        // page layer's width, and its bytes are kept in the item.
        const QImage picture = buildChatPicture(item.text, sender, kChatPictureHeight,
                                                workspace.layerSizes.page.width(), workspace.pictures());
        if (picture.isNull()) {
            prompter.warn(kInvalidPictureWarning);
            return false;
        }
        item.picture = chatPictureBytes(picture);
    }
    if (item.text.isEmpty()) {
        prompter.warn(kNothingFilled);
        return false;
    }
    if (item.extra.isEmpty())
        item.extra = kWeChatNoExtra;

    auto& items = weChatLists(workspace).items;
    const int count = static_cast<int>(items.size());
    // Appending puts the item after the last; inserting puts it after the selection, clamped to
    // 0..count. With five items and row 2 selected it goes to row 3; a selection of 9 would give
    // 5.
    const int row =
        place == ItemPlace::Append ? count : std::clamp(form.selectedIndex(kItemList) + 1, 0, count);
    items.insert(items.begin() + row, item);
    QStringList rows = form.items(kItemList);
    // The list may hold fewer rows than there are items, so the row is clamped to its length; with
    // three rows and row 5, the new row goes at the end.
    rows.insert(std::min<qsizetype>(row, rows.size()), weChatListRow(item, form));
    form.setItems(kItemList, rows);
    // Selecting the new row makes a following insertion land right after it.
    form.setSelectedIndex(kItemList, row);
    form.setText(kCountLabel, weChatAddedCountText(static_cast<int>(items.size())));

    // Reached only after a successful add, so a refused item leaves the tab's fields as they were.
    resetTabAfterAdding(workspace, tab);
    redraw(workspace);
    return true;
}

void sendWeChatItem(screen::Workspace& workspace, core::Prompter& prompter)
{
    // Senders are numbered from 1 through the user list's selection; with no user selected this
    // passes 0.
    addWeChatItem(workspace, prompter, workspace.form.selectedIndex(kUserList) + 1, ItemPlace::Append);
}

void insertWeChatItem(screen::Workspace& workspace, core::Prompter& prompter)
{
    // A selected index below 0 means no row; without this check the clamp would put the item at
    // the top.
    if (workspace.form.selectedIndex(kItemList) < 0) {
        prompter.warn(kNoInsertPosition);
        return;
    }
    addWeChatItem(workspace, prompter, workspace.form.selectedIndex(kUserList) + 1,
                  ItemPlace::AfterSelection);
}

void applySingleChat(core::Form& form)
{
    form.checkRadio(kSingleChat, {kSingleChat, kGroupChat});
    // The header box is disabled in single chat; the group-chat handler enables it again.
    form.setEnabled(kHeader, false);
}

void chooseSingleChat(screen::Workspace& workspace)
{
    applySingleChat(workspace.form);
    redraw(workspace);
}

void chooseGroupChat(screen::Workspace& workspace)
{
    workspace.form.checkRadio(kGroupChat, {kSingleChat, kGroupChat});
    workspace.form.setEnabled(kHeader, true);
    redraw(workspace);
}

void chooseDefaultBackground(screen::Workspace& workspace)
{
    chooseChatDefaultBackground(workspace.form, kBackgroundFamily);
    redraw(workspace);
}

void chooseBackgroundColour(screen::Workspace& workspace, Choosers& choosers)
{
    chooseChatBackgroundColour(workspace.form, kBackgroundFamily, choosers);
    redraw(workspace);
}

void chooseBackgroundPicture(screen::Workspace& workspace, Choosers& choosers)
{
    chooseChatBackgroundPicture(workspace.form, kBackgroundFamily, choosers);
    redraw(workspace);
}

void pickPicturePath(core::Form& form, const QString& box, Choosers& choosers)
{
    const QString path =
        choosers.openFile(resources::openFileRequest(kPickPictureFilter, {}, QStringLiteral("Kelvora")));
    // An empty result leaves the box's text as it was.
    if (!path.isEmpty())
        form.setText(box, path);
}

void explainPacketNotice(core::Prompter& prompter)
{
    prompter.inform(kPacketNoticeHelp);
}

} // namespace kelvora::pages
