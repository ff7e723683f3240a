#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// Random numbers that repeat exactly for the same seed, with any standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    /// From 0 up to, but not including, 1.
    double next() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(next() * (high - low + 1.0)); }

private:
    std::mt19937_64 engine_;
};

} // namespace platform
