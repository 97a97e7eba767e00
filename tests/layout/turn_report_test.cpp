// The turn report: the card that tells the player what the computer's turn did to them, driven as
// a script drives it.
#include "core/turn_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/driver.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "layout/campaign_screen.h"
#include "layout/campaign_turn_report.h"
#include "layout/map_view.h"
#include "map/army_scr.h"
#include "map/region_scr.h"
#include "support/driver_game.h"

namespace {

// A new game on the small map as country 1 (regions 0, 1 and 5), at war with country 2, whose
// strong army stands in region 2 beside the player's weak region 5.
class TurnReportTest : public ::testing::Test, public testing_support::DriverGame {
 protected:
  using DriverGame::Run;  // not the test's own Run
  void SetUp() override { Start("EN"); }
  layout::TurnReportCard& card() {
    for (platform::Controller* c : screen().controllers()) {
      if (auto* report = dynamic_cast<layout::TurnReportCard*>(c)) return *report;
    }
    ADD_FAILURE() << "no turn report";
    return *static_cast<layout::TurnReportCard*>(nullptr);
  }
  void War(int a, int b) {
    g().Country(a)->C_Wars[b] = "YES";
    g().Country(b)->C_Wars[a] = "YES";
  }
  void Attacker(int region, int owner, int troops) {
    ArmyScr* army = g().Region(region)->CreateArmy(owner, troops);
    army->Arm_MovementCounts = 1;
    g().Countries_Armies[owner] += 1;
  }
};

TEST_F(TurnReportTest, AComputerTurnThatTakesThePlayersRegionReportsItAndMarksIt) {
  // The attack falls on region 1, where the player's army of 120 stands.
  War(1, 2);
  Attacker(2, 2, 900);
  Run("call TheNext_Act");
  Run("settle");
  std::string said;
  for (int i = 0; i < 4; ++i) said += Text("TurnReport_Line[" + std::to_string(i) + "]") + "\n";
  ASSERT_EQ(g().Region(1)->Reg_Owner, 2) << "the fixture's attack did not happen:\n" << said;

  EXPECT_TRUE(Shown("TurnReport_Panel"));
  EXPECT_TRUE(Shown("TurnReport_Close"));
  const std::string first = Text("TurnReport_Line[0]");
  const std::string region = g().Region(1)->DisplayName();
  EXPECT_NE(first.find(region + " is lost"), std::string::npos) << first;
  EXPECT_NE(first.find("your army (120)"), std::string::npos) << first;
  EXPECT_NE(first.find("(900 troops)"), std::string::npos) << first;
  EXPECT_NE(first.find("Your army fell back to " + g().Region(0)->DisplayName()), std::string::npos)
      << first;
  // The region stays marked on the map; the report never enters the event list or the save.
  ui::Object* marks = screen().map_view().OwnerMarks();
  ASSERT_NE(marks, nullptr);
  ASSERT_EQ(marks->children().size(), 6u);
  EXPECT_TRUE(marks->children()[1]->shown());
  EXPECT_FALSE(marks->children()[5]->shown());
  for (const auto& child : g().Events_List->children()) {
    const auto* event = child->record_as<EventScr>();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->DO_Reason.find(region), std::string::npos);
  }

  // "Show on the map" centres the region and lights it; Close puts the card away.
  Run("press TurnReport_Show[0]");
  EXPECT_EQ(screen().map_view().pointed(), 1);
  Run("press TurnReport_Close");
  EXPECT_FALSE(Shown("TurnReport_Panel"));
  // The mark stays until the next end of turn, which takes it away.
  EXPECT_TRUE(marks->children()[1]->shown());
  Run("call TheNext_Act");
  EXPECT_FALSE(marks->children()[1]->shown());
}

TEST_F(TurnReportTest, ATurnThatDidNothingToThePlayerShowsNoCard) {
  for (int k = 0; k < 5; ++k) {
    for (int c = 0; c < 5; ++c) g().Country(k)->C_Wars[c] = "NO";
  }
  Run("call TheNext_Act");
  Run("settle");
  EXPECT_FALSE(Shown("TurnReport_Panel"));
  EXPECT_TRUE(card().TurnReport_Line.size() == layout::TurnReportCard::kLinesPerPage);
}

