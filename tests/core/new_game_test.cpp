/*
 * Opens new campaigns through CampaignHarness and checks the world as it stands at the first turn.
 * A test names the campaign, the player's country and the historical switch with NewGame, queues
 * its random draws, and only then calls Open, which uses them to choose where the Vikings land.
 * The checks then read the loaded records and the kinds of events raised. The last test queues no
 * draws and reads the real campaign data instead.
 */
#include <gtest/gtest.h>

#include "events/event_scr.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

TEST(NewGameTest, TheVikingsLandInAMarkedRegionAtWarWithItsOwner) {
  // The player's country changes only the notice. As country 1, which owns the landing region, the
  // player is the one attacked; as country 3 the war is between two others. The rest of the
  // outcome must be the same in both cases.
  struct Case {
    int player;
    const char* notice;
  } cases[] = {{1, "waragainstplayer"}, {3, "waragainstai"}};
  for (const Case& c : cases) {
    CampaignHarness h;
    h.NewGame("V", c.player, "ON");
    h.random.Queue(3);  // not marked for a landing: drawn again
    h.random.Queue(5);
    ASSERT_TRUE(h.Open()) << h.error;
    GeneralScr& g = h.g();
    RegionScr& landing = h.region(5);
    EXPECT_EQ(landing.Reg_Owner, 0);
    EXPECT_EQ(g.Countries_Regions[0], 1);
    EXPECT_EQ(g.Countries_Alive[0], "YES");
    ASSERT_NE(landing.Army(), nullptr);
    // Whole-number division gives 50 + 125 = 175 troops, under the 250 that an army may hold.
    EXPECT_EQ(landing.Army()->Arm_Troops, 250 / 5 + 250 / 2);
    EXPECT_EQ(landing.Army()->Arm_Owner, 0);
    EXPECT_EQ(g.Countries_Gold[0], 400);  // the army's price was given, then taken back
    EXPECT_EQ(landing.Reg_Garrison, landing.Reg_GarrisonLimit);
    EXPECT_TRUE(h.country(0).AtWar(1));
    EXPECT_TRUE(h.country(1).AtWar(0));
    EXPECT_FALSE(h.country(1).Allied(0));
    EXPECT_EQ(h.EventKinds(), std::vector<std::string>{c.notice});
    // The historical tables of the campaign, whole rows. The landing changed only what lies
    // between the Vikings and England.
    EXPECT_EQ(g.Countries_Gold, (std::vector<int32_t>{400, 250, 150, 200, 160}));
    EXPECT_EQ(g.Countries_Food, (std::vector<int32_t>{100, 75, 25, 65, 50}));
    EXPECT_EQ(g.Countries_Recruits, (std::vector<int32_t>{0, 350, 100, 300, 150}));
    const struct {
      int country;
      std::vector<int32_t> attitudes;
      std::vector<std::string> allied_and_trading;
    } rows[] = {
        {2, {0, 67, 0, 0, 5}, {"NO", "YES", "NO", "NO", "NO"}},
        {3, {0, -25, 0, 0, 80}, {"NO", "NO", "NO", "NO", "YES"}},
        {4, {0, -15, 5, 80, 0}, {"NO", "NO", "NO", "YES", "NO"}},
    };
    // A position in each list is the other country's index. Country 2 holds country 1 at 67 and is
    // allied with it, while 3 and 4 hold each other at 80 and are allied both ways.
    for (const auto& row : rows) {
      const CountryScr& country = h.country(row.country);
      EXPECT_EQ(country.C_Attitude, row.attitudes) << row.country;
      EXPECT_EQ(country.C_Alliances, row.allied_and_trading) << row.country;
      EXPECT_EQ(country.C_Tradeing, row.allied_and_trading) << row.country;
      EXPECT_EQ(country.C_Wars, std::vector<std::string>(5, "NO")) << row.country;
    }
  }
}

TEST(NewGameTest, PlayingTheVikingsGivesTheirOwnWarNotice) {
  CampaignHarness h;
  h.NewGame("V", 0, "ON");
  h.store->SetString("Music", "OFF");  // the music shuffle would take the queued draw
  // One draw is enough here, because region 0 is accepted at once.
  h.random.Queue(0);
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.region(0).Reg_Owner, 0);
  EXPECT_EQ(h.EventKinds(), std::vector<std::string>{"waragainstaifromplayer"});
}

TEST(NewGameTest, APlainStartLandsWithoutArmyWarOrTables) {
  CampaignHarness h;
  h.NewGame("V", 1, "OFF");
  h.store->SetString("Music", "OFF");  // the music shuffle would take the queued draw
  h.random.Queue(0);
  ASSERT_TRUE(h.Open()) << h.error;
  GeneralScr& g = h.g();
  EXPECT_EQ(h.region(0).Reg_Owner, 0);
  EXPECT_EQ(h.region(0).Army(), nullptr);
  EXPECT_EQ(h.region(0).Reg_Garrison, 0);
  EXPECT_FALSE(h.country(0).AtWar(1));
  EXPECT_TRUE(h.EventKinds().empty());
  // The historical table gives this country 250 instead.
  EXPECT_EQ(g.Countries_Gold[1], 300);  // the map data's stocks
}

TEST(NewGameTest, HistoricalStartsOfFranceAndIberia) {
  {
    CampaignHarness h(testing_support::RealData());
    h.NewGame("R", 1, "ON");
    ASSERT_TRUE(h.Open(4)) << h.error;
    GeneralScr& g = h.g();
    EXPECT_EQ(g.Countries_ArmyPass, (std::vector<std::string>{"NO", "NO", "YES", "YES", "YES"}));
    EXPECT_EQ(g.Countries_NonAgressionPact[0], "NO");
    // Counts from 1 because index 0 is the country itself.
    for (int k = 1; k < 5; ++k) EXPECT_TRUE(h.country(0).AtWar(k)) << k;
    EXPECT_EQ(g.Countries_Recruits[1], 310);
    EXPECT_TRUE(h.EventKinds().empty());  // no landing outside the Viking campaign
  }
  {
    CampaignHarness h(testing_support::RealData());
    h.NewGame("F1180", 2, "ON");
    ASSERT_TRUE(h.Open(3)) << h.error;
    CountryScr& france = h.country(0);
    EXPECT_EQ(france.C_Wars, (std::vector<std::string>{"NO", "NO", "NO", "NO", "YES"}));
    // A bad attitude is not yet a war: -80, -75 and -70 go with NO above, and only country 4 at
    // -95 goes with YES.
    EXPECT_EQ(france.C_Attitude, (std::vector<int32_t>{0, -80, -75, -70, -95}));
    EXPECT_EQ(h.g().Countries_Gold[0], 500);
  }
}

}  // namespace
