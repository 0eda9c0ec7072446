// Page state snapshots: capture, compare, restore.
#include "screen/page_state.h"

#include "screen/page_module.h"
#include "screen/workspace.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

namespace kelvora::screen {

namespace {

// A rough footprint: two bytes per UTF-16 unit of text and tag, the picture's byte size, and each
// item's units plus a QString header; e.g. text "abc" and two 2-unit items give sizeof(Control) +
// 6 + 2 × (4 + sizeof(QString)).
qint64 controlBytes(const core::Control& control)
{
    qint64 bytes =
        sizeof(core::Control) + control.text.size() * 2 + control.picture.size() + control.tag.size() * 2;
    for (const QString& item : control.items)
        bytes += item.size() * 2 + static_cast<qint64>(sizeof(QString));
    return bytes;
}

// Writes the one family alone into an empty lists object and measures its compact JSON; 0 when
// there is no data or the kind has no writer.
qint64 writtenSize(const PageDataKind& kind, const PageData* data)
{
    if (!data || !kind.write)
        return 0;
    QJsonObject lists;
    kind.write(*data, lists);
    return QJsonDocument(lists).toJson(QJsonDocument::Compact).size();
}

template <typename Controls> bool holdsShellWidgets(const Controls& controls)
{
    for (const QString& name : kShellWidgetNames) {
        if (controls.contains(name))
            return true;
    }
    return false;
}

// Shell widgets are taken whole from `current` when it has them and dropped otherwise.
template <typename Controls> void leaveOut(Controls& controls, const core::Form* current)
{
    for (const QString& name : kShellWidgetNames) {
        if (current && current->contains(name))
            controls.insert(name, current->control(name));
        else
            controls.remove(name);
    }
    // Stands in for a value control that `current` lacks or when there is no `current`, so its
    // enabled and visible flags fall back to a default Control's.
    static const core::Control fresh;
    for (const QString& name : kShellValueControls) {
        const auto it = controls.find(name);
        if (it == controls.end())
            continue;
        const core::Control& shell = current && current->contains(name) ? current->control(name) : fresh;
        // Only the two flags are taken from the shell; the control's text, items and picture stay
        // as they are in `controls`.
        if (it->enabled != shell.enabled || it->visible != shell.visible) {
            it->enabled = shell.enabled;
            it->visible = shell.visible;
        }
    }
}

} // namespace

void leaveOutShellState(QHash<QString, core::Control>& controls, const core::Form* current)
{
    leaveOut(controls, current);
}

void leaveOutShellState(QMap<QString, core::Control>& controls, const core::Form* current)
{
    leaveOut(controls, current);
}

PageState capturePageState(const Workspace& workspace)
{
    PageState state{workspace.pageType, workspace.device, workspace.statusBar, workspace.form.controls(),
                    workspace.data};
    // The program keeps its own widgets out of the Form; should one be there, the step leaves
    // it out. (The value controls' enabled and visible state stays in the step, sharing the
    // Form's data, and is never put back.)
    if (holdsShellWidgets(state.controls)) {
        // Runs only when a shell widget is present; otherwise state.controls stays exactly as
        // copied from the Form.
        for (const QString& name : kShellWidgetNames)
            state.controls.remove(name);
    }
    return state;
}

bool sameContent(const PageState& a, const PageState& b, const QSet<QString>& views)
{
    // The cheap field comparisons and the deep lists comparison come first; controls are looked at
    // only when all of these match.
    if (a.pageType != b.pageType || a.device != b.device || !(a.statusBar == b.statusBar) ||
        !(a.lists == b.lists))
        return false;
    // Copies of one hash compare at once; only hashes that differ are gone through.
    return a.controls == b.controls || changedControls(a, b, views).isEmpty();
}

QStringList changedControls(const PageState& a, const PageState& b, const QSet<QString>& views)
{
    QStringList names;
    if (a.controls == b.controls)
        return names;
    const auto counts = [&views](const QString& name) {
        return name != kScrollBarName && !views.contains(name);
    };
    // A key missing from b reads as a default Control through value(), so a control at its default
    // in a and absent from b does not count as changed.
    for (auto it = a.controls.constBegin(); it != a.controls.constEnd(); ++it) {
        if (counts(it.key()) && b.controls.value(it.key()) != it.value())
            names.append(it.key());
    }
    // Only keys absent from a are taken here, since keys in both were already checked in the first
    // loop; this keeps each name listed once.
    for (auto it = b.controls.constBegin(); it != b.controls.constEnd(); ++it) {
        if (counts(it.key()) && !a.controls.contains(it.key()) && it.value() != core::Control{})
            names.append(it.key());
    }
    return names;
}

void restorePageState(Workspace& workspace, const PageState& state)
{
    workspace.statusBar = state.statusBar;
    // A deep copy: each family is cloned, so later edits to the workspace do not reach the stored
    // state.
    workspace.data = state.lists;
    workspace.addMissingPageData();
    QHash<QString, core::Control> controls = state.controls;
    // The shell state is read from the Form that is about to be replaced, before replaceControls
    // overwrites it.
    leaveOutShellState(controls, &workspace.form);
    // The current scroll bar is put back into the restored controls, so restoring never moves the
    // scroll position.
    controls.insert(kScrollBarName, workspace.form.control(kScrollBarName));
    workspace.form.replaceControls(controls);
    // The layers are resized only when the model actually changes.
    if (state.device != workspace.device) {
        workspace.device = state.device;
        workspace.designSize = designSize(state.device);
        resizeLayers(workspace);
    }
}

qint64 stepBytes(const PageState& previous, const PageState& next, ListSizes* previousSizes,
                 ListSizes* nextSizes)
{
    qint64 bytes = sizeof(PageState);
    if (previous.controls != next.controls) {
        // A changed control detaches the hash: every control is copied, its data shared.
        bytes += next.controls.size() * static_cast<qint64>(sizeof(core::Control) + sizeof(QString));
        for (const QString& name : changedControls(previous, next))
            bytes += controlBytes(next.controls.value(name));
    }
    ListSizes known;
    // Only `next`'s families are visited, so a family present only in `previous` adds nothing.
    for (const auto& [kind, data] : next.lists.entries()) {
        const PageData* before = previous.lists.find(*kind);
        // An unchanged family adds no bytes, but its known size is carried over so it is never
        // written out again.
        if (before && before->equals(*data)) {
            if (previousSizes && previousSizes->contains(kind) && nextSizes)
                nextSizes->insert(kind, previousSizes->value(kind));
            continue;
        }
        // Uses the size already measured for `previous` when there is one; otherwise measures it
        // now, which is 0 when the family did not exist before.
        const qint64 was = previousSizes && previousSizes->contains(kind) ? previousSizes->value(kind)
                                                                          : writtenSize(*kind, before);
        const qint64 now = writtenSize(*kind, data.get());
        if (nextSizes)
            nextSizes->insert(kind, now);
        // E.g. a family grown from 1000 to 1200 written bytes adds 200 + 1200 / 8 = 350.
        bytes += std::abs(now - was) + now / 8;
    }
    return bytes;
}

} // namespace kelvora::screen