// The report compares the world before the end of turn with the world after: each change of the
// player's relations and lands makes its own line.
TEST_F(TurnReportTest, EachChangeOfRelationsAndLandsMakesItsLine) {
  GeneralScr& w = g();
  CountryScr& me = *w.Country(1);
  struct Case {
    const char* name;
    void (*before)(GeneralScr&, CountryScr&);
    void (*after)(GeneralScr&, CountryScr&);
    const char* expected;
  } cases[] = {
      {"war", [](GeneralScr&, CountryScr& m) { m.C_Wars[3] = "NO"; },
       [](GeneralScr&, CountryScr& m) { m.C_Wars[3] = "YES"; }, "declared war on you."},
      {"peace", [](GeneralScr&, CountryScr& m) { m.C_Wars[3] = "YES"; },
       [](GeneralScr&, CountryScr& m) { m.C_Wars[3] = "NO"; }, "is no longer at war with you."},
      {"alliance", [](GeneralScr&, CountryScr& m) { m.C_Alliances[3] = "YES"; },
       [](GeneralScr&, CountryScr& m) { m.C_Alliances[3] = "NO"; }, "ended the alliance"},
      {"trade", [](GeneralScr&, CountryScr& m) { m.C_Tradeing[3] = "YES"; },
       [](GeneralScr&, CountryScr& m) { m.C_Tradeing[3] = "NO"; }, "ended the trade"},
      {"pass", [](GeneralScr& g, CountryScr&) { g.Countries_ArmyPass[3] = "YES"; },
       [](GeneralScr& g, CountryScr&) { g.Countries_ArmyPass[3] = "NO"; }, "ended the army pass"},
      {"pact", [](GeneralScr& g, CountryScr&) { g.Countries_NonAgressionPact[3] = "YES"; },
       [](GeneralScr& g, CountryScr&) { g.Countries_NonAgressionPact[3] = "NO"; },
       "ended the non-aggression pact"},
      {"region lost", [](GeneralScr&, CountryScr&) {},
       [](GeneralScr& g, CountryScr&) {
         g.Region(0)->Reg_Owner = 3;
         g.Region(0)->Recheck_Owner();
       },
       "now belongs to"},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 5; ++k) me.C_Wars[k] = me.C_Alliances[k] = me.C_Tradeing[k] = "NO";
    w.Countries_ArmyPass[3] = w.Countries_NonAgressionPact[3] = "NO";
    c.before(w, me);
    const TurnSnapshot before = TakeSnapshot(w);
    c.after(w, me);
    const std::vector<ReportLine> lines = CompareTurn(w, before, {});
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].text.find(c.expected), std::string::npos) << c.name << ": " << lines[0].text;
    EXPECT_GE(lines[0].region, 0) << c.name << ": every such line has a place on the map";
  }
}

// A Russian verb would have to agree with the country's name, and some names are plural
// («Викинги»): each line about a whole country names it first and says what happened without one.
TEST_F(TurnReportTest, RussianLinesAboutACountryNeedNoVerbToAgreeWithItsName) {
  Start("RU");
  GeneralScr& w = g();
  CountryScr& me = *w.Country(1);
  const std::string name = w.CountryName(3);
  const struct {
    std::string* field;
    const char* from;
    const char* to;
    const char* expected;
  } cases[] = {
      {&me.C_Wars[3], "NO", "YES", ": вам объявлена война."},
      {&me.C_Wars[3], "YES", "NO", ": война с\u00A0вами окончена."},
      {&me.C_Alliances[3], "YES", "NO", ": союз с\u00A0вами разорван."},
      {&me.C_Tradeing[3], "YES", "NO", ": торговля с\u00A0вами прекращена."},
      {&w.Countries_ArmyPass[3], "YES", "NO", ": право прохода отменено."},
      {&w.Countries_NonAgressionPact[3], "YES", "NO", ": пакт о\u00A0ненападении расторгнут."},
      {&w.Countries_Alive[3], "YES", "NO", ": потерян последний регион."},
  };
  for (const auto& c : cases) {
    for (int k = 0; k < 5; ++k) me.C_Wars[k] = me.C_Alliances[k] = me.C_Tradeing[k] = "NO";
    w.Countries_ArmyPass[3] = w.Countries_NonAgressionPact[3] = "NO";
    w.Countries_Alive[3] = "YES";
    *c.field = c.from;
    const TurnSnapshot before = TakeSnapshot(w);
    *c.field = c.to;
    const std::vector<ReportLine> lines = CompareTurn(w, before, {});
    ASSERT_EQ(lines.size(), 1u) << c.expected;
    EXPECT_EQ(lines[0].text, name + c.expected);
  }
  w.Countries_Alive[3] = "YES";
}

