// The controls of the WeChat-style chat editor by name: the main window's page tab "1", the
// item editor "设置Item" (window3) and the user editor (window2), buttons included. The GUI's
// widgets carry these names; the handlers and the page read and write them. Each window's
// list at its end names every control its widgets must carry.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::wechat {

// Page settings read while drawing.
inline const QString kDefaultColour = QStringLiteral("单选框_1_默认颜色");
inline const QString kChosenColour = QStringLiteral("单选框_1_指定颜色"); // tag: the colour as decimal text
inline const QString kChosenPicture =
    QStringLiteral("单选框_1_指定图片"); // tag: the picture's path (picture: a scene's own)
inline const QString kSingleChat = QStringLiteral("单选_1_单聊");
inline const QString kGroupChat = QStringLiteral("单选_1_群聊");
inline const QString kHeader = QStringLiteral("编辑框78"); // "聊天表头文本"
inline const QString kUnreadCount = QStringLiteral("编辑框11");

// The tabs that decide what "发送" and "插入" create, and their fields.
inline const QString kTabs = QStringLiteral("选择夹2");
inline const QString kNoticeCombo = QStringLiteral("组合框1");
inline const QString kTextBox = QStringLiteral("编辑框2");
inline const QString kVoiceBox = QStringLiteral("编辑框5");
inline const QString kVoiceUnread = QStringLiteral("选择框4");
inline const QString kTransferBox = QStringLiteral("编辑框3");
inline const QString kTransferReceived = QStringLiteral("选择框16");
inline const QString kReceiptBox = QStringLiteral("编辑框4");
inline const QString kReceiptReceived = QStringLiteral("选择框14");
inline const QString kPacketBox = QStringLiteral("编辑框7"); // tag: the greeting used when empty
inline const QString kPacketReceived = QStringLiteral("选择框15");
inline const QString kPacketNoticeBox = QStringLiteral("编辑框68"); // tag: the notice used when empty
inline const QString kPictureBox = QStringLiteral("编辑框8");

// The participants and the transcript.
inline const QString kUserList = QStringLiteral("列表框1");
inline const QString kUserIcon = QStringLiteral("Icon_1");
inline const QString kUserName = QStringLiteral("编辑框10");
inline const QString kUserNameEmoji = QStringLiteral("图形按钮3");
inline const QString kItemList = QStringLiteral("超级列表框1");
inline const QString kCountLabel = QStringLiteral("标签9");

// The tab's buttons.
inline const QString kSendButton = QStringLiteral("按钮2");
inline const QString kInsertButton = QStringLiteral("按钮20");
inline const QString kPicturePathButton = QStringLiteral("按钮1");
inline const QString kPacketNoticeHelpButton = QStringLiteral("按钮_接收询问");
inline const QString kTextEmoji = QStringLiteral("表情按钮");
inline const QString kPacketNoticeEmoji = QStringLiteral("图形按钮4");
inline const QString kImportAvatar = QStringLiteral("按钮_1_导入头像");
inline const QString kRandomAvatar = QStringLiteral("按钮_1_随机头像");
inline const QString kAddUser = QStringLiteral("按钮_1_AddUesr");
inline const QString kDeleteUser = QStringLiteral("按钮_1_DeleteUers");
inline const QString kRemoveAll = QStringLiteral("按钮_1_RemoveAll");

inline const QStringList kTabControls{
    kDefaultColour,   kChosenColour,      kChosenPicture,  kSingleChat,        kGroupChat,
    kHeader,          kUnreadCount,       kTabs,           kNoticeCombo,       kTextBox,
    kVoiceBox,        kVoiceUnread,       kTransferBox,    kTransferReceived,  kReceiptBox,
    kReceiptReceived, kPacketBox,         kPacketReceived, kPacketNoticeBox,   kPictureBox,
    kUserList,        kUserIcon,          kUserName,       kUserNameEmoji,     kItemList,
    kCountLabel,      kSendButton,        kInsertButton,   kPicturePathButton, kPacketNoticeHelpButton,
    kTextEmoji,       kPacketNoticeEmoji, kImportAvatar,   kRandomAvatar,      kAddUser,
    kDeleteUser,      kRemoveAll,
};

// The item editor "设置Item" (its own window and form).
namespace item_editor {
inline const QString kSender = QStringLiteral("组合框1");
inline const QString kKind = QStringLiteral("组合框2");
inline const QString kDelete = QStringLiteral("选择框1");
inline const QString kTextGroup = QStringLiteral("分组框2"); // kinds 1 and 2
inline const QString kText = QStringLiteral("编辑框1");
inline const QString kMoneyGroup = QStringLiteral("分组框1"); // kinds 3 and 4
inline const QString kAmount = QStringLiteral("编辑框4");
inline const QString kMoneyReceived = QStringLiteral("选择框15");
inline const QString kPacketGroup = QStringLiteral("分组框3"); // kind 5
inline const QString kPacketTitle = QStringLiteral("编辑框2");
inline const QString kPacketReceived = QStringLiteral("选择框2");
inline const QString kVoiceGroup = QStringLiteral("分组框4"); // kind 7
inline const QString kVoiceLength = QStringLiteral("编辑框5");
inline const QString kPictureGroup = QStringLiteral("分组框6"); // kind 8
inline const QString kPicturePath = QStringLiteral("编辑框3");
inline const QString kNoticeGroup = QStringLiteral("分组框7"); // kind 6
inline const QString kNotice = QStringLiteral("编辑框6");
inline const QString kTextEmoji = QStringLiteral("图形按钮1");
inline const QString kNoticeEmoji = QStringLiteral("图形按钮4");
inline const QString kNoticeHelp = QStringLiteral("按钮_接收询问");
inline const QString kPickPicture = QStringLiteral("按钮3");
inline const QString kConfirm = QStringLiteral("按钮1");

inline const QStringList kControls{
    kSender,      kKind,          kDelete,      kTextGroup,   kText,           kMoneyGroup,
    kAmount,      kMoneyReceived, kPacketGroup, kPacketTitle, kPacketReceived, kVoiceGroup,
    kVoiceLength, kPictureGroup,  kPicturePath, kNoticeGroup, kNotice,         kTextEmoji,
    kNoticeEmoji, kNoticeHelp,    kPickPicture, kConfirm,
};
} // namespace item_editor

// The user editor (window2) in its add-user mode.
namespace user_editor {
inline const QString kIcon = QStringLiteral("SetItme_Icon_1");
inline const QString kName = QStringLiteral("编辑框10");
inline const QString kImport = QStringLiteral("Setitme_1_导入头像");
inline const QString kRandom = QStringLiteral("Setitme_1_随机头像");
inline const QString kNameEmoji = QStringLiteral("图形按钮3");
inline const QString kConfirm = QStringLiteral("确认");
inline const QString kCancel = QStringLiteral("取消");

inline const QStringList kControls{kIcon, kName, kImport, kRandom, kNameEmoji, kConfirm, kCancel};
} // namespace user_editor

} // namespace kelvora::pages::wechat
