// The transfer-details editors' initial contents, set-ups and buttons.
#include "pages/payment/transfer_details/transfer_details_setup.h"

#include "pages/payment/alipay_detail_editor.h"
#include "pages/payment/transfer_details/transfer_details_controls.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace transfer_details;

namespace {

const QString kBalance = QStringLiteral("支付宝余额");
const QString kTransfer = QStringLiteral("转账");
const QStringList kMembershipLevels{QStringLiteral("无"), QStringLiteral("大众会员"),
                                    QStringLiteral("黄金会员"), QStringLiteral("铂金会员"),
                                    QStringLiteral("钻石会员")};
const QStringList kTransferKinds{QStringLiteral("普通转账"), QStringLiteral("銀行卡转账")};

void declareText(core::Form& form, const QString& name, const QString& text)
{
    if (!form.contains(name))
        form.setText(name, text);
}

void declareChoice(core::Form& form, const QString& name, const QStringList& items, int selected)
{
    if (form.contains(name) && !form.items(name).isEmpty())
        return;
    form.setItems(name, items);
    form.setSelectedIndex(name, selected);
    form.setText(name, items.value(selected));
}

} // namespace

void declareTransferDetailsEditor(core::Form& form)
{
    declareText(form, kAmount, QStringLiteral("1314.00"));
    declareText(form, kNote, kTransfer);
    declareText(form, kPayment, kBalance);
    declareText(form, kPaymentLabel, QStringLiteral("付款明细:"));
    form.declare({kCreated, kName, kAccount, kAvatar});
    declareChoice(form, kStatus, {QStringLiteral("交易成功"), QStringLiteral("处理中")}, 0);
    declareChoice(form, kMembership, kMembershipLevels, 1);
    declareChoice(form, kKind, kTransferKinds, 0);
}

void declareBankCardDetailsEditor(core::Form& form)
{
    namespace b = bank_card;
    declareText(form, b::kName, QStringLiteral("Kelvora"));
    declareText(form, b::kNote, kTransfer);
    declareText(form, b::kAmount, QStringLiteral("520.00"));
    declareText(form, b::kArrival, QStringLiteral("2小时内到帐"));
    declareText(form, b::kBank, QStringLiteral("中国银行"));
    declareText(form, b::kCardDigits, QStringLiteral("5122"));
    declareText(form, b::kCardHolder, QStringLiteral("Kelvora"));
    declareText(form, b::kReason, QStringLiteral("转账到银行卡-转账"));
    declareText(form, b::kPayment, kBalance);
    form.declare({b::kCreated, b::kPaidTime, b::kProcessingTime, b::kArrivedTime, b::kIcon});
    declareChoice(form, b::kStatus, {QStringLiteral("正在付款-处理中"), QStringLiteral("付款成功-交易成功")},
                  0);
}

void setUpTransferDetailsPage(screen::Workspace& workspace, core::Prompter&)
{
    core::Form& form = workspace.form;
    declareTransferDetailsEditor(form);
    const bool sent = workspace.pageType == 4;
    for (const QString& name : {kPaymentLabel, kPayment, kKind})
        form.setVisible(name, sent);
    // The buttons' work without their redrawing: the page switch composes the new page once.
    alipay_detail::randomAvatarInto(workspace, kAvatar);
    alipay_detail::randomAccountInto(workspace, kAccount);
    transferDetailsRandomName(workspace);
    transferDetailsSmartTime(workspace);
}

void setUpBankCardDetailsPage(screen::Workspace& workspace, core::Prompter&)
{
    declareBankCardDetailsEditor(workspace.form);
    bankCardDetailsSmartTime(workspace);
    bankCardDetailsProgressTimes(workspace);
    alipay_detail::resetToBankEmblem(workspace, bank_card::kIcon);
}

void transferDetailsSmartTime(screen::Workspace& workspace)
{
    alipay_detail::smartTimeInto(workspace, kCreated);
}

void transferDetailsRandomName(screen::Workspace& workspace)
{
    alipay_detail::randomNameInto(workspace, kName);
}

void transferDetailsRandomAccount(screen::Workspace& workspace)
{
    alipay_detail::randomAccountInto(workspace, kAccount);
    screen::compose(workspace, screen::ComposeMode::Page);
}

void transferDetailsRandomAvatar(screen::Workspace& workspace)
{
    alipay_detail::randomAvatarInto(workspace, kAvatar);
    screen::compose(workspace, screen::ComposeMode::Page);
}

void transferDetailsImportAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    if (alipay_detail::importBoxPicture(workspace, kAvatar, choosers, prompter))
        screen::compose(workspace, screen::ComposeMode::Page);
}

void bankCardDetailsSmartTime(screen::Workspace& workspace)
{
    alipay_detail::smartTimeInto(workspace, bank_card::kCreated);
}

void bankCardDetailsProgressTimes(screen::Workspace& workspace)
{
    alipay_detail::arrivalTimesInto(workspace, bank_card::kPaidTime, bank_card::kProcessingTime,
                                    bank_card::kArrivedTime);
}

void bankCardDetailsImportIcon(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    if (alipay_detail::importBoxPicture(workspace, bank_card::kIcon, choosers, prompter))
        screen::compose(workspace, screen::ComposeMode::Page);
}

} // namespace kelvora::pages
