// The red-packet records with type badges: defaults and set-up.
#include "pages/packet/badge_records/badge_records_setup.h"

#include "editor/sample_data.h"
#include "pages/declared_texts.h"
#include "pages/packet/badge_records/badge_records_controls.h"

namespace kelvora::pages {

using namespace badge_records;

void declareBadgeRecordsEditor(core::Form& form)
{
    // Each default text is written only for a name the Form does not hold yet.
    declareTexts(form, {
                           {kUserName, QStringLiteral("Tamsenio")},
                           {kReceivedTotal, QStringLiteral("100.00")},
                           {kReceivedCount, QStringLiteral("100")},
                           {kSentTotal, QStringLiteral("100.00")},
                           {kSentCount, QStringLiteral("100")},
                           {kYear, QStringLiteral("2016")},
                           {kNewName, QStringLiteral("Kelvora")},
                           {kNewDate, QStringLiteral("2016-07-06 12:00:00")},
                           {kNewAmount, QStringLiteral("100.00")},
                       });
    // Items, selection and text are set together only on the first declaration, so a tab the user
    // chose later stays; the text matches the item at index 0.
    if (!form.contains(kTabCombo)) {
        form.setItems(kTabCombo, {QStringLiteral("收到"), QStringLiteral("发出")});
        form.setSelectedIndex(kTabCombo, 0);
        form.setText(kTabCombo, QStringLiteral("收到"));
    }
    // Checks kTypeNone in the group of kTypeGroupButtons only while it is undeclared, so a fresh
    // editor starts new records at type 0.
    if (!form.contains(kTypeNone))
        form.checkRadio(kTypeNone, kTypeGroupButtons);
}

void setUpBadgeRecordsPage(screen::Workspace& workspace, core::Prompter&)
{
    // Defaults come first; the avatar is then replaced on each entry, even if one was imported
    // before, while the records are left alone.
    declareBadgeRecordsEditor(workspace.form);
    workspace.form.setPicture(kUserIcon, editor::randomAvatar(workspace.archive(), workspace.random));
}

} // namespace kelvora::pages
