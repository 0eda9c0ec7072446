// Binds widgets to the controls of a core::Form of the same name (the widget's objectName),
// both ways: what a handler writes into the Form shows in the widget, what the user changes
// in the widget reaches the Form. Widgets whose name starts with "_" or "qt_" are layout
// helpers and stay unbound.
//
// A name stands for one control of one window: a second widget of a bound name is refused,
// and a control or button the code asks for that no widget has is recorded as a problem.
// problems() lists them; the GUI tests bind every editor and expect none, and the program
// reports them as critical messages.
//
// What is bound, by widget kind:
//   QLineEdit, QTextEdit, QPlainTextEdit  text
//   QAbstractButton (checkable)           checked
//   QComboBox                             items, selected index, text (the shown or typed text)
//   QListWidget                           items, selected index
//   QTreeWidget                           rows (items, columns separated by "\t"), selected index;
//                                         the cells shown as the row view says
//   QTabWidget                            selected index (the current tab)
//   QAbstractSlider (sliders, scroll bars) value, minimum, maximum
//   QLabel                                text (shown only)
//   PictureBox                            picture bytes (shown only)
//   every bound widget                    enabled, visible (from the Form)
#pragma once

#include "core/form.h"
#include "editor/list_cells.h"

#include <QAbstractButton>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QTreeWidget;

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
    // Widgets of these names stay unbound: the window's own widgets, whose state is no
    // control of the page.
    void leaveUnbound(const QStringList& names) { unbound_.unite(QSet<QString>(names.begin(), names.end())); }

    // The bound widget of that name, or null.
    QWidget* widget(const QString& name) const;
    template <typename T> T* widgetAs(const QString& name) const { return qobject_cast<T*>(widget(name)); }

    // Records a problem for every name of `names` that no bound widget carries.
    void require(const QStringList& names);
    // The bound button of that name; null, with a problem recorded, when there is none.
    QAbstractButton* button(const QString& name);
    // Calls `handler` when the button `name` is clicked (a missing button is a problem).
    template <typename Handler> void onClicked(const QString& name, QObject* context, Handler handler)
    {
        if (QAbstractButton* found = button(name))
            QObject::connect(found, &QAbstractButton::clicked, context, handler);
    }
    // The check of what a user types into a one-line edit box: the message naming the field,
    // or nothing when the text is good. Text it refuses stays in the box only (the Form, and
    // so the picture, keep the last good value); leaving the box puts the good value back
    // and reports the message through refused().
    using TextCheck = std::function<std::optional<QString>(const QString& name, const QString& text)>;
    void setTextCheck(TextCheck check) { check_ = std::move(check); }
    // Leaves the focused edit box as moving the focus away would: false when its text was
    // refused. Shortcuts that use the fields (export, copy) call it first.
    bool finishEditing();

    // How the rows of the list view `list` read to the user, from their stored cells; nothing
    // shows the cells as they are. The widget keeps each stored row beside what it shows, so
    // showing never changes what the Form holds.
    using RowView = std::function<std::optional<std::vector<editor::ListCell>>(const QString& list,
                                                                               const QStringList& cells)>;
    void setRowView(RowView view) { rowView_ = std::move(view); }
    // Shows the rows of the list view `list` again: something its cells show (a name) changed.
    void reshowRows(const QString& list);

    // Duplicate and missing names met so far, one sentence each.
    const QStringList& problems() const { return problems_; }

    core::Form& form() const { return form_; }

Q_SIGNALS:
    // The user changed the widget of that name (not emitted for changes the Form made).
    void edited(const QString& name);
    // The user left the box `name` holding text the check refused; the box shows the last
    // good value again.
    void refused(const QString& name, const QString& message);

private:
    void show(const QString& name);        // Form → widget
    void take(QWidget* widget, bool user); // widget → Form
    void connectWidget(QWidget* widget);
    core::Control controlOf(QWidget* widget) const;
    void problem(const QString& text);
    bool leave(QLineEdit* edit);
    void showTreeRows(QTreeWidget* tree, const QStringList& rows);
    void presentTreeRows(QTreeWidget* tree);
    bool refuses(const QString& name, const QString& text) const
    {
        return check_ && check_(name, text).has_value();
    }

    core::Form& form_;
    QHash<QString, QPointer<QWidget>> widgets_;
    QStringList problems_;
    QSet<QString> unbound_;
    int showing_ = 0; // > 0 while the Form's values are being put into widgets
    TextCheck check_;
    RowView rowView_;
};

bool isBindableName(const QString& name);

} // namespace kelvora::app
