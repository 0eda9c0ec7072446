// The red-packet records editor's tab.
#include "app/tabs/badge_records/badge_records_tab.h"

#include "pages/packet/badge_records/badge_records_controls.h"
#include "pages/packet/badge_records/badge_records_editor.h"
#include "pages/packet/badge_records/badge_records_setup.h"
#include "ui_badge_records_tab.h"

namespace kelvora::app {

using namespace pages::badge_records;

// The page's first texts win over the widgets' own state.
BadgeRecordsTab::BadgeRecordsTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::BadgeRecordsTab>,
                {pages::declareBadgeRecordsEditor, kTabControls})
{
    // Each of the four buttons goes through onComposingButton, so the screen is composed again
    // after the handler. Add and delete get the prompter for their messages.
    onComposingButton(kAddButton, [this] { pages::addBadgeRecord(workspace(), prompter()); });
    onComposingButton(kDeleteButton, [this] { pages::deleteBadgeRecord(workspace(), prompter()); });
    onComposingButton(kImportAvatar,
                      [this] { pages::importBadgeRecordsAvatar(workspace(), choosers(), prompter()); });
    // The random avatar needs only the workspace.
    onComposingButton(kRandomAvatar, [this] { pages::randomBadgeRecordsAvatar(workspace()); });
}

} // namespace kelvora::app
