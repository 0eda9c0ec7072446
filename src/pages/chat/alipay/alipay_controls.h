// The controls of this page's editor by name. The GUI's widgets carry these names; the
// handlers and the page read and write them.
#pragma once

#include <QString>

namespace kelvora::pages::alipay {

inline const QString kMessageBox = QStringLiteral("编辑框117"); // the message typed
inline const QString kTitleBox = QStringLiteral("编辑框1");     // the chat title

} // namespace kelvora::pages::alipay
