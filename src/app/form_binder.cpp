// Widget ↔ Form binding by objectName.
#include "app/form_binder.h"

#include "app/picture_box.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

namespace kelvora::app {

namespace {

// A tree row is stored as one string with its cells joined by tabs; a tab inside a cell's text
// would split that cell in two.
const QChar kColumnSeparator = u'\t';

bool explicitlyHidden(const QWidget* widget)
{
    // Only an explicit hide counts; a widget hidden only because its parent or tab page is not
    // shown stays visible in the Form.
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
           widget->testAttribute(Qt::WA_WState_Hidden);
}

QStringList listItems(const QListWidget* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

QStringList comboItems(const QComboBox* combo)
{
    QStringList items;
    for (int index = 0; index < combo->count(); ++index)
        items << combo->itemText(index);
    return items;
}

// Where a tree item keeps the row it shows: its cells may read differently from what is stored.
constexpr int kStoredRowRole = Qt::UserRole + 1;

QString storedRow(const QTreeWidgetItem* item)
{
    const QVariant stored = item->data(0, kStoredRowRole);
    if (stored.isValid())
        return stored.toString();
    // Items a .ui file declares store nothing but their texts.
    QStringList columns;
    for (int column = 0; column < item->columnCount(); ++column)
        columns << item->text(column);
    return columns.join(kColumnSeparator);
}

QStringList treeRows(const QTreeWidget* tree)
{
    QStringList rows;
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        rows << storedRow(tree->topLevelItem(row));
    return rows;
}

int treeSelectedRow(const QTreeWidget* tree)
{
    QTreeWidgetItem* current = tree->currentItem();
    // A current item that is not selected counts as no selection (-1), and so does a nested item,
    // since indexOfTopLevelItem gives -1 for it.
    return current && current->isSelected() ? tree->indexOfTopLevelItem(current) : -1;
}

void selectTreeRow(QTreeWidget* tree, int row)
{
    // A matching selection is left alone, so the current item is not reset and the view does not
    // scroll.
    if (treeSelectedRow(tree) == row)
        return;
    // A negative or too-large row gives a null item, which leaves the tree with no current item
    // and nothing selected.
    QTreeWidgetItem* item = row >= 0 ? tree->topLevelItem(row) : nullptr;
    tree->clearSelection();
    tree->setCurrentItem(item);
    if (item) {
        item->setSelected(true);
        tree->scrollToItem(item);
    }
}

// A radio button unchecked by its group's exclusivity must reach the Form even while the
// Form is being shown: the group changed because of the Form's own change.
bool isExclusiveRadio(const QWidget* widget)
{
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    return radio && radio->autoExclusive();
}

void setButtonChecked(QAbstractButton* button, bool checked)
{
    if (button->isChecked() == checked)
        return;
    // An exclusive radio button cannot be unchecked by itself; the Form can.
    const bool exclusive = button->autoExclusive() && !checked;
    if (exclusive)
        button->setAutoExclusive(false);
    button->setChecked(checked);
    if (exclusive)
        button->setAutoExclusive(true);
}

} // namespace

bool isBindableName(const QString& name)
{
    // Empty names, names beginning with an underscore and Qt's internal "qt_" names are skipped.
    return !name.isEmpty() && !name.startsWith(u'_') && !name.startsWith(QStringLiteral("qt_"));
}

FormBinder::FormBinder(core::Form& form, QObject* parent) : QObject(parent), form_(form)
{
    // Each Form change is pushed into the widget of that name; show ignores names that have no
    // widget.
    connect(&form_, &core::Form::changed, this, &FormBinder::show);
}

void FormBinder::bind(QWidget* root)
{
    // findChildren searches recursively, so widgets in nested pages and scroll areas are bound
    // too.
    for (QWidget* child : root->findChildren<QWidget*>()) {
        // A tab bar's scroll buttons carry names of Qt's own; they are parts of the tab bar.
        if (!qobject_cast<QTabBar*>(child->parentWidget()))
            bindWidget(child);
    }
}

void FormBinder::bindWidget(QWidget* widget)
{
    const QString name = widget->objectName();
    // A name in unbound_ is never bound, and rebinding the same widget does nothing, so bind may
    // run again over the same root.
    if (!isBindableName(name) || unbound_.contains(name) || widgets_.value(name) == widget)
        return;
    // The warning names the window of the first widget; the second widget is not connected and
    // never reaches the Form.
    if (const QWidget* bound = widgets_.value(name)) {
        // Two widgets of one name would fight over one control: the first keeps it.
        problem(QStringLiteral("two widgets named %1 in %2").arg(name, bound->window()->objectName()));
        return;
    }
    widgets_.insert(name, widget);
    // When the Form already declares the name, the Form wins and is pushed into the widget;
    // otherwise the widget's Designer state seeds the Form.
    if (form_.contains(name)) {
        show(name);
    } else {
        form_.setControl(name, controlOf(widget));
    }
    // Connected last, so the first show above cannot reach take through the widget's signals.
    connectWidget(widget);
}

QWidget* FormBinder::widget(const QString& name) const
{
    return widgets_.value(name);
}

void FormBinder::require(const QStringList& names)
{
    for (const QString& name : names) {
        if (!widget(name))
            problem(QStringLiteral("no widget named %1").arg(name));
    }
}

QAbstractButton* FormBinder::button(const QString& name)
{
    // widgetAs gives null both for an unknown name and for a widget of another type; either way
    // the problem is recorded.
    auto* found = widgetAs<QAbstractButton>(name);
    if (!found)
        problem(QStringLiteral("no button named %1").arg(name));
    return found;
}

void FormBinder::problem(const QString& text)
{
    // Each problem is kept in problems_ and also logged with qCritical.
    problems_ << text;
    qCritical("kelvora: %s", qPrintable(text));
}

core::Control FormBinder::controlOf(QWidget* widget) const
{
    // Starting from the Form's stored control keeps the fields this widget type does not touch.
    core::Control control = form_.control(widget->objectName());
    // WA_ForceDisabled is set only by an explicit setEnabled(false), so a widget disabled only
    // through a disabled parent still counts as enabled.
    control.enabled = !widget->testAttribute(Qt::WA_ForceDisabled);
    control.visible = !explicitlyHidden(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        control.text = edit->text();
    } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        control.text = edit->toPlainText();
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        control.text = edit->toPlainText();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        control.items = comboItems(combo);
        control.selectedIndex = combo->currentIndex();
        control.text = combo->currentText();
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        control.items = listItems(list);
        // currentRow is -1 when the list has no current row, and that -1 is stored as is.
        control.selectedIndex = list->currentRow();
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        control.items = treeRows(tree);
        control.selectedIndex = treeSelectedRow(tree);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        control.selectedIndex = tabs->currentIndex();
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        control.value = slider->value();
        control.minimum = slider->minimum();
        control.maximum = slider->maximum();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        control.checked = button->isChecked();
        // A checkable button's caption is not read; only a plain button's text goes to the Form.
        if (!button->isCheckable())
            control.text = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        control.text = label->text();
    } else if (auto* box = qobject_cast<PictureBox*>(widget)) {
        control.picture = box->picture();
    }
    return control;
}

void FormBinder::connectWidget(QWidget* widget)
{
    // Every change signal goes through take with user set to true; take decides whether the change
    // really came from the user.
    const auto user = [this, widget] { take(widget, true); };
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, user);
        // editingFinished runs the field check when the user leaves the box or presses Enter.
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { leave(edit); });
    } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        connect(edit, &QTextEdit::textChanged, this, user);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(edit, &QPlainTextEdit::textChanged, this, user);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Both signals are needed: one for a choice from the list, one for typing in an editable
        // combo.
        connect(combo, &QComboBox::currentIndexChanged, this, user);
        connect(combo, &QComboBox::editTextChanged, this, user);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::currentRowChanged, this, user);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        connect(tree, &QTreeWidget::itemSelectionChanged, this, user);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        connect(tabs, &QTabWidget::currentChanged, this, user);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        connect(slider, &QAbstractSlider::valueChanged, this, user);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A plain button has no state to mirror; its clicks reach handlers through onClicked.
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, user);
    }
}

