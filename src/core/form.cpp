// Form: editor controls by name.
#include "core/form.h"

namespace kelvora::core {

// Declaring an existing name keeps its current values and emits no changed(), so editors can
// declare their controls again safely.
void Form::declare(const QString& name)
{
    if (!controls_.contains(name))
        controls_.insert(name, Control{});
}

void Form::declare(const QStringList& names)
{
    for (const QString& name : names)
        declare(name);
}

const Control& Form::control(const QString& name) const
{
    // The shared default is returned for an unknown name without inserting it, so reading never
    // creates a control.
    static const Control kMissing;
    auto found = controls_.constFind(name);
    return found == controls_.constEnd() ? kMissing : *found;
}

int Form::number(const QString& name) const
{
    bool ok = false;
    // Surrounding spaces are dropped first: " 12 " reads as 12, while "" or "12a" reads as 0.
    const int value = text(name).trimmed().toInt(&ok);
    return ok ? value : 0;
}

Control& Form::mutableControl(const QString& name)
{
    // operator[] inserts a default Control for a new name, which is how every setter creates the
    // control it targets.
    return controls_[name];
}

template <typename T> void Form::assign(const QString& name, T Control::*field, const T& value)
{
    Control& control = mutableControl(name);
    // The equality check keeps changed() from firing when a setter stores the value already there.
    if (control.*field == value)
        return;
    control.*field = value;
    Q_EMIT changed(name);
}

void Form::setText(const QString& name, const QString& text)
{
    assign(name, &Control::text, text);
}
void Form::setChecked(const QString& name, bool checked)
{
    assign(name, &Control::checked, checked);
}
void Form::setSelectedIndex(const QString& name, int index)
{
    assign(name, &Control::selectedIndex, index);
}
void Form::setItems(const QString& name, const QStringList& items)
{
    assign(name, &Control::items, items);
}
void Form::setPicture(const QString& name, const QByteArray& picture)
{
    assign(name, &Control::picture, picture);
}
void Form::setTag(const QString& name, const QString& tag)
{
    assign(name, &Control::tag, tag);
}
void Form::setEnabled(const QString& name, bool enabled)
{
    assign(name, &Control::enabled, enabled);
}
void Form::setVisible(const QString& name, bool visible)
{
    assign(name, &Control::visible, visible);
}

void Form::setValue(const QString& name, int value)
{
    const Control& current = mutableControl(name);
    // The upper bound is never below the minimum: with the default range 0..0, setValue(name, 5)
    // stores 0, and with minimum 3 and maximum 1 any value becomes 3.
    assign(name, &Control::value, qBound(current.minimum, value, qMax(current.minimum, current.maximum)));
}

void Form::setRange(const QString& name, int minimum, int maximum)
{
    Control& control = mutableControl(name);
    if (control.minimum == minimum && control.maximum == maximum)
        return;
    control.minimum = minimum;
    control.maximum = maximum;
    // The value is re-clamped to the new range, and a single changed() covers both the range and
    // the value.
    control.value = qBound(minimum, control.value, qMax(minimum, maximum));
    Q_EMIT changed(name);
}

void Form::setControl(const QString& name, const Control& control)
{
    Control& current = mutableControl(name);
    if (current == control)
        return;
    current = control;
    Q_EMIT changed(name);
}

void Form::checkRadio(const QString& name, const QStringList& group)
{
    for (const QString& other : group)
        setChecked(other, other == name);
    // This also checks `name` when it is not listed in `group`.
    setChecked(name, true);
}

void Form::clear()
{
    // No changed() is emitted here, so bound widgets keep showing the old values.
    controls_.clear();
}

void Form::replaceControls(const QHash<QString, Control>& controls)
{
    QStringList changedNames;
    for (auto it = controls_.constBegin(); it != controls_.constEnd(); ++it) {
        // A name missing from `controls` compares against a fresh Control, so dropping a control
        // that already held default values emits nothing.
        if (control(it.key()) != controls.value(it.key()))
            changedNames.append(it.key());
    }
    for (auto it = controls.constBegin(); it != controls.constEnd(); ++it) {
        if (!controls_.contains(it.key()) && it.value() != Control{})
            changedNames.append(it.key());
    }
    controls_ = controls;
    // Signals go out only after controls_ holds the new set, so handlers read the new values.
    for (const QString& name : changedNames)
        Q_EMIT changed(name);
}

} // namespace kelvora::core
