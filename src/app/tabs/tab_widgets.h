// Small builders for editor tabs laid out in code: every widget gets the control name the
// page's controls header gives it, so the tab binds like one made from a .ui file.
#pragma once

#include "app/picture_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace kelvora::app::tab_widgets {

// A line edit named `name` as a row of `form` captioned `caption`.
QLineEdit* addField(QFormLayout* form, const QString& caption, const QString& name);
// A line edit named `name` with a button named `button` beside it, as a row of `form`.
QLineEdit* addFieldWithButton(QFormLayout* form, const QString& caption, const QString& name,
                              const QString& button, const QString& buttonCaption);
// A push button named `name` showing `caption`.
QPushButton* makeButton(const QString& name, const QString& caption);
// A row of buttons: {name, caption} each.
QHBoxLayout* buttonRow(std::initializer_list<std::pair<QString, QString>> buttons);
// A square picture box named `name`.
PictureBox* makePictureBox(const QString& name, int side);
// A list view named `name` with these column headers; its rows show the Form's items.
QTreeWidget* makeListView(const QString& name, const QStringList& headers);
// A form layout with the tabs' margins.
QFormLayout* makeFormLayout();
// An editor colour 0x00BBGGRR as a QColor.
QColor editorColour(std::uint32_t bgr);

} // namespace kelvora::app::tab_widgets
