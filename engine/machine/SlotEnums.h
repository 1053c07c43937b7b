#pragma once
// The machine's enumerations, stored as 32-bit integers, and their names as machine files
// write them ("ready", "scatter", "Bottom", "RngMersenneTwister").
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace slots {

enum class SlotState : std::int32_t { ready = 0, spinning = 1, snapping = 2, playingwins = 3, dirty = 4 };

enum class SetsType : std::int32_t { normal = 0, scatter = 1 };

enum class LinkPosition : std::int32_t { Top = 0, Mid = 1, Bottom = 2 };

enum class pRNGs : std::int32_t { RngNative = 0, RngMersenneTwister = 1, RngCrypto = 2 };

// Each enumeration's values with their names, in value order.
template <class E>
struct EnumNames;

template <>
struct EnumNames<SlotState> {
  static constexpr std::array<std::pair<SlotState, std::string_view>, 5> entries{{
      {SlotState::ready, "ready"},
      {SlotState::spinning, "spinning"},
      {SlotState::snapping, "snapping"},
      {SlotState::playingwins, "playingwins"},
      {SlotState::dirty, "dirty"},
  }};
};

template <>
struct EnumNames<SetsType> {
  static constexpr std::array<std::pair<SetsType, std::string_view>, 2> entries{{
      {SetsType::normal, "normal"},
      {SetsType::scatter, "scatter"},
  }};
};

template <>
struct EnumNames<LinkPosition> {
  static constexpr std::array<std::pair<LinkPosition, std::string_view>, 3> entries{{
      {LinkPosition::Top, "Top"},
      {LinkPosition::Mid, "Mid"},
      {LinkPosition::Bottom, "Bottom"},
  }};
};

template <>
struct EnumNames<pRNGs> {
  static constexpr std::array<std::pair<pRNGs, std::string_view>, 3> entries{{
      {pRNGs::RngNative, "RngNative"},
      {pRNGs::RngMersenneTwister, "RngMersenneTwister"},
      {pRNGs::RngCrypto, "RngCrypto"},
  }};
};

// The name of a value; empty for a value outside the enumeration (a cast integer).
template <class E>
constexpr std::string_view enumName(E value) {
  for (const auto& [v, n] : EnumNames<E>::entries) {
    if (v == value) return n;
  }
  return {};
}

// The value of a name, matched exactly (names are case-sensitive).
template <class E>
constexpr std::optional<E> enumFromName(std::string_view name) {
  for (const auto& [v, n] : EnumNames<E>::entries) {
    if (n == name) return v;
  }
  return std::nullopt;
}

// '"a", "b" or "c"': the names for an error message.
template <class E>
std::string enumNameList() {
  std::string out;
  const auto& entries = EnumNames<E>::entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) out += (i + 1 == entries.size()) ? " or " : ", ";
    out += '"';
    out += entries[i].second;
    out += '"';
  }
  return out;
}

}  // namespace slots
