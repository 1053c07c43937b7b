#pragma once
// The 32-bit Mersenne Twister MT19937: the same output sequence as the published reference
// generator for the same seed.
#include <array>
#include <cstdint>

namespace slots {

class MersenneTwister {
 public:
  static constexpr int N = 624;
  static constexpr int M = 397;
  static constexpr std::uint32_t MatrixA = 0x9908B0DFu;
  static constexpr std::uint32_t UpperMask = 0x80000000u;
  static constexpr std::uint32_t LowerMask = 0x7FFFFFFFu;
  static constexpr std::uint32_t TemperingMaskB = 0x9D2C5680u;
  static constexpr std::uint32_t TemperingMaskC = 0xEFC60000u;

  // Seeds from a system-seeded general generator, asked once for 0 .. 2147483646.
  MersenneTwister();
  explicit MersenneTwister(std::uint32_t seed);

  // The next raw 32-bit output. Inline: the simulators draw hundreds of millions of them.
  std::uint32_t GenerateUInt32() {
    if (_mti >= N) regenerate();
    std::uint32_t y = _mt[_mti++];
    y ^= y >> 11;
    y ^= (y << 7) & TemperingMaskB;
    y ^= (y << 15) & TemperingMaskC;
    y ^= y >> 18;
    return y;
  }

  // The next N raw outputs, in order, as N calls of GenerateUInt32 give them: made a state at a
  // time (the tempering in one loop the compiler vectorises) when the state is due, as it is
  // for a fresh generator and after every whole block.
  void GenerateBlock(std::array<std::uint32_t, N>& out);

  // minValue .. maxValue by scaling one output; maxValue itself comes only from the largest
  // output. Throws std::out_of_range, consuming nothing, when maxValue <= minValue.
  std::uint32_t NextUInt32(std::uint32_t minValue, std::uint32_t maxValue);

  // The scaling NextUInt32 applies to an output r (double precision, divisions in this order,
  // truncated toward zero).
  static std::uint32_t scale(std::uint32_t r, std::uint32_t minValue, std::uint32_t maxValue);

 private:
  void init(std::uint32_t seed);
  void regenerate();

  std::array<std::uint32_t, N> _mt{};
  std::int16_t _mti = N;  // N: the state must be regenerated before the next output
};

}  // namespace slots
