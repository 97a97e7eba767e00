#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "support/offer_fixture.h"

namespace {

using namespace testing_support;

using OfferDecisionsTest = OfferFixture;

TEST_F(OfferDecisionsTest, Peace) {
  struct Case {
    const char* name;
    int32_t regions, attitude, war_counter;
    bool asker_fights_an_ally, asker_allied_with_an_enemy;
    bool accepted;
  };
  const Case cases[] = {
      {"war declared this turn or in the last two", 2, 50, 3, false, false, false},
      {"two regions at -24", 2, -24, 0, false, false, true},
      {"two regions at -25", 2, -25, 0, false, false, false},
      {"one region at -24", 1, -24, 0, false, false, true},
      {"36 while the asker fights an ally", 3, 36, 0, true, false, true},
      {"36 while the asker is allied with an enemy", 3, 36, 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    GeneralScr& g = h->g();
    g.Countries_Regions[kWales] = c.regions;
    g.C_Diplo_WarDeclared_Accepted[kWales] = c.war_counter;
    SetAttitude(kWales, kPlayer, c.attitude);
    Relate(&CountryScr::C_Wars, kWales, kPlayer);
    if (c.asker_fights_an_ally) {
      Relate(&CountryScr::C_Alliances, kWales, kScotland);
      Relate(&CountryScr::C_Wars, kPlayer, kScotland);
    }
    if (c.asker_allied_with_an_enemy) {
      Relate(&CountryScr::C_Wars, kWales, kIreland);
      Relate(&CountryScr::C_Alliances, kPlayer, kIreland);
    }
    if (c.accepted) Queue({20});
    EXPECT_EQ(Decide(kWales, kPlayer, "Peace"), c.accepted ? "Accepted" : "Rejected");
    EXPECT_EQ(h->country(kWales).AtWar(kPlayer), !c.accepted);
    EXPECT_EQ(h->country(kPlayer).AtWar(kWales), !c.accepted);
    EXPECT_EQ(Attitude(kWales, kPlayer), c.attitude + (c.accepted ? 20 : 0));
    EXPECT_EQ(Attitude(kPlayer, kWales), Attitude(kWales, kPlayer));
    ExpectDrawsTaken();
  }
}

TEST_F(OfferDecisionsTest, WarOnACountryThatLikedTheAskerAt50) {
  for (int32_t draw : {55, 74}) {
    SCOPED_TRACE(draw);
    Fresh();
    GeneralScr& g = h->g();
    g.Countries_Regions[kWales] = g.Countries_Regions[kPlayer];  // no difference in size
    SetAttitude(kWales, kPlayer, 50);
    Relate(&CountryScr::C_Wars, kWales, kPlayer);
    Queue({draw});
    EXPECT_EQ(Decide(kWales, kPlayer, "War"), "");
    EXPECT_EQ(Attitude(kWales, kPlayer), 50 - draw);
    EXPECT_EQ(Attitude(kPlayer, kWales), 50 - draw);
    EXPECT_EQ(g.C_Diplo_WarDeclared_Accepted[kWales], 3);
    EXPECT_EQ(g.C_Diplo_Peace_Rejected[kWales], 4);
    ExpectDrawsTaken();
  }
}

// Each queued value fits only the range of its own step, so a draw taken early, late or twice
// lands outside its range and is reported.
TEST_F(OfferDecisionsTest, DrawsAreTakenOnlyWhenTheirStepIsReachedAndInOrder) {
  GeneralScr& g = h->g();
  g.Countries_NonAgressionPact[kWales] = "YES";
  Relate(&CountryScr::C_Alliances, kWales, kPlayer);
  Relate(&CountryScr::C_Tradeing, kWales, kPlayer);
  Relate(&CountryScr::C_Wars, kWales, kPlayer);
  SetAttitude(kWales, kPlayer, 50);
  // allied 10..14, pact 5..9, trade 3..6, the larger asker 2..3, then the liking of 50: 55..74.
  Queue({14, 9, 6, 2, 70});
  Decide(kWales, kPlayer, "War");
  EXPECT_EQ(Attitude(kWales, kPlayer), 50 - (14 + 9 + 6 + 2 + 70));
  ExpectDrawsTaken();
}

TEST_F(OfferDecisionsTest, WhoAcceptsAnAlliance) {
  struct Case {
    int32_t attitude;
    bool trade, shared_enemy, asker_fights_an_ally;
    bool accepted;
  };
  const Case cases[] = {
      {61, false, false, false, true}, {60, false, false, false, false},
      {41, true, false, false, true},  {31, false, true, false, true},
      {21, true, true, false, true},   {20, true, true, false, false},
      {90, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "attitude " << c.attitude << " trade " << c.trade << " shared enemy "
                 << c.shared_enemy << " grievance " << c.asker_fights_an_ally);
    Fresh();
    SetAttitude(kWales, kPlayer, c.attitude);
    Relate(&CountryScr::C_Tradeing, kWales, kPlayer, c.trade);
    if (c.shared_enemy) {
      Relate(&CountryScr::C_Wars, kWales, kIreland);
      Relate(&CountryScr::C_Wars, kPlayer, kIreland);
    }
    if (c.asker_fights_an_ally) {
      Relate(&CountryScr::C_Alliances, kWales, kScotland);
      Relate(&CountryScr::C_Wars, kPlayer, kScotland);
    }
    EXPECT_EQ(Decide(kWales, kPlayer, "Alliance"), c.accepted ? "Accepted" : "Rejected");
    EXPECT_EQ(h->country(kWales).Allied(kPlayer), c.accepted);
    EXPECT_EQ(h->country(kPlayer).Allied(kWales), c.accepted);
    // An ally of the player also lets its armies through and signs the pact.
    EXPECT_EQ(h->g().Countries_ArmyPass[kWales], c.accepted ? "YES" : "NO");
    EXPECT_EQ(h->g().Countries_NonAgressionPact[kWales], c.accepted ? "YES" : "NO");
  }
}

// Proposing an alliance toggles it; the counter then blocks the player's proposals for the rest of
// the turn and the next one.
TEST_F(OfferDecisionsTest, AllianceTogglesAndWaitsForItsCounter) {
  struct Step {
    int countdowns_before;
    int32_t attitude_before;  // INT_MIN: as the last step left it
    std::vector<int32_t> draws;
    const char* answer;
    bool allied;
    int32_t attitude_after;
  };
  const Step steps[] = {
      {0, 61, {75}, "Accepted", true, 100},  // 61 + 75, cut at the clamp
      {0, INT_MIN, {20, 35}, "Accepted", false, 45},
      {0, INT_MIN, {}, "Rejected", false, 45},
      {1, INT_MIN, {}, "Rejected", false, 45},
      {1, 61, {5, 5, 75}, "Accepted", true, 100},  // the pact and the pass it kept sweeten it
  };
  GeneralScr& g = h->g();
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(++n);
    for (int i = 0; i < s.countdowns_before; ++i) g.DIP_RecheckForDealBlockBreak();
    if (s.attitude_before != INT_MIN) SetAttitude(kWales, kPlayer, s.attitude_before);
    for (int32_t v : s.draws) h->random.Queue(v);
    EXPECT_EQ(Decide(kWales, kPlayer, "Alliance"), s.answer);
    EXPECT_EQ(h->country(kWales).Allied(kPlayer), s.allied);
    EXPECT_EQ(Attitude(kWales, kPlayer), s.attitude_after);
    EXPECT_EQ(Attitude(kPlayer, kWales), s.attitude_after);
    ExpectDrawsTaken();
  }
  // Ending the alliance left the pass and the pact as they were.
  EXPECT_EQ(g.Countries_ArmyPass[kWales], "YES");
  EXPECT_EQ(g.Countries_NonAgressionPact[kWales], "YES");
  EXPECT_EQ(g.C_Diplo_Alliance_Rejected[kWales], 4);
}

TEST_F(OfferDecisionsTest, Trade) {
  struct Case {
    bool trading_before;
    int32_t attitude;
    bool asker_trades_with_an_enemy;
    const char* answer;
    bool trading_after;
    bool asker_trades_with_an_ally = false;
    std::vector<int32_t> draws = {};  // the gains of the accepted trade
  };
  const Case cases[] = {
      {false, 5, false, "Rejected", false},
      {false, 6, false, "Accepted", true},
      {false, 6, false, "Accepted", true, true, {6, 10, 7}},  // that trade 3..6, then 10..19, 3..7
      {false, 50, true, "Rejected", false},
      {true, -50, false, "Accepted", false},  // proposing it again ends it, whatever the attitude
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "trading " << c.trading_before << " attitude " << c.attitude
                                    << " ally's partner " << c.asker_trades_with_an_ally);
    Fresh();
    GeneralScr& g = h->g();
    SetAttitude(kWales, kPlayer, c.attitude);
    Relate(&CountryScr::C_Tradeing, kWales, kPlayer, c.trading_before);
    if (c.asker_trades_with_an_enemy) {
      Relate(&CountryScr::C_Wars, kWales, kIreland);
      Relate(&CountryScr::C_Tradeing, kPlayer, kIreland);
    }
    if (c.asker_trades_with_an_ally) {
      Relate(&CountryScr::C_Alliances, kWales, kScotland);
      Relate(&CountryScr::C_Tradeing, kPlayer, kScotland);
    }
    for (int32_t v : c.draws) h->random.Queue(v);
    EXPECT_EQ(Decide(kWales, kPlayer, "Trade"), c.answer);
    EXPECT_EQ(h->country(kWales).Trading(kPlayer), c.trading_after);
    EXPECT_EQ(h->country(kPlayer).Trading(kWales), c.trading_after);
    EXPECT_EQ(g.C_Diplo_Trade_Accepted[kWales], std::string(c.answer) == "Accepted" ? 2 : 0);
    EXPECT_EQ(g.C_Diplo_Trade_Rejected[kWales], c.trading_before ? 3 : 0);
    ExpectDrawsTaken();
  }
}

