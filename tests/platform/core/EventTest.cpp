/*
 * Checks the order in which an Event calls its handlers and what happens when that list changes,
 * also from inside a raise. Handlers append to a vector or bump a counter, so the final contents
 * show who ran and when. The last two tests cover ScopedConnection, which ties a subscription to a
 * scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Event.h"

using namespace platform;

namespace {

TEST(EventTest, RaisesInSubscriptionOrderAndStopsAfterUnsubscribe) {
  Event<int> e;
  std::vector<int> calls;
  ConnectionId a = e.subscribe([&](int v) { calls.push_back(v * 10 + 1); });
  e.subscribe([&](int v) { calls.push_back(v * 10 + 2); });
  e.raise(1);
  EXPECT_TRUE(e.unsubscribe(a));
  EXPECT_FALSE(e.unsubscribe(a));
  e.raise(2);
  // Each entry is the raised value times ten plus the handler's number: 11 and 12 come from the
  // first raise, 22 from the second, after the first handler left.
  EXPECT_EQ(calls, (std::vector<int>{11, 12, 22}));
}

TEST(EventTest, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
  Event<> e;
  int late = 0;
  bool added = false;
  e.subscribe([&] {
    if (!added) {
      added = true;
      e.subscribe([&] { ++late; });
    }
  });
  e.raise();
  EXPECT_EQ(late, 0);
  e.raise();
  EXPECT_EQ(late, 1);
}

TEST(EventTest, HandlerRemovedDuringRaiseIsNotCalledAndSelfRemovalIsSafe) {
  Event<> e;
  std::vector<int> calls;
  // Declared ahead of the handlers because the first one captures both by reference and reads them
  // when it runs, after they have been assigned.
  ConnectionId second = 0, self = 0;
  self = e.subscribe([&] {
    calls.push_back(1);
    e.unsubscribe(self);
    e.unsubscribe(second);
  });
  second = e.subscribe([&] { calls.push_back(2); });
  e.subscribe([&] { calls.push_back(3); });
  e.raise();
  e.raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
  EXPECT_EQ(e.size(), 1u);
}

TEST(EventTest, ReentrantRaiseCallsEveryHandlerAtEachDepth) {
  Event<int> e;
  std::vector<int> calls;
  e.subscribe([&](int depth) {
    calls.push_back(depth);
    if (depth == 0) e.raise(1);
  });
  e.subscribe([&](int depth) { calls.push_back(100 + depth); });
  e.raise(0);
  // The nested raise finishes first, giving 1 and 101, and then the outer one goes on to its
  // second handler with 100.
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 101, 100}));
}

TEST(EventTest, ScopedConnectionDisconnectsItself) {
  Event<> e;
  int n = 0;
  {
    ScopedConnection c = connect(e, [&] { ++n; });
    e.raise();
    EXPECT_TRUE(c.connected());
  }
  e.raise();
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(e.empty());
}

// A listener may hold its connection longer than the event's owner lives (a screen connected to
// a machine that goes first): undoing it then touches nothing (AddressSanitizer checks it).
TEST(EventTest, AConnectionMayOutliveItsEvent) {
  ScopedConnection kept;
  int n = 0;
  {
    auto e = std::make_unique<Event<>>();
    kept = connect(*e, [&] { ++n; });
    e->raise();
  }
  kept.reset();
  EXPECT_FALSE(kept.connected());
  EXPECT_EQ(n, 1);
}

}  // namespace
