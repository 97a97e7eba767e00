#include "platform/app.h"

#include <gtest/gtest.h>

namespace {

struct Probe {
  bool frame_destroyed = false;
  int steps = 0;
  int mirrored = -1;  // what a watcher last saw of `steps`
};

// Lives inside a coroutine frame, so its destructor shows that the frame was destroyed even though
// the routine never returns.
struct DestroyMark {
  Probe* probe;
  ~DestroyMark() { probe->frame_destroyed = true; }
};

routines::Task Ticking(Probe* probe) {
  DestroyMark mark{probe};
  for (;;) {
    ++probe->steps;
    co_await routines::Wait(1);
  }
}

routines::Task AsksForScreen(platform::Screens* screens, Probe* probe) {
  co_await routines::Wait(0.5);
  screens->OpenScreen(3);
  ++probe->steps;
  co_await routines::Wait(0.1);
  ++probe->steps;  // never reached: the screen is gone by then
}

// Changes the state once, a second in.
routines::Task StepsLater(Probe* probe) {
  co_await routines::Wait(1.0);
  ++probe->steps;
}

// Only mirrors the state, as the bar's and the map's watchers do.
routines::Task Mirrors(Probe* probe) {
  for (;;) {
    co_await routines::Poll(0.015);
    probe->mirrored = probe->steps;
  }
}

class RoutineScreen final : public platform::Screen {
 public:
  RoutineScreen(const platform::Services& s, int n, Probe* probe) : Screen(s, n), probe_(probe) {}
  void Start() override {
    if (number() == 2) scheduler().Start(Ticking(probe_));
    if (number() == 4) scheduler().Start(AsksForScreen(services().screens, probe_));
    if (number() == 1) {
      scheduler().Start(StepsLater(probe_), routines::Kind::kEndless);
      scheduler().Start(Mirrors(probe_), routines::Kind::kEndless);
    }
  }

 private:
  Probe* probe_;
};

class AppTest : public ::testing::Test {
 protected:
  // store_ must be declared before app_, because Services() reads it while app_ is being built.
  AppTest()
      : store_(platform::MakeMemoryStore()),
        app_(Services(), [this](const platform::Services& s, int n, std::string&) {
          return std::make_unique<RoutineScreen>(s, n, &probe_);
        }) {}
  platform::Services Services() {
    platform::Services s;
    s.store = store_.get();
    return s;
  }
  // Declared before app_ and so destroyed after it: frames dropped with the app still write to the
  // probe.
  Probe probe_;
  std::unique_ptr<platform::SettingsStore> store_;
  platform::App app_;
  std::string error_;
};

TEST_F(AppTest, OpeningAScreenDropsTheRoutinesOfTheLastOne) {
  ASSERT_TRUE(app_.OpenNow(2, error_));
  ASSERT_TRUE(app_.Advance(2.5, error_));
  // Steps fall at 0, 1 and 2 seconds; the next would come at 3.
  EXPECT_EQ(probe_.steps, 3);
  ASSERT_TRUE(app_.OpenNow(0, error_));
  EXPECT_TRUE(probe_.frame_destroyed);
  EXPECT_EQ(app_.screen()->number(), 0);
  EXPECT_DOUBLE_EQ(app_.screen()->scheduler().now(), 0);  // every screen starts its own clock
}

TEST_F(AppTest, ScreenAskedForByARoutineOpensBeforeTheOldScreenRunsOn) {
  ASSERT_TRUE(app_.OpenNow(4, error_));
  ASSERT_TRUE(app_.Advance(1.0, error_));
  EXPECT_EQ(app_.screen()->number(), 3);
  EXPECT_EQ(probe_.steps, 1);
  EXPECT_DOUBLE_EQ(app_.screen()->scheduler().now(), 0.5);  // the new screen got the rest of the step
}

TEST_F(AppTest, SettleStopsAtEndlessRoutinesAndFailsOnRunawayOnes) {
  ASSERT_TRUE(app_.OpenNow(0, error_));
  EXPECT_TRUE(app_.Settle(600, error_));  // nothing runs at all
  ASSERT_TRUE(app_.OpenNow(2, error_));   // a finite-kind routine that never ends
  EXPECT_FALSE(app_.Settle(600, error_));
  EXPECT_NE(error_.find("600"), std::string::npos);
}

// A watcher looks once in a long step, perhaps before another routine changes what it mirrors at
// the step's very end: by the end of the advance it has seen the change.
TEST_F(AppTest, AWatcherSeesWhatChangedWithinALongAdvance) {
  ASSERT_TRUE(app_.OpenNow(1, error_));
  ASSERT_TRUE(app_.Advance(1.0, error_));
  EXPECT_EQ(probe_.steps, 1);
  EXPECT_EQ(probe_.mirrored, 1);
}

}  // namespace
