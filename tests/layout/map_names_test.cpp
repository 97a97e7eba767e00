// Names giving way on the map: a table of small worked cases of FitNames, and names' boxes
// against the font.
#include "layout/map_names.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scenario_data.h"
#include "support/campaign_harness.h"

namespace {

using layout::FitNames;
using layout::kNameShrunk;
using layout::NameFit;
using layout::ScreenBox;

// Builds boxes from a centre and a size, so that the table of cases can be checked by hand, and
// runs FitNames on each. The results are compared with the expected fits, then applied to the
// boxes to prove that nothing drawn overlaps. A second test measures NameBox against the real
// font, since fitting is only as good as the boxes it is given.
ScreenBox At(float x, float y, float w = 100, float h = 20) {
  return {{x - w / 2, y - h / 2}, {x + w / 2, y + h / 2}};
}

TEST(MapNamesTest, TheSmallerRegionsNameMovesShrinksOrGoesAndNothingIsCovered) {
  struct Case {
    const char* what;
    std::vector<ScreenBox> names;
    // The higher number keeps its place: with {1, 2} the first name gives way to the second.
    std::vector<float> priority;
    // These block moves too: the shield at y -25 to -15 stops a name moving up to -40 to -20, so
    // it goes down by 30 instead.
    std::vector<ScreenBox> obstacles;
    // The floor for shrinking. At 1.0 a name cannot shrink at all, so one that is blocked in
    // place, above and below is hidden.
    float smallest;
    // Size then shift, in the order of names, not of priority. Size 1 is whole and 0 hidden; a
    // negative shift is up. A name at y -10 to 10 shifted by -30 lies at -40 to -20, 10 clear of
    // its old place.
    std::vector<NameFit> expected;
  } cases[] = {
      {"apart: both whole where they are",
       {At(0, 0), At(200, 0)},
       {1, 2},
       {},
       0.8f,
       {{1, 0}, {1, 0}}},
      {"overlapping: the smaller moves up a line and its air",
       {At(0, 0), At(50, 0)},
       {1, 2},
       {},
       0.8f,
       {{1, -30}, {1, 0}}},
      {"side by side with less than the air between: read as one, so the smaller moves",
       {At(0, 0), At(102, 0)},
       {1, 2},
       {},
       0.8f,
       {{1, -30}, {1, 0}}},
      {"the larger comes first whatever the order",
       {At(50, 0), At(0, 0)},
       {2, 1},
       {},
       0.8f,
       {{1, 0}, {1, -30}}},
      {"up blocked by a shield: down a line",
       {At(0, 0), At(50, 0)},
       {1, 2},
       {At(0, -20, 40, 10)},
       0.8f,
       {{1, 30}, {1, 0}}},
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
    // Stops the case here on a mismatch, as the loop below indexes both lists with one counter.
    ASSERT_EQ(fit.size(), c.expected.size());
    for (size_t i = 0; i < fit.size(); ++i) {
      EXPECT_FLOAT_EQ(fit[i].size, c.expected[i].size) << i;
      EXPECT_FLOAT_EQ(fit[i].shift, c.expected[i].shift) << i;
    }
    // Whatever the case, the names drawn clear every obstacle and one another.
    std::vector<ScreenBox> drawn;
    for (size_t i = 0; i < fit.size(); ++i) {
      // A hidden name takes no room, so it is neither checked nor added to the drawn ones.
      if (fit[i].size <= 0) continue;
      ScreenBox b = c.names[i].Scaled(fit[i].size);
      b.lo.y += fit[i].shift;
      b.hi.y += fit[i].shift;
      for (const ScreenBox& o : c.obstacles) EXPECT_FALSE(b.Overlaps(o)) << i;
      for (const ScreenBox& o : drawn) EXPECT_FALSE(b.Overlaps(o)) << i;
      // Added after its own checks, so a name is compared only with earlier ones and each pair is
      // tested once.
      drawn.push_back(b);
    }
  }
}

// A name's box is as wide as the map font draws it: every region name of every map, in both
// languages, against the font itself at the names' size.
TEST(MapNamesTest, ANamesBoxIsAsWideAsTheFontDrawsIt) {
  ASSERT_EQ(TTF_Init(), 0);
  constexpr int kSize = 24;
  TTF_Font* font =
      TTF_OpenFont((testing_support::RealData() + "/fonts/DejaVuSerif-Bold.ttf").c_str(), kSize);
  ASSERT_NE(font, nullptr) << TTF_GetError();
  for (const char* map : {"V", "F1180", "R"}) {
    ScenarioData data;
    std::string error;
    ASSERT_TRUE(LoadScenarioFile(ScenarioPath(testing_support::RealData(), map), data, error))
        << error;
    for (const ScenarioRegion& r : data.regions) {
      for (const std::string& name : {r.name_en, r.name_ru}) {
        int w = 0, h = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, name.c_str(), &w, &h), 0);
        // NameBox gets the text and size but no font, so its width is independent of the
        // measurement above.
        const ScreenBox box = layout::NameBox({0, 0}, name, kSize, 0);
        // The slack is 2 pixels plus 2% of the width: 6 pixels for a name 200 wide.
        EXPECT_NEAR(box.hi.x - box.lo.x, w, 2 + 0.02f * w) << name;
      }
    }
  }
  // The font has to be closed before TTF_Quit shuts the library down.
  TTF_CloseFont(font);
  TTF_Quit();
}

}  // namespace