TEST_F(TurnReportTest, ALostArmyIsToldWithWhereAndHowMany) {
  GeneralScr& w = g();
  ArmyScr* army = w.Region(1)->Army();
  ASSERT_NE(army, nullptr) << "the new game gives the player an army in region 1";
  const int32_t troops = army->Arm_Troops;
  const TurnSnapshot before = TakeSnapshot(w);
  w.Region(1)->Reg_HasArmy = "NO";
  army->Army_Destroy();
  const std::vector<ReportLine> lines = CompareTurn(w, before, {});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].kind, ReportLine::Kind::kArmyDisbanded);
  EXPECT_NE(lines[0].text.find("(" + std::to_string(troops) + " troops)"), std::string::npos)
      << lines[0].text;
  EXPECT_EQ(lines[0].region, 1);
}

// The player's own battle is read before the allies' (on a phone a page holds two lines), and it
// says what a beaten army kept and why the region's garrison never fought.
TEST_F(TurnReportTest, ThePlayersOwnBattleComesFirstAndTellsWhatTheArmyKeptAndWhy) {
  GeneralScr& w = g();
  w.Country(1)->C_Alliances[3] = "YES";
  const TurnSnapshot before = TakeSnapshot(w);
  BattleFact ally;  // the ally's battle was fought first
  ally.attacker = 2;
  ally.defender = 3;
  ally.at = 3;
  ally.garrison = true;
  ally.attacker_troops = 400;
  ally.defender_troops = 100;
  ally.outcome = BattleFact::Outcome::kAttackerWon;
  ally.region_taken = true;
  BattleFact mine;
  mine.attacker = 2;
  mine.defender = 1;
  mine.at = 1;
  mine.garrison_by = 480;
  mine.attacker_troops = 242;
  mine.defender_troops = 142;
  mine.defender_left = 71;
  mine.outcome = BattleFact::Outcome::kAttackerWon;
  mine.region_taken = true;
  mine.defender_fled_to = 0;
  const std::vector<ReportLine> lines = CompareTurn(w, before, {ally, ally, mine});
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].battle.at, 1) << lines[0].text;
  EXPECT_EQ(lines[1].battle.at, 3);
  const std::string& text = lines[0].text;
  EXPECT_NE(text.find("Your army fell back to " + w.Region(0)->DisplayName() + " with 71 troops."),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Your garrison (480) stood by"), std::string::npos) << text;
  // A garrison that fought itself, or an army that held, needs no such word.
  mine.outcome = BattleFact::Outcome::kDefenderWon;
  mine.region_taken = false;
  mine.defender_fled_to = -1;
  EXPECT_EQ(CompareTurn(w, before, {mine})[0].text.find("garrison"), std::string::npos);
}

}  // namespace

