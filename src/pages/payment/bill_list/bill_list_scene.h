// The bill list in a scene file: the "billEntries" array of the scene's "lists" object, one
// object per entry (the avatar as base64 text).
#pragma once

#include "pages/payment/bill_list/bill_list_lists.h"

#include <QJsonObject>
#include <QString>
#include <optional>

namespace kelvora::pages {

// Adds "billEntries" to `lists` (the scene's "lists" object).
void billListsToJson(const BillLists& pageLists, QJsonObject& lists);

// Reads "billEntries" from the scene's "lists" object into `pageLists` (a missing array
// leaves the bill as it is). On a field of the wrong type or out of range, returns a one-line
// error naming it ("lists.billEntries[2].level: expected an integer 0..4") and leaves
// `pageLists` as it was.
std::optional<QString> billListsFromJson(const QJsonObject& lists, BillLists& pageLists,
                                         const QString& path = QStringLiteral("lists"));

} // namespace kelvora::pages
