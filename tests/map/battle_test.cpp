#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// The fixture map is a 3 x 2 grid, neighbours 0: 1 3 / 1: 0 2 4 / 2: 1 5 / 3: 0 4 / 4: 1 3 5 /
// 5: 2 4. Country 1 is the player.
constexpr std::array<int32_t, 6> kOwners{1, 1, 2, 3, 3, 1};

ui::Vec2 Pivot(const ui::Object& o) {
  return o.WorldTransform().Apply(o.LocalPivotPoint());
}

// What must hold between the region and army records after any battle or move.
void ExpectMapInvariants(CampaignHarness& h) {
  GeneralScr& g = h.g();
  std::vector<int32_t> armies(g.CountryCount(), 0);
  int32_t held = 0;
  for (int32_t r = 0; r < g.RegionCount(); ++r) {
    RegionScr& region = h.region(r);
    SCOPED_TRACE("region " + std::to_string(r));
    EXPECT_EQ(region.Image()->color, g.Countries_Colors[region.Reg_Owner]);
    EXPECT_EQ(region.Reg_Players, region.Reg_Owner == g.Player_ID ? "YES" : "NO");
    EXPECT_GE(region.Reg_Garrison, 0);
    EXPECT_LE(region.Reg_Garrison, region.Reg_GarrisonLimit);
    if (region.Reg_HasArmy != "YES") continue;
    ArmyScr* army = region.InnedArmy.Get();
    ASSERT_NE(army, nullptr);
    EXPECT_EQ(army->InnedRegion.Get(), &region);
    EXPECT_EQ(army->Arm_ShieldColor->color, g.Countries_Colors[army->Arm_Owner]);
    EXPECT_EQ(army->Arm_Players, army->Arm_Owner == g.Player_ID ? "YES" : "NO");
    EXPECT_GE(army->Arm_Troops, 0);
    EXPECT_LE(army->Arm_Troops, army->Arm_TroopsLimit);
    const ui::Vec2 token = Pivot(*army->owner()), centre = Pivot(*region.RegCenter);
    EXPECT_LT(std::hypot(token.x - centre.x, token.y - centre.y), 0.01f);
    armies[army->Arm_Owner] += 1;
    held += 1;
  }
  // Every army on the map stands in exactly one region, and every country counts its own.
  EXPECT_EQ(static_cast<int32_t>(g.ArmyList->children().size()), held);
  EXPECT_EQ(g.Countries_Armies, armies);
}

class BattleTest : public ::testing::Test {
 protected:
  void SetUp() override { Prepare(); }

  // A fresh map with the owners above, nobody at war or allied, no army, and garrisons that can
  // hold the figures of the worked battles.
  void Prepare() {
    ASSERT_TRUE(h.OpenNewGame("F1180", 1, "EN", "OFF")) << h.error;
    GeneralScr& g = h.g();
    for (int32_t r = 0; r < g.RegionCount(); ++r) {
      if (ArmyScr* army = h.region(r).Army()) army->Army_Destroy();
    }
    for (int32_t r = 0; r < g.RegionCount(); ++r) {
      RegionScr& region = h.region(r);
      region.Reg_Owner = kOwners[r];
      region.Recheck_Owner();
      region.Reg_GarrisonLimit = 1000;
    }
    for (int32_t a = 0; a < g.CountryCount(); ++a) {
      for (int32_t b = 0; b < g.CountryCount(); ++b)
        h.country(a).C_Wars[b] = h.country(a).C_Alliances[b] = "NO";
    }
    g.BattleResult_S = "";
  }
  void Queue(const std::vector<int32_t>& draws) {
    for (int32_t v : draws) h.random.Queue(v);
  }
  CampaignHarness h;
};

