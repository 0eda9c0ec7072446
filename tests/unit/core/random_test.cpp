// Random: reproducible, inclusive, uniform enough to fill editors.
#include "core/random.h"

#include <gtest/gtest.h>
#include <set>

namespace kelvora::core {
namespace {

// Two generators with seed 42 must agree for 2000 draws, and all six values must appear, which
// shows both bounds are reachable.
TEST(Random, SameSeedSameSequenceAndBoundsInclusive)
{
    Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = a.between(1, 6);
        EXPECT_EQ(value, b.between(1, 6));
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 6);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6u);
}

// When high is not above low, the result is low: (5,5) gives 5 and (9,3) gives 9.
TEST(Random, EmptyOrSingleRangeGivesLow)
{
    Random r(7);
    EXPECT_EQ(r.between(5, 5), 5);
    EXPECT_EQ(r.between(9, 3), 9);
}

} // namespace
} // namespace kelvora::core
