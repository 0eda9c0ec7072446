// Seeded pseudo-random numbers.
#include "core/random.h"

namespace kelvora::core {

int Random::between(int low, int high)
{
    if (high <= low)
        return low;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
    // Rejection sampling keeps the draw exactly uniform.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t value = 0;
    do {
        value = engine_();
    } while (value >= limit);
    return static_cast<int>(low + static_cast<std::int64_t>(value % span));
}

} // namespace kelvora::core
