// The bank-transfer editors' initial contents, set-ups and buttons.
#include "pages/payment/bank_transfer/bank_transfer_setup.h"

#include "editor/sample_data.h"
#include "pages/payment/alipay_detail_editor.h"
#include "pages/payment/bank_transfer/bank_transfer_controls.h"
#include "pages/payment/bank_transfer/bank_transfer_rows.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace bank_transfer;

namespace {

const QString kBalance = QStringLiteral("支付宝余额");
const QStringList kTransferKinds{QStringLiteral("普通转账"), QStringLiteral("銀行卡转账")};
const QString kPaymentCaption = QStringLiteral("付款明细:");

// Writes the sample text only for a control the form lacks, so text already there, typed or
// loaded, survives another declaration.
void declareText(core::Form& form, const QString& name, const QString& text)
{
    if (!form.contains(name))
        form.setText(name, text);
}

// A control is left alone only when it already has items; one that exists without them gets the
// list, the chosen index and that item's text, or an empty text when the index lies outside the
// list.
void declareChoice(core::Form& form, const QString& name, const QStringList& items, int selected)
{
    if (form.contains(name) && !form.items(name).isEmpty())
        return;
    form.setItems(name, items);
    form.setSelectedIndex(name, selected);
    form.setText(name, items.value(selected));
}

// Check boxes start checked: the bills of current clients show both items.
void declareChecked(core::Form& form, const QString& name)
{
    if (!form.contains(name))
        form.setChecked(name, true);
}

} // namespace

// The direction and status lists are read by index: payingToBank and bankTransferDone test index
// 1, so the order of the items here decides the page's branches.
void declareBankTransferEditor(core::Form& form)
{
    declareChoice(form, kDirection,
                  {QStringLiteral("从支付宝转账到银行-付款"), QStringLiteral("从银行转账到支付宝-收款")}, 0);
    declareChoice(form, kStatus, {QStringLiteral("正在付款-处理中"), QStringLiteral("付款成功-交易成功")}, 0);
    declareChoice(form, kKind, kTransferKinds, 0);
    declareText(form, kAmount, QStringLiteral("520.00"));
    declareText(form, kFee, QStringLiteral("0.00"));
    declareText(form, kBank, QStringLiteral("中国商业银行"));
    declareText(form, kCardDigits, QStringLiteral("5122"));
    declareText(form, kCardHolder, QStringLiteral("Kelvora"));
    declareText(form, kReason, QStringLiteral("转账到银行卡-转账"));
    declareText(form, kArrival, QStringLiteral("2小时内到帐"));
    declareText(form, kPayment, kBalance);
    declareText(form, kHolderLabel, QStringLiteral("银行持有人:"));
    declareText(form, kDigitsLabel, QStringLiteral("银行数字:"));
    declareText(form, kArrivalLabel, QStringLiteral("到款时间:"));
    declareText(form, kReasonLabel, QStringLiteral("理由:"));
    declareText(form, kPaymentLabel, kPaymentCaption);
    declareChecked(form, kQuestionBand);
    declareChecked(form, kNotifyRow);
    // The three progress times and the icon get no sample text here; the page's set-up fills them.
    form.declare({kPaidTime, kProcessingTime, kArrivedTime, kIcon});
}

void declareTransferEditor(core::Form& form)
{
    namespace t = transfer;
    declareText(form, t::kAmount, QStringLiteral("1314.00"));
    declareText(form, t::kReason, QStringLiteral("Kelvora"));
    declareText(form, t::kPayment, kBalance);
    declareText(form, t::kPaymentLabel, kPaymentCaption);
    declareChoice(form, t::kKind, kTransferKinds, 0);
    // Unlike page 7, the status starts at index 1, the finished transfer.
    declareChoice(form, t::kStatus, {QStringLiteral("处理中"), QStringLiteral("交易成功")}, 1);
    // Membership starts at index 1, the lowest badge, rather than none.
    declareChoice(form, t::kMembership,
                  {QStringLiteral("无"), QStringLiteral("大众会员"), QStringLiteral("黄金会员"),
                   QStringLiteral("铂金会员"), QStringLiteral("钻石会员")},
                  1);
    declareChecked(form, t::kQuestionBand);
    form.declare({t::kName, t::kAccount, t::kCreated, t::kIcon});
}

