// Seeded choices for the generated families (avatars, wallpaper): the same seed gives the
// same pictures on every run and machine.
#pragma once

#include "core/random.h"

#include <QColor>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kelvora::assets {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : random_(seed) {}

    double uniform(double low, double high) { return low + (high - low) * (random_.next32() / 4294967296.0); }
    int between(int low, int high) { return random_.between(low, high); }
    bool chance(double probability) { return uniform(0, 1) < probability; }
    template <typename T> const T& pick(const std::vector<T>& items)
    {
        return items.at(static_cast<size_t>(between(0, static_cast<int>(items.size()) - 1)));
    }
    // A soft colour: saturation and lightness kept in a friendly, never glaring, band.
    QColor soft(double hue, double saturation, double lightness)
    {
        return QColor::fromHslF(static_cast<float>(hue - static_cast<int>(hue)),
                                static_cast<float>(saturation), static_cast<float>(lightness));
    }

private:
    core::Random random_;
};

} // namespace kelvora::assets
