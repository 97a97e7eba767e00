// The cards over the campaign's map that arrange themselves for the window's shape: every
// landscape window keeps the wide picture (a card laid out anew for a slightly lower room would
// look unlike itself on a desktop), a phone held sideways gets the low card and one held upright
// the narrow one, and each stands between the warning line's band and the bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "layout/card_room.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

TEST(CardArrangementTest, LandscapeKeepsTheWideCardAndPhonesTakeTheirOwn) {
  CampaignHarness h{testing_support::RealData()};
  ASSERT_TRUE(h.OpenNewGame("V", 2)) << h.error;
  ui::Scene& scene = h.screen().scene();
  const ui::Object& root = scene.root();
  // The battle card has no upright arrangement: the wide one fits a phone held upright.
  const std::pair<const char*, bool> cards[] = {
      {"PRE_M_A_N_Panel", true}, {"BattleResult_P", false}, {"NE_Panel", true}, {"WD_Panel", true}};
  auto laid_out = [&](int w, int high) {
    platform::sdl::FitSceneToOutput(scene, w, high);
    EXPECT_TRUE(h.app->Advance(0.02, h.error)) << h.error;
  };
  laid_out(1920, 1080);
  std::vector<ui::Vec2> wide;
  for (const auto& [name, upright] : cards) wide.push_back(root.FindChild(name)->rect.size);

  for (auto [w, high] : {std::pair{1920, 1080},
                         {1560, 720},
                         {1024, 768},
                         {2340, 1080},
                         {3840, 2160},
                         {780, 360},
                         {360, 780},
                         {720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(high));
    laid_out(w, high);
    const ui::Vec2 size = root.rect.size;
    const layout::CardRoom room = layout::RoomOverMap(size);
    for (size_t i = 0; i < std::size(cards); ++i) {
      const auto& [name, has_upright] = cards[i];
      const ui::Object& card = *root.FindChild(name);
      const ui::Vec2 laid = card.rect.size;
      if (w < high) {
        EXPECT_EQ(laid.x < wide[i].x, has_upright) << name << " held upright";
      } else if (high < 400) {  // a small phone held sideways: the low card
        EXPECT_LT(laid.y, wide[i].y) << name << " held sideways";
        EXPECT_GE(laid.x, wide[i].x) << name << " held sideways";
      } else {
        EXPECT_EQ(laid.x, wide[i].x) << name;
        EXPECT_EQ(laid.y, wide[i].y) << name;
      }
      // Where it stands, in the root's frame: inside the room over the map.
      const ui::Transform to_root = scene.screen_mapping();
      const ui::Transform t = card.WorldTransform();
      const ui::Vec2 a = to_root.Inverse(t.Apply({0, 0})),
                     b = to_root.Inverse(t.Apply(card.LocalSize()));
      EXPECT_GE(std::min(a.y, b.y), room.top - 0.5f) << name;
      EXPECT_LE(std::max(a.y, b.y), room.bottom + 0.5f) << name;
      EXPECT_GE(std::min(a.x, b.x), -0.5f) << name;
      EXPECT_LE(std::max(a.x, b.x), size.x + 0.5f) << name;
    }
  }
}

}  // namespace
