// The editor buttons the Alipay-style detail pages share.
#include "pages/payment/alipay_detail_editor.h"

#include "editor/sample_data.h"
#include "editor/time_stamps.h"
#include "pages/payment/alipay_detail_parts.h"
#include "pages/picture_import.h"

namespace kelvora::pages::alipay_detail {

namespace {

// This is the field name passed to importPictureInto with each box.
const QString kPictureField = QStringLiteral("图片");

// Only fields that exist are written, so a button still works when its editor lacks one of its
// targets.
void setText(core::Form& form, const QString& field, const QString& text)
{
    if (form.contains(field))
        form.setText(field, text);
}

} // namespace

bool importBoxPicture(screen::Workspace& workspace, const QString& box, Choosers& choosers,
                      core::Prompter& prompter)
{
    // The && stops early: a missing box returns false before any chooser is opened.
    return workspace.form.contains(box) &&
           importPictureInto(workspace.form, box, kPictureField, choosers, prompter);
}

void randomAvatarInto(screen::Workspace& workspace, const QString& box)
{
    // The check comes first, so a missing box leaves workspace.random untouched, with no avatar
    // drawn.
    if (!workspace.form.contains(box))
        return;
    workspace.form.setPicture(box, editor::randomAvatar(workspace.archive(), workspace.random));
}

void randomAccountInto(screen::Workspace& workspace, const QString& field)
{
    if (!workspace.form.contains(field))
        return;
    workspace.form.setText(field, editor::randomAccount(workspace.random));
}

void randomNameInto(screen::Workspace& workspace, const QString& field)
{
    // The name is drawn from workspace.random before setText checks the field, so the random state
    // advances even when the field is missing.
    setText(workspace.form, field, editor::randomName(workspace.random));
}

void smartTimeInto(screen::Workspace& workspace, const QString& field)
{
    setText(workspace.form, field, editor::fullStamp(workspace.clock().now()));
}

void arrivalTimesInto(screen::Workspace& workspace, const QString& payment, const QString& processing,
                      const QString& arrival)
{
    // All three times come from one arrivalTimes call on the workspace clock. Each is then written
    // only if its field exists.
    const editor::ArrivalTimes times = editor::arrivalTimes(workspace.clock());
    setText(workspace.form, payment, times.payment);
    setText(workspace.form, processing, times.processing);
    setText(workspace.form, arrival, times.arrival);
}

void resetToBankEmblem(screen::Workspace& workspace, const QString& box)
{
    // The emblem is kBankEmblemPiece from the page archive, the picture the bank pages' boxes
    // start with.
    workspace.form.setPicture(box, workspace.archive().get(kBankEmblemPiece));
}

} // namespace kelvora::pages::alipay_detail