struct PlayerTreaty {
  const char* kind;
  std::vector<std::string> GeneralScr::*relation;
  std::vector<int32_t> GeneralScr::*counter;
};
const PlayerTreaty kTreaties[] = {
    {"Pass", &GeneralScr::Countries_ArmyPass, &GeneralScr::C_Diplo_Pass_Accepted},
    {"Pact", &GeneralScr::Countries_NonAgressionPact, &GeneralScr::C_Diplo_Pact_Accepted},
};

TEST_F(OfferDecisionsTest, WhoGrantsAPassOrAPact) {
  struct Case {
    int32_t attitude;
    bool shared_enemy, asker_trades_with_an_enemy, asker_fights_an_ally;
    bool granted;
  };
  const Case cases[] = {
      {15, false, false, false, false}, {16, false, false, false, true},
      {-19, true, false, false, true},  {-20, true, false, false, false},
      {16, false, true, false, true},   {60, false, false, true, false},
  };
  for (const PlayerTreaty& t : kTreaties) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << t.kind << " at " << c.attitude);
      Fresh();
      SetAttitude(kWales, kPlayer, c.attitude);
      if (c.shared_enemy || c.asker_trades_with_an_enemy)
        Relate(&CountryScr::C_Wars, kWales, kIreland);
      if (c.shared_enemy) Relate(&CountryScr::C_Wars, kPlayer, kIreland);
      if (c.asker_trades_with_an_enemy) Relate(&CountryScr::C_Tradeing, kPlayer, kIreland);
      if (c.asker_fights_an_ally) {
        Relate(&CountryScr::C_Alliances, kWales, kScotland);
        Relate(&CountryScr::C_Wars, kPlayer, kScotland);
      }
      EXPECT_EQ(Decide(kWales, kPlayer, t.kind), c.granted ? "Accepted" : "Rejected");
      EXPECT_EQ((h->g().*t.relation)[kWales], c.granted ? "YES" : "NO");
    }
  }
}

