#pragma once
// The engine log, at information and error level (spdlog underneath).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

void info(std::string_view text);
void error(std::string_view text);

// Records every line written while it exists (for tests and the --events run).
class Capture {
 public:
  struct Line {
    bool error;
    std::string text;
  };
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  friend void info(std::string_view);
  friend void error(std::string_view);
  std::vector<Line> lines_;
};

// Silences the console output (the headless tools keep stdout for their reports).
void setConsoleEnabled(bool enabled);

}  // namespace platform::log
