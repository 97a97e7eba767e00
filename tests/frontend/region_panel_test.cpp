// The shared region and army panel, the build sub-panel, the movement markers and the panels a
// region's actions open, played on the fixture map through the real screen.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// The names of the panel links a record holds that point at nothing.
class UnsetLinks final : public ui::LinkVisitor {
 public:
  void Visit(std::string_view field, ui::RefBase& link) override {
#define ML_NAME(T, name) #name,
    static const std::set<std::string_view> panel = {
        SHARED_PANEL_LINKS(ML_NAME) REGION_PANEL_LINKS(ML_NAME) ARMY_PANEL_LINKS(ML_NAME)};
#undef ML_NAME
    if (panel.count(field) && !link.GetObject()) names.emplace_back(field);
  }
  std::vector<std::string> names;
};

TEST(RegionPanelLinksTest, EveryRegionAndArmyReachesEveryPanelObject) {
  CampaignHarness h;
  h.NewGame("F1180", 0);
  ASSERT_TRUE(h.Open()) << h.error;
  UnsetLinks region_links;
  for (int32_t i = 0; i < h.g().RegionCount(); ++i) h.region(i).VisitLinks(region_links);
  EXPECT_EQ(region_links.names, std::vector<std::string>{});
  UnsetLinks army_links;
  h.PlacedArmy(0, 0, 100).VisitLinks(army_links);
  EXPECT_EQ(army_links.names, std::vector<std::string>{});
}

}  // namespace