// A report longer than a page is read a page at a time on every window: a phone's page holds
// fewer lines, and paging through shows each line once.
TEST_F(TurnReportTest, EveryLineIsReadPageByPageOnEveryWindow) {
  const struct {
    int w, h;
    int lines;
  } shapes[] = {{1920, 1080, 4}, {780, 360, 2}, {360, 780, 3}};
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    Run("window " + std::to_string(shape.w) + " " + std::to_string(shape.h));
    CountryScr& me = *g().Country(1);
    for (int k = 2; k < 5; ++k) me.C_Wars[k] = g().Country(k)->C_Wars[1] = "NO";
    me.C_Alliances[3] = me.C_Tradeing[4] = "YES";
    card().BeginTurn();
    for (int k = 2; k < 5; ++k) me.C_Wars[k] = g().Country(k)->C_Wars[1] = "YES";
    me.C_Alliances[3] = me.C_Tradeing[4] = "NO";
    card().TurnBack();
    Run("settle");
    std::vector<std::string> read;
    for (int page = 0; page < 3 && read.size() < 5; ++page) {
      int shown = 0;
      for (int i = 0; i < layout::TurnReportCard::kLinesPerPage; ++i) {
        const std::string line = "TurnReport_Line[" + std::to_string(i) + "]";
        if (!Shown(line.c_str())) continue;
        ++shown;
        read.push_back(Text(line));
      }
      EXPECT_EQ(shown, std::min<int>(shape.lines, 5 - page * shape.lines)) << "page " << page;
      // Every page but the last offers more; the last one goes back to the first.
      const bool last = read.size() == 5;
      auto* more = dynamic_cast<ui::Button*>(screen().FindLink("TurnReport_More"));
      ASSERT_TRUE(more && more->FindText());
      const std::string caption = more->FindText()->text;
      EXPECT_EQ(caption.find("More"), last ? std::string::npos : 0) << page << ": " << caption;
      EXPECT_EQ(caption == "Back to page 1", last) << page << ": " << caption;
      if (read.size() < 5) Run("press TurnReport_More");
    }
    Run("press TurnReport_More");
    EXPECT_EQ(Text("TurnReport_Line[0]"), read.front()) << "back to the first page";
    std::sort(read.begin(), read.end());
    EXPECT_EQ(std::unique(read.begin(), read.end()) - read.begin(), 5) << "each of five lines once";
    Run("press TurnReport_Close");
  }
}

// An event's card opened from the list while the report is up is read alone: the report steps
// aside and comes back once the card is put away, unless the player had closed it.
TEST_F(TurnReportTest, AnEventCardOpenedOverTheReportPutsItAsideUntilItCloses) {
  CountryScr& me = *g().Country(1);
  const auto open_war_card = [this] {
    EventScr* e = g().CreateEvent("waragainstplayer");
    ASSERT_NE(e, nullptr);
    e->Eve_A_1_CTR_ID = 3;
    e->Eve_P_1_CTR_ID = 1;
    e->ManualStart();
    e->TabOn();
    Run("advance 0.2");
    ASSERT_TRUE(Shown("WD_Panel"));
  };
  for (const bool closed_first : {false, true}) {
    SCOPED_TRACE(closed_first ? "closed first" : "left open");
    me.C_Wars[3] = g().Country(3)->C_Wars[1] = "NO";
    card().BeginTurn();
    me.C_Wars[3] = g().Country(3)->C_Wars[1] = "YES";
    card().TurnBack();
    Run("settle");
    ASSERT_TRUE(Shown("TurnReport_Panel"));
    if (closed_first) Run("press TurnReport_Close");
    open_war_card();
    EXPECT_FALSE(Shown("TurnReport_Panel"));
    Run("press WD_But_Ok");
    Run("advance 0.2");
    EXPECT_FALSE(Shown("WD_Panel"));
    EXPECT_EQ(Shown("TurnReport_Panel"), !closed_first);
  }
}

// On a phone held upright the card is a sheet over the lower part of the map: "Show on the map"
// brings the place into the middle of the map above it, not beside it.
TEST_F(TurnReportTest, ShowOnTheMapBringsThePlaceAboveTheSheetOnAPhoneHeldUpright) {
  Run("window 360 780");
  War(1, 2);
  Attacker(2, 2, 900);
  Run("call TheNext_Act");
  Run("settle");
  ASSERT_EQ(g().Region(1)->Reg_Owner, 2) << "the fixture's attack did not happen";
  ASSERT_TRUE(Shown("TurnReport_Show[0]"));
  Run("press TurnReport_Show[0]");
  Run("advance 0.5");
  const ui::Object* card = screen().FindLink("TurnReport_Panel");
  ASSERT_NE(card, nullptr);
  const float card_top = card->WorldTransform().Apply({0, 0}).y;
  const ui::Vec2 place = g().Region(1)->RegCenter->WorldTransform().Apply({0, 0});
  EXPECT_LT(place.y, card_top);
  EXPECT_NEAR(place.x, 180, 60) << "the place stands in the middle of the window's width";
  // The goal, opened from the bar while the sheet is up, is read over it, its Close too.
  Run("press Bar_Goal");
  const ui::Object* goal = screen().FindLink("Goal_Panel");
  ASSERT_TRUE(goal && goal->ShownInHierarchy());
  EXPECT_TRUE(ui::DrawnAbove(*goal, *card));
}
