// The controls of this page's editor by name. The GUI's widgets carry these names; the
// handlers and the page read and write them.
#pragma once

#include <QString>

namespace kelvora::pages::bill_list {

inline const QString kEntryList = QStringLiteral("list_15"); // the bill entries

} // namespace kelvora::pages::bill_list
