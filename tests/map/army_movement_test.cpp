#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// The fixture map is a 3 x 2 grid, neighbours 0: 1 3 / 1: 0 2 4 / 2: 1 5 / 3: 0 4 / 4: 1 3 5 /
// 5: 2 4. Country 1 is the player; the armies moved here are country 3's.
class ArmyMovementTest : public ::testing::Test {
 protected:
  void SetUp() override { Prepare({1, 1, 2, 3, 4, 1}); }

  // A fresh map with these owners, nobody at war or allied and no army.
  void Prepare(const std::array<int32_t, 6>& owners) {
    h.NewGame("F1180", 1, "OFF");
    ASSERT_TRUE(h.Open()) << h.error;
    GeneralScr& g = h.g();
    for (int32_t r = 0; r < g.RegionCount(); ++r) {
      if (ArmyScr* army = h.region(r).Army()) army->Army_Destroy();
    }
    for (int32_t r = 0; r < g.RegionCount(); ++r) {
      h.region(r).Reg_Owner = owners[r];
      h.region(r).Recheck_Owner();
      h.region(r).Reg_GarrisonLimit = 1000;
    }
    for (int32_t a = 0; a < g.CountryCount(); ++a) {
      for (int32_t b = 0; b < g.CountryCount(); ++b)
        h.country(a).C_Wars[b] = h.country(a).C_Alliances[b] = "NO";
    }
  }
  void Ally(int a, int b) { h.country(a).C_Alliances[b] = h.country(b).C_Alliances[a] = "YES"; }
  // Where an army stands now: its region index, or -1 once it is gone.
  int32_t WhereIs(const ui::Ref<ArmyScr>& army) {
    for (int32_t r = 0; r < h.g().RegionCount(); ++r) {
      if (army && h.region(r).Army() == army.Get()) return r;
    }
    return -1;
  }
  // The frontier passes of a few ends of turn, so that the distances have settled.
  void SettleFrontier(int passes = 4) {
    for (int i = 0; i < passes; ++i) h.g().RecheckEnemyDistanceForRegions();
  }
  int Swaps() {
    return static_cast<int>(std::count(h.log.lines().begin(), h.log.lines().end(), "AI SWAPPED"));
  }
  CampaignHarness h;
};

TEST_F(ArmyMovementTest, AnArmyMarchesToTheFirstFreeNeighbourNearerTheFront) {
  // Country 3 holds all but region 2 and is at war with its holder, country 2: distances 0: 2,
  // 1: 1, 3: 3, 4: 2, 5: 1.
  struct Case {
    int32_t from;
    std::vector<int32_t> taken;  // regions already holding a weaker army of the same country
    int32_t to;                  // == from: it stays
  } cases[] = {
      {3, {}, 0},      // distances 2 and 2: the first in list order
      {3, {0}, 4},     // the first is taken
      {3, {0, 4}, 3},  // both taken: no swap instead
      {4, {1}, 5},     // passes over region 3 at distance 3
      {0, {1}, 0},     // its only nearer neighbour is taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from " + std::to_string(c.from));
    Prepare({3, 3, 2, 3, 3, 3});
    h.War(3, 2);
    SettleFrontier();
    for (int32_t r : c.taken) h.PlacedArmy(r, 3, 50);
    ui::Ref<ArmyScr> army = &h.PlacedArmy(c.from, 3, 200);
    h.region(c.from).Thenext_MoveArmy();
    ASSERT_EQ(WhereIs(army), c.to);
    EXPECT_EQ(army->Arm_MovementCounts, c.to == c.from ? 1 : 0);
    EXPECT_EQ(h.region(c.from).Reg_HasArmy, c.to == c.from ? "YES" : "NO");
    EXPECT_EQ(Swaps(), 0);
  }
}

