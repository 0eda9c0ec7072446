// Choosing a page and leaving one: saving the page being left, setting up the new page with its
// sample data, the status bar and the device model, and composing it. No windows involved.
#pragma once

#include "core/prompter.h"
#include "screen/workspace.h"

namespace kelvora::screen {

// Where config.ini keeps the chosen device model (its index, default "2").
inline const QString kConfigSection = QStringLiteral("配置");
inline const QString kDeviceModelKey = QStringLiteral("机型大小");

enum class SwitchOutcome {
    ShowEditor, // the page is current (already or now): the shell shows its editor
    Rejected,   // not a page that can be chosen; an error was shown and nothing changed
};

// Makes page type `n` current. The page already current only shows the editor. Otherwise the
// current page (if any) is saved, `n` becomes current, the status bar is loaded or
// randomised, the page is set up, the stored device model applied and everything composed.
// Page types the catalogue does not hold, and those reached only from another page's editor,
// are rejected with the error "未知参数-1(n)".
SwitchOutcome switchPage(Workspace& workspace, int n, core::Prompter& prompter);

// Saves the current page into the settings store and writes config.ini (the store's own
// path; an in-memory store without one is not written): empties the page's lists, stores
// what the page keeps between visits (its module's memory), the status bar and the device
// model. Does nothing while no page is current.
void savePage(Workspace& workspace);

// Shows the current page's editor: selects its tab of "选择夹3" (and its tab inside the
// editor, when the module names one).
void selectEditorTab(Workspace& workspace);

// The page set-up of the current page type: selects its editor tab, loads what the page kept
// between visits, runs its own sample-data set-up and shows its notice.
void setUpPage(Workspace& workspace, core::Prompter& prompter);

} // namespace kelvora::screen
