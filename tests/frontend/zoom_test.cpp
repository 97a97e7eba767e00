#include <gtest/gtest.h>

#include "layout/map_view.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

constexpr double kPoll = 0.015;

// A campaign screen with the map at a known scale and two fingers a known distance apart.
struct Pinch {
  CampaignHarness h;
  float step = 0;
  ui::Vec2 centre{1050, 500};  // where the fingers meet

  explicit Pinch(float scale, const std::string& data = testing_support::FixtureData()) : h(data) {
    h.NewGame(data == testing_support::RealData() ? "V" : "F1180", 1);
    EXPECT_TRUE(h.Open()) << h.error;
    step = h.g().Map_CloseSizeAdding;
    Content().rect.scale = {scale, scale};
  }
  ui::Object& Content() { return *h.g().MapContent.Get(); }
  float Scale() { return Content().rect.scale.x; }
  void Fingers(float distance) {
    h.touch.count = 2;
    h.touch.position[0] = {centre.x - distance / 2, centre.y};
    h.touch.position[1] = {centre.x + distance / 2, centre.y};
  }
  void Polls(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(h.app->Advance(kPoll, h.error)) << h.error;
  }
  // Moves the fingers by `by` before each of `n` polls.
  void Spread(float from, float by, int n) {
    for (int i = 0; i < n; ++i) {
      Fingers(from + by * static_cast<float>(i + 1));
      Polls(1);
    }
  }
};

TEST(ZoomTest, StartsWithTheScreenAndTakesTheScenarioBounds) {
  Pinch p(1);
  GeneralScr& g = p.h.g();
  EXPECT_FLOAT_EQ(g.Map_Max_Scale, g.Map_F1180_Size);
  EXPECT_GT(g.Map_Max_Scale, g.Map_Min_Scale);
  EXPECT_GT(p.step, 0);
}

TEST(ZoomTest, FingersHeldStillChangeNothing) {
  Pinch p(1);
  p.Fingers(300);
  p.Polls(20);
  EXPECT_FLOAT_EQ(p.Scale(), 1);
  EXPECT_TRUE(p.h.g().leghth_set);
  EXPECT_FLOAT_EQ(p.h.g().length_start, 300);
  EXPECT_FLOAT_EQ(p.h.g().length_after, 300);
}

TEST(ZoomTest, SpreadingStepsOncePerTwoPollsInXAndYAlike) {
  Pinch p(1);
  p.Fingers(300);
  p.Polls(1);  // the reference
  p.Spread(300, 7, 20);
  EXPECT_NEAR(p.Scale(), 1 + 10 * p.step, 1e-4);
  EXPECT_FLOAT_EQ(p.Content().rect.scale.y, p.Scale());

  // Pinching back steps down at the same pace, however far the fingers move.
  p.Spread(440, -120, 2);
  EXPECT_NEAR(p.Scale(), 1 + 9 * p.step, 1e-4);
}

TEST(ZoomTest, TheBoundsAreTestedBeforeTheStep) {
  struct Case {
    const char* what;
    float start_over_max;  // the scale as a fraction of the way from min (0) to max (1)
    float by;
    int steps_expected;
  } cases[] = {
      {"spreading below the top steps up to one step past it", -1, 5, 0},
      {"pinching at the lower bound does nothing", 0, -5, 0},
      {"spreading at the upper bound does nothing", 1, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pinch probe(1);
    const GeneralScr& g = probe.h.g();
    const float lo = g.Map_Min_Scale, hi = g.Map_Max_Scale;
    // Half a step under the top: one more step ends past it, and then no further.
    const float start =
        c.start_over_max < 0 ? hi - probe.step / 2 : lo + (hi - lo) * c.start_over_max;
    Pinch p(start);
    p.Fingers(300);
    p.Polls(1);
    p.Spread(300, c.by, 40);
    if (c.start_over_max < 0) {
      EXPECT_NEAR(p.Scale(), start + p.step, 1e-4);
      EXPECT_GT(p.Scale(), hi);
    } else {
      EXPECT_FLOAT_EQ(p.Scale(), start);
    }
  }
}

TEST(ZoomTest, ThreeFingersKeepTheReferenceAndLiftingOneDropsIt) {
  Pinch p(1);
  p.Fingers(300);
  p.Polls(1);
  // A third finger: nothing is measured and the reference stays.
  p.h.touch.count = 3;
  p.h.touch.position[1] = {1050 + 350, 500};
  p.Polls(4);
  EXPECT_FLOAT_EQ(p.Scale(), 1);
  EXPECT_TRUE(p.h.g().leghth_set);
  // Back to two fingers, further apart (500) than the reference held: one step up.
  p.h.touch.count = 2;
  p.Polls(1);
  EXPECT_NEAR(p.Scale(), 1 + p.step, 1e-5);

  // One finger lifted and put down elsewhere: a new reference, no step for the jump.
  p.h.touch.count = 1;
  p.Polls(1);
  EXPECT_FALSE(p.h.g().leghth_set);
  p.Fingers(100);
  p.Polls(3);
  EXPECT_NEAR(p.Scale(), 1 + p.step, 1e-5);
  EXPECT_FLOAT_EQ(p.h.g().length_start, 100);
}

TEST(ZoomTest, ThePinchKeepsTheMapUnderTheFingers) {
  Pinch p(1.5f, testing_support::RealData());
  // Far from the map's middle, where scaling about any other point would move it most.
  p.centre = {1500, 300};
  p.Fingers(300);
  p.Polls(2);
  layout::MapView& view = p.h.screen().map_view();
  const ui::Vec2 mid = p.centre;
  const ui::Vec2 under = p.Content().WorldTransform().Inverse(mid);
  // After every poll, as each frame is drawn, not only once the fingers stop.
  for (int i = 1; i <= 30; ++i) {
    p.Fingers(300 + 8 * static_cast<float>(i));
    p.Polls(1);
    const ui::Vec2 now = view.ToScreen(under);
    ASSERT_NEAR(now.x, mid.x, 1) << "poll " << i;
    ASSERT_NEAR(now.y, mid.y, 1) << "poll " << i;
  }
  EXPECT_GT(p.Scale(), 1.7f);
}

}  // namespace
