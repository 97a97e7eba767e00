#include "platform/routines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using routines::Scheduler;
using routines::Task;
using routines::Wait;

Task Steps(std::vector<std::string>* trace, std::string name, double first, double second) {
  trace->push_back(name + "0");
  co_await Wait(first);
  trace->push_back(name + "1");
  co_await Wait(second);
  trace->push_back(name + "2");
}

TEST(SchedulerTest, ResumesInTimeOrderWithTiesFirstInFirstOut) {
  std::vector<std::string> trace;
  Scheduler s;
  s.Start(Steps(&trace, "a", 0.3, 0.1));
  s.Start(Steps(&trace, "b", 0.1, 0.2));
  s.Start(Steps(&trace, "c", 0.3, 0.5));
  EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0", "c0"}));  // each runs to its first wait
  s.Advance(0.29);
  EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0", "c0", "b1"}));
  // b's second wait ends at 0.1 + 0.2 = 0.3 exactly, tied with a and c, but was asked for later.
  s.Advance(0.71);  // one long step still resumes in time order
  EXPECT_EQ(trace, (std::vector<std::string>{"a0", "b0", "c0", "b1", "a1", "c1", "b2", "a2", "c2"}));
  EXPECT_FALSE(s.HasFiniteWork());
  EXPECT_DOUBLE_EQ(s.now(), 1.0);
}

Task Looks(int* looks, std::vector<double>* at, Scheduler* s) {
  for (;;) {
    co_await routines::Poll(0.015);
    ++*looks;
    at->push_back(s->now());
  }
}

// A poll looks once in each step of the clock however long (an idle window's tenth of a second, a
// driver's advance), and every period when the steps are short (frames); the steps of a settle
// do not stop for it.
TEST(SchedulerTest, APollLooksOnceInAStepAndEveryPeriodInShortOnes) {
  Scheduler s;
  int looks = 0;
  std::vector<double> at;
  s.Start(Looks(&looks, &at, &s), routines::Kind::kEndless);
  s.Advance(1.0);
  EXPECT_EQ(looks, 1);
  EXPECT_NEAR(at.back(), 0.015, 1e-9);  // at its own time within the step
  s.Advance(1.0);
  EXPECT_EQ(looks, 2);
  for (int frame = 0; frame < 10; ++frame) s.Advance(0.016);
  EXPECT_GE(looks, 11);
  std::vector<std::string> trace;
  s.Start(Steps(&trace, "a", 0.5, 0.5));
  const double now = s.now();
  EXPECT_NEAR(s.NextWakeTime(false), now + 0.5, 1e-9);
  EXPECT_LT(s.NextWakeTime(), now + 0.5);
}

// A settle ends by letting the polls look once more, the clock standing still; the other waits
// keep their times.
TEST(SchedulerTest, LookNowRunsEveryPollOnceAndLeavesTheClockAndTheWaits) {
  Scheduler s;
  int looks = 0;
  std::vector<double> at;
  s.Start(Looks(&looks, &at, &s), routines::Kind::kEndless);
  std::vector<std::string> trace;
  s.Start(Steps(&trace, "a", 0.5, 0.5));
  s.Advance(0.1);
  const int before = looks;
  const double now = s.now();
  s.LookNow();
  EXPECT_EQ(looks, before + 1);
  EXPECT_EQ(s.now(), now);
  EXPECT_NEAR(at.back(), now, 1e-9);
  EXPECT_NEAR(s.NextWakeTime(false), 0.5, 1e-9);
  EXPECT_EQ(trace, (std::vector<std::string>{"a0"}));
  s.Advance(0.01);  // its next look is a period on, not at once again
  EXPECT_EQ(looks, before + 1);
}

Task Child(std::vector<std::string>* trace) {
  trace->push_back("child start");
  co_await Wait(0.5);
  trace->push_back("child end");
}

Task Parent(std::vector<std::string>* trace, Scheduler* s) {
  s->Start(Child(trace));  // started alongside: runs to its first wait at once
  trace->push_back("parent after start");
  co_await Child(trace);  // awaited: the parent goes on when it ends
  trace->push_back("parent end");
}

TEST(SchedulerTest, RoutinesStartedAndAwaitedFromRoutines) {
  std::vector<std::string> trace;
  Scheduler s;
  s.Start(Parent(&trace, &s));
  EXPECT_EQ(trace, (std::vector<std::string>{"child start", "parent after start", "child start"}));
  s.Advance(0.5);
  EXPECT_EQ(trace, (std::vector<std::string>{"child start", "parent after start", "child start", "child end",
                                             "child end", "parent end"}));
  EXPECT_FALSE(s.HasFiniteWork());
}

Task Forever(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await Wait(0);
  }
}

TEST(SchedulerTest, EndlessAndFrameRoutinesDoNotKeepWorkPending) {
  int ticks = 0;
  Scheduler s;
  s.Start(Forever(&ticks), routines::Kind::kEndless);
  EXPECT_FALSE(s.HasFiniteWork());
  s.Advance(1.0);  // a zero wait resumes once per advance, never in a loop
  s.Advance(0.0);
  EXPECT_EQ(ticks, 3);
}

struct Flag {
  bool* destroyed;
  ~Flag() { *destroyed = true; }
};

Task Holding(bool* destroyed, bool* finished) {
  Flag flag{destroyed};
  co_await Wait(10);
  *finished = true;
}

Task AwaitsHolding(bool* destroyed, bool* finished) {
  co_await Holding(destroyed, finished);
  *finished = true;
}

TEST(SchedulerTest, StoppingDestroysRoutinesAndWhatTheyAwait) {
  bool destroyed_a = false, finished_a = false, destroyed_b = false, finished_b = false;
  {
    Scheduler s;
    const auto a = s.Start(AwaitsHolding(&destroyed_a, &finished_a));
    s.Start(Holding(&destroyed_b, &finished_b));
    EXPECT_TRUE(s.IsRunning(a));
    s.Stop(a);
    EXPECT_TRUE(destroyed_a);
    EXPECT_FALSE(s.IsRunning(a));
    EXPECT_TRUE(s.HasFiniteWork());
    s.Advance(1);
  }  // closing the screen drops the rest
  EXPECT_TRUE(destroyed_b);
  EXPECT_FALSE(finished_a);
  EXPECT_FALSE(finished_b);
}

}  // namespace
