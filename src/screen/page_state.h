// PageState: a snapshot of everything the user can change on a page (page type, device model,
// status bar, every control, the page lists), taken and put back in memory without touching a
// file. Undo keeps a list of them; leaving a page compares the page with its set-up state.
// Copies are cheap: texts, pictures and lists share their data with the workspace until one
// side changes.
#pragma once

#include "core/form.h"
#include "core/status_bar_settings.h"
#include "screen/device.h"
#include "screen/page_data.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace kelvora::screen {

class Workspace;

struct PageState {
    int pageType = 0;
    DeviceModel device = DeviceModel::IPhone6;
    core::StatusBarSettings statusBar;
    QHash<QString, core::Control> controls;
    PageDataStore lists;
};

PageState capturePageState(const Workspace& workspace);

// Whether the two states hold the same page content. The scroll position is where the user
// looks, not what the page holds, and is left out, as are the controls named in `views`
// (the tab controls: which page of an editor shows).
bool sameContent(const PageState& a, const PageState& b, const QSet<QString>& views = {});

// The names of the controls that differ between the two (the scroll bar and `views` left out).
QStringList changedControls(const PageState& a, const PageState& b, const QSet<QString>& views = {});

// Puts the state back: status bar, lists and controls (bound widgets are told), keeping the
// scroll position; a different device model re-sizes the layers. Does not compose.
void restorePageState(Workspace& workspace, const PageState& state);

// Leaves the program's own state out of page controls (see kShellWidgetNames): the shell's
// widgets and the enabled and visible state of its value controls are what `current` (the
// Form the controls are about to replace) holds, or, without one, absent and at their
// defaults. Scenes written and read and page states put back pass through it, so neither a
// step nor a file can disable or hide a widget of the shell.
void leaveOutShellState(QHash<QString, core::Control>& controls, const core::Form* current = nullptr);
void leaveOutShellState(QMap<QString, core::Control>& controls, const core::Form* current = nullptr);

// The written size of each family of lists of a state, as far as it was measured.
using ListSizes = QHash<const PageDataKind*, qint64>;

// Roughly how many bytes `next` keeps alive that `previous` does not share: the changed
// controls' texts, items and pictures, and for each changed family of lists the change of its
// written size plus an eighth of that size for the copied records (their texts and pictures
// stay shared with the step before). `previousSizes` holds what is known of `previous`'s
// families; `nextSizes` receives what was measured of `next`'s, so that each state's lists
// are written out once at most.
qint64 stepBytes(const PageState& previous, const PageState& next, ListSizes* previousSizes = nullptr,
                 ListSizes* nextSizes = nullptr);

} // namespace kelvora::screen
