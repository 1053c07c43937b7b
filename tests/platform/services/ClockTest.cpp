/*
 * Checks the calendar arithmetic and the two clocks built on it, all counting ticks of 100
 * nanoseconds from the start of year 1. Conversions are compared with known values and then run
 * there and back. VirtualClock starts at a fixed date and is moved by frames or by hand, so its
 * results are compared exactly. SystemClock follows real time and the TZ variable, so it is
 * compared with std::chrono within a tolerance.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "platform/services/CivilTime.h"
#include "platform/services/SystemClock.h"
#include "platform/services/VirtualClock.h"

namespace platform {
namespace {

TEST(CivilTime, KnownDatesMatchDotNetTicks) {
  EXPECT_EQ(ticksFromCivil(1, 1, 1, 0, 0, 0), 0);
  EXPECT_EQ(ticksFromCivil(2000, 1, 1, 0, 0, 0), 630822816000000000);
  EXPECT_EQ(ticksFromCivil(1970, 1, 1), kUnixEpochTicks);
  EXPECT_EQ(ticksFromCivil(2024, 2, 29, 12, 34, 56), 638448068960000000);
  EXPECT_EQ(ticksFromCivil(1900, 3, 1), 599317056000000000);
  // DateTime.MaxValue is 9999-12-31 23:59:59.9999999 = 3155378975999999999 ticks.
  EXPECT_EQ(ticksFromCivil(9999, 12, 31, 23, 59, 59) + kTicksPerSecond - 1, 3155378975999999999);
  // These two are worked out by the compiler, so ticksFromCivil must stay usable in constant
  // expressions and a wrong result stops the build.
  static_assert(ticksFromCivil(2000, 1, 1) == 630822816000000000);
  static_assert(kVirtualClockStart == ticksFromCivil(2026, 6, 1, 12, 0, 0));
}

// The last field counts the ticks within the second, from 0 to 9999999. Negative ticks must round
// down to the earlier day; division that rounds toward zero would put -1 into the wrong day.
TEST(CivilTime, FieldsOfKnownTicks) {
  EXPECT_EQ(civilFromTicks(0), (CivilTime{1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(civilFromTicks(630822816000000000), (CivilTime{2000, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(civilFromTicks(3155378975999999999), (CivilTime{9999, 12, 31, 23, 59, 59, 9999999}));
  EXPECT_EQ(civilFromTicks(ticksFromCivil(2024, 2, 29, 23, 59, 59) + 1234),
            (CivilTime{2024, 2, 29, 23, 59, 59, 1234}));
  // Before 0001-01-01: one tick earlier is 0000-12-31 23:59:59.9999999.
  EXPECT_EQ(civilFromTicks(-1), (CivilTime{0, 12, 31, 23, 59, 59, 9999999}));
}

TEST(CivilTime, LeapYearsFollowTheGregorianRule) {
  // One day after 28 February lands on the 29th in a leap year and in March otherwise. 1900 and
  // 2100 divide by 100 but not by 400, so they have no 29th; 2000 divides by 400 and has one.
  EXPECT_EQ(civilFromTicks(ticksFromCivil(1900, 2, 28) + kTicksPerDay).month, 3);   // 1900: no 29th
  EXPECT_EQ(civilFromTicks(ticksFromCivil(2000, 2, 28) + kTicksPerDay).day, 29);    // 2000: leap
  EXPECT_EQ(civilFromTicks(ticksFromCivil(2100, 2, 28) + kTicksPerDay).month, 3);
  EXPECT_EQ(ticksFromCivil(2001, 1, 1) - ticksFromCivil(2000, 1, 1), 366 * kTicksPerDay);
  EXPECT_EQ(ticksFromCivil(2002, 1, 1) - ticksFromCivil(2001, 1, 1), 365 * kTicksPerDay);
}

TEST(CivilTime, RoundTripsOverTheWholeRange) {
  // The fixed seed draws the same values on every run with a given library, so a failure can be
  // repeated.
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<Ticks> any(0, 3155378975999999999);
  for (int i = 0; i < 20000; ++i) {
    const Ticks t = any(rng);
    const CivilTime c = civilFromTicks(t);
    ASSERT_GE(c.year, 1);
    ASSERT_LE(c.year, 9999);
    // ticksFromCivil takes whole seconds, so the ticks within the second are added back before
    // comparing.
    ASSERT_EQ(ticksFromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second) + c.subsecondTicks, t) << t;
  }
  // Every day of a few years, including leap days and year ends.
  for (Ticks t = ticksFromCivil(1999, 1, 1); t < ticksFromCivil(2005, 1, 1); t += kTicksPerDay) {
    const CivilTime c = civilFromTicks(t);
    ASSERT_EQ(ticksFromCivil(c.year, c.month, c.day), t);
  }
}

TEST(SpanParts, ComponentsLikeDotNetTimeSpan) {
  const Ticks span = 2 * kTicksPerHour + 5 * kTicksPerMinute + 9 * kTicksPerSecond;
  EXPECT_EQ(spanParts(span), (SpanParts{0, 2, 5, 9}));
  EXPECT_EQ(spanParts(span + 9'999'999), (SpanParts{0, 2, 5, 9}));  // fractions do not round up
  // One tick short of 20 hours must show 19:59:59, since each part is cut off, not rounded.
  EXPECT_EQ(spanParts(20 * kTicksPerHour - 1), (SpanParts{0, 19, 59, 59}));
  EXPECT_EQ(spanParts(0), (SpanParts{0, 0, 0, 0}));
  EXPECT_EQ(spanParts(kTicksPerDay + 3 * kTicksPerHour), (SpanParts{1, 3, 0, 0}));
  EXPECT_EQ(spanParts(50 * kTicksPerDay + 23 * kTicksPerHour), (SpanParts{50, 23, 0, 0}));
}

// Spans are cut toward zero and every part carries the sign: -26 hours is -1 day and -2 hours.
// That differs from civilFromTicks, where -1 tick already belongs to the day before.
TEST(SpanParts, NegativeSpansHaveNegativeComponents) {
  const Ticks span = 2 * kTicksPerHour + 5 * kTicksPerMinute + 9 * kTicksPerSecond;
  EXPECT_EQ(spanParts(-span), (SpanParts{0, -2, -5, -9}));
  EXPECT_EQ(spanParts(-26 * kTicksPerHour), (SpanParts{-1, -2, 0, 0}));
  EXPECT_EQ(spanParts(-1), (SpanParts{0, 0, 0, 0}));
  EXPECT_EQ(spanParts(-kTicksPerSecond), (SpanParts{0, 0, 0, -1}));
}

TEST(SpanParts, Extremes) {
  // TimeSpan.MaxValue is 10675199.02:48:05.4775807, MinValue -10675199.02:48:05.4775808.
  EXPECT_EQ(spanParts(std::numeric_limits<Ticks>::max()), (SpanParts{10675199, 2, 48, 5}));
  // The smallest value has no positive counterpart, so splitting it by first negating it would
  // overflow.
  EXPECT_EQ(spanParts(std::numeric_limits<Ticks>::min()), (SpanParts{-10675199, -2, -48, -5}));
}

TEST(VirtualClock, StartsAtTheFixedDate) {
  VirtualClock clock;
  EXPECT_EQ(clock.now(), kVirtualClockStart);
  EXPECT_EQ(civilFromTicks(clock.now()), (CivilTime{2026, 6, 1, 12, 0, 0, 0}));
  VirtualClock other(12345);
  EXPECT_EQ(other.now(), 12345);
}

// A frame of 1/60 second is 166666.67 ticks. Cutting off the fraction would lose 40 ticks a second
// and rounding up would gain 20, so the clock has to carry the remainder to reach these exact
// totals, even after another 216000 frames.
TEST(VirtualClock, FramesAdvanceWithoutDrift) {
  VirtualClock clock;
  for (int i = 0; i < 60; ++i) clock.onFrame(1.0 / 60.0);
  EXPECT_EQ(clock.now() - kVirtualClockStart, kTicksPerSecond);
  for (int i = 0; i < 60 * 3600; ++i) clock.onFrame(1.0 / 60.0);
  EXPECT_EQ(clock.now() - kVirtualClockStart, kTicksPerSecond + kTicksPerHour);
  clock.onFrame(0.0);
  clock.onFrame(-5.0);  // ignored: the frame clock never goes back
  EXPECT_EQ(clock.now() - kVirtualClockStart, kTicksPerSecond + kTicksPerHour);
  clock.onFrame(0.25);
  EXPECT_EQ(clock.now() - kVirtualClockStart, kTicksPerSecond + kTicksPerHour + kTicksPerSecond / 4);
}

TEST(VirtualClock, AdvanceAndSet) {
  VirtualClock clock;
  clock.advance(20 * kTicksPerHour);
  EXPECT_EQ(clock.now(), kVirtualClockStart + 20 * kTicksPerHour);
  // Unlike onFrame, advance accepts a negative amount and moves the clock back.
  clock.advance(-90 * kTicksPerMinute);
  EXPECT_EQ(clock.now(), kVirtualClockStart + 20 * kTicksPerHour - 90 * kTicksPerMinute);
  clock.set(ticksFromCivil(2030, 1, 1));
  EXPECT_EQ(clock.now(), ticksFromCivil(2030, 1, 1));
  // Called through the base class, onFrame must still reach VirtualClock and move it.
  Clock& base = clock;
  base.onFrame(1.0);
  EXPECT_EQ(clock.now(), ticksFromCivil(2030, 1, 1) + kTicksPerSecond);
}

// Sets TZ for the test and restores it afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // The old value is copied before setenv, which can invalidate the pointer.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    // Makes the C library read TZ again.
    tzset();
  }
  ~ScopedTimeZone() {
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

Ticks utcTicksNow() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // system_clock counts from 1970, so the epoch's ticks are added; one microsecond is 10 ticks.
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(since).count() * 10;
}

TEST(SystemClock, LocalTimeFollowsTheTimeZone) {
  // One clock serves all three zones, so a zone remembered at construction would fail the later
  // blocks.
  SystemClock clock;
  {
    ScopedTimeZone utc("UTC0");
    const Ticks before = utcTicksNow();
    // Taken between two reference readings, so the result is bounded from both sides however
    // slowly the test runs.
    const Ticks now = clock.now();
    const Ticks after = utcTicksNow();
    EXPECT_GE(now, before - 10);  // microsecond resolution of the reference
    EXPECT_LE(now, after + 10);
  }
  {
    ScopedTimeZone plusThree("ABC-3");  // POSIX form: three hours east of UTC, no tzdata needed
    const Ticks offset = clock.now() - utcTicksNow();
    EXPECT_NEAR(static_cast<double>(offset), static_cast<double>(3 * kTicksPerHour),
                static_cast<double>(kTicksPerMinute));
  }
  {
    // POSIX gives the hours to add to local time to reach UTC, so a positive 5 lies west and the
    // offset is negative.
    ScopedTimeZone minusFive("XYZ5");
    const Ticks offset = clock.now() - utcTicksNow();
    EXPECT_NEAR(static_cast<double>(offset), static_cast<double>(-5 * kTicksPerHour),
                static_cast<double>(kTicksPerMinute));
  }
}

TEST(SystemClock, IgnoresFrames) {
  SystemClock clock;
  const Ticks a = clock.now();
  // A frame of one hour: if it counted, the difference below would reach at least an hour, while
  // the real time between the two readings is tiny.
  clock.onFrame(3600.0);
  EXPECT_LT(clock.now() - a, kTicksPerHour);
}

}  // namespace
}  // namespace platform
