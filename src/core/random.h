// Seeded pseudo-random numbers: every random value of the program comes from one of these,
// so a seed reproduces a page set-up to the byte.
#pragma once

#include <cstdint>
#include <random>

namespace kelvora::core {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void reseed(std::uint64_t seed) { engine_.seed(seed); }

    // A uniformly drawn integer from low to high inclusive; low when high < low.
    // Implemented by hand (not std::uniform_int_distribution) so that the sequence is the
    // same with every standard library.
    int between(int low, int high);

    std::uint32_t next32() { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937_64 engine_;
};

} // namespace kelvora::core
