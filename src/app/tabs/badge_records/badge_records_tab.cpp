// The red-packet records editor's tab.
#include "app/tabs/badge_records/badge_records_tab.h"

#include "pages/packet/badge_records/badge_records_controls.h"
#include "pages/packet/badge_records/badge_records_editor.h"
#include "pages/packet/badge_records/badge_records_setup.h"
#include "ui_badge_records_tab.h"

namespace kelvora::app {

using namespace pages::badge_records;

BadgeRecordsTab::BadgeRecordsTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::BadgeRecordsTab>())
{
    ui_->setupUi(this);
    // The page's first texts win over the widgets' own state.
    pages::declareBadgeRecordsEditor(session.workspace.form);
    bindControls(kTabControls);

    screen::Workspace* workspace = &session.workspace;
    core::Prompter* prompter = &session.prompter;
    pages::Choosers* choosers = &session.choosers;
    onComposingButton(kAddButton, [=] { pages::addBadgeRecord(*workspace, *prompter); });
    onComposingButton(kDeleteButton, [=] { pages::deleteBadgeRecord(*workspace, *prompter); });
    onComposingButton(kImportAvatar,
                      [=] { pages::importBadgeRecordsAvatar(*workspace, *choosers, *prompter); });
    onComposingButton(kRandomAvatar, [=] { pages::randomBadgeRecordsAvatar(*workspace); });
}

BadgeRecordsTab::~BadgeRecordsTab() = default;

} // namespace kelvora::app
