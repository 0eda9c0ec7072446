// Form: every editor control by name (its objectName in the GUI), so pages and handlers can
// read an edit box or a radio button without a window. The GUI binds widgets to these controls
// both ways; tests and the command-line renderer fill them directly.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kelvora::core {

struct Control {
    QString text;
    bool checked = false;
    int selectedIndex = -1; // combo and list boxes; -1: nothing selected
    QStringList items;      // combo and list boxes
    QByteArray picture;     // picture boxes: the picture file's bytes
    QString tag;            // the tag property (a colour number, a file path…)
    bool enabled = true;
    bool visible = true;
    int value = 0; // sliders and scroll bars
    int minimum = 0;
    int maximum = 0;

    bool operator==(const Control&) const = default;
};

class Form : public QObject {
    Q_OBJECT

public:
    explicit Form(QObject* parent = nullptr) : QObject(parent) {}

    // Whether a control of that name exists. Editors declare their controls; handlers that
    // target a missing control do nothing.
    bool contains(const QString& name) const { return controls_.contains(name); }
    // Creates the control (with default values) when it does not exist yet.
    void declare(const QString& name);
    void declare(const QStringList& names);

    // The control, or a default one when none has that name.
    const Control& control(const QString& name) const;

    QString text(const QString& name) const { return control(name).text; }
    bool checked(const QString& name) const { return control(name).checked; }
    int selectedIndex(const QString& name) const { return control(name).selectedIndex; }
    QStringList items(const QString& name) const { return control(name).items; }
    QByteArray picture(const QString& name) const { return control(name).picture; }
    QString tag(const QString& name) const { return control(name).tag; }
    bool enabled(const QString& name) const { return control(name).enabled; }
    bool visible(const QString& name) const { return control(name).visible; }
    int value(const QString& name) const { return control(name).value; }
    // The text read as a number, 0 when it is none (the pages' counters).
    int number(const QString& name) const;

    // Setters create the control when needed and emit changed() when the value changes.
    void setText(const QString& name, const QString& text);
    void setChecked(const QString& name, bool checked);
    void setSelectedIndex(const QString& name, int index);
    void setItems(const QString& name, const QStringList& items);
    void setPicture(const QString& name, const QByteArray& picture);
    void setTag(const QString& name, const QString& tag);
    void setEnabled(const QString& name, bool enabled);
    void setVisible(const QString& name, bool visible);
    // Keeps value within minimum..maximum.
    void setValue(const QString& name, int value);
    void setRange(const QString& name, int minimum, int maximum);
    void setControl(const QString& name, const Control& control);

    // Checks `name` and unchecks the other buttons of its group.
    void checkRadio(const QString& name, const QStringList& group);

    QStringList names() const { return controls_.keys(); }
    // Every control by name (copies share their data until one side changes).
    const QHash<QString, Control>& controls() const { return controls_; }
    void clear();
    // Makes `controls` the whole Form and emits changed() for every name whose control differs
    // (a control that goes away reads as a fresh one), so bound widgets show what is now there.
    void replaceControls(const QHash<QString, Control>& controls);

Q_SIGNALS:
    void changed(const QString& name);

private:
    Control& mutableControl(const QString& name);
    template <typename T> void assign(const QString& name, T Control::*field, const T& value);

    QHash<QString, Control> controls_;
};

} // namespace kelvora::core
