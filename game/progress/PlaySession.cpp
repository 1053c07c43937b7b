/*
 * Turns played seconds and credit amounts into display text and keeps no state; times are cut down
 * to whole units, and a zero or negative time reads as zero.
 */
#include "game/progress/PlaySession.h"

#include <fmt/format.h>

#include "platform/services/NumberFormat.h"

namespace velmora {

std::string PlaySession::clockText(double seconds) {
  // 3909 seconds gives h 1, m 65 % 60 = 5 and s 9, so "1:05:09".
  const auto total = static_cast<std::int64_t>(seconds > 0.0 ? seconds : 0.0);
  const std::int64_t h = total / 3600, m = total / 60 % 60, s = total % 60;
  return h > 0 ? fmt::format("{}:{:02}:{:02}", h, m, s) : fmt::format("{}:{:02}", m, s);
}

std::string PlaySession::signedText(std::int64_t amount) {
  return (amount > 0 ? "+" : "") + platform::formatN0(amount);
}

std::string PlaySession::durationText(double seconds) {
  // Part minutes are dropped: 59 seconds reads "0 minutes".
  const auto minutes = static_cast<std::int64_t>(seconds > 0.0 ? seconds / 60.0 : 0.0);
  const std::int64_t h = minutes / 60, m = minutes % 60;
  auto part = [](std::int64_t n, const char* unit) { return fmt::format("{} {}{}", n, unit, n == 1 ? "" : "s"); };
  if (h == 0) return part(m, "minute");
  return m == 0 ? part(h, "hour") : part(h, "hour") + " " + part(m, "minute");
}

}  // namespace velmora
