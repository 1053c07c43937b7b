/*
 * Formats the state of a long run as one line of text and redraws it over itself on the terminal.
 * Drawing goes through update(), which limits how often it happens and passes the time since
 * construction to the pure render(). A drawn line stays open until finish() ends it, which the
 * destructor also calls.
 */
#include "platform/services/ProgressBar.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace platform {

namespace {

std::string duration(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return "--:--";
  // Rounds to the nearest second before splitting, so 59.6 gives "01:00" and not "00:60".
  const auto s = static_cast<long long>(seconds + 0.5);
  if (s >= 3600) return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string rate(double perSecond) {
  if (perSecond >= 1e6) return fmt::format("{:.2f} M ", perSecond / 1e6);
  if (perSecond >= 1e3) return fmt::format("{:.1f} k ", perSecond / 1e3);
  return fmt::format("{:.0f} ", perSecond);
}

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, bool shown, std::string unit)
    : out_(out), shown_(shown), unit_(std::move(unit)) {}

ProgressBar::~ProgressBar() { finish(); }

bool ProgressBar::wanted(int fd, bool json) { return !json && isatty(fd) == 1; }

std::string ProgressBar::render(std::int64_t done, std::int64_t total, double seconds, const std::string& unit) {
  constexpr int width = 30;
  const double share = total > 0 ? std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0) : 0.0;
  const int filled = static_cast<int>(share * width);
  const double perSecond = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
  // The average rate since the start gives the time left: 50 of 200 after 10 seconds is 5/s, so
  // 150 / 5 = 30 seconds. With no rate yet, -1 makes duration() print "--:--".
  const double left = perSecond > 0 ? static_cast<double>(total - done) / perSecond : -1.0;
  return fmt::format("[{}{}] {:5.1f}% {}/{} {}, {}{}/s, {} left", std::string(filled, '#'),
                     std::string(width - filled, ' '), share * 100.0, done, total, unit, rate(perSecond), unit,
                     done >= total ? duration(0) : duration(left));
}

void ProgressBar::update(std::int64_t done, std::int64_t total) {
  if (!shown_) return;
  const auto now = std::chrono::steady_clock::now();
  // The first call draws at once. At the total the quarter-second pause is skipped, so the full
  // bar shows, but repeating the same done draws nothing.
  if (drawn_ && (done < total ? now - last_ < std::chrono::milliseconds(250) : done == lastDone_)) return;
  last_ = now;
  lastDone_ = done;
  drawn_ = true;
  // Erase to the end of the line: the new text may be shorter than the last.
  out_ << '\r' << render(done, total, std::chrono::duration<double>(now - started_).count(), unit_) << "\x1b[K"
       << std::flush;
}

void ProgressBar::finish() {
  if (drawn_) out_ << '\n' << std::flush;
  // Keeps a second call, such as the destructor's, from adding an empty line.
  drawn_ = false;
}

}  // namespace platform
