#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/offer_fixture.h"

namespace {

using namespace testing_support;

using PlayerDealsTest = OfferFixture;

// What lies between the deciding country (Wales) and the player before an act.
enum Tie { kNone, kAllied, kTrading, kAlliedAndTrading, kAtWar, kGrievance };

class DealsTest : public OfferFixture {
 protected:
  void Tie(enum Tie tie) {
    if (tie == kAllied || tie == kAlliedAndTrading)
      Relate(&CountryScr::C_Alliances, kWales, kPlayer);
    if (tie == kTrading || tie == kAlliedAndTrading)
      Relate(&CountryScr::C_Tradeing, kWales, kPlayer);
    if (tie == kAtWar) Relate(&CountryScr::C_Wars, kWales, kPlayer);
    // The player trades with an enemy of Wales.
    if (tie == kGrievance) {
      Relate(&CountryScr::C_Wars, kWales, kIreland);
      Relate(&CountryScr::C_Tradeing, kPlayer, kIreland);
    }
  }
};

// The gold has already moved when Wales decides; it takes it in every case, and warms to the
// giver by the draw of the first row that covers its attitude.
TEST_F(DealsTest, GiftsOfGold) {
  struct Case {
    const char* kind;
    enum Tie tie;
    int32_t attitude;
    std::vector<int32_t> draws;  // empty: no row holds, the attitude stays
  };
  const Case cases[] = {
      {"Accept50gold", kAtWar, 0, {}},
      {"Accept500gold", kNone, 0, {5}},  // row 4: 5..44
      {"Accept500gold", kNone, 0, {44}},
      {"Accept200gold", kAllied, 20, {11}},           // row 2 ends at 0; row 5 covers 1..25: 4..11
      {"Accept50gold", kAlliedAndTrading, 10, {10}},  // row 1: 5..10
      {"Accept50gold", kAlliedAndTrading, 11, {3}},   // row 1 ends at 10; row 5: 3..6
      {"Accept200gold", kTrading, 5, {15}},           // row 3: 6..15
      {"Accept50gold", kNone, 16, {}},                // liked beyond row 5's 15
      {"Accept200gold", kNone, -46, {}},              // hated beyond row 4's -45
      {"Accept500gold", kAlliedAndTrading, -75, {39}},
      {"Accept500gold", kGrievance, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " tie " << c.tie << " at " << c.attitude);
    Fresh();
    Tie(c.tie);
    SetAttitude(kWales, kPlayer, c.attitude);
    const int32_t gold = h->g().Countries_Gold[kWales];
    Queue(c.draws);
    EXPECT_EQ(Decide(kWales, kPlayer, c.kind), "Accepted");
    const int32_t gain = c.draws.empty() ? 0 : c.draws[0];
    EXPECT_EQ(Attitude(kWales, kPlayer), c.attitude + gain);
    EXPECT_EQ(Attitude(kPlayer, kWales), c.attitude + gain);
    EXPECT_EQ(h->g().Countries_Gold[kWales], gold);  // the decision itself moves nothing
    ExpectDrawsTaken();
  }
}

TEST_F(DealsTest, RequestsForGoldAndFood) {
  struct Case {
    const char* kind;
    enum Tie tie;
    int32_t attitude, giver_stock, player_stock, counter_before;
    bool granted;
  };
  const Case cases[] = {
      {"Ask50gold", kAlliedAndTrading, 11, 101, 199, 0, true},
      {"Ask50gold", kAlliedAndTrading, 11, 101, 200, 0, false},  // the other rows need more liking
      {"Ask50gold", kAlliedAndTrading, 11, 100, 0, 0, false},
      {"Ask50gold", kNone, 51, 101, 99, 0, true},
      {"Ask50gold", kNone, 51, 101, 100, 0, false},
      {"Ask50gold", kAlliedAndTrading, 100, 1000, 0, 1, false},
      {"Ask200gold", kTrading, 41, 301, 299, 0, true},
      {"Ask200gold", kAllied, 31, 301, 349, 0, true},
      {"Ask200gold", kAllied, 30, 301, 0, 0, false},
      {"Ask20food", kAllied, 31, 111, 59, 0, true},
      {"Ask20food", kAllied, 31, 110, 59, 0, false},
      {"Ask20food", kAlliedAndTrading, 100, 1000, 0, 2, false},
      {"Ask50food", kNone, 61, 181, 79, 0, true},
      {"Ask50food", kTrading, 46, 161, 89, 0, true},
      {"Ask50food", kGrievance, 100, 1000, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " tie " << c.tie << " at " << c.attitude
                                    << " giver " << c.giver_stock << " player " << c.player_stock);
    Fresh();
    GeneralScr& g = h->g();
    const std::string kind = c.kind;
    const bool gold = kind.find("gold") != std::string::npos;
    std::vector<int32_t>& stock = gold ? g.Countries_Gold : g.Countries_Food;
    std::vector<int32_t>& counter = gold ? g.C_Diplo_Gold_Accepted : g.C_Diplo_Food_Accepted;
    const int32_t amount = std::stoi(kind.substr(3));
    const int32_t cooldown = kind == "Ask50gold" || kind == "Ask20food" ? 2
                             : kind == "Ask200gold"                     ? 3
                                                                        : 4;
    Tie(c.tie);
    SetAttitude(kWales, kPlayer, c.attitude);
    stock[kWales] = c.giver_stock;
    stock[kPlayer] = c.player_stock;
    counter[kWales] = c.counter_before;

    EXPECT_EQ(Decide(kWales, kPlayer, kind), c.granted ? "Accepted" : "Rejected");
    const int32_t moved = c.granted ? amount : 0;
    EXPECT_EQ(stock[kWales], c.giver_stock - moved);
    EXPECT_EQ(stock[kPlayer], c.player_stock + moved);
    EXPECT_EQ(counter[kWales], c.granted ? cooldown : c.counter_before);
    EXPECT_EQ(Attitude(kWales, kPlayer), c.attitude);  // requests never move attitudes
    if (gold && c.granted) {
      EXPECT_EQ(g.MainGoldText->text, std::to_string(stock[kPlayer]));
    }
    ExpectDrawsTaken();
  }
}

// A granted request blocks only requests of its own kind, for as long as its counter runs.
TEST_F(DealsTest, RequestCountersBlockTheirOwnKindUntilTheyRunOut) {
  GeneralScr& g = h->g();
  Tie(kAlliedAndTrading);
  SetAttitude(kWales, kPlayer, 60);
  g.Countries_Gold[kWales] = g.Countries_Food[kWales] = 1000;
  g.Countries_Gold[kPlayer] = g.Countries_Food[kPlayer] = 0;
  std::vector<std::string> answers;
  for (const char* kind : {"Ask50gold", "Ask50gold", "Ask20food"})
    answers.push_back(Decide(kWales, kPlayer, kind));
  g.DIP_RecheckForDealBlockBreak();
  answers.push_back(Decide(kWales, kPlayer, "Ask50gold"));  // the next turn
  g.DIP_RecheckForDealBlockBreak();
  answers.push_back(Decide(kWales, kPlayer, "Ask50gold"));  // two turns later
  EXPECT_EQ(answers,
            (std::vector<std::string>{"Accepted", "Rejected", "Accepted", "Rejected", "Accepted"}));
  EXPECT_EQ(g.Countries_Gold[kPlayer], 100);
  EXPECT_EQ(g.Countries_Food[kPlayer], 20);
}

// Food given over the player's limit is cut to it; the giver loses the whole amount.
TEST_F(DealsTest, FoodOverTheLimitIsCutAndTheGiverPaysInFull) {
  GeneralScr& g = h->g();
  Tie(kAlliedAndTrading);
  SetAttitude(kWales, kPlayer, 21);
  g.Limit_of_Food = 90;
  g.Countries_Food[kWales] = 101;
  g.Countries_Food[kPlayer] = 79;
  EXPECT_EQ(Decide(kWales, kPlayer, "Ask20food"), "Accepted");
  EXPECT_EQ(g.Countries_Food[kPlayer], 90);
  EXPECT_EQ(g.Countries_Food[kWales], 81);
}

// The player asks Wales, which took England's region 1 (and holds region 2 besides), to give it
// back: granted, the region returns with no garrison, the player hears it and warms to Wales.
TEST_F(DealsTest, ARegionAskedBack) {
  struct Case {
    const char* name;
    enum Tie tie;
    int32_t attitude;
    bool third_region, wales_fights_an_ally_of_the_player, granted;
  };
  const Case cases[] = {
      {"two regions at 36", kNone, 36, false, false, true},
      {"two regions at 35", kNone, 35, false, false, false},
      {"three regions at 21", kNone, 21, true, false, true},
      {"three regions at 20", kNone, 20, true, false, false},
      {"at war", kAtWar, 90, true, false, false},
      {"the player fights an ally of Wales", kNone, 90, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    GeneralScr& g = h->g();
    for (int r : c.third_region ? std::vector<int>{1, 0} : std::vector<int>{1}) {
      h->region(r).Reg_Owner = kWales;
      h->region(r).Recheck_Owner();
    }
    RegionScr& asked = h->region(1);
    asked.Reg_TrulyOwner = kPlayer;
    asked.Reg_Garrison = 40;
    Tie(c.tie);
    if (c.wales_fights_an_ally_of_the_player) {
      Relate(&CountryScr::C_Alliances, kWales, kIreland);
      Relate(&CountryScr::C_Wars, kPlayer, kIreland);
    }
    SetAttitude(kWales, kPlayer, c.attitude);
    // The player's own record then weighs "AcceptRegion": not at war 10..24, no ally of the
    // player's fights Wales 5..14, Wales is not the larger 5..14.
    if (c.granted) Queue({10, 5, 5});
    EXPECT_EQ(Answer([&] { asked.Region_Ask(); }), "");  // no panel answer either way
    EXPECT_EQ(asked.Reg_Owner, c.granted ? kPlayer : kWales);
    if (c.granted) {
      EXPECT_EQ(asked.Reg_Garrison, 0);
    }
    EXPECT_EQ(Attitude(kWales, kPlayer), c.attitude + (c.granted ? 20 : 0));
    EXPECT_EQ(Attitude(kPlayer, kWales), Attitude(kWales, kPlayer));
    ASSERT_FALSE(h->EventKinds().empty());
    EXPECT_EQ(h->EventKinds().back(), c.granted ? "regaskedaccepted" : "regaskedrejected");
    EXPECT_EQ(g.Events_List->children().back()->record_as<EventScr>()->DO_Country, kWales);
    ExpectDrawsTaken();
  }
}

// Wales gets a region back from the player; England, three regions against one, is the larger,
// so the size term never counts here.
TEST_F(DealsTest, ARegionGivenBackWarmsTheOwner) {
  struct Case {
    enum Tie tie;
    int32_t attitude;
    std::vector<int32_t> draws;
  };
  const Case cases[] = {
      {kNone, 0, {10, 5}},              // 10..24, then 5..14 as no ally of Wales fights the giver
      {kAtWar, 0, {34, 14}},            // at war 20..34
      {kTrading, -60, {10, 5, 5, 15}},  // still hated: +15..34 on top
      {kTrading, -60, {24, 14, 14}},    // 52 is more than 44: nothing on top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tie " << c.tie << " at " << c.attitude);
    Fresh();
    Tie(c.tie);
    SetAttitude(kWales, kPlayer, c.attitude);
    Queue(c.draws);
    EXPECT_EQ(Decide(kWales, kPlayer, "AcceptRegion"), "");
    int32_t gain = 0;
    for (int32_t d : c.draws) gain += d;
    EXPECT_EQ(Attitude(kWales, kPlayer), c.attitude + gain);
    EXPECT_EQ(Attitude(kPlayer, kWales), c.attitude + gain);
    ExpectDrawsTaken();
  }
}

// The player's army takes Scotland's region 3 from region 0; Scotland, which keeps region 1,
// resents it both ways.
TEST_F(PlayerDealsTest, AConquestByThePlayersArmyCostsTheFormerOwnersAttitude) {
  GeneralScr& g = h->g();
  h->region(1).Reg_Owner = kScotland;
  h->region(1).Recheck_Owner();
  h->War(kPlayer, kScotland);
  SetAttitude(kScotland, kPlayer, -10);
  for (int32_t r = 0; r < g.RegionCount(); ++r) {
    if (ArmyScr* army = h->region(r).Army()) army->Army_Destroy();
  }
  RegionScr& from = h->region(0);
  RegionScr& target = h->region(3);
  ASSERT_EQ(from.Reg_Owner, kPlayer);
  ASSERT_EQ(target.Reg_Owner, kScotland);
  target.Reg_GarrisonLimit = 1000;
  target.Reg_Garrison = 10;
  ArmyScr& attacker = h->PlacedArmy(0, kPlayer, 300);
  from.Battle_RegIsAttacked = true;
  from.Battle_OrderedToConquer = true;
  from.Battle_D_Region = &target;
  g.SelectedRegion = &from;
  g.SelectedArmy = &attacker;
  Queue({3});
  ASSERT_TRUE(h->screen().RunOperation("Battle_Auto"));
  EXPECT_EQ(target.Reg_Owner, kPlayer);
  EXPECT_EQ(Attitude(kScotland, kPlayer), -13);
  EXPECT_EQ(Attitude(kPlayer, kScotland), -13);
  ExpectDrawsTaken();
}

// The player (England) fights Scotland and calls its ally Wales to arms from the war event.
class CallToArmsTest : public OfferFixture {
 protected:
  EventScr& WarEvent() {
    EventScr* e = h->g().CreateEvent("waragainstaifromplayer");
    e->Eve_A_1_CTR_ID = kPlayer;
    e->Eve_P_1_CTR_ID = kScotland;
    e->ManualStart();
    return *e;
  }
  void Call(EventScr& war) {
    CountryScr& wales = h->country(kWales);
    wales.D_Offer_P_Country = kScotland;
    wales.D_Offer_P_Event = &war;
    Decide(kWales, kPlayer, "AsksJoinWar");
  }
};

TEST_F(CallToArmsTest, WhoAnswersTheCall) {
  struct Case {
    const char* name;
    int32_t attitude, attitude_to_enemy;
    bool allied_with_enemy, joins;
  };
  const Case cases[] = {
      {"an ally at 36", 36, 0, false, true},
      {"an ally at 35", 35, 0, false, false},
      {"allied with both sides, likes the player more", 46, 45, true, true},
      {"allied with both sides, likes them alike", 46, 46, true, false},
      {"allied with both sides at 45", 45, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    GeneralScr& g = h->g();
    h->War(kPlayer, kScotland);
    Relate(&CountryScr::C_Alliances, kWales, kPlayer);
    Relate(&CountryScr::C_Alliances, kWales, kScotland, c.allied_with_enemy);
    Relate(&CountryScr::C_Tradeing, kWales, kScotland);
    SetAttitude(kWales, kPlayer, c.attitude);
    SetAttitude(kWales, kScotland, c.attitude_to_enemy);
    g.Countries_ArmyPass[kWales] = g.Countries_NonAgressionPact[kWales] = "YES";
    EventScr& war = WarEvent();
    const size_t events = h->EventKinds().size();
    g.SelectedEvent = nullptr;

    Call(war);
    CountryScr& wales = h->country(kWales);
    CountryScr& scotland = h->country(kScotland);
    EXPECT_EQ(wales.AtWar(kScotland), c.joins);
    EXPECT_EQ(scotland.AtWar(kWales), c.joins);
    EXPECT_EQ(wales.C_WarPeace_Changed[kScotland], c.joins);
    EXPECT_EQ(wales.Allied(kPlayer), c.joins);
    EXPECT_EQ(h->country(kPlayer).Allied(kWales), c.joins);
    if (c.joins) {
      // Scotland decided the war: its attitude towards Wales fell.
      EXPECT_LT(Attitude(kScotland, kWales), c.attitude_to_enemy);
      EXPECT_FALSE(wales.Allied(kScotland) || scotland.Allied(kWales));
      EXPECT_FALSE(wales.Trading(kScotland) || scotland.Trading(kWales));
      EXPECT_EQ(war.Eve_A_2_CTR_ID, kWales);
      EXPECT_EQ(g.SelectedEvent.Get(), &war);  // the war's panel is refreshed
      EXPECT_EQ(h->EventKinds().size(), events);
    } else {
      EXPECT_EQ(war.Eve_A_2_CTR_ID, -1);
      EXPECT_EQ(wales.Trading(kScotland), true);
      ASSERT_EQ(h->EventKinds().size(), events + 1);
      EXPECT_EQ(h->EventKinds().back(), "doalliancebreak");
      const auto& entries = g.Events_List->children();
      const EventScr* notice = entries.back()->record_as<EventScr>();
      EXPECT_EQ(notice->DO_Country, kWales);
      EXPECT_EQ(notice->DO_Reason, h->g().language->DR_Reason_They_refused_to_help_you_with_war);
      EXPECT_TRUE(entries.back()->shown());
    }
    // Only a war against the player would cost the ally its pass and pact.
    EXPECT_EQ(g.Countries_ArmyPass[kWales], "YES");
  }
}

TEST_F(CallToArmsTest, AnAllyAlreadyAtWarWithTheEnemyChangesNothing) {
  h->War(kPlayer, kScotland);
  h->War(kWales, kScotland);
  Relate(&CountryScr::C_Alliances, kWales, kPlayer);
  SetAttitude(kWales, kPlayer, 0);
  EventScr& war = WarEvent();
  const size_t events = h->EventKinds().size();
  Call(war);
  EXPECT_TRUE(h->country(kWales).Allied(kPlayer));
  EXPECT_EQ(war.Eve_A_2_CTR_ID, -1);
  EXPECT_EQ(h->EventKinds().size(), events);
  ExpectDrawsTaken();
}

// Joiners go after the leader of the player's side, into the first free slot; a full side lists
// no one more, and a war the player leads neither side of lists no one.
TEST_F(CallToArmsTest, JoinersAreListedBesideThePlayer) {
  struct Case {
    const char* name;
    int32_t aggressor, defender;  // the leaders of the two sides
    bool side_full;
    int32_t on_aggressors, on_defenders;  // the slot Wales takes on each side, 0: none
  };
  const Case cases[] = {
      {"the player attacked", kPlayer, kScotland, false, 2, 0},
      {"the player defends", kScotland, kPlayer, false, 0, 2},
      {"the player's side is full", kScotland, kPlayer, true, 0, 0},
      {"the player leads neither side", kIreland, kScotland, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    h->War(kPlayer, kScotland);
    Relate(&CountryScr::C_Alliances, kWales, kPlayer);
    SetAttitude(kWales, kPlayer, 80);
    EventScr& war = WarEvent();
    war.Eve_A_1_CTR_ID = c.aggressor;
    war.Eve_P_1_CTR_ID = c.defender;
    int32_t* aggressors[] = {&war.Eve_A_2_CTR_ID, &war.Eve_A_3_CTR_ID, &war.Eve_A_4_CTR_ID,
                             &war.Eve_A_5_CTR_ID, &war.Eve_A_6_CTR_ID};
    int32_t* defenders[] = {&war.Eve_P_2_CTR_ID, &war.Eve_P_3_CTR_ID, &war.Eve_P_4_CTR_ID,
                            &war.Eve_P_5_CTR_ID, &war.Eve_P_6_CTR_ID};
    if (c.side_full) {
      for (int32_t* slot : defenders) *slot = kIreland;
    }
    Call(war);
    EXPECT_TRUE(h->country(kWales).AtWar(kScotland));
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(*aggressors[k], k + 2 == c.on_aggressors ? kWales : -1) << "aggressor " << k + 2;
      EXPECT_EQ(*defenders[k], k + 2 == c.on_defenders ? kWales
                               : c.side_full           ? kIreland
                                                       : -1)
          << "defender " << k + 2;
    }
  }
}

}  // namespace
