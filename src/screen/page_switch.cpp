// Page switch and page save.
#include "screen/page_switch.h"

#include "screen/compose.h"
#include "screen/page_module.h"
#include "screen/status_bar_editor.h"
#include "screen/status_bar_settings_io.h"

namespace kelvora::screen {

namespace {

QStringList deviceItems()
{
    return deviceModelNames();
}

// The stored device model; a value that names no model reads as the default, so a damaged
// config.ini cannot leave the screen without a size.
int storedDeviceModel(const core::SettingsStore& settings)
{
    // Text that is not a number, a negative value or one at or past kDeviceModelCount gives
    // IPhone6; e.g. "abc" and "-1" both do.
    bool ok = false;
    const int index = settings.read(kConfigSection, kDeviceModelKey).toInt(&ok);
    return ok && index >= 0 && index < kDeviceModelCount ? index : static_cast<int>(DeviceModel::IPhone6);
}

void clearPageLists(Workspace& workspace, const PageModule& module)
{
    // The page's own hook empties the lists first; then the editor's list control loses its items
    // and its selection is set to -1, so the editor shows no row.
    if (module.clearLists)
        module.clearLists(workspace);
    if (module.listControl) {
        const QString& name = *module.listControl;
        workspace.form.setItems(name, {});
        workspace.form.setSelectedIndex(name, -1);
    }
}

} // namespace

void savePage(Workspace& workspace)
{
    const PageModule* module = workspace.module();
    if (!module)
        return;
    // The lists are emptied before the memory hook saves, so the hook runs on a page whose lists
    // are already empty.
    clearPageLists(workspace, *module);
    if (module->memory && module->memory->save)
        module->memory->save(workspace, *module);
    saveStatusBarSettings(workspace.settings, workspace.statusBar);
    // The device model is written only while its combo is enabled; otherwise the value already in
    // the settings is kept.
    if (workspace.form.enabled(kDeviceComboName)) {
        workspace.settings.write(kConfigSection, kDeviceModelKey,
                                 QString::number(workspace.form.selectedIndex(kDeviceComboName)));
    }
    workspace.settings.save();
}

void selectEditorTab(Workspace& workspace)
{
    const PageModule* module = workspace.module();
    if (!module)
        return;
    workspace.form.setSelectedIndex(kEditorTabsName, workspace.catalogue().editorTab(module->pageType));
    if (module->subTabs && module->subTab >= 0)
        workspace.form.setSelectedIndex(*module->subTabs, module->subTab);
}

void setUpPage(Workspace& workspace, core::Prompter& prompter)
{
    const PageModule* module = workspace.module();
    if (!module)
        return;
    selectEditorTab(workspace);
    // The memory is loaded before setUp so the set-up sees what the page kept from its last visit;
    // the notice follows the set-up.
    if (module->memory && module->memory->load)
        module->memory->load(workspace, *module);
    if (module->setUp)
        module->setUp(workspace, prompter);
    if (module->notice.text)
        prompter.warn(QString::fromUtf16(module->notice.text), QString::fromUtf16(module->notice.caption));
}

SwitchOutcome switchPage(Workspace& workspace, int n, core::Prompter& prompter)
{
    // Page 0 is never treated as already current here; it always goes through the catalogue
    // lookup.
    if (n == workspace.pageType && n != 0)
        return SwitchOutcome::ShowEditor;
    const PageModule* chosen = workspace.catalogue().find(n);
    if (!chosen || !chosen->choosable) {
        prompter.error(QStringLiteral("未知参数-1(%1)").arg(n));
        return SwitchOutcome::Rejected;
    }
    // The old page is saved while pageType still names it, and that save writes the device model
    // that storedDeviceModel reads back below.
    savePage(workspace);
    workspace.pageType = n;

    // The combo is refilled and left unselected during the set-up; the stored model is selected
    // and applied only after setUpPage, then everything is composed.
    workspace.form.setItems(kDeviceComboName, deviceItems());
    workspace.form.setSelectedIndex(kDeviceComboName, -1);
    loadStatusBarAtPageSwitch(workspace.settings, workspace.statusBarWindow, workspace.statusBar,
                              workspace.random, workspace.clock());

    setUpPage(workspace, prompter);
    workspace.form.setSelectedIndex(kDeviceComboName, storedDeviceModel(workspace.settings));
    applyDeviceModel(workspace);
    compose(workspace, ComposeMode::All);
    return SwitchOutcome::ShowEditor;
}

} // namespace kelvora::screen