TEST_F(ArmyMovementTest, AtTheFrontAnArmyAttacksWhatIsWeakerOrAnythingAtFullStrength) {
  // An army of 300 in region 3 faces the enemy's region 0; region 4's holder is neutral.
  struct Case {
    const char* name;
    int32_t limit;
    int32_t army;  // 0: no army, the garrison below defends
    int32_t garrison;
    std::vector<int32_t> draws;
    bool attacks;
    int32_t owner_after;
  } cases[] = {
      {"army of 400, limit above 300", 1000, 400, 0, {}, false, 1},
      {"army of 400, at full strength", 300, 400, 0, {}, true, 1},  // repulsed
      {"army of 300, limit above 300", 1000, 300, 0, {}, false, 1},
      {"army of 299", 1000, 299, 0, {0}, true, 3},
      {"garrison of 300, limit above 300", 1000, 0, 300, {}, false, 1},
      {"garrison of 300, at full strength", 300, 0, 300, {6, 2}, true, 3},
      {"garrison of 299", 1000, 0, 299, {}, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare({1, 1, 2, 3, 4, 1});
    h.War(3, 1);
    if (c.army > 0) h.PlacedArmy(0, 1, c.army);
    h.region(0).Reg_Garrison = c.garrison;
    ArmyScr& army = h.PlacedArmy(3, 3, 300, c.limit);
    for (int32_t v : c.draws) h.random.Queue(v);
    h.region(3).Thenext_MoveArmy();
    EXPECT_EQ(h.random.QueuedCount(), 0u);
    EXPECT_EQ(army.Arm_MovementCounts, c.attacks ? 0 : 1);
    EXPECT_EQ(army.Arm_Troops == 300, !c.attacks);
    EXPECT_EQ(h.region(0).Reg_Owner, c.owner_after);
    EXPECT_EQ(h.region(3).Battle_D_Region.Get(), c.attacks ? &h.region(0) : nullptr);
    EXPECT_EQ(h.region(3).Battle_RegIsAttacked, c.attacks && c.army == 0);
    EXPECT_EQ(h.region(3).Battle_OrderedToConquer, c.attacks);
  }
}

// An enemy army that stands on the country's own land or an ally's is driven out, and the land
// keeps its holder; an enemy army on neutral land, or an ally's army on enemy land, is let be.
TEST_F(ArmyMovementTest, InvadersOfFriendlyLandAreAttackedWithoutConquest) {
  // Country 3's army in region 3, whose neighbours are its own region 0 and region 4. Country 3
  // is at war with 1 and allied with 4.
  struct Case {
    const char* name;
    std::array<int32_t, 6> owners;
    int32_t army_in_4;
    bool attacks;
  } cases[] = {
      {"enemy army on own land", {3, 1, 2, 3, 3, 1}, 1, true},
      {"enemy army on an ally's land", {3, 1, 2, 3, 4, 1}, 1, true},
      {"enemy army on neutral land", {3, 1, 2, 3, 2, 1}, 1, false},
      {"ally's army on enemy land", {3, 4, 2, 3, 1, 1}, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.owners);
    h.War(3, 1);
    Ally(3, 4);
    ui::Ref<ArmyScr> invader = &h.PlacedArmy(4, c.army_in_4, 100);
    ArmyScr& army = h.PlacedArmy(3, 3, 200);
    if (c.attacks) h.random.Queue(0);  // the beaten invader does not get away
    h.region(3).Thenext_MoveArmy();
    EXPECT_EQ(h.random.QueuedCount(), 0u);
    EXPECT_EQ(h.region(3).Reg_EnemyDistance, 1);
    EXPECT_EQ(h.region(4).Reg_Owner, c.owners[4]);
    if (c.attacks) {
      EXPECT_FALSE(h.region(3).Battle_RegIsAttacked);
      EXPECT_FALSE(h.region(3).Battle_OrderedToConquer);
      EXPECT_EQ(invader.Get(), nullptr);
      EXPECT_EQ(WhereIs(&army), 4);
    } else {
      EXPECT_EQ(WhereIs(invader), 4);
      EXPECT_EQ(army.Arm_MovementCounts, 1);
    }
  }
}

TEST_F(ArmyMovementTest, AnArmyFarFromTheFrontChangesPlacesWithAWeakerFriendNearerIt) {
  // Country 3 holds regions 0 to 3, its enemy country 2 region 5. Two ends of turn after the war
  // is declared the front has reached region 1 (distance 2) but not yet region 0 or region 3.
  struct Case {
    const char* name;
    int32_t owner_in_0, troops_in_0;
    bool swaps;
  } cases[] = {
      {"a weaker army of its own", 3, 150, true},
      {"a weaker army of an ally", 4, 150, true},
      {"an army as strong", 3, 200, false},
      {"a weaker army of the player's", 1, 150, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Region 4 goes to the country whose army stands in region 0, so that it has land.
    Prepare({3, 3, 3, 3, c.owner_in_0 == 3 ? 4 : c.owner_in_0, 2});
    Ally(3, 4);
    h.War(3, 2);
    SettleFrontier(2);
    ui::Ref<ArmyScr> other = &h.PlacedArmy(0, c.owner_in_0, c.troops_in_0);
    ui::Ref<ArmyScr> army = &h.PlacedArmy(3, 3, 200);
    const int swaps = Swaps();
    h.region(3).Thenext_MoveArmy();
    EXPECT_EQ(h.region(3).Reg_EnemyDistance, 0);
    EXPECT_EQ(h.region(0).Reg_EnemyDistance, 3);
    EXPECT_EQ(Swaps() - swaps, c.swaps ? 1 : 0);
    ASSERT_TRUE(army && other);
    if (c.swaps) {
      EXPECT_EQ(WhereIs(army), 0);
      EXPECT_EQ(army->Arm_MovementCounts, 0);
      // The army brought to region 3 keeps its move; an ally's army standing there goes home.
      if (c.owner_in_0 == 3) {
        EXPECT_EQ(WhereIs(other), 3);
        EXPECT_EQ(other->Arm_MovementCounts, 1);
      } else {
        EXPECT_EQ(WhereIs(other), 4);
        EXPECT_EQ(other->Arm_MovementCounts, 0);
      }
    } else {
      EXPECT_EQ(WhereIs(army), 3);
      EXPECT_EQ(WhereIs(other), 0);
    }
  }
}

TEST_F(ArmyMovementTest, AGuestInAnAllysRegionGoesHomeOrIsDisbanded) {
  // Country 3's army idle in region 4 of its ally, country 4; region 4's neighbours are 1 (the
  // ally's), 3 (its own) and 5.
  struct Case {
    const char* name;
    int32_t troops, moves;
    bool home_taken;
    int32_t goes_to;  // -1: disbanded
    int32_t refund;
  } cases[] = {
      {"home is free", 350, 1, false, 3, 0},
      {"home is taken; the ally's free region does not count", 350, 1, true, -1, 250},
      {"a small army", 80, 1, true, -1, 80},
      {"no move left: not considered", 350, 0, true, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare({1, 4, 2, 3, 4, 1});
    Ally(3, 4);
    if (c.home_taken) h.PlacedArmy(3, 3, 100);
    ui::Ref<ArmyScr> guest = &h.PlacedArmy(4, 3, c.troops);
    guest->Arm_MovementCounts = c.moves;
    const int32_t recruits = h.g().Countries_Recruits[3];
    h.region(4).Thenext_MoveArmy();
    ASSERT_EQ(WhereIs(guest), c.goes_to);
    if (c.goes_to >= 0) {
      EXPECT_EQ(guest->Arm_MovementCounts, 0);  // spent going home, or none left to begin with
    }
    EXPECT_EQ(h.g().Countries_Recruits[3] - recruits, c.refund);
    EXPECT_EQ(h.region(4).Reg_HasArmy, c.goes_to == 4 ? "YES" : "NO");
  }
}

}  // namespace
