// The controls of the editors whose pages draw nothing but the bars (page types 5, 6, 8, 12,
// 13, 14), by name, buttons included, with the first value of each field.
#pragma once

#include <QString>
#include <QStringList>

namespace kelvora::pages::editor_only {

// Pairs a control's name with the text it gets when the form has no control of that name yet.
// declareEditorOnlyFields walks a list of these.
struct Field {
    QString name;
    // This is text even for amounts, counts and the "20%" caption, because it reaches the form
    // only through setText.
    QString initial;
};

namespace page5 {
// The name and account have no entry in kInitialValues. Only the profile set-ups fill them, with
// random values.
inline const QString kName = QStringLiteral("编辑框24");
inline const QString kAccount = QStringLiteral("编辑框22");
inline const QString kBalance = QStringLiteral("编辑框23");
inline const QString kCards = QStringLiteral("编辑框21");
// This is a picture box, so the random and import avatar handlers write a picture into it, not
// text.
inline const QString kIcon = QStringLiteral("Icon_5");
inline const QString kRandomName = QStringLiteral("按钮_5_随机名称");
inline const QString kRandomAccount = QStringLiteral("按钮_5_随机帐号");
inline const QString kRandomAvatar = QStringLiteral("按钮_5_随机头像");
inline const QString kImportAvatar = QStringLiteral("按钮_5_导入头像");
// Page 5's whole tab, buttons included. declareEditorOnlyFields passes it to the form's declare in
// one call.
inline const QStringList kTabControls{kName,       kAccount,       kBalance,      kCards,       kIcon,
                                      kRandomName, kRandomAccount, kRandomAvatar, kImportAvatar};
} // namespace page5

namespace page6 {
inline const QString kGroup = QStringLiteral("分组框11");
inline const QString kYear = QStringLiteral("编辑框25");
inline const QString kMonth = QStringLiteral("编辑框26");
inline const QString kIncome = QStringLiteral("编辑框27");
// This is a slider, the one control here that gets a range and a value instead of an initial text.
inline const QString kShare = QStringLiteral("滑块条2");
inline const QString kShareLabel = QStringLiteral("标签35");
// With a maximum of 100, showTransferShare's percent equals the slider's value. The initial 20
// shows as "20%", which matches the caption's first text in kInitialValues.
inline constexpr int kShareMaximum = 100;
inline constexpr int kShareInitial = 20;
// The group box and the caption are declared along with the fields, so the form knows every
// control on the tab.
inline const QStringList kTabControls{kGroup, kYear, kMonth, kIncome, kShare, kShareLabel};
} // namespace page6

namespace page8 {
inline const QString kGroup = QStringLiteral("分组框15");
inline const QString kTopAmount = QStringLiteral("编辑框44");
inline const QString kBottomAmount = QStringLiteral("编辑框45");
inline const QString kYesterday = QStringLiteral("编辑框46");
inline const QString kCards = QStringLiteral("编辑框47");
inline const QString kPackets = QStringLiteral("编辑框48");
// The group box is declared here, but it has no first value.
inline const QStringList kTabControls{kGroup, kTopAmount, kBottomAmount, kYesterday, kCards, kPackets};
} // namespace page8

namespace page12 {
inline const QString kWallet = QStringLiteral("编辑框57");
// A one-control list, so the loop in declareEditorOnlyFields can treat every page alike.
inline const QStringList kTabControls{kWallet};
} // namespace page12

namespace page13 {
inline const QString kBalance = QStringLiteral("编辑框58");
inline const QString kPoints = QStringLiteral("编辑框59");
inline const QStringList kTabControls{kBalance, kPoints};
} // namespace page13

namespace page14 {
// As on page 5, the name and account have no first value. setUpProfileEditor14 fills them at
// random.
inline const QString kName = QStringLiteral("编辑框60");
inline const QString kAccount = QStringLiteral("编辑框61");
inline const QString kTopAmount = QStringLiteral("编辑框62");
inline const QString kBottomAmount = QStringLiteral("编辑框63");
inline const QString kCards = QStringLiteral("编辑框64");
inline const QString kIcon = QStringLiteral("Icon_14");
inline const QString kRandomName = QStringLiteral("按钮_14_随机名称");
inline const QString kRandomAccount = QStringLiteral("按钮_14_随机帐号");
inline const QString kRandomAvatar = QStringLiteral("按钮_14_随机头像");
inline const QString kImportAvatar = QStringLiteral("按钮_14_导入头像");
// Page 14 has the same four buttons and picture box as page 5, under its own names, so the shared
// handlers can tell the two apart by box name.
inline const QStringList kTabControls{kName, kAccount,    kTopAmount,     kBottomAmount, kCards,
                                      kIcon, kRandomName, kRandomAccount, kRandomAvatar, kImportAvatar};
} // namespace page14

// The fields with a first value, all six editors together.
inline const Field kInitialValues[] = {
    {page5::kBalance, QStringLiteral("1,314.00")},  {page5::kCards, QStringLiteral("0")},
    {page6::kYear, QStringLiteral("2015")},         {page6::kMonth, QStringLiteral("4")},
    {page6::kIncome, QStringLiteral("1314520")},    {page6::kShareLabel, QStringLiteral("20%")},
    {page8::kTopAmount, QStringLiteral("520.00")},  {page8::kBottomAmount, QStringLiteral("520.00")},
    {page8::kYesterday, QStringLiteral("0.00")},    {page8::kCards, QStringLiteral("0")},
    {page8::kPackets, QStringLiteral("0")},         {page12::kWallet, QStringLiteral("1314.00")},
    {page13::kBalance, QStringLiteral("1314.00")},  {page13::kPoints, QStringLiteral("0")},
    {page14::kTopAmount, QStringLiteral("520.00")}, {page14::kBottomAmount, QStringLiteral("520.00")},
    {page14::kCards, QStringLiteral("1")},
};

} // namespace kelvora::pages::editor_only
