#pragma once
// Credits are worked out in 64 bits: a pay is a table entry times the bet, a spin's total the
// sum of its pays, and either can pass the range of an int long before a machine file looks
// wrong. The sums and products here stop at the ends of their type instead of wrapping round,
// and toInt clamps a 64-bit amount to where an int (the stored balance) ends.
#include <cstdint>
#include <limits>

namespace slots::money {

inline std::int64_t add(std::int64_t a, std::int64_t b) {
  std::int64_t sum;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

inline std::int64_t times(std::int64_t a, std::int64_t b) {
  std::int64_t product;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

inline int toInt(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

}  // namespace slots::money
