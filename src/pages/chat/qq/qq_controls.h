// The controls of the QQ-style chat editor by name (page tab "16" of "选择夹3", with its own
// tabs "选择夹1": the chat, and the red-packet view of page 21). The GUI's widgets carry these
// names; the handlers and the page read and write them. kTabControls names every control the
// tab's widgets must carry.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::qq {

// The tab's own tabs and the switch to the red-packet view.
inline const QString kViewTabs = QStringLiteral("选择夹1");    // 0: the chat, 1: the packet view
inline const QString kPacketView = QStringLiteral("选择框20"); // "接收红包预览界面"

// The title bar ("表头设置").
inline const QString kTitleBox = QStringLiteral("编辑框69");    // the chat title
inline const QString kSubtitleBox = QStringLiteral("编辑框70"); // a line above the title
inline const QString kUnreadBox = QStringLiteral("编辑框71");   // the unread count

// Page settings read while drawing.
inline const QString kOtherAvatar = QStringLiteral("Icon_16_1");
inline const QString kOwnAvatar = QStringLiteral("Icon_16_2");
inline const QString kStranger = QStringLiteral("选择框10"); // "陌生人": the strip at the top
inline const QString kDefaultColour = QStringLiteral("单选框_16_默认颜色");
inline const QString kChosenColour = QStringLiteral("单选框_16_指定颜色");
inline const QString kChosenPicture = QStringLiteral("单选框_16_指定图片");

// The tabs that decide what "我发" and "他发" create, and their fields.
inline const QString kTabs = QStringLiteral("选择夹5");
inline const QString kNoticeCombo = QStringLiteral("组合框12");
inline const QString kNoticeShade = QStringLiteral("选择框6"); // "带半透明黑框"
inline const QString kMessageBox = QStringLiteral("编辑框72");
inline const QString kTextStyle = QStringLiteral("组合框14");
inline const QString kVoiceBox = QStringLiteral("编辑框73");
inline const QString kVoiceChanged = QStringLiteral("选择框7"); // "变音"
inline const QString kVoiceStyle = QStringLiteral("组合框15");
inline const QString kPacketBox = QStringLiteral("编辑框74");
inline const QString kPacketOpened = QStringLiteral("选择框5"); // "已拆开"
inline const QString kNameBox = QStringLiteral("编辑框75");     // the receive notice's name
inline const QString kAmountBox = QStringLiteral("编辑框77");
inline const QString kNoteBox = QStringLiteral("编辑框76");
inline const QString kPictureBox = QStringLiteral("编辑框126");

// The transcript.
inline const QString kInsertMode = QStringLiteral("选择框1"); // "插入项目"
inline const QString kItemList = QStringLiteral("List_16_21");

// The red-packet view's fields (page 21).
inline const QString kViewAmount = QStringLiteral("编辑框109");
inline const QString kViewGreeting = QStringLiteral("编辑框110");

// Buttons.
inline const QString kOwnSend = QStringLiteral("按钮15");   // "我发"
inline const QString kOtherSend = QStringLiteral("按钮17"); // "他发"
inline const QString kClearList = QStringLiteral("按钮29");
inline const QString kRefreshList = QStringLiteral("按钮30");
inline const QString kPicturePathButton = QStringLiteral("按钮7");
inline const QString kImportOther = QStringLiteral("按钮_16_对方导入头像");
inline const QString kImportOwn = QStringLiteral("按钮_16_自己导入头像");
inline const QString kRandomOther = QStringLiteral("按钮_16_对方随机头像");
inline const QString kRandomOwn = QStringLiteral("按钮_16_自己随机头像");
inline const QString kMessageEmoji = QStringLiteral("图形按钮1");
inline const QString kTitleEmoji = QStringLiteral("图形按钮7");
inline const QString kNameEmoji = QStringLiteral("图形按钮8");

inline const QStringList kTabControls{
    kViewTabs,    kPacketView,  kTitleBox,      kSubtitleBox,       kUnreadBox,     kOtherAvatar,
    kOwnAvatar,   kStranger,    kDefaultColour, kChosenColour,      kChosenPicture, kTabs,
    kNoticeCombo, kNoticeShade, kMessageBox,    kTextStyle,         kVoiceBox,      kVoiceChanged,
    kVoiceStyle,  kPacketBox,   kPacketOpened,  kNameBox,           kAmountBox,     kNoteBox,
    kPictureBox,  kInsertMode,  kItemList,      kViewAmount,        kViewGreeting,  kOwnSend,
    kOtherSend,   kClearList,   kRefreshList,   kPicturePathButton, kImportOther,   kImportOwn,
    kRandomOther, kRandomOwn,   kMessageEmoji,  kTitleEmoji,        kNameEmoji,
};

} // namespace kelvora::pages::qq