// The player's army in region 0 attacks country 3's region 3, as the Attack button does. A beaten
// army of country 3 (limit 400: it may escape with 80 or more) goes to region 4, the country's
// other region, when the draw lets it.
TEST_F(BattleTest, WorkedBattles) {
  struct Case {
    const char* name;
    int32_t attacker, defender;
    bool garrison;
    std::vector<int32_t> draws;  // the tie draws x, y, then the escape draw of a beaten army
    int32_t attacker_after, defender_after;  // a beaten army that escaped stands in region 4
    const char* result;
  } cases[] = {
      {"300 v army 200", 300, 200, false, {99}, 200, 100, "Victory"},
      {"300 v garrison 200", 300, 200, true, {}, 100, 0, "Victory"},
      {"200 v army 300", 200, 300, false, {}, 100, 200, "Defeat"},
      {"200 v garrison 300", 200, 300, true, {}, 100, 200, "Defeat"},
      {"200 v army 200, x > y", 200, 200, false, {6, 2, 99}, 150, 100, "Victory"},
      {"200 v army 200, x < y", 200, 200, false, {2, 6}, 100, 150, "Defeat"},
      {"200 v garrison 200, x = y drawn again, then x > y",
       200,
       200,
       true,
       {4, 4, 9, 0},
       50,
       0,
       "Victory"},
      {"200 v garrison 200, x < y", 200, 200, true, {0, 9}, 100, 150, "Defeat"},
      {"1 v army 1", 1, 1, false, {9, 0}, 1, 1, ""},
      {"5 v army 1: the defender has nothing left and is destroyed",
       5,
       1,
       false,
       {99},
       4,
       0,
       "Victory"},
      {"1 v army 2: the attacker is wiped out", 1, 2, false, {}, 0, 1, "Defeat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare();
    GeneralScr& g = h.g();
    h.War(1, 3);
    RegionScr& from = h.region(0);
    RegionScr& target = h.region(3);
    target.Reg_Build_1 = "Bake";
    target.Reg_Build_2 = "Mine";
    ArmyScr& attacker = h.PlacedArmy(0, 1, c.attacker);
    ui::Ref<ArmyScr> defender;
    if (c.garrison) {
      target.Reg_Garrison = c.defender;
    } else {
      defender = &h.PlacedArmy(3, 3, c.defender, 400);
    }
    from.Battle_RegIsAttacked = c.garrison;
    from.Battle_OrderedToConquer = true;
    from.Battle_D_Region = &target;
    from.Battle_D_Army = defender;
    g.SelectedRegion = &from;
    g.SelectedArmy = &attacker;
    Queue(c.draws);

    ASSERT_TRUE(h.screen().RunOperation("Battle_Auto"));
    EXPECT_EQ(h.random.QueuedCount(), 0u);
    EXPECT_EQ(g.BattleResult_S, c.result);
    const bool won = std::string(c.result) == "Victory";
    RegionScr& stands = won ? target : from;
    if (c.attacker_after == 0) {
      EXPECT_EQ(from.Army(), nullptr);
    } else {
      ASSERT_EQ(stands.Army(), &attacker);
      EXPECT_EQ(attacker.Arm_Troops, c.attacker_after);
      EXPECT_EQ(attacker.Arm_MovementCounts, 0);
    }
    if (won) {
      EXPECT_EQ(from.Reg_HasArmy, "NO");
      EXPECT_EQ(target.Reg_Owner, 1);
      EXPECT_EQ(target.Reg_Garrison, 0);
      for (const std::string* slot :
           {&target.Reg_Build_1, &target.Reg_Build_2, &target.Reg_Build_3}) {
        EXPECT_EQ(*slot, "Null");
      }
      // The former owner hears of it before the region changes hands.
      EXPECT_EQ(h.country(3).D_OfferType, "AttackedRegion");
      EXPECT_EQ(h.country(3).D_Offer_A_Country, 1);
      if (c.defender_after > 0) {
        ASSERT_NE(defender.Get(), nullptr);
        EXPECT_EQ(h.region(4).Army(), defender.Get());
        EXPECT_EQ(defender->Arm_Troops, c.defender_after);
      } else if (!c.garrison) {
        EXPECT_EQ(defender.Get(), nullptr);
      }
    } else {
      EXPECT_EQ(target.Reg_Owner, 3);
      EXPECT_EQ(target.Reg_Build_1, "Bake");
      ASSERT_TRUE(c.garrison || target.Army());
      EXPECT_EQ(c.garrison ? target.Reg_Garrison : target.Army()->Arm_Troops, c.defender_after);
      EXPECT_EQ(h.country(3).D_OfferType, "");
    }
    // The player fought: the result card is up, worded and tinted by the result.
    EXPECT_TRUE(g.BattleResult_P->ShownInHierarchy());
    const std::string word = won ? "Victory" : *c.result ? "Defeat" : "";
    EXPECT_EQ(g.BattleResult_T->text, word);
    if (*c.result) {
      EXPECT_EQ(g.BattleResult_I->color, won ? g.MyGreenColor : g.MyRedColor);
    }
    ExpectMapInvariants(h);
  }
}

TEST_F(BattleTest, ComputerBattlesAskNothingAndShowNoCardAndTheCardCloses) {
  GeneralScr& g = h.g();
  h.War(1, 3);
  // Country 3's turn: the main shield shows its colour.
  g.MainShield_Color->color = g.Countries_Colors[3];
  RegionScr& from = h.region(3);
  h.PlacedArmy(3, 3, 300);
  h.region(0).Reg_Garrison = 10;
  from.Battle_RegIsAttacked = true;
  from.Battle_OrderedToConquer = true;
  from.Battle_D_Region = &h.region(0);
  from.Battle_Auto();
  EXPECT_EQ(h.region(0).Reg_Owner, 3);
  EXPECT_EQ(h.country(1).D_OfferType, "");
  EXPECT_FALSE(g.BattleResult_P->ShownInHierarchy());

  g.MainShield_Color->color = g.Countries_Colors[1];
  ASSERT_TRUE(h.screen().RunOperation("Battle_Result"));
  EXPECT_TRUE(g.BattleResult_P->ShownInHierarchy());
  EXPECT_EQ(g.BattleResult_T->text, "Victory");
  ASSERT_TRUE(h.screen().RunOperation("But_BattleResult_Close"));
  EXPECT_FALSE(g.BattleResult_P->ShownInHierarchy());
  ExpectMapInvariants(h);
}

TEST_F(BattleTest, ABeatenArmyEscapesOnlyWithAFifthOfTheLimitALuckyDrawAndAFreeFriendlyNeighbour) {
  // The player's army of limit 250 (a fifth is 50) in region 0, next to its own region 1 and to
  // country 3's region 3.
  struct Case {
    int32_t troops, draw;
    bool own_taken, ally_3;
    int32_t goes_to;  // -1: destroyed
  } cases[] = {
      {49, 99, false, false, -1}, {50, 99, false, false, 1}, {50, 49, false, false, -1},
      {50, 50, true, true, 3},    {50, 50, true, false, -1}, {0, 99, false, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.troops) + " troops, draw " + std::to_string(c.draw));
    Prepare();
    if (c.own_taken) h.PlacedArmy(1, 1, 100);
    if (c.ally_3) h.country(3).C_Alliances[1] = "YES";
    ui::Ref<ArmyScr> beaten = &h.PlacedArmy(0, 1, c.troops, 250);
    h.random.Queue(c.draw);
    h.region(0).Battle_RunAway();
    EXPECT_EQ(h.random.QueuedCount(), 0u);
    EXPECT_EQ(h.region(0).Reg_HasArmy, "NO");
    if (c.goes_to < 0) {
      EXPECT_EQ(beaten.Get(), nullptr);
    } else {
      ASSERT_NE(beaten.Get(), nullptr);
      EXPECT_EQ(h.region(c.goes_to).Army(), beaten.Get());
      EXPECT_EQ(beaten->Arm_MovementCounts, 1);  // a retreat costs no move
    }
    ExpectMapInvariants(h);
  }
}

