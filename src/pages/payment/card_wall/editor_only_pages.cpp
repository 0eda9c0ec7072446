// The editors without a page.
#include "pages/payment/card_wall/editor_only_pages.h"

#include "editor/sample_data.h"
#include "pages/payment/card_wall/editor_only_controls.h"
#include "pages/picture_import.h"
#include "screen/compose.h"

namespace kelvora::pages {

using namespace editor_only;

namespace {

// This field name goes to importPictureInto alongside the target box; how it is used is decided
// there.
const QString kAvatarField = QStringLiteral("头像");

// All three boxes are overwritten every time it runs, so any earlier name, account or avatar is
// replaced.
void fillProfile(screen::Workspace& workspace, const QString& name, const QString& account,
                 const QString& icon)
{
    workspace.form.setText(name, editor::randomName(workspace.random));
    workspace.form.setText(account, editor::randomAccount(workspace.random));
    workspace.form.setPicture(icon, editor::randomAvatar(workspace.archive(), workspace.random));
}

} // namespace

// Each text field and the slider are set only when the form lacks them, so running this on every
// set-up keeps what the user has already typed. Only the tab lists are declared again each time.
void declareEditorOnlyFields(core::Form& form)
{
    for (const Field& field : kInitialValues) {
        if (!form.contains(field.name))
            form.setText(field.name, field.initial);
    }
    // The check is on the slider alone, so its range and its first value are set together, just
    // once.
    if (!form.contains(page6::kShare)) {
        form.setRange(page6::kShare, 0, page6::kShareMaximum);
        form.setValue(page6::kShare, page6::kShareInitial);
    }
    for (const QStringList* names : {&page5::kTabControls, &page6::kTabControls, &page8::kTabControls,
                                     &page12::kTabControls, &page13::kTabControls, &page14::kTabControls})
        form.declare(*names);
}

// The prompter is accepted only to match the other set-ups' signature; it is never used.
void setUpEditorOnlyPage(screen::Workspace& workspace, core::Prompter&)
{
    declareEditorOnlyFields(workspace.form);
}

void setUpProfileEditor5(screen::Workspace& workspace, core::Prompter&)
{
    declareEditorOnlyFields(workspace.form);
    fillProfile(workspace, page5::kName, page5::kAccount, page5::kIcon);
}

void setUpProfileEditor14(screen::Workspace& workspace, core::Prompter&)
{
    declareEditorOnlyFields(workspace.form);
    fillProfile(workspace, page14::kName, page14::kAccount, page14::kIcon);
}

// Unlike the account and avatar buttons, this one does not recompose the page. A box the form
// lacks is silently ignored.
void randomProfileName(screen::Workspace& workspace, const QString& box)
{
    if (workspace.form.contains(box))
        workspace.form.setText(box, editor::randomName(workspace.random));
}

// A box the form lacks is ignored; otherwise the new account is written and the workspace is
// composed in page mode.
void randomProfileAccount(screen::Workspace& workspace, const QString& box)
{
    if (!workspace.form.contains(box))
        return;
    workspace.form.setText(box, editor::randomAccount(workspace.random));
    screen::compose(workspace, screen::ComposeMode::Page);
}

void randomProfileAvatar(screen::Workspace& workspace, const QString& box)
{
    if (!workspace.form.contains(box))
        return;
    workspace.form.setPicture(box, editor::randomAvatar(workspace.archive(), workspace.random));
    screen::compose(workspace, screen::ComposeMode::Page);
}

void importProfileAvatar(screen::Workspace& workspace, const QString& box, Choosers& choosers,
                         core::Prompter& prompter)
{
    importPictureInto(workspace.form, box, kAvatarField, choosers, prompter);
}

void showTransferShare(core::Form& form)
{
    const core::Control& slider = form.control(page6::kShare);
    // Integer division truncates: a value of 37 with a maximum of 200 gives 3700 / 200 = 18, shown
    // as "18%". A maximum of 0 or less shows 0% rather than dividing by zero.
    const int percent = slider.maximum > 0 ? slider.value * 100 / slider.maximum : 0;
    form.setText(page6::kShareLabel, QString::number(percent) + u'%');
}

} // namespace kelvora::pages
