#pragma once

#include <cstdint>

namespace playthrough {

/// Any this many seeds in a row cover every device with the server absent, working and misbehaving.
inline constexpr int MONKEY_SETTINGS = 12;

/// Lets someone who taps, double-taps, drags, leaves and dawdles at random loose on a game with every stage
/// open. Wherever they stop, a careful player must still get back to stage select and finish a stage. Throws if
/// that fails, or anything else does. The same seed always does exactly the same.
void runMonkey(std::uint64_t seed, std::int64_t frames);

} // namespace playthrough
