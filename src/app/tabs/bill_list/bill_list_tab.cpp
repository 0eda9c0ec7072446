// The bill list's editor tab.
#include "app/tabs/bill_list/bill_list_tab.h"

#include "pages/payment/bill_list/bill_list_controls.h"
#include "pages/payment/bill_list/bill_list_editor.h"
#include "ui_bill_list_tab.h"

#include <QTreeWidget>

namespace kelvora::app {

using namespace pages::bill_list;

// The day and level choices and the sample texts come from the page.
BillListTab::BillListTab(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::BillListTab>,
                {pages::declareBillListEditor, kTabControls})
{
    // The list's buttons change the bill, not the screen: it shows them at the next preview.
    onButton(kImportAvatar, [this] { pages::importBillAvatar(workspace(), choosers(), prompter()); });
    onButton(kRandomAvatar, [this] { pages::randomBillAvatar(workspace()); });
    onButton(kAddEntry, [this] { pages::addBillEntry(workspace()); });
    onButton(kSetEntry, [this] { pages::setBillEntry(workspace(), prompter()); });
    onButton(kDeleteEntry, [this] { pages::deleteBillEntry(workspace(), prompter()); });
    onButton(kDeleteAll, [this] { pages::deleteAllBillEntries(workspace(), prompter()); });

    if (auto* entries = binder.widgetAs<QTreeWidget>(kEntryList))
        connect(entries, &QTreeWidget::itemSelectionChanged, this,
                [this] { pages::showSelectedBillEntry(workspace()); });
}

} // namespace kelvora::app
