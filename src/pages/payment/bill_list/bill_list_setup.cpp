// The bill list page's set-up and clearing.
#include "pages/payment/bill_list/bill_list_setup.h"

#include "pages/payment/bill_list/bill_list_editor.h"
#include "pages/payment/bill_list/bill_list_lists.h"

namespace kelvora::pages {

namespace {

constexpr int kSampleEntries = 10;

} // namespace

// The prompter is not used. The editor is declared first so its controls exist when addBillEntry
// builds the ten entries from them.
void setUpBillListPage(screen::Workspace& workspace, core::Prompter&)
{
    declareBillListEditor(workspace.form);
    randomBillAvatar(workspace);
    for (int i = 0; i < kSampleEntries; ++i)
        addBillEntry(workspace);
}

void clearBillLists(screen::Workspace& workspace)
{
    // Only the entries are emptied; the editor's controls keep their values.
    billLists(workspace).entries.clear();
}

} // namespace kelvora::pages
