// Binds widgets to the controls of a core::Form of the same name (the widget's objectName),
// both ways: what a handler writes into the Form shows in the widget, what the user changes
// in the widget reaches the Form. Widgets whose name starts with "_" or "qt_" are layout
// helpers and stay unbound.
//
// What is bound, by widget kind:
//   QLineEdit, QTextEdit, QPlainTextEdit  text
//   QAbstractButton (checkable)           checked
//   QComboBox                             items, selected index, text (the shown or typed text)
//   QListWidget                           items, selected index
//   QTreeWidget                           rows (items, columns separated by "\t"), selected index
//   QTabWidget                            selected index (the current tab)
//   QAbstractSlider (sliders, scroll bars) value, minimum, maximum
//   QLabel                                text (shown only)
//   PictureBox                            picture bytes (shown only)
//   every bound widget                    enabled, visible (from the Form)
#pragma once

#include "core/form.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kelvora::app {

class FormBinder : public QObject {
    Q_OBJECT

public:
    explicit FormBinder(core::Form& form, QObject* parent = nullptr);

    // Binds every named widget under `root` (not `root` itself). A control the Form already holds is shown
    // in its widget; a control it lacks is declared from the widget's state (the items and
    // texts a .ui file gives).
    void bind(QWidget* root);
    void bindWidget(QWidget* widget);

    // The bound widget of that name, or null.
    QWidget* widget(const QString& name) const;
    template <typename T> T* widgetAs(const QString& name) const { return qobject_cast<T*>(widget(name)); }

    core::Form& form() const { return form_; }

Q_SIGNALS:
    // The user changed the widget of that name (not emitted for changes the Form made).
    void edited(const QString& name);

private:
    void show(const QString& name);        // Form → widget
    void take(QWidget* widget, bool user); // widget → Form
    void connectWidget(QWidget* widget);
    core::Control controlOf(QWidget* widget) const;

    core::Form& form_;
    QHash<QString, QPointer<QWidget>> widgets_;
    int showing_ = 0; // > 0 while the Form's values are being put into widgets
};

bool isBindableName(const QString& name);

} // namespace kelvora::app
