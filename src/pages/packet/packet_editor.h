// What the editors of the red-packet and call pages share: first texts, list views of rows
// with tab-separated columns, and the messages they show.
#pragma once

#include "core/form.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace kelvora::pages::packet {

inline const QString kForgotMessage = QStringLiteral("你是否忘记了什么?");
inline const QString kNothingSelectedMessage = QStringLiteral("您未选择项目!list_20");

// Sets each control's text unless the Form already holds that control.
void declareTexts(core::Form& form, std::initializer_list<std::pair<QString, QString>> texts);

// Appends a row of `columns` to the list view `list` and selects it.
void appendListRow(core::Form& form, const QString& list, const QStringList& columns);
// Removes row `row` of the list view; nothing is selected afterwards.
void removeListRow(core::Form& form, const QString& list, int row);
// The selected row of the list view when it names one of `count` records, otherwise -1.
int selectedListRow(const core::Form& form, const QString& list, int count);

} // namespace kelvora::pages::packet
