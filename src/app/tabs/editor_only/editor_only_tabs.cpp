// The editor tabs without a page.
#include "app/tabs/editor_only/editor_only_tabs.h"

#include "pages/payment/card_wall/editor_only_controls.h"
#include "ui_amounts_tab_8.h"
#include "ui_balance_tab_12.h"
#include "ui_balance_tab_13.h"
#include "ui_income_tab_6.h"
#include "ui_profile_tab_14.h"
#include "ui_profile_tab_5.h"

#include <QSlider>

namespace kelvora::app {

namespace names = pages::editor_only;

// The names are copied into a local and each lambda captures that copy by value, because the
// parameter refers to a temporary built in the subclass's constructor call, which is gone once
// construction ends.
void ProfileTab::connectProfile(const ProfileNames& names)
{
    const ProfileNames p = names;
    // Each handler is given the control name of its target field, so the same handlers serve pages
    // 5 and 14; naming and importing use onButton, the random account and random avatar use
    // onComposingButton.
    onButton(p.randomName, [this, p] { pages::randomProfileName(workspace(), p.name); });
    onComposingButton(p.randomAccount, [this, p] { pages::randomProfileAccount(workspace(), p.account); });
    onComposingButton(p.randomAvatar, [this, p] { pages::randomProfileAvatar(workspace(), p.icon); });
    onButton(p.importAvatar,
             [this, p] { pages::importProfileAvatar(workspace(), p.icon, choosers(), prompter()); });
}

// The braced list fills ProfileNames in field order: name, account, icon, then the four buttons.
// All seven are QString, so a swapped entry still compiles but wires a button to the wrong
// control.
ProfileTab5::ProfileTab5(const Session& session, FormBinder& binder, QWidget* parent)
    : ProfileTab(session, binder, parent, designedBy<Ui::ProfileTab5>, names::page5::kTabControls,
                 {names::page5::kName, names::page5::kAccount, names::page5::kIcon, names::page5::kRandomName,
                  names::page5::kRandomAccount, names::page5::kRandomAvatar, names::page5::kImportAvatar})
{
}

// Same field order as page 5, with page 14's control names.
ProfileTab14::ProfileTab14(const Session& session, FormBinder& binder, QWidget* parent)
    : ProfileTab(session, binder, parent, designedBy<Ui::ProfileTab14>, names::page14::kTabControls,
                 {names::page14::kName, names::page14::kAccount, names::page14::kIcon,
                  names::page14::kRandomName, names::page14::kRandomAccount, names::page14::kRandomAvatar,
                  names::page14::kImportAvatar})
{
}

IncomeTab6::IncomeTab6(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::IncomeTab6>,
                {pages::declareEditorOnlyFields, names::page6::kTabControls})
{
    // When the binder finds no slider under that name, the tab is built without the live share
    // display and reports nothing; otherwise every value change shows the share through the form.
    if (auto* slider = binder.widgetAs<QSlider>(names::page6::kShare))
        connect(slider, &QSlider::valueChanged, this, [this] { pages::showTransferShare(workspace().form); });
}

// Pages 8, 12 and 13 only declare their fields and connect no buttons.
AmountsTab8::AmountsTab8(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::AmountsTab8>,
                {pages::declareEditorOnlyFields, names::page8::kTabControls})
{
}

BalanceTab12::BalanceTab12(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::BalanceTab12>,
                {pages::declareEditorOnlyFields, names::page12::kTabControls})
{
}

BalanceTab13::BalanceTab13(const Session& session, FormBinder& binder, QWidget* parent)
    : EditorTab(session, binder, parent, designedBy<Ui::BalanceTab13>,
                {pages::declareEditorOnlyFields, names::page13::kTabControls})
{
}

} // namespace kelvora::app
