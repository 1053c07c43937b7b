/*
 * Checks a text progress display in two parts: the pure function that renders a line from counts
 * and elapsed time, and the object that draws such lines to a stream. The drawing object
 * overwrites its line with a carriage return and ends it with a newline when destroyed, so its
 * output is read after its block closes. A separate check decides from a file descriptor and a
 * JSON flag whether a bar is wanted.
 */
#include "platform/services/ProgressBar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>

namespace platform {
namespace {

TEST(ProgressBar, ShowsDoneRateAndTimeLeft) {
  // 50 spins in 10 seconds are 5 per second, so the remaining 150 take 30 seconds.
  const std::string text = ProgressBar::render(50, 200, 10.0, "spins");
  EXPECT_NE(text.find(" 25.0% 50/200 spins"), std::string::npos) << text;
  EXPECT_NE(text.find("5 spins/s"), std::string::npos) << text;
  EXPECT_NE(text.find("00:30 left"), std::string::npos) << text;
  // At 3 million per second, the remaining 3997 million take about 1332 seconds, which is 22:12.
  EXPECT_NE(ProgressBar::render(3'000'000, 4'000'000'000, 1.0, "spins").find("3.00 M spins/s, 22:12 left"),
            std::string::npos);
}

TEST(ProgressBar, AtTheStartAndAtTheLimitsItStaysInRange) {
  // With no time elapsed there is no rate to divide by, so a placeholder replaces the time left.
  EXPECT_NE(ProgressBar::render(0, 100, 0.0, "spins").find("--:-- left"), std::string::npos);
  EXPECT_NE(ProgressBar::render(150, 100, 1.0, "spins").find("100.0%"), std::string::npos);
  // A total of zero must not lead to a division by zero.
  EXPECT_NE(ProgressBar::render(0, 0, 1.0, "spins").find("0.0%"), std::string::npos);
}

TEST(ProgressBar, DrawsInPlaceOnlyWhenShownAndEndsItsLine) {
  std::ostringstream hidden;
  {
    ProgressBar bar(hidden, false, "spins");
    bar.update(5, 10);
    bar.update(10, 10);
  }
  EXPECT_EQ(hidden.str(), "");

  std::ostringstream shown;
  {
    ProgressBar bar(shown, true, "spins");
    bar.update(10, 10);
    bar.update(10, 10);  // the end is drawn once
  }
  const std::string out = shown.str();
  EXPECT_EQ(out.front(), '\r');
  EXPECT_EQ(out.back(), '\n');
  // The search starts after the leading carriage return, so finding another would mean a second
  // drawing.
  EXPECT_EQ(out.find('\r', 1), std::string::npos) << out;
}

TEST(ProgressBar, IsWantedOnATerminalOnlyAndNeverWithJson) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_FALSE(ProgressBar::wanted(fds[1], false));
  close(fds[0]);
  close(fds[1]);
  EXPECT_FALSE(ProgressBar::wanted(STDERR_FILENO, true));
}

}  // namespace
}  // namespace platform
