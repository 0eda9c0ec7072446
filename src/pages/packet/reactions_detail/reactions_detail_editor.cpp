// The red-packet detail editor's handlers.
#include "pages/packet/reactions_detail/reactions_detail_editor.h"

#include "editor/sample_data.h"
#include "pages/avatar_import.h"
#include "pages/chat/chat_list_view.h"
#include "pages/packet/packet_editor.h"
#include "pages/packet/reactions_detail/reactions_detail_controls.h"
#include "pages/packet/reactions_detail/reactions_detail_lists.h"
#include "resources/image_loader.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace reactions_detail;

namespace {

// Shown with kReactionsContact appended when a new share's avatar bytes do not decode as an image;
// the two warnings below belong to the focus-loss checks.
const QString kAvatarFailure = QStringLiteral("加载icon失败!list_20\n\n\n请把错误详细信息发送到");
const QString kTooFewShares = QStringLiteral("领取红包禁止比红包个数人数多! ");
const QString kTooMuchLeft = QStringLiteral("剩余金额禁止比红包总金额还要多! ");

// Sums the four new-share boxes into ClaimFlag values; each flag is a distinct bit, so adding
// equals OR-ing. Example: 我 and 手气最佳 checked give 1 + 8 = 9.
int chosenFlags(const core::Form& form)
{
    int flags = 0;
    if (form.checked(kNewIsMine))
        flags += kClaimMine;
    if (form.checked(kNewHeart))
        flags += kClaimHeart;
    if (form.checked(kNewBrokenHeart))
        flags += kClaimBrokenHeart;
    if (form.checked(kNewBestLuck))
        flags += kClaimBestLuck;
    return flags;
}

int claimCount(screen::Workspace& workspace)
{
    return static_cast<int>(reactionClaimLists(workspace).claims.size());
}

// A number as the editor reads amounts: text that is none counts as 0.
double amount(const core::Form& form, const QString& name)
{
    bool ok = false;
    const double value = form.text(name).trimmed().toDouble(&ok);
    return ok ? value : 0;
}

void importInto(screen::Workspace& workspace, const QString& icon, Choosers& choosers,
                core::Prompter& prompter)
{
    // A cancelled or failed import keeps the old picture, but the page is recomposed either way.
    if (const auto picture = importAvatar(choosers, prompter))
        workspace.form.setPicture(icon, *picture);
    screen::compose(workspace, screen::ComposeMode::Page);
}

void randomInto(screen::Workspace& workspace, const QString& icon)
{
    // Unlike import, the random choice replaces the picture unconditionally.
    workspace.form.setPicture(icon, editor::randomAvatar(workspace.archive(), workspace.random));
    screen::compose(workspace, screen::ComposeMode::Page);
}

QString reactionClaimRow(const ReactionClaim& claim)
{
    // The flags column shows the sum as a number, e.g. "9"; the avatar is not part of the list
    // row.
    return listViewRow({claim.name, claim.time, QString::number(claim.flags), claim.amount});
}

// Binds the shared list helper to this page's claims and the List_20 control, so append and
// deleteSelected act on this vector and rows built by reactionClaimRow.
const packet::RecordListEditor<ReactionClaim> kReactionListEditor{
    .records = [](screen::Workspace& workspace) -> std::vector<ReactionClaim>& {
        return reactionClaimLists(workspace).claims;
    },
    .view = kShareList,
    .row = reactionClaimRow,
    .nothingSelected = packet::kNothingSelectedMessage,
};

} // namespace

void addReactionClaim(screen::Workspace& workspace, core::Prompter& prompter)
{
    core::Form& form = workspace.form;
    ReactionClaim claim{form.picture(kNewIcon), form.text(kNewName), form.text(kNewTime), chosenFlags(form),
                        form.text(kNewAmount)};
    // Only name, time and amount are required; flags may be 0, and the avatar is tested next.
    if (claim.name.isEmpty() || claim.time.isEmpty() || claim.amount.isEmpty()) {
        prompter.warn(packet::kForgotMessage);
        return;
    }
    // The avatar is tested by decoding it; a picture that does not decode adds no share.
    if (resources::loadImageFromBytes(claim.avatar).isNull()) {
        prompter.error(kAvatarFailure + kReactionsContact);
    } else {
        kReactionListEditor.append(workspace, claim);
        // After a successful add, the new-share icon gets a fresh random avatar for the next
        // share.
        form.setPicture(kNewIcon, editor::randomAvatar(workspace.archive(), workspace.random));
        screen::compose(workspace, screen::ComposeMode::Page);
    }
    // Runs after either branch: with 10 shares declared and an 11th claim added, the count becomes
    // 11 and the remaining amount is disabled, since every share is then claimed.
    const int count = claimCount(workspace);
    if (form.number(kShareCount) < count) {
        form.setText(kShareCount, QString::number(count));
        form.setEnabled(kRemaining, false);
    }
}

void deleteReactionClaim(screen::Workspace& workspace, core::Prompter& prompter)
{
    kReactionListEditor.deleteSelected(workspace, prompter);
}

void checkReactionShareCount(screen::Workspace& workspace, core::Prompter& prompter)
{
    core::Form& form = workspace.form;
    const int count = claimCount(workspace);
    if (form.number(kShareCount) < count) {
        prompter.warn(kTooFewShares);
        form.setText(kShareCount, QString::number(count));
    }
    // Remaining is editable only while some shares are unclaimed: count 10 with 10 claims disables
    // it, and 12 with 10 claims enables it.
    form.setEnabled(kRemaining, form.number(kShareCount) != count);
}

void checkReactionRemaining(screen::Workspace& workspace, core::Prompter& prompter)
{
    core::Form& form = workspace.form;
    // Unparsable text counts as 0, and the 1e-7 slack ignores floating-point noise. Example: a
    // total of 100.00 with 100.5 remaining gives -0.5, so remaining is reset to the total's text.
    if (amount(form, kTotalAmount) - amount(form, kRemaining) < -1e-7) {
        prompter.warn(kTooMuchLeft);
        form.setText(kRemaining, form.text(kTotalAmount));
    }
}

void toggleCommandPacket(screen::Workspace& workspace)
{
    core::Form& form = workspace.form;
    if (form.checked(kCommandPacket)) {
        // The typed title goes into the box's tag before it is overwritten; otherwise unchecking
        // would restore the command title instead of the user's.
        form.setTag(kCommandPacket, form.text(kTitle));
        form.setText(kTitle, kCommandPacketTitle);
        form.setEnabled(kTitle, false);
    } else {
        form.setText(kTitle, form.tag(kCommandPacket));
        form.setEnabled(kTitle, true);
    }
    screen::compose(workspace, screen::ComposeMode::Page);
}

void importReactionSenderAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    importInto(workspace, kSenderIcon, choosers, prompter);
}

void randomReactionSenderAvatar(screen::Workspace& workspace)
{
    randomInto(workspace, kSenderIcon);
}

void importReactionShareAvatar(screen::Workspace& workspace, Choosers& choosers, core::Prompter& prompter)
{
    importInto(workspace, kNewIcon, choosers, prompter);
}

void randomReactionShareAvatar(screen::Workspace& workspace)
{
    randomInto(workspace, kNewIcon);
}

} // namespace kelvora::pages
