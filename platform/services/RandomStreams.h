#pragma once
// Named random streams, one generator for each consumer (a bonus game's deal, the sounds'
// choices, ...): how often one consumer draws never moves another's sequence, so a seeded run
// deals the same whatever its speed, its frame rate or the order in which its parts ask.
#include <cstdint>
#include <string_view>

#include "platform/services/Random.h"

namespace platform {

// The stream of that name, made on first use.
Random& randomStream(std::string_view name);

// Every stream, those made later too, from this seed mixed with the stream's name. Until a run
// sets one, streams start from the system's entropy.
void seedRandomStreams(std::uint32_t seed);

}  // namespace platform
