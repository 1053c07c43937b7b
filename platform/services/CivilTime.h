#pragma once
// Conversions between tick counts (100-nanosecond intervals since 0001-01-01 00:00:00, the
// proleptic Gregorian calendar, no time zone) and calendar fields, and the parts of a time span
// as .NET's TimeSpan reports them.
#include <cstdint>

#include "platform/services/Clock.h"

namespace platform {

// Ticks of 1970-01-01 00:00:00.
constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

struct CivilTime {
  int year = 1;
  int month = 1;   // 1 .. 12
  int day = 1;     // 1 .. 31
  int hour = 0;    // 0 .. 23
  int minute = 0;  // 0 .. 59
  int second = 0;  // 0 .. 59
  std::int32_t subsecondTicks = 0;  // 0 .. 9'999'999
  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

namespace detail {
// Days from 1970-01-01 to y-m-d (Howard Hinnant's days_from_civil).
constexpr std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}
}  // namespace detail

// The ticks of a calendar date and time. Expects a valid date (month 1..12, day within the
// month); the result for 0001-01-01 .. 9999-12-31 matches .NET's DateTime.Ticks.
constexpr Ticks ticksFromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                               int second = 0) {
  const std::int64_t days = detail::daysFromCivil(year, static_cast<unsigned>(month),
                                                  static_cast<unsigned>(day));
  const std::int64_t seconds = days * 86400 + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
  return kUnixEpochTicks + seconds * kTicksPerSecond;
}

// The calendar fields of a tick count (ticks before 0001-01-01 give years 0, -1, ...).
constexpr CivilTime civilFromTicks(Ticks ticks) {
  const std::int64_t fromEpoch = ticks - kUnixEpochTicks;
  const std::int64_t totalSeconds = detail::floorDiv(fromEpoch, kTicksPerSecond);
  const std::int64_t days = detail::floorDiv(totalSeconds, 86400);
  const std::int64_t secondOfDay = totalSeconds - days * 86400;
  // Howard Hinnant's civil_from_days.
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  CivilTime c;
  c.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0));
  c.month = static_cast<int>(m);
  c.day = static_cast<int>(d);
  c.hour = static_cast<int>(secondOfDay / 3600);
  c.minute = static_cast<int>(secondOfDay / 60 % 60);
  c.second = static_cast<int>(secondOfDay % 60);
  c.subsecondTicks = static_cast<std::int32_t>(fromEpoch - totalSeconds * kTicksPerSecond);
  return c;
}

// The components of a time span, as .NET's TimeSpan.Days, .Hours, .Minutes and .Seconds: each
// truncated toward zero, so a negative span has negative (or zero) components.
struct SpanParts {
  std::int64_t days = 0;
  int hours = 0;    // -23 .. 23
  int minutes = 0;  // -59 .. 59
  int seconds = 0;  // -59 .. 59
  friend bool operator==(const SpanParts&, const SpanParts&) = default;
};

constexpr SpanParts spanParts(Ticks span) {
  SpanParts p;
  p.days = span / kTicksPerDay;
  p.hours = static_cast<int>(span / kTicksPerHour % 24);
  p.minutes = static_cast<int>(span / kTicksPerMinute % 60);
  p.seconds = static_cast<int>(span / kTicksPerSecond % 60);
  return p;
}

}  // namespace platform
