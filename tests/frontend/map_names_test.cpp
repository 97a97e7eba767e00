// Names giving way on the map: a table of small worked cases of FitNames.
#include "frontend/layout/map_names.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using layout::FitNames;
using layout::kNameShrunk;
using layout::NameFit;
using layout::ScreenBox;

// Builds a box from its centre rather than its corner: At(50, 0) runs from x 0 to 100 and from y
// -10 to 10, so it covers the right half of At(0, 0).
ScreenBox At(float x, float y, float w = 100, float h = 20) {
  return {{x - w / 2, y - h / 2}, {x + w / 2, y + h / 2}};
}

TEST(MapNamesTest, TheSmallerRegionsNameMovesShrinksOrGoesAndNothingIsCovered) {
  struct Case {
    const char* what;
    std::vector<ScreenBox> names;
    std::vector<float> priority;
    std::vector<ScreenBox> obstacles;
    // The least size FitNames may shrink a name to; at 1.0 no shrinking is allowed, so a blocked
    // name can only move or hide.
    float smallest;
    // Each entry is {size, shift}: size 0 means hidden, and a negative shift moves the name up by
    // that much, 20 being one default box height.
    std::vector<NameFit> expected;
  } cases[] = {
      {"apart: both whole where they are",
       {At(0, 0), At(200, 0)},
       {1, 2},
       {},
       0.8f,
       {{1, 0}, {1, 0}}},
      {"overlapping: the smaller moves up a line",
       {At(0, 0), At(50, 0)},
       {1, 2},
       {},
       0.8f,
       {{1, -20}, {1, 0}}},
      {"the larger comes first whatever the order",
       {At(50, 0), At(0, 0)},
       {2, 1},
       {},
       0.8f,
       {{1, 0}, {1, -20}}},
      {"up blocked by a shield: down a line",
       {At(0, 0), At(50, 0)},
       {1, 2},
       {At(0, -20, 40, 10)},
       0.8f,
       {{1, 20}, {1, 0}}},
      {"on top of a larger one, with no room above or below: hidden",
       {At(0, 0), At(0, 0)},
       {1, 2},
       {At(0, -20, 300, 20), At(0, 20, 300, 20)},
       0.8f,
       {{0, 0}, {1, 0}}},
      {"a name touching a shield at its end shrinks clear of it",
       {At(0, 0)},
       {1},
       {At(0, -19, 140, 6), At(0, 19, 140, 6), At(45, 0, 6, 40)},
       0.8f,
       {{kNameShrunk, 0}}},
      {"no smaller at the floor: hidden", {At(0, 0)}, {1}, {At(45, 0, 6, 100)}, 1.0f, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<NameFit> fit = FitNames(c.names, c.priority, c.obstacles, c.smallest);
    // The loops below index the expected results and the names by position, so a wrong count has
    // to stop the test here.
    ASSERT_EQ(fit.size(), c.expected.size());
    for (size_t i = 0; i < fit.size(); ++i) {
      EXPECT_FLOAT_EQ(fit[i].size, c.expected[i].size) << i;
      EXPECT_FLOAT_EQ(fit[i].shift, c.expected[i].shift) << i;
    }
    // Whatever the case, the names drawn clear every obstacle and one another.
    std::vector<ScreenBox> drawn;
    for (size_t i = 0; i < fit.size(); ++i) {
      if (fit[i].size <= 0) continue;
      // Scaled first and shifted after, so the shift counts in full whatever the size.
      ScreenBox b = c.names[i].Scaled(fit[i].size);
      b.lo.y += fit[i].shift;
      b.hi.y += fit[i].shift;
      for (const ScreenBox& o : c.obstacles) EXPECT_FALSE(b.Overlaps(o)) << i;
      for (const ScreenBox& o : drawn) EXPECT_FALSE(b.Overlaps(o)) << i;
      // Added only after its own check, so a name is compared with the earlier ones and never with
      // itself.
      drawn.push_back(b);
    }
  }
}

TEST(MapNamesTest, ANamesBoxGrowsWithItsLettersNotItsBytes) {
  const ScreenBox latin = layout::NameBox({0, 0}, "Dublin", 24, 0);
  // Six letters but twelve bytes in UTF-8: a width taken from the byte count would come out larger
  // than for the Latin name.
  const ScreenBox cyrillic = layout::NameBox({0, 0}, "Дублин", 24, 0);
  EXPECT_FLOAT_EQ(latin.hi.x - latin.lo.x, cyrillic.hi.x - cyrillic.lo.x);
  EXPECT_GT(latin.hi.x - latin.lo.x, 6 * 24 * 0.5f);
}

}  // namespace
