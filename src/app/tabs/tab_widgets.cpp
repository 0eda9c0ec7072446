// Editor tab builders.
#include "app/tabs/tab_widgets.h"

#include <QHeaderView>

namespace kelvora::app::tab_widgets {

// The edit is made without a parent; addRow places it in the form, and it is reparented when the
// layout is set on a widget. Its object name is the name the binder looks it up by.
QLineEdit* addField(QFormLayout* form, const QString& caption, const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    form->addRow(caption, edit);
    return edit;
}

// The edit gets stretch 1, so it takes the spare width while the button keeps its own size.
QLineEdit* addFieldWithButton(QFormLayout* form, const QString& caption, const QString& name,
                              const QString& button, const QString& buttonCaption)
{
    auto* row = new QHBoxLayout;
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    row->addWidget(edit, 1);
    row->addWidget(makeButton(button, buttonCaption));
    form->addRow(caption, row);
    return edit;
}

QPushButton* makeButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

// The buttons go left to right in list order, and an empty list gives an empty row.
QHBoxLayout* buttonRow(std::initializer_list<std::pair<QString, QString>> buttons)
{
    auto* row = new QHBoxLayout;
    for (const auto& [name, caption] : buttons)
        row->addWidget(makeButton(name, caption));
    return row;
}

// A fixed size makes the box exactly side by side pixels, for example 64 by 64, however the layout
// grows.
PictureBox* makePictureBox(const QString& name, int side)
{
    auto* box = new PictureBox;
    box->setObjectName(name);
    box->setFixedSize(side, side);
    return box;
}

// Rows are flat, so the root decoration is hidden. Rows share one height, the list is at least 120
// pixels high, and the last column takes the spare width.
QTreeWidget* makeListView(const QString& name, const QStringList& headers)
{
    auto* list = new QTreeWidget;
    list->setObjectName(name);
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setMinimumHeight(120);
    list->header()->setStretchLastSection(true);
    return list;
}

QFormLayout* makeFormLayout()
{
    auto* form = new QFormLayout;
    form->setContentsMargins(4, 4, 4, 4);
    form->setSpacing(4);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

// The low byte is red and the third byte is blue. Example: 0x00336699 gives red 0x99, green 0x66
// and blue 0x33, and the top byte is ignored.
QColor editorColour(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

} // namespace kelvora::app::tab_widgets
