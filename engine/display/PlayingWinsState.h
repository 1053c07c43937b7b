#pragma once
#include <cstdint>

namespace slots {

// Where the win display cycle stands; together: every win shows at once and nothing cycles.
enum class PlayingWinsState : std::int32_t { starting = 0, playing = 1, between = 2, suspended = 3, together = 4 };

}  // namespace slots
