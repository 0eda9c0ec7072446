// The item editor "设置Item" of the WeChat-style chat.
#include "pages/chat/wechat/wechat_item_editor.h"

#include "pages/list_questions.h"

#include "pages/chat/chat_list_view.h"
#include "pages/chat/chat_picture.h"
#include "pages/chat/chat_records.h"
#include "pages/chat/wechat/wechat_controls.h"
#include "pages/chat/wechat/wechat_editor.h"
#include "pages/chat/wechat/wechat_lists.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace wechat::item_editor;

namespace {

// Warned when a confirmed item has no text, as with a kind that has no group box or an empty
// picture path.
const QString kCheckContent = QStringLiteral("请检查内容！");

const QStringList& allGroups()
{
    // Built once; chooseKind shows at most one of these six boxes and hides the rest.
    static const QStringList groups{kTextGroup,  kMoneyGroup,   kPacketGroup,
                                    kVoiceGroup, kPictureGroup, kNoticeGroup};
    return groups;
}

// The group box of a kind, empty for none.
QString groupOf(int kind)
{
    // Notice and text share the text group, and transfer and receipt share the money group; any
    // other kind gets none.
    switch (kind) {
    case kWeChatNotice:
    case kWeChatText:
        return kTextGroup;
    case kWeChatTransfer:
    case kWeChatReceipt:
        return kMoneyGroup;
    case kWeChatRedPacket:
        return kPacketGroup;
    case kWeChatPacketNotice:
        return kNoticeGroup;
    case kWeChatVoice:
        return kVoiceGroup;
    case kWeChatPicture:
        return kPictureGroup;
    default:
        return {};
    }
}

// The edit box that holds a kind's text.
QString textBoxOf(int kind)
{
    // Notices, texts and any kind not listed use the plain text box.
    switch (kind) {
    case kWeChatTransfer:
    case kWeChatReceipt:
        return kAmount;
    case kWeChatRedPacket:
        return kPacketTitle;
    case kWeChatPacketNotice:
        return kNotice;
    case kWeChatVoice:
        return kVoiceLength;
    case kWeChatPicture:
        return kPicturePath;
    default:
        return kText;
    }
}

// The "已接收" box of a kind; empty for kinds without one.
QString receivedBoxOf(int kind)
{
    // Only transfers, receipts and red packets have a received box; callers skip the empty result.
    if (kind == kWeChatTransfer || kind == kWeChatReceipt)
        return kMoneyReceived;
    if (kind == kWeChatRedPacket)
        return wechat::item_editor::kPacketReceived;
    return {};
}

} // namespace

bool WeChatItemEditor::open(const screen::Workspace& workspace, int row)
{
    const auto& items = weChatLists(workspace).items;
    // A row outside the transcript opens nothing and returns false, leaving the editor's earlier
    // state.
    if (row < 0 || row >= static_cast<int>(items.size()))
        return false;
    row_ = row;
    // This copy fills the fields as kinds are chosen; confirm starts again from the transcript's
    // own item.
    item_ = items[row];
    form.clear();
    QStringList names;
    for (const ChatUser& user : weChatLists(workspace).users)
        names.append(user.name);
    form.setItems(kSender, names);
    // Senders count from 1 and combo indexes from 0, so sender 2 selects the second user's name.
    form.setSelectedIndex(kSender, item_.sender - 1);
    form.setItems(kKind, chatKindNames(kWeChatPageType));
    // Kinds likewise count from 1: kind 3 is passed as index 2.
    chooseKind(item_.kind - 1);
    return true;
}

void WeChatItemEditor::chooseKind(int index)
{
    form.setSelectedIndex(kKind, index);
    const int kind = index + 1;
    const QString shown = groupOf(kind);
    for (const QString& group : allGroups())
        form.setVisible(group, group == shown);
    // A kind without a group leaves every group hidden and no field filled.
    if (shown.isEmpty())
        return;
    // Each kind change refills the shown box from the opened item's text, so switching kinds
    // carries that text into the new kind's box; a received box takes the item's flag.
    form.setText(textBoxOf(kind), item_.text);
    if (const QString received = receivedBoxOf(kind); !received.isEmpty())
        form.setChecked(received, item_.received != 0);
}

void WeChatItemEditor::pickPicture(Choosers& choosers)
{
    pickPicturePath(form, kPicturePath, choosers);
}

WeChatItemEditor::Outcome WeChatItemEditor::confirm(screen::Workspace& workspace, core::Prompter& prompter)
{
    auto& items = weChatLists(workspace).items;
    core::Form& main = workspace.form;
    // The row is checked again against the current transcript; a row outside it just closes the
    // editor.
    if (row_ < 0 || row_ >= static_cast<int>(items.size()))
        return Outcome::Closed;

    if (form.checked(kDelete)) {
        // Only an accepted confirmation erases; either way the page is recomposed and the editor
        // closes.
        if (confirmRowDeletion(prompter)) {
            items.erase(items.begin() + row_);
            QStringList rows = main.items(wechat::kItemList);
            // The list row is removed only when it exists, since the list may be shorter than the
            // transcript.
            if (row_ < rows.size())
                rows.removeAt(row_);
            main.setItems(wechat::kItemList, rows);
            main.setSelectedIndex(wechat::kItemList, -1);
            // The count label follows the shortened transcript.
            countWeChatItems(main, items);
        }
        screen::compose(workspace, screen::ComposeMode::All);
        return Outcome::Closed;
    }

    // The copy keeps what the editor does not show (a voice message's unread mark).
    ChatItem edited = items[row_];
    edited.sender = form.selectedIndex(kSender) + 1;
    edited.kind = form.selectedIndex(kKind) + 1;
    // A kind without a group gets empty text, which the empty check below refuses.
    edited.text = groupOf(edited.kind).isEmpty() ? QString() : form.text(textBoxOf(edited.kind));
    if (const QString received = receivedBoxOf(edited.kind); !received.isEmpty())
        edited.received = form.checked(received) ? 1 : 0;
    // Old picture bytes are dropped, so only a picture kind, rebuilt below, carries any.
    edited.picture.clear();
    if (const auto problem = weChatItemInputProblem(edited.kind, edited.text)) {
        prompter.warn(*problem);
        return Outcome::StaysOpen;
    }
    // An empty path skips the build and falls through to the content warning.
    if (edited.kind == kWeChatPicture && !edited.text.isEmpty()) {
        const QImage picture = buildChatPicture(edited.text, edited.sender, kChatPictureHeight,
                                                workspace.layerSizes.page.width(), workspace.pictures());
        // One fault, one message: a file that is no picture is said so, and the editor stays.
        if (picture.isNull()) {
            prompter.warn(kInvalidPictureWarning);
            return Outcome::StaysOpen;
        }
        edited.picture = chatPictureBytes(picture);
    }
    if (edited.text.isEmpty()) {
        prompter.warn(kCheckContent);
        return Outcome::StaysOpen;
    }

    // The transcript's item changes even when the list has no row for it; that row's label is
    // rewritten only if the row exists.
    items[row_] = edited;
    QStringList rows = main.items(wechat::kItemList);
    if (row_ < rows.size()) {
        rows[row_] = weChatListRow(edited, main);
        main.setItems(wechat::kItemList, rows);
    }
    screen::compose(workspace, screen::ComposeMode::All);
    return Outcome::Closed;
}

} // namespace kelvora::pages
