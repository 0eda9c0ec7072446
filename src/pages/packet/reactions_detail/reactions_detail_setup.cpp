// The red-packet detail with reactions: defaults, set-up and clearing.
#include "pages/packet/reactions_detail/reactions_detail_setup.h"

#include "editor/sample_data.h"
#include "pages/declared_texts.h"
#include "pages/packet/reactions_detail/reactions_detail_controls.h"
#include "pages/packet/reactions_detail/reactions_detail_lists.h"

namespace kelvora::pages {

using namespace reactions_detail;

namespace {

// The title bar of the page shows the year of the records page's editor.
const QString kYear = QStringLiteral("编辑框98");

} // namespace

// The defaults fit together: 10 shares, and a remaining amount equal to the 100.00 total.
void declareReactionsDetailEditor(core::Form& form)
{
    // Because remaining starts equal to the total, checkReactionRemaining accepts the first values
    // without a warning.
    declareTexts(form, {
                           {kSenderName, QStringLiteral("Kelvora")},
                           {kTotalAmount, QStringLiteral("100.00")},
                           {kTitle, QStringLiteral("恭喜发财")},
                           {kShareCount, QStringLiteral("10")},
                           {kRemaining, QStringLiteral("100.00")},
                           {kHeartCount, QStringLiteral("0")},
                           {kBrokenHeartCount, QStringLiteral("0")},
                           {kNewName, QStringLiteral("Kelvora")},
                           {kNewTime, QStringLiteral("12:00:00")},
                           {kNewAmount, QStringLiteral("100")},
                           {kYear, QStringLiteral("2016")},
                       });
    // No reaction is chosen by default only while the form has no such radio yet, so a choice made
    // earlier survives re-entry.
    if (!form.contains(kNoReaction))
        form.checkRadio(kNoReaction, kReactionButtons);
}

void setUpReactionsDetailPage(screen::Workspace& workspace, core::Prompter&)
{
    core::Form& form = workspace.form;
    declareReactionsDetailEditor(form);
    // Both avatars are replaced on every set-up, even when the form already holds pictures; the
    // Prompter is not used.
    form.setPicture(kNewIcon, editor::randomAvatar(workspace.archive(), workspace.random));
    form.setPicture(kSenderIcon, editor::randomAvatar(workspace.archive(), workspace.random));
}

void clearReactionsDetailLists(screen::Workspace& workspace)
{
    // Only the claims are emptied; the form's fields keep their texts and pictures.
    reactionClaimLists(workspace).claims.clear();
}

} // namespace kelvora::pages
