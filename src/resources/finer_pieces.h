// Finer variants: archive pieces also stored at three pixels a point, for the models drawn at
// a device pixel ratio of 1.5.
#pragma once

#include <QString>

namespace kelvora::resources {

// How much finer a variant is than its piece: three pixels a point over the pages' two.
inline constexpr double kFinerScale = 1.5;

// The entry name of `name`'s finer variant: "@3x" before the extension ("Header\\1_2.PNG" →
// "Header\\1_2@3x.PNG"), or appended when the name has no extension. An archive without such
// entries (every archive made before them) still draws: its pieces are scaled up instead.
QString finerName(const QString& name);

} // namespace kelvora::resources
