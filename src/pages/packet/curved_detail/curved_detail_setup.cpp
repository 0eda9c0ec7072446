// The QQ red-packet detail page's set-up and clearing.
#include "pages/packet/curved_detail/curved_detail_setup.h"

#include "draw/money.h"
#include "editor/sample_data.h"
#include "pages/packet/curved_detail/curved_detail_controls.h"
#include "pages/packet/curved_detail/curved_detail_editor.h"
#include "pages/packet/curved_detail/curved_detail_lists.h"
#include "pages/packet/packet_money.h"

namespace kelvora::pages {

using namespace curved_detail;

namespace {

// The sample count also becomes the share count, so a fresh page's summary reads "20个红包，已领完".
constexpr int kSampleClaims = 20;

// The text is given only when the form has no control of that name, so values already there
// survive a page switch.
void declareText(core::Form& form, const QString& name, const QString& text)
{
    if (!form.contains(name))
        form.setText(name, text);
}

} // namespace

void declareCurvedDetailEditor(core::Form& form)
{
    declareText(form, kSenderName, QStringLiteral("Kelvora"));
    declareText(form, kGreeting, QStringLiteral("恭喜发财"));
    declareText(form, kTotal, QStringLiteral("0.01"));
    declareText(form, kShareCount, QStringLiteral("20"));
    declareText(form, kClaimName, QStringLiteral("Kelvora"));
    declareText(form, kClaimTime, QStringLiteral("12:00:00"));
    declareText(form, kClaimAmount, QStringLiteral("13.14"));
    // These controls are declared without any text.
    form.declare({kSenderIcon, kClaimIcon, kOwnPacket, kClaimList});
}

// The defaults are declared first. The total, count and both avatars are then overwritten on every
// set-up, and the share list is replaced.
void setUpCurvedDetailPage(screen::Workspace& workspace, core::Prompter&)
{
    core::Form& form = workspace.form;
    declareCurvedDetailEditor(form);
    const resources::ResourceArchive& archive = workspace.archive();

    std::vector<PacketClaim> claims;
    QStringList amounts;
    for (int i = 0; i < kSampleClaims; ++i) {
        PacketClaim claim;
        claim.name = QStringLiteral("Tamsenio");
        claim.avatar = editor::randomAvatar(archive, workspace.random);
        claim.time = QStringLiteral("12:00:00");
        // The random cents become money: 1314 gives 13.14.
        claim.amount = packet::moneyText(workspace.random.between(1, 5000) / 100.0);
        amounts.push_back(claim.amount);
        claims.push_back(claim);
    }
    curvedDetailLists(workspace).claims = std::move(claims);

    // The total is the sum of the sample amounts, so nothing remains.
    form.setText(kTotal, packet::moneyText(packet::sumAmounts(amounts)));
    form.setText(kShareCount, QString::number(kSampleClaims));
    form.setPicture(kSenderIcon, editor::randomAvatar(archive, workspace.random));
    form.setPicture(kClaimIcon, editor::randomAvatar(archive, workspace.random));
    // The list view gets one row per new share, with nothing selected.
    refreshClaimList(workspace);
}

// Only the shares go; the form's texts and pictures stay.
void clearCurvedDetailLists(screen::Workspace& workspace)
{
    curvedDetailLists(workspace).claims.clear();
}

} // namespace kelvora::pages
