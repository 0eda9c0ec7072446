// How long a text from outside (a settings value, a scene field) may be: far beyond anything a
// screen shows, small enough that measuring and drawing it stays quick.
#pragma once

#include <QtGlobal>

namespace kelvora::core {

inline constexpr qsizetype kMaxTextLength = 10'000; // UTF-16 units

} // namespace kelvora::core
