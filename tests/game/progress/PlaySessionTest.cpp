// The session figures' texts, at the edges that matter: under and over an hour, singular units,
// signs, and values no clock should give.
#include <gtest/gtest.h>

#include <limits>

#include "game/progress/PlaySession.h"

namespace velmora {
namespace {

TEST(PlaySession, Texts) {
  EXPECT_EQ(PlaySession::clockText(0.0), "0:00");
  EXPECT_EQ(PlaySession::clockText(-5.0), "0:00");
  EXPECT_EQ(PlaySession::clockText(59.99), "0:59");
  EXPECT_EQ(PlaySession::clockText(3599.0), "59:59");
  EXPECT_EQ(PlaySession::clockText(3600.0), "1:00:00");
  EXPECT_EQ(PlaySession::clockText(100 * 3600.0 + 61.0), "100:01:01");

  EXPECT_EQ(PlaySession::durationText(59.0), "0 minutes");
  EXPECT_EQ(PlaySession::durationText(60.0), "1 minute");
  EXPECT_EQ(PlaySession::durationText(30 * 60.0), "30 minutes");
  EXPECT_EQ(PlaySession::durationText(60 * 60.0), "1 hour");
  EXPECT_EQ(PlaySession::durationText(61 * 60.0), "1 hour 1 minute");
  EXPECT_EQ(PlaySession::durationText(125 * 60.0), "2 hours 5 minutes");

  EXPECT_EQ(PlaySession::signedText(0), "0");
  EXPECT_EQ(PlaySession::signedText(1200), "+1,200");
  EXPECT_EQ(PlaySession::signedText(-20), "-20");
  EXPECT_EQ(PlaySession::signedText(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
}

}  // namespace
}  // namespace velmora