TEST_F(BattleTest, AnArmyThatMustLeaveMovesToAFriendOrIsDisbandedWithARefund) {
  struct Case {
    int32_t troops;
    bool own_taken, ally_3;
    int32_t goes_to;  // -1: disbanded
    int32_t refund;
  } cases[] = {
      {350, false, false, 1, 0}, {350, true, true, 3, 0},   {350, true, false, -1, 250},
      {100, true, false, -1, 0}, {80, true, false, -1, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.troops) + " troops");
    Prepare();
    if (c.own_taken) h.PlacedArmy(1, 1, 100);
    if (c.ally_3) h.country(3).C_Alliances[1] = "YES";
    ui::Ref<ArmyScr> army = &h.PlacedArmy(0, 1, c.troops);
    const int32_t recruits = h.g().Countries_Recruits[1];
    h.region(0).Friendly_RunAway();
    EXPECT_EQ(h.region(0).Reg_HasArmy, "NO");
    EXPECT_EQ(h.g().Countries_Recruits[1] - recruits, c.refund);
    if (c.goes_to < 0) {
      EXPECT_EQ(army.Get(), nullptr);
    } else {
      EXPECT_EQ(h.region(c.goes_to).Army(), army.Get());
    }
    ExpectMapInvariants(h);
  }
}

}  // namespace

