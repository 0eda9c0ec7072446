// The bill list's editor tab.
#include "app/tabs/bill_list/bill_list_tab.h"

#include "pages/payment/bill_list/bill_list_controls.h"
#include "pages/payment/bill_list/bill_list_editor.h"
#include "ui_bill_list_tab.h"

#include <QTreeWidget>

namespace kelvora::app {

using namespace pages::bill_list;

BillListTab::BillListTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent), ui_(std::make_unique<Ui::BillListTab>())
{
    ui_->setupUi(this);
    // The day and level choices and the sample texts come from the page.
    pages::declareBillListEditor(session.workspace.form);
    // Bound before the handlers connect, so a handler reads the Form as the user left it.
    bindControls(kTabControls);
    connectHandlers();
}

BillListTab::~BillListTab() = default;

void BillListTab::connectHandlers()
{
    // Handlers reach the session through these; the tab lives as long as its connections.
    screen::Workspace* workspace = &session().workspace;
    core::Prompter* prompter = &session().prompter;
    pages::Choosers* choosers = &session().choosers;

    // The list's buttons change the bill, not the screen: it shows them at the next preview.
    onButton(kImportAvatar, [=] { pages::importBillAvatar(*workspace, *choosers, *prompter); });
    onButton(kRandomAvatar, [=] { pages::randomBillAvatar(*workspace); });
    onButton(kAddEntry, [=] { pages::addBillEntry(*workspace); });
    onButton(kSetEntry, [=] { pages::setBillEntry(*workspace, *prompter); });
    onButton(kDeleteEntry, [=] { pages::deleteBillEntry(*workspace, *prompter); });
    onButton(kDeleteAll, [=] { pages::deleteAllBillEntries(*workspace, *prompter); });

    if (auto* entries = binder().widgetAs<QTreeWidget>(kEntryList))
        connect(entries, &QTreeWidget::itemSelectionChanged, this,
                [=] { pages::showSelectedBillEntry(*workspace); });
}

} // namespace kelvora::app
