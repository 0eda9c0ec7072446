// The controls of this page's editor by name. The GUI's widgets carry these names; the
// handlers and the page read and write them.
#pragma once

#include <QString>

namespace kelvora::pages::reactions_detail {

inline const QString kShareList = QStringLiteral("List_20"); // the claimed shares

} // namespace kelvora::pages::reactions_detail