// At 16 with nothing else between them neither granting nor ending moves the attitude.
TEST_F(OfferDecisionsTest, PassAndPactAreGrantedThenEndedThenWaitForTheirCounter) {
  for (const PlayerTreaty& t : kTreaties) {
    SCOPED_TRACE(t.kind);
    Fresh();
    GeneralScr& g = h->g();
    SetAttitude(kWales, kPlayer, 16);
    std::vector<std::string> answers, relation;
    for (int i = 0; i < 3; ++i) {
      answers.push_back(Decide(kWales, kPlayer, t.kind));
      relation.push_back((g.*t.relation)[kWales]);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"Accepted", "Accepted", "Rejected"}));
    EXPECT_EQ(relation, (std::vector<std::string>{"YES", "NO", "NO"}));
    EXPECT_EQ((g.*t.counter)[kWales], 2);
    EXPECT_EQ(Attitude(kWales, kPlayer), 16);
  }
}

// What a treaty just made is worth to the country that made it: each tie between the two (the
// same enemy, the same ally, trade, the player's pass and pact, trade with an ally) adds its draw,
// and a low liking adds the catch-up draws. The draws' ranges are checked as they are taken, so a
// tie counted that should not be, or left out, shows as a draw out of range or left over.
TEST_F(OfferDecisionsTest, WhatANewTreatyIsWorth) {
  struct Ties {
    bool shared_enemy, shared_ally, trade, ally_trade, pact, pass;
  };
  constexpr Ties kAll{true, true, true, true, true, true};
  constexpr Ties kAllyTrade{false, false, false, true, false, false};
  struct Case {
    const char* kind;
    Ties ties;
    int32_t attitude;
    std::vector<int32_t> draws;
    int32_t gain;
  };
  const Case cases[] = {
      // A draw from a to b takes a to b - 1. Shared enemy 10..14, shared ally 5..9, trade 5..9,
      // ally-trade 3..6, pact 5..9, pass 5..9; at 52 only the second catch-up (att <= 69 while
      // e <= 64) 75..79.
      {"AcceptAlliance", kAll, -60, {14, 9, 9, 6, 8, 6, 77}, 129},
      // trade with the ally alone: 6, then both catch-ups, 30..39 and 75..79.
      {"AcceptAlliance", kAllyTrade, -50, {6, 30, 75}, 111},
      {"AcceptAlliance", kAllyTrade, 70, {3}, 3},
      // shared enemy 10..14, shared ally 5..9, trade 5..9, ally-trade 3..6, pact 3..5.
      {"AcceptPass", kAll, 0, {10, 5, 5, 3, 3}, 26},
      {"AcceptPass", kAllyTrade, 0, {4, 16}, 20},  // 4 <= 19 at 0: 10..16
      // AcceptPact counts the pass where AcceptPass counts the pact.
      {"AcceptPact", kAll, 0, {11, 6, 7, 4, 5}, 33},
      {"AcceptPact", kAllyTrade, 15, {6}, 6},
      // shared enemy 2..6, shared ally 5..9, ally-trade 3..6, pact 5..9, pass 5..9; 20 is past
      // the first catch-up (e <= 19) but not the second (e <= 23 at 0): 3..7.
      {"AcceptTrade", kAll, 0, {2, 5, 3, 5, 5, 3}, 23},
      // 6 <= 19 at 0: 10..19; then 16 <= 23 at 0: 3..7.
      {"AcceptTrade", kAllyTrade, 0, {6, 10, 7}, 23},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.attitude);
    Fresh();
    GeneralScr& g = h->g();
    SetAttitude(kWales, kPlayer, c.attitude);
    if (c.ties.shared_enemy) {
      Relate(&CountryScr::C_Wars, kWales, kIreland);
      Relate(&CountryScr::C_Wars, kPlayer, kIreland);
    }
    if (c.ties.shared_ally || c.ties.ally_trade)
      Relate(&CountryScr::C_Alliances, kWales, kScotland);
    if (c.ties.shared_ally) Relate(&CountryScr::C_Alliances, kPlayer, kScotland);
    if (c.ties.ally_trade) Relate(&CountryScr::C_Tradeing, kPlayer, kScotland);
    if (c.ties.trade) Relate(&CountryScr::C_Tradeing, kWales, kPlayer);
    if (c.ties.pact) g.Countries_NonAgressionPact[kWales] = "YES";
    if (c.ties.pass) g.Countries_ArmyPass[kWales] = "YES";
    Queue(c.draws);
    EXPECT_EQ(Decide(kWales, kPlayer, c.kind), "");
    EXPECT_EQ(Attitude(kWales, kPlayer), std::min(100, c.attitude + c.gain));
    EXPECT_EQ(Attitude(kPlayer, kWales), Attitude(kWales, kPlayer));
    ExpectDrawsTaken();
  }
}

}  // namespace
