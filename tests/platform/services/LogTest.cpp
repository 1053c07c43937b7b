/*
 * Checks the two places a log line can go: Capture objects, which record while they are in scope,
 * and stderr, which a global switch silences. Captures work with the console off, so the first two
 * tests mute it and turn it back on at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/Log.h"

namespace platform::log {
namespace {

TEST(Log, CaptureRecordsLevelsAndText) {
  setConsoleEnabled(false);
  Capture capture;
  info("first");
  // The braces must come through untouched, as the message is plain text and not a format string.
  error("second {} with braces");
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_FALSE(capture.lines()[0].error);
  EXPECT_EQ(capture.lines()[0].text, "first");
  EXPECT_TRUE(capture.lines()[1].error);
  EXPECT_EQ(capture.lines()[1].text, "second {} with braces");
  EXPECT_TRUE(capture.contains("with braces"));
  EXPECT_FALSE(capture.contains("third"));
  capture.clear();
  EXPECT_TRUE(capture.lines().empty());
  setConsoleEnabled(true);
}

TEST(Log, NestedCapturesBothRecord) {
  setConsoleEnabled(false);
  Capture outer;
  info("before");
  {
    Capture inner;
    info("during");
    ASSERT_EQ(inner.lines().size(), 1u);
    EXPECT_EQ(inner.lines()[0].text, "during");
  }
  info("after");
  // The inner capture takes nothing away from the outer one, which holds before, during and after.
  ASSERT_EQ(outer.lines().size(), 3u);
  EXPECT_EQ(outer.lines()[2].text, "after");
  setConsoleEnabled(true);
}

TEST(Log, ConsoleGoesToStderrAndCanBeSilenced) {
  testing::internal::CaptureStderr();
  info("console-line-one");
  setConsoleEnabled(false);
  error("console-line-two");
  setConsoleEnabled(true);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("console-line-one"), std::string::npos);
  EXPECT_EQ(err.find("console-line-two"), std::string::npos);
}

}  // namespace
}  // namespace platform::log
