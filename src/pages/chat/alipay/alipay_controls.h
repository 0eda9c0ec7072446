// The controls of the Alipay-style chat editor by name (page tab "17" of "选择夹3"). The
// GUI's widgets carry these names; the handlers and the page read and write them.
// kTabControls names every control the tab's widgets must carry.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::alipay {

// The other side's name: the title bar's and the received-packet notices'.
inline const QString kTitleBox = QStringLiteral("编辑框1");
// The unread count beside "朋友" on the title bar.
inline const QString kUnreadBox = QStringLiteral("编辑框9");

// Page settings read while drawing.
inline const QString kOtherAvatar = QStringLiteral("Icon_17_1");
inline const QString kOwnAvatar = QStringLiteral("Icon_17_2");
inline const QString kStranger = QStringLiteral("选择框9"); // "陌生人": the add-friend strip
inline const QString kDefaultColour = QStringLiteral("单选框_17_默认颜色");
inline const QString kChosenColour = QStringLiteral("单选框_17_指定颜色");
inline const QString kChosenPicture = QStringLiteral("单选框_17_指定图片");

// The tabs that decide what "我发" and "他发" create, and their fields.
inline const QString kTabs = QStringLiteral("选择夹4");
inline const QString kNoticeCombo = QStringLiteral("组合框5");
inline const QString kTimeBox = QStringLiteral("编辑框116");
inline const QString kAmountBox = QStringLiteral("编辑框39");
inline const QString kNoteBox = QStringLiteral("编辑框42"); // the transfer's note; also a time's `extra`
inline const QString kMessageBox = QStringLiteral("编辑框117");
inline const QString kVoiceBox = QStringLiteral("编辑框115");
inline const QString kVoiceUnread = QStringLiteral("选择框22");
inline const QString kPacketBox = QStringLiteral("编辑框120");
inline const QString kPacketTypeBox = QStringLiteral("编辑框121");
inline const QString kPictureBox = QStringLiteral("编辑框118");
inline const QString kVideoBox = QStringLiteral("编辑框119");

// The transcript.
inline const QString kItemList = QStringLiteral("list_17");

// Buttons.
inline const QString kOwnSend = QStringLiteral("按钮38");   // "我发"
inline const QString kOtherSend = QStringLiteral("按钮39"); // "他发"
inline const QString kClearList = QStringLiteral("按钮32");
inline const QString kRefreshList = QStringLiteral("按钮33");
inline const QString kPicturePathButton = QStringLiteral("按钮12");
inline const QString kVideoPathButton = QStringLiteral("按钮13");
inline const QString kImportOwn = QStringLiteral("按钮_17_自己导入头像");
inline const QString kImportOther = QStringLiteral("按钮_17_对方导入头像");
inline const QString kRandomOwn = QStringLiteral("按钮_17_自己随机头像");
inline const QString kRandomOther = QStringLiteral("按钮_17_对方随机头像");
inline const QString kMessageEmoji = QStringLiteral("图形按钮5");
inline const QString kTitleEmoji = QStringLiteral("图形按钮6");

inline const QStringList kTabControls{
    kTitleBox,        kOtherAvatar,   kOwnAvatar,   kStranger,    kDefaultColour,
    kChosenColour,    kChosenPicture, kTabs,        kNoticeCombo, kTimeBox,
    kAmountBox,       kNoteBox,       kMessageBox,  kVoiceBox,    kVoiceUnread,
    kPacketBox,       kPacketTypeBox, kPictureBox,  kVideoBox,    kItemList,
    kOwnSend,         kOtherSend,     kClearList,   kRefreshList, kPicturePathButton,
    kVideoPathButton, kImportOwn,     kImportOther, kRandomOwn,   kRandomOther,
    kMessageEmoji,    kTitleEmoji,
};

} // namespace kelvora::pages::alipay
