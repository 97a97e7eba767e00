/*
 * Runs the diplomacy review of one country on the fixture map and checks what it decides: losses
 * of attitude, broken treaties, wars, offers and pleas. A test sets relations and attitudes
 * directly in the records, queues the random draws that the rules will take, calls the review,
 * then reads the relations and the notices in the event list. Draws must be queued before the
 * review, in the order the rules ask for them. A review changes the campaign it runs on, so a test
 * with several cases builds a fresh one for each. The last test goes through the real end of turn
 * instead of calling the review itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

// The fixture map: the Vikings (0) hold no land, England (1) three regions, Wales (2), Scotland (3)
// and Ireland (4) one each. The player is England, the lowest living index, so that its review
// comes first and queued draws reach the rules towards the player. Scotland reviews.
constexpr int kPlayer = 1;
constexpr int kWales = 2;
constexpr int kScotland = 3;
constexpr int kIreland = 4;

using Flags = std::vector<std::string> CountryScr::*;

// The parts of an event that the tests compare, copied out so that whole lists can be checked with
// one EXPECT_EQ. That checks order and number as well as content.
struct Notice {
  std::string kind;
  int32_t country;
  int32_t attitude;
  std::string reason;
  bool operator==(const Notice&) const = default;
};

// GoogleTest prints values through this operator when a comparison fails; without it a Notice
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Notice& n) {
  return os << n.kind << " from " << n.country << " " << n.attitude << " [" << n.reason << "]";
}

// Holds one campaign at a time and gives the tests short ways to set it up and read it. References
// taken from g() or from a country belong to the current harness and are invalid after the next
// Fresh.
class AliveDiplomacyTest : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // Replaces the whole campaign. The "OFF" gives the plain start, without armies, garrisons or
  // buildings. A failed ASSERT here leaves only this function; the calling test goes on.
  void Fresh() {
    h = std::make_unique<CampaignHarness>();
    ASSERT_TRUE(h->OpenNewGame("F1180", kPlayer, "EN", "OFF")) << h->error;
  }

  GeneralScr& g() { return h->g(); }
  const LanguageScr& text() { return *g().language; }
  // Sets a relation in both records at once, as these relations are mutual. The member pointer
  // chooses which one, and holds = false writes "NO" on both sides, so a case can pass its own
  // flag straight through.
  void Relate(Flags flags, int a, int b, bool holds = true) {
    (h->country(a).*flags)[b] = (h->country(b).*flags)[a] = holds ? "YES" : "NO";
  }
  // Writes the value to both records directly, so none of the diplomacy rules runs and the number
  // is exactly what the review will find.
  void SetAttitude(int a, int b, int32_t v) {
    h->country(a).C_Attitude[b] = h->country(b).C_Attitude[a] = v;
  }
  int32_t Attitude(int a, int b) { return h->country(a).C_Attitude[b]; }
  // The draws are handed out first in, first out, so they must be listed in the order in which the
  // rules draw.
  void Queue(std::initializer_list<int32_t> draws) {
    for (int32_t v : draws) h->random.Queue(v);
  }
  void Review(int country = kScotland) { h->country(country).TheNext_AliveDiplomacy(); }

  // Children of the list that carry no EventScr record are skipped. The pointers stay owned by the
  // campaign.
  std::vector<EventScr*> Events() {
    std::vector<EventScr*> events;
    for (const auto& child : g().Events_List->children()) {
      if (auto* e = child->record_as<EventScr>()) events.push_back(e);
    }
    return events;
  }
  // The notices of these kinds, in the order they came.
  std::vector<Notice> Notices(std::initializer_list<std::string> kinds) {
    std::vector<Notice> out;
    // Events are the outer loop, so the result keeps the order in which they came and not the
    // order in which the kinds were named.
    for (EventScr* e : Events()) {
      for (const std::string& k : kinds) {
        if (e->Eve_ID == k)
          out.push_back({e->Eve_ID, e->DO_Country, e->DO_AttitudeCount, e->DO_Reason});
      }
    }
    return out;
  }
  int Count(const std::string& kind) { return static_cast<int>(Notices({kind}).size()); }

  std::unique_ptr<CampaignHarness> h;
};

TEST_F(AliveDiplomacyTest, TradingWithTwoOfItsEnemiesCostsTwice) {
  Relate(&CountryScr::C_Tradeing, kScotland, kPlayer);
  // Each enemy needs both halves: at war with Scotland and trading with the player.
  for (int enemy : {kWales, kIreland}) {
    Relate(&CountryScr::C_Wars, kScotland, enemy);
    Relate(&CountryScr::C_Tradeing, kPlayer, enemy);
  }
  // One draw for each of the two enemies: 0 - 5 - 12 gives the -17 checked below on both sides.
  Queue({-5, -12});
  Review();
  const std::string& reason = text().DR_Reason_You_Trade_With_Their_Enemy;
  EXPECT_EQ(Notices({"doattutudeminus", "doattutudeplus"}),
            (std::vector<Notice>{{"doattutudeminus", kScotland, -5, reason},
                                 {"doattutudeminus", kScotland, -12, reason}}));
  EXPECT_EQ(Attitude(kScotland, kPlayer), -17);
  EXPECT_EQ(Attitude(kPlayer, kScotland), -17);
  // The error is empty when each draw asked for was within the bounds its rule gave.
  EXPECT_EQ(h->random.TakeError(), "");
}

// The losses are drawn with the smaller loss first: the first bound is taken, the second is not.
TEST_F(AliveDiplomacyTest, ALossDrawTakesItsFirstBoundAndStopsShortOfTheSecond) {
  // -12 and -5 are the outermost values accepted; -13 and -4 lie one step outside and must be
  // reported.
  for (int32_t draw : {-5, -12, -13, -4}) {
    SCOPED_TRACE(draw);
    Fresh();
    Relate(&CountryScr::C_Tradeing, kScotland, kPlayer);
    Relate(&CountryScr::C_Wars, kScotland, kIreland);
    Relate(&CountryScr::C_Tradeing, kPlayer, kIreland);
    Queue({draw});
    Review();
    const bool inside = draw >= -12 && draw <= -5;
    EXPECT_EQ(h->random.TakeError().empty(), inside);
    // A draw outside the bounds is an error of the test's own making, so the attitude it leaves is
    // not checked.
    if (inside) {
      EXPECT_EQ(Attitude(kScotland, kPlayer), draw);
    }
  }
}

// The losses for trade come before the alliance is judged, so the attitude that counts is the
// reduced one: 84 - 44 = 40 in the third case and 100 - 25 - 26 = 49 in the last.
TEST_F(AliveDiplomacyTest, EndingAnAlliance) {
  struct Case {
    const char* name;
    int32_t attitude;
    bool fights_its_enemy;
    std::vector<int> traded_enemies;
    std::vector<int32_t> draws;  // the losses for trading with its enemies
    bool ended;
    // Null where the alliance holds. It is read only when ended is true, so a case that ends the
    // alliance must name a reason.
    std::string LanguageScr::*reason;
  };
  const Case cases[] = {
      {"at 5 it stays with an ally that fights its enemy", 5, true, {}, {}, false, nullptr},
      {"at 5 it leaves an ally that fights none",
       5,
       false,
       {},
       {},
       true,
       &LanguageScr::DR_Reason_You_have_bad_attutudes},
      {"at 40 it leaves an ally that trades with its enemy and fights none",
       84,
       false,
       {kIreland},
       {-44},
       true,
       &LanguageScr::DR_Reason_You_Trade_With_Their_Enemy},
      {"once, however many of its enemies the ally trades with",
       100,
       false,
       {kWales, kIreland},
       {-25, -26},
       true,
       &LanguageScr::DR_Reason_You_Trade_With_Their_Enemy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    SetAttitude(kScotland, kPlayer, c.attitude);
    Relate(&CountryScr::C_Alliances, kScotland, kPlayer);
    // Ireland is Scotland's enemy in every case, so that whether the player fights an enemy of
    // Scotland is a real question. Setting this war again in the loop below changes nothing.
    Relate(&CountryScr::C_Wars, kScotland, kIreland);
    if (c.fights_its_enemy) Relate(&CountryScr::C_Wars, kPlayer, kIreland);
    for (int enemy : c.traded_enemies) {
      Relate(&CountryScr::C_Wars, kScotland, enemy);
      Relate(&CountryScr::C_Tradeing, kPlayer, enemy);
    }
    for (int32_t v : c.draws) h->random.Queue(v);
    Review();
    EXPECT_EQ(h->country(kScotland).Allied(kPlayer), !c.ended);
    EXPECT_EQ(h->country(kPlayer).Allied(kScotland), !c.ended);
    const std::vector<Notice> expected =
        c.ended ? std::vector<Notice>{{"doalliancebreak", kScotland, 0, text().*c.reason}}
                : std::vector<Notice>{};
    // The whole list is compared: two traded enemies cost two losses but must give a single notice
    // of the break.
    EXPECT_EQ(Notices({"doalliancebreak"}), expected);
    EXPECT_EQ(h->random.TakeError(), "");
  }
}

// -86 is the first attitude that brings war and -85 the last that does not. The second run keeps
// the same treaties and shows that they all survive when no war comes.
TEST_F(AliveDiplomacyTest, AHatedCountryIsAttackedByTheAggressorAndAllItsAllies) {
  for (int32_t attitude : {-86, -85}) {
    SCOPED_TRACE(attitude);
    Fresh();
    GeneralScr& g = this->g();
    const bool war = attitude == -86;
    // Scotland holds one region on the fixture map. The count is raised in the table alone; no
    // region changes owner.
    g.Countries_Regions[kScotland] = 2;
    SetAttitude(kScotland, kPlayer, attitude);
    Relate(&CountryScr::C_Alliances, kScotland, kWales);
    Relate(&CountryScr::C_Alliances, kScotland, kIreland);
    // The allies deal with the victim until they are drawn in.
    Relate(&CountryScr::C_Alliances, kWales, kPlayer);
    Relate(&CountryScr::C_Tradeing, kIreland, kPlayer);
    for (int k : {kWales, kIreland})
      g.Countries_ArmyPass[k] = g.Countries_NonAgressionPact[k] = "YES";
    Review();

    // War is kept in the records of both sides, so each pair is checked from either end.
    for (int k : {kScotland, kWales, kIreland}) {
      EXPECT_EQ(h->country(k).AtWar(kPlayer), war) << k;
      EXPECT_EQ(h->country(kPlayer).AtWar(k), war) << k;
    }
    EXPECT_EQ(h->country(kWales).Allied(kPlayer), !war);
    EXPECT_EQ(h->country(kPlayer).Allied(kWales), !war);
    EXPECT_EQ(h->country(kIreland).Trading(kPlayer), !war);
    EXPECT_EQ(h->country(kPlayer).Trading(kIreland), !war);
    // These tables hold one entry per country, for its pass and pact with the player. Entering the
    // war must end them for the allies as well.
    for (int k : {kWales, kIreland}) {
      EXPECT_EQ(g.Countries_ArmyPass[k], war ? "NO" : "YES") << k;
      EXPECT_EQ(g.Countries_NonAgressionPact[k], war ? "NO" : "YES") << k;
    }
    // Collects the sides of each war notice: four places for the attackers, then two for the
    // attacked, with -1 for an empty place. The coalition gives one notice, with the aggressor
    // first and its allies after it, not one notice for each country.
    std::vector<std::vector<int32_t>> wars;
    for (EventScr* e : Events()) {
      if (e->Eve_ID != "waragainstplayer") continue;
      EXPECT_EQ(e->DO_Country, kScotland);
      EXPECT_TRUE(e->owner()->shown());
      wars.push_back({e->Eve_A_1_CTR_ID, e->Eve_A_2_CTR_ID, e->Eve_A_3_CTR_ID, e->Eve_A_4_CTR_ID,
                      e->Eve_P_1_CTR_ID, e->Eve_P_2_CTR_ID});
    }
    const std::vector<std::vector<int32_t>> expected = {
        {kScotland, kWales, kIreland, -1, kPlayer, -1}};
    EXPECT_EQ(wars, war ? expected : std::vector<std::vector<int32_t>>{});
  }
}

// Neither side is the player, so the notice has another kind than in the test before. The count is
// asserted first, as the loop below would pass without checking anything if no such event existed.
TEST_F(AliveDiplomacyTest, AWarBetweenComputerCountriesIsNewsToo) {
  g().Countries_Regions[kScotland] = 2;
  SetAttitude(kScotland, kWales, -90);
  Review();
  ASSERT_EQ(Count("waragainstai"), 1);
  EXPECT_TRUE(h->country(kWales).AtWar(kScotland));
  for (EventScr* e : Events()) {
    if (e->Eve_ID != "waragainstai") continue;
    EXPECT_EQ(e->Eve_A_1_CTR_ID, kScotland);
    EXPECT_EQ(e->Eve_P_1_CTR_ID, kWales);
  }
}

// The pass goes at an attitude where the pact still holds: at -30 only the pass ends, at -80 both
// do. A pass that was not in force gives no notice, so the second case reports the pact alone.
TEST_F(AliveDiplomacyTest, PassAndPactEndOnTheirOwn) {
  struct Case {
    int32_t attitude;
    const char* pass_before;
    const char* pass_after;
    const char* pact_after;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {-30, "YES", "NO", "YES", {"dopassbreak"}},
      {-80, "NO", "NO", "NO", {"dopactbreak"}},
      {-80, "YES", "NO", "NO", {"dopassbreak", "dopactbreak"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attitude << " pass " << c.pass_before);
    Fresh();
    GeneralScr& g = this->g();
    SetAttitude(kScotland, kPlayer, c.attitude);
    g.Countries_ArmyPass[kScotland] = c.pass_before;
    g.Countries_NonAgressionPact[kScotland] = "YES";
    Review();
    EXPECT_EQ(g.Countries_ArmyPass[kScotland], c.pass_after);
    EXPECT_EQ(g.Countries_NonAgressionPact[kScotland], c.pact_after);
    std::vector<std::string> kinds;
    for (const Notice& n : Notices({"dopassbreak", "dopactbreak"})) {
      kinds.push_back(n.kind);
      EXPECT_EQ(n.reason, text().DR_Reason_You_have_bad_attutudes);
    }
    // When both end in one review, the pass is reported before the pact.
    EXPECT_EQ(kinds, c.notices);
  }
}

// The countries trade and have no common enemy, so trade is the only ground for the alliance. The
// same attitude of 35 brings no offer on turn 3 and one on turn 4.
TEST_F(AliveDiplomacyTest, AnAllianceForTradeAloneWaitsForTheFourthTurn) {
  for (int32_t turn : {3, 4}) {
    SCOPED_TRACE(turn);
    Fresh();
    g().CurrentingTurn = turn;
    SetAttitude(kScotland, kPlayer, 35);
    Relate(&CountryScr::C_Tradeing, kScotland, kPlayer);
    Review();
    EXPECT_EQ(Count("doalliance"), turn >= 4 ? 1 : 0);
  }
}

// Offers to the player wait for their cool-down; between computer countries the deal is done at
// once.
TEST_F(AliveDiplomacyTest, OffersToThePlayerWaitForTheirCounter) {
  // The member pointer names the counter that holds back this kind of offer. The last field has a
  // default because a single case needs it.
  struct Case {
    const char* notice;
    std::vector<int32_t> GeneralScr::*counter;
    int32_t attitude;
    bool at_war, shared_enemy;
    bool trades_with_an_ally = false;
  };
  const Case cases[] = {
      {"dopeace", &GeneralScr::C_Diplo_Peace_Rejected, 31, true, false},
      {"dotrade", &GeneralScr::C_Diplo_Trade_Rejected, 15, false, false},
      // Raised to 6 to 10 by the liking of a clean neighbour first, still short of 15.
      {"dotrade", &GeneralScr::C_Diplo_Trade_Rejected, -9, false, false, true},
      {"doalliance", &GeneralScr::C_Diplo_Alliance_Rejected, 21, false, true},
  };
  for (const Case& c : cases) {
    // With the counter at 0 the offer comes; at 1 it must not, with everything else the same.
    for (int32_t counter : {0, 1}) {
      SCOPED_TRACE(testing::Message()
                   << c.notice << " at " << c.attitude << " counter " << counter);
      Fresh();
      (g().*c.counter)[kScotland] = counter;
      SetAttitude(kScotland, kPlayer, c.attitude);
      Relate(&CountryScr::C_Wars, kScotland, kPlayer, c.at_war);
      if (c.shared_enemy) {
        Relate(&CountryScr::C_Wars, kScotland, kIreland);
        Relate(&CountryScr::C_Wars, kPlayer, kIreland);
      }
      // Here the player trades with Wales, an ally of Scotland. That is what brings the offer,
      // since the attitude stays below the 15 of the plain trade case.
      if (c.trades_with_an_ally) {
        Relate(&CountryScr::C_Alliances, kScotland, kWales);
        Relate(&CountryScr::C_Tradeing, kPlayer, kWales);
      }
      Review();
      // An offer carries no change of attitude and no reason, unlike the notices of losses and
      // breaks.
      const std::vector<Notice> offered{{c.notice, kScotland, 0, ""}};
      EXPECT_EQ(Notices({c.notice}), counter == 0 ? offered : std::vector<Notice>{});
      // Nothing is settled before the player answers.
      EXPECT_EQ(h->country(kScotland).AtWar(kPlayer), c.at_war);
      EXPECT_FALSE(h->country(kScotland).Trading(kPlayer));
      EXPECT_FALSE(h->country(kScotland).Allied(kPlayer));
    }
  }
  Fresh();
  // The same attitude of 31 as in the peace case above, but towards Wales: no offer waits for an
  // answer, and the war is over on both sides when the review returns. The mark records that the
  // pair's war or peace changed.
  SetAttitude(kScotland, kWales, 31);
  Relate(&CountryScr::C_Wars, kScotland, kWales);
  Review();
  EXPECT_FALSE(h->country(kScotland).AtWar(kWales));
  EXPECT_FALSE(h->country(kWales).AtWar(kScotland));
  EXPECT_TRUE(h->country(kScotland).C_WarPeace_Changed[kWales]);
}

// An ally of the player pleads for one thing a turn: help in its war, an end to the player's trade
// with its enemy, or gold when it has 100 at most and the player 401 at least.
TEST_F(AliveDiplomacyTest, AnAllyPleadsForOneThingATurn) {
  struct Case {
    const char* name;
    int32_t attitude;
    bool at_war, player_trades_with_the_enemy;
    int32_t gold, player_gold, asked;
    std::vector<int32_t> draws;  // the loss for that trade
    const char* plea;            // nullptr: none
  };
  // Several cases meet the terms of more than one plea to show which goes first. At 61 the gold
  // would also allow asking for gold, but help in the war is asked. At 60 Scotland has 500 gold,
  // so no other plea can take its place. In the trade case 100 - 25 leaves 75, and the trade is
  // still what the ally complains about.
  const Case cases[] = {
      {"at 61 and at war: help first", 61, true, false, 0, 1000, 0, {}, "dopleajoinwar"},
      {"at 60 and at war", 60, true, false, 500, 1000, 0, {}, nullptr},
      {"trade with its enemy", 100, true, true, 0, 1000, 0, {-25}, "dopleabreaketrade"},
      {"100 gold", 50, false, false, 100, 401, 0, {}, "dopleaaskgold"},
      {"101 gold", 50, false, false, 101, 401, 0, {}, nullptr},
      {"the player has 400", 50, false, false, 100, 400, 0, {}, nullptr},
      {"a plea granted lately", 50, false, false, 100, 401, 1, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    GeneralScr& g = this->g();
    SetAttitude(kScotland, kPlayer, c.attitude);
    Relate(&CountryScr::C_Alliances, kScotland, kPlayer);
    Relate(&CountryScr::C_Wars, kScotland, kIreland, c.at_war);
    Relate(&CountryScr::C_Tradeing, kPlayer, kIreland, c.player_trades_with_the_enemy);
    g.Countries_Gold[kScotland] = c.gold;
    g.Countries_Gold[kPlayer] = c.player_gold;
    // Not zero means that a plea was granted lately. With the same 100 and 401 gold that brought a
    // plea before, none may come.
    g.C_Diplo_Plea_Asked[kScotland] = c.asked;
    for (int32_t v : c.draws) h->random.Queue(v);
    Review();
    const std::vector<Notice> expected =
        c.plea ? std::vector<Notice>{{c.plea, kScotland, 0, ""}} : std::vector<Notice>{};
    // All three kinds are collected together, so a second plea in the same review would fail here
    // too.
    EXPECT_EQ(Notices({"dopleajoinwar", "dopleabreaketrade", "dopleaaskgold"}), expected);
    EXPECT_EQ(h->country(kScotland).C_Plea_Changed[kPlayer], c.plea != nullptr);
    EXPECT_TRUE(h->country(kScotland).Allied(kPlayer));
    // An empty queue shows that the draw was really taken; TakeError alone would not tell of one
    // left over.
    EXPECT_EQ(h->random.QueuedCount(), 0u);
    EXPECT_EQ(h->random.TakeError(), "");
  }
}

// The end of turn reviews each living computer-run country first thing in its turn; the player's
// country and a country without land never review.
TEST_F(AliveDiplomacyTest, TheEndOfTurnReviewsEveryLivingComputerCountry) {
  // Country 0 is given the same attitude of 20 as Wales, enough for a trade offer, so its silence
  // below comes from its having no land and not from a lack of liking.
  for (int k : {0, kWales}) SetAttitude(k, kPlayer, 20);
  g().TheNext_Act();
  // Ending the turn only starts the work, so the app must run until it settles before the notices
  // are complete.
  ASSERT_TRUE(h->app->Settle(600, h->error)) << h->error;
  std::vector<int32_t> traders;
  for (const Notice& n : Notices({"dotrade"})) traders.push_back(n.country);
  // Exactly one offer shows that Wales was reviewed once in the turn and not again.
  EXPECT_EQ(std::count(traders.begin(), traders.end(), kWales), 1);
  EXPECT_EQ(std::count(traders.begin(), traders.end(), 0), 0);
  EXPECT_EQ(std::count(traders.begin(), traders.end(), kPlayer), 0);
  // The player's own review would only have cleared its marks.
  h->country(kPlayer).C_Trade_Changed[kWales] = true;
  // Calls the review on the player's own country, which the end of turn leaves out. The mark set
  // above must be gone and no trade made.
  Review(kPlayer);
  EXPECT_FALSE(h->country(kPlayer).C_Trade_Changed[kWales]);
  EXPECT_EQ(h->country(kPlayer).Trading(kWales), false);
}

}  // namespace