void FormBinder::take(QWidget* widget, bool user)
{
    // While show writes into widgets, their change signals are ignored, except for an exclusive
    // radio that Qt unchecked as a side effect, which must still reach the Form.
    if (showing_ > 0 && !isExclusiveRadio(widget))
        return;
    // Such a radio change is stored but not reported as an edit.
    const bool fromUser = user && showing_ == 0;
    const QString name = widget->objectName();
    const core::Control state = controlOf(widget);
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
        qobject_cast<QPlainTextEdit*>(widget)) {
        // When refuses answers true for typed text in a line edit, the Form keeps its earlier text
        // and no edit is reported.
        if (fromUser && qobject_cast<QLineEdit*>(widget) && refuses(name, state.text))
            return;
        form_.setText(name, state.text);
    } else if (qobject_cast<QComboBox*>(widget)) {
        form_.setSelectedIndex(name, state.selectedIndex);
        // Both index and text are stored, since an editable combo may hold typed text that matches
        // no item.
        form_.setText(name, state.text);
    } else if (qobject_cast<QListWidget*>(widget) || qobject_cast<QTreeWidget*>(widget) ||
               qobject_cast<QTabWidget*>(widget)) {
        form_.setSelectedIndex(name, state.selectedIndex);
    } else if (qobject_cast<QAbstractSlider*>(widget)) {
        form_.setValue(name, state.value);
    } else if (qobject_cast<QAbstractButton*>(widget)) {
        form_.setChecked(name, state.checked);
    }
    // Only a change made by the user, outside any show, emits edited.
    if (fromUser)
        Q_EMIT edited(name);
}

bool FormBinder::leave(QLineEdit* edit)
{
    const QString name = edit->objectName();
    // With no check installed, or when the edit no longer owns its name, leaving always succeeds.
    if (!check_ || widgets_.value(name) != edit)
        return true;
    const std::optional<QString> message = check_(name, edit->text());
    if (!message)
        return true;
    // The good value is back in the box before the message takes the focus away.
    show(name);
    Q_EMIT refused(name, *message);
    // false tells the caller that the text was refused and put back.
    return false;
}