// On every campaign map, a war of all against all fought by the computer's army moves, turn after
// turn: armies fight and die, regions change hands, and the records stay in step throughout.
TEST(BattleRealMapsTest, AWarOfAllAgainstAllKeepsTheRecordsInStep) {
  const char* scenarios[] = {"V", "F1180", "R"};
  for (int s = 0; s < 3; ++s) {
    SCOPED_TRACE(scenarios[s]);
    CampaignHarness h(testing_support::RealData());
    h.NewGame(scenarios[s], 1, "ON");
    ASSERT_TRUE(h.Open(2 + s)) << h.error;
    GeneralScr& g = h.g();
    const int32_t countries = g.CountryCount();
    for (int32_t a = 0; a < countries; ++a) {
      for (int32_t b = 0; b < countries; ++b) {
        h.country(a).C_Wars[b] = a == b ? "NO" : "YES";
        h.country(a).C_Alliances[b] = "NO";
      }
    }
    // The maps start with garrisons no starting army dares attack; thin them so that the armies
    // meet each other and the land within the twelve turns.
    for (int32_t r = 0; r < g.RegionCount(); ++r) h.region(r).Reg_Garrison = 30;
    std::vector<int32_t> owners;
    for (int32_t r = 0; r < g.RegionCount(); ++r) owners.push_back(h.region(r).Reg_Owner);
    const int32_t armies_before = static_cast<int32_t>(g.ArmyList->children().size());

    for (int turn = 0; turn < 12; ++turn) {
      g.RecheckEnemyDistanceForRegions();
      for (int32_t c = 0; c < countries; ++c) {
        if (c == g.Player_ID || g.Countries_Regions[c] < 1) continue;
        g.MainShield_Color->color = g.Countries_Colors[c];
        for (int32_t r = 0; r < g.RegionCount(); ++r) {
          RegionScr& region = h.region(r);
          const ArmyScr* army = region.Army();
          if (army && army->Arm_Owner == c && army->Arm_MovementCounts > 0)
            region.Thenext_MoveArmy();
        }
      }
      g.MainShield_Color->color = g.Countries_Colors[g.Player_ID];
      for (int32_t r = 0; r < g.RegionCount(); ++r) {
        if (ArmyScr* army = h.region(r).Army()) army->Arm_MovementCounts = 1;
      }
      ExpectMapInvariants(h);
    }

    int32_t taken = 0;
    for (int32_t r = 0; r < g.RegionCount(); ++r) {
      const RegionScr& region = h.region(r);
      if (region.Reg_Owner == owners[r]) continue;
      taken += 1;
      EXPECT_EQ(region.Reg_Garrison, 0);
      EXPECT_EQ(region.Reg_Build_1 + region.Reg_Build_2 + region.Reg_Build_3, "NullNullNull");
    }
    EXPECT_GT(taken, 0);
    EXPECT_LT(static_cast<int32_t>(g.ArmyList->children().size()), armies_before);
    EXPECT_FALSE(g.BattleResult_P->ShownInHierarchy());  // none of these battles was the player's
  }
}
