#pragma once
// A one-line progress bar for long runs on a terminal: done of total (in the caller's unit),
// the rate and the time left, redrawn in place at most a few times a second. Shown only when
// asked for (the caller decides: its stream is a terminal and the output is not meant for a
// program); otherwise every call does nothing.
#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

namespace platform {

class ProgressBar {
 public:
  ProgressBar(std::ostream& out, bool shown, std::string unit);
  ~ProgressBar();  // ends the line, if one was drawn
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // Redraws the bar when a quarter second has passed since the last drawing, or once when
  // done reaches total.
  void update(std::int64_t done, std::int64_t total);
  // Ends the bar's line, so that what follows starts on a fresh one.
  void finish();

  // Whether a bar belongs on that file descriptor: a terminal, and the output not JSON.
  static bool wanted(int fd, bool json);

  // The text of the bar, for a run of done of total after that many seconds.
  static std::string render(std::int64_t done, std::int64_t total, double seconds, const std::string& unit);

 private:
  std::ostream& out_;
  bool shown_;
  std::string unit_;
  bool drawn_ = false;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_{};
  std::int64_t lastDone_ = -1;
};

}  // namespace platform