void FormBinder::showTreeRows(QTreeWidget* tree, const QStringList& rows)
{
    // Rows are rebuilt only when the stored strings differ, so an unchanged tree keeps its
    // selection and scroll position.
    if (treeRows(tree) != rows) {
        tree->clear();
        QList<QTreeWidgetItem*> items;
        for (const QString& row : rows) {
            auto* item = new QTreeWidgetItem;
            // The raw row goes in the stored role; presentTreeRows fills in the visible cells.
            item->setData(0, kStoredRowRole, row);
            items << item;
        }
        tree->addTopLevelItems(items);
    }
    presentTreeRows(tree);
}

void FormBinder::presentTreeRows(QTreeWidget* tree)
{
    const QString name = tree->objectName();
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = tree->topLevelItem(row);
        const QStringList cells = storedRow(item).split(kColumnSeparator);
        std::vector<editor::ListCell> shown;
        // rowView_ may turn a row into display cells with colour swatches; when it is absent or
        // returns nothing, the cells are shown as plain text.
        if (const auto viewed = rowView_ ? rowView_(name, cells) : std::nullopt)
            shown = *viewed;
        else
            shown = editor::plainCells(cells);
        // Only the columns the view returns are written; any further columns keep their old text.
        for (int column = 0; column < static_cast<int>(shown.size()); ++column) {
            const editor::ListCell& cell = shown[column];
            // Writing only on a difference spares repaints and item-change signals for unchanged
            // cells.
            if (item->text(column) != cell.text)
                item->setText(column, cell.text);
            // A swatch becomes a colour decoration; a cell without one has its decoration cleared.
            const QVariant swatch = cell.swatch ? QVariant(QColor::fromRgba(*cell.swatch)) : QVariant();
            if (item->data(column, Qt::DecorationRole) != swatch)
                item->setData(column, Qt::DecorationRole, swatch);
        }
    }
}

void FormBinder::reshowRows(const QString& list)
{
    // Only tree widgets have a row view; any other name is ignored.
    if (auto* tree = widgetAs<QTreeWidget>(list))
        presentTreeRows(tree);
}

bool FormBinder::finishEditing()
{
    // Only a focused line edit can hold text that is not yet checked; with any other focus,
    // editing counts as finished.
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return !edit || leave(edit);
}

void FormBinder::show(const QString& name)
{
    QWidget* widget = widgets_.value(name);
    if (!widget)
        return;
    const core::Control& control = form_.control(name);
    // A counter, not a flag, so a show nested inside another keeps change signals muted until the
    // outermost one returns.
    ++showing_;
    bool comboChoiceChanged = false;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != control.text)
            edit->setText(control.text);
    } else if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
        if (edit->toPlainText() != control.text)
            edit->setPlainText(control.text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        if (edit->toPlainText() != control.text)
            edit->setPlainText(control.text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (comboItems(combo) != control.items) {
            // Replacing the items resets the current index, so the choice is marked as changed and
            // its text is read back at the end.
            combo->clear();
            combo->addItems(control.items);
            comboChoiceChanged = true;
        }
        if (combo->currentIndex() != control.selectedIndex) {
            combo->setCurrentIndex(control.selectedIndex);
            comboChoiceChanged = true;
        }
        // A choice shows its item's text; otherwise a typed text is shown as it is.
        if (!comboChoiceChanged && combo->isEditable() && combo->currentText() != control.text)
            combo->setEditText(control.text);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (listItems(list) != control.items) {
            list->clear();
            list->addItems(control.items);
        }
        // A selectedIndex of -1 leaves the list with no current row.
        if (list->currentRow() != control.selectedIndex)
            list->setCurrentRow(control.selectedIndex);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        // Rows first, then the selection, so the row index refers to the new rows.
        showTreeRows(tree, control.items);
        selectTreeRow(tree, control.selectedIndex);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        // A negative index is not passed on, so the tab widget keeps its current page.
        if (tabs->currentIndex() != control.selectedIndex && control.selectedIndex >= 0)
            tabs->setCurrentIndex(control.selectedIndex);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        // The range is set before the value, so a value outside the old range is not clamped to
        // it.
        if (slider->minimum() != control.minimum || slider->maximum() != control.maximum)
            slider->setRange(control.minimum, control.maximum);
        if (slider->value() != control.value)
            slider->setValue(control.value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->isCheckable())
            setButtonChecked(button, control.checked);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text() != control.text)
            label->setText(control.text);
    } else if (auto* box = qobject_cast<PictureBox*>(widget)) {
        box->setPicture(control.picture);
    }
    // WA_ForceDisabled equal to enabled means the widget and the Form disagree; only then is
    // setEnabled called, and visibility is handled the same way.
    if (widget->testAttribute(Qt::WA_ForceDisabled) == control.enabled)
        widget->setEnabled(control.enabled);
    if (explicitlyHidden(widget) == control.visible)
        widget->setVisible(control.visible);
    --showing_;
    if (comboChoiceChanged)
        form_.setText(name, qobject_cast<QComboBox*>(widget)->currentText());
}

} // namespace kelvora::app