void setUpBankTransferPage(screen::Workspace& workspace, core::Prompter&)
{
    // Declaring first gives the direction box its items and index before showBankTransferDirection
    // reads them at the end.
    declareBankTransferEditor(workspace.form);
    // The times and the bank emblem are set on each set-up of the page, not only when the controls
    // are first declared.
    bankTransferProgressTimes(workspace);
    alipay_detail::resetToBankEmblem(workspace, kIcon);
    showBankTransferDirection(workspace.form);
}

void setUpTransferPage(screen::Workspace& workspace, core::Prompter&)
{
    core::Form& form = workspace.form;
    declareTransferEditor(form);
    // The payment label, payment and kind fields show only on page 11, matching the payment row
    // that bankTransferRows adds for that page alone.
    const bool sent = workspace.pageType == 11;
    for (const QString& name : {transfer::kPaymentLabel, transfer::kPayment, transfer::kKind})
        form.setVisible(name, sent);
    // The buttons' work without their redrawing: the page switch composes the new page once.
    transferSmartTime(workspace);
    shareRandomAvatar(workspace);
    transferRandomName(workspace);
    alipay_detail::randomAccountInto(workspace, transfer::kAccount);
    form.setEnabled(screen::kDeviceComboName, true);
}

void bankTransferProgressTimes(screen::Workspace& workspace)
{
    alipay_detail::arrivalTimesInto(workspace, kPaidTime, kProcessingTime, kArrivedTime);
}

void bankTransferImportIcon(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    // The page is recomposed only when the import reports success; otherwise it stays as it was.
    if (alipay_detail::importBoxPicture(workspace, kIcon, choosers, prompter))
        screen::compose(workspace, screen::ComposeMode::Page);
}

void showBankTransferDirection(core::Form& form)
{
    const bool paying = payingToBank(form);
    // Used at set-up and when the direction changes, it shows or hides all the paying-only fields
    // together from the one direction test.
    for (const QString& name : kPayingFields)
        form.setVisible(name, paying);
}

void transferSmartTime(screen::Workspace& workspace)
{
    alipay_detail::smartTimeInto(workspace, transfer::kCreated);
}

void transferRandomName(screen::Workspace& workspace)
{
    alipay_detail::randomNameInto(workspace, transfer::kName);
}

void transferRandomAccount(screen::Workspace& workspace)
{
    // Unlike the set-up, which fills the account without drawing, the button recomposes at once so
    // the new account shows.
    alipay_detail::randomAccountInto(workspace, transfer::kAccount);
    screen::compose(workspace, screen::ComposeMode::Page);
}

void transferRandomAvatar(screen::Workspace& workspace)
{
    // The page shows its new face at once, though the other editors' boxes wait.
    shareRandomAvatar(workspace);
    screen::compose(workspace, screen::ComposeMode::Page);
}

void shareRandomAvatar(screen::Workspace& workspace)
{
    // One avatar is drawn for all the boxes so each editor of the same person shows the same face;
    // boxes the form lacks are skipped rather than created.
    const QByteArray avatar = editor::randomAvatar(workspace.archive(), workspace.random);
    for (const QString& box : transfer::kSharedAvatarBoxes) {
        if (workspace.form.contains(box))
            workspace.form.setPicture(box, avatar);
    }
}

void transferImportAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    // As with the bank icon, only a successful import recomposes the page.
    if (alipay_detail::importBoxPicture(workspace, transfer::kIcon, choosers, prompter))
        screen::compose(workspace, screen::ComposeMode::Page);
}

} // namespace kelvora::pages
