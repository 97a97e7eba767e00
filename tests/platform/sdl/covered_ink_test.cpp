// The drawn-ink check finds a name whose letters something drawn after it covers, and only that.
#include "support/covered_ink.h"

#include <gtest/gtest.h>

namespace {

using testing_support::CoveredInk;
using testing_support::InkOfText;

ui::Text* Name(ui::Scene& s, ui::Object* parent, const char* text, float x, float y) {
  auto* t = s.Create<ui::Text>(parent, text);
  t->rect.position = {x, y};
  t->rect.size = {120, 36};
  t->text = text;
  t->font_size = 24;
  t->color = {0.1f, 0.05f, 0.02f, 1};
  t->halo = {0.96f, 0.92f, 0.8f, 1};
  t->halo_width = 5;
  return t;
}

ui::Image* Box(ui::Scene& s, ui::Object* parent, float x, float y, float w, float h) {
  auto* i = s.Create<ui::Image>(parent, "box");
  i->rect.position = {x, y};
  i->rect.size = {w, h};
  i->color = {0.2f, 0.3f, 0.6f, 1};
  return i;
}

// A small map: two names drawn into each other, a token over a third name, a shield under a
// fourth (drawn before it: the name is over it and reads whole), a fifth name alone, and a panel
// outside the watched area over the alone name.
TEST(CoveredInkTest, FindsTheNamesWhoseLettersSomethingDrawnLaterCovers) {
  ui::Scene s;
  s.SetReferenceFrame({480, 200});
  ui::Object* map = s.Create(nullptr, "map");
  map->rect.size = {480, 200};
  Box(s, map, 250, 110, 60, 60);  // under "Essex"
  ui::Text* dublin = Name(s, map, "Dublin", 10, 10);
  ui::Text* mide = Name(s, map, "Mide", 60, 18);
  ui::Text* london = Name(s, map, "London", 10, 120);
  ui::Text* essex = Name(s, map, "Essex", 230, 120);
  ui::Text* alone = Name(s, map, "Kent", 340, 10);
  ui::Image* army = Box(s, map, 40, 118, 30, 40);  // over "London"
  Box(s, nullptr, 330, 0, 150, 60);                // a panel outside the map, over "Kent"

  CoveredInk check(MARCHLANDS_SOURCE_DATA, 480, 200);
  const std::vector<InkOfText> ink = check.Draw(s, {dublin, mide, london, essex, alone}, {map});
  ASSERT_EQ(ink.size(), 5u);
  for (const InkOfText& t : ink) EXPECT_GT(t.letters, 100) << t.text->text;
  // The later of two colliding names covers the earlier, with its halo and letters.
  EXPECT_GT(ink[0].Covered(), 20);
  EXPECT_EQ(ink[0].covered_by.count(mide), 1u);
  EXPECT_EQ(ink[1].Covered(), 0);
  EXPECT_GT(ink[2].Covered(), 20);
  EXPECT_EQ(ink[2].covered_by.count(army), 1u);
  EXPECT_EQ(ink[3].Covered(), 0);
  EXPECT_EQ(ink[4].Covered(), 0);

  // Moved apart, no name is covered.
  mide->rect.position = {10, 60};
  army->rect.position = {180, 118};
  for (const InkOfText& t : check.Draw(s, {dublin, mide, london, essex, alone}, {map}))
    EXPECT_EQ(t.Covered(), 0) << t.text->text;
}

}  // namespace
