// The controls of this page's editor by name. The GUI's widgets carry these names; the
// handlers and the page read and write them.
#pragma once

#include <QString>

namespace kelvora::pages::card_wall {

inline const QString kCardList = QStringLiteral("list_9"); // the cards

} // namespace kelvora::pages::card_wall
