// The controls of this page's editor by name. The GUI's widgets carry these names; the
// handlers and the page read and write them.
#pragma once

#include <QString>

namespace kelvora::pages::qq {

inline const QString kMessageBox = QStringLiteral("编辑框72"); // the message typed
inline const QString kTitleBox = QStringLiteral("编辑框69");   // the chat title
inline const QString kNameBox = QStringLiteral("编辑框75");    // a participant's name

} // namespace kelvora::pages::qq
