// The question before an act that cannot be undone: each such button asks, Yes acts, No leaves
// everything as it was, and an act that can be undone (a proposal) is not asked about.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/driver.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "layout/campaign_screen.h"
#include "map/army_scr.h"
#include "map/region_scr.h"
#include "support/driver_game.h"

namespace {

// Index of the player's country in the per-country tables. The cases pair it with country 3, which
// the flag DIP_CountryFlags_Main[2] selects, and with country 4 as the side a war is against.
constexpr int kPlayer = 1;

// Depth-first search below `in`, which is not itself compared. A child's name is checked before
// its own children, so with duplicate names the first in tree order wins. Gives nullptr when
// nothing matches; the tree keeps ownership of what is returned.
ui::Object* FindByName(ui::Object& in, std::string_view name) {
  for (const auto& child : in.children()) {
    if (child->name == name) return child.get();
    if (ui::Object* found = FindByName(*child, name)) return found;
  }
  return nullptr;
}

// The members are public because the case lambdas reach them through a ConfirmTest&. A test body
// belongs to a derived class, and C++ would not let it use protected members through a reference
// to the base.
class ConfirmTest : public ::testing::Test, public testing_support::DriverGame {
 public:
  using DriverGame::Run;  // not the test's own Run
  std::string Question() { return Text("Confirm_Text"); }
  // A button that is no link (the country panel's) is pressed by its name.
  void PressNamed(const char* name) {
    // The cast turns both a missing object and one that is not a button into nullptr, so the one
    // assertion below covers both.
    auto* b = dynamic_cast<ui::Button*>(FindByName(screen().scene().root(), name));
    ASSERT_NE(b, nullptr) << name;
    // The search finds hidden objects too, so a button on a closed panel has to be ruled out here.
    // A failed ASSERT leaves this helper alone; the calling case carries on.
    ASSERT_TRUE(b->ShownInHierarchy()) << name;
    ASSERT_TRUE(screen().Press(*b)) << name;
  }
  // Each country keeps its own table indexed by the other, so both sides are written.
  // Relate(&CountryScr::C_Alliances, 1, 3, "YES") sets entry 3 of country 1 and entry 1 of country
  // 3; one side alone would leave the two countries disagreeing.
  void Relate(std::vector<std::string> CountryScr::*table, int a, int b, const char* v) {
    (g().Country(a)->*table)[b] = v;
    (g().Country(b)->*table)[a] = v;
  }
};

TEST_F(ConfirmTest, EachActThatCannotBeUndoneAsksAndOnlyYesActs) {
  Start("EN");
  // One act to be tried. The functions take the fixture as an argument because they run once per
  // answer, each time on a new game. `done` has to be false after setup and press, and true once
  // Yes is given.
  struct Case {
    const char* name;
    std::function<void(ConfirmTest&)> setup;  // the situation, and the panel opened
    std::function<void(ConfirmTest&)> press;  // the act's button
    std::function<bool(ConfirmTest&)> done;   // whether the act has happened
    const char* question;                     // part of what the card asks
  } cases[] = {
      {"end the alliance",
       [](ConfirmTest& t) {
         t.Relate(&CountryScr::C_Alliances, kPlayer, 3, "YES");
         t.Run("press Mini_Diplomacy_But");
         t.Run("press DIP_CountryFlags_Main[2]");
       },
       [](ConfirmTest& t) { t.Run("press DIP_But_Allies_B"); },
       [](ConfirmTest& t) { return !t.g().Country(kPlayer)->Allied(3); },
       "End the alliance with Flanders County? Their attitude to you will fall."},
      {"end the trade",
       [](ConfirmTest& t) {
         t.Relate(&CountryScr::C_Tradeing, kPlayer, 3, "YES");
         t.Run("press Mini_Diplomacy_But");
         t.Run("press DIP_CountryFlags_Main[2]");
       },
       [](ConfirmTest& t) { t.Run("press DIP_But_Trade_B"); },
       [](ConfirmTest& t) { return !t.g().Country(kPlayer)->Trading(3); }, "End the trade with"},
      {"end the army pass",
       [](ConfirmTest& t) {
         // An ally's pass comes with the alliance and cannot be ended on its own, so the alliance
         // is cleared before the pass is granted separately.
         t.Relate(&CountryScr::C_Alliances, kPlayer, 3, "NO");
         t.g().Countries_ArmyPass[3] = "YES";
         t.Run("press Mini_Diplomacy_But");
         t.Run("press DIP_CountryFlags_Main[2]");
       },
       [](ConfirmTest& t) { t.Run("press DIP_But_ArmyPass_B"); },
       [](ConfirmTest& t) { return t.g().Countries_ArmyPass[3] != "YES"; }, "army pass"},
      {"end the pact",
       [](ConfirmTest& t) {
         // Cleared for the same reason as with the army pass: under an alliance the pact is not
         // the player's to end.
         t.Relate(&CountryScr::C_Alliances, kPlayer, 3, "NO");
         t.g().Countries_NonAgressionPact[3] = "YES";
         t.Run("press Mini_Diplomacy_But");
         t.Run("press DIP_CountryFlags_Main[2]");
       },
       [](ConfirmTest& t) { t.Run("press DIP_But_Pact_B"); },
       [](ConfirmTest& t) { return t.g().Countries_NonAgressionPact[3] != "YES"; },
       "non-aggression pact"},
      {"destroy all bakeries",
       [](ConfirmTest& t) {
         // The slot is written directly, so the region's buildings are rechecked before the
         // country panel opens. This one bakery is the (1) in the expected question.
         t.g().Region(0)->Reg_Build_1 = "Bake";
         t.g().Region(0)->Recheck_Buildings();
         t.Run("press Mini_Country_But");
       },
       [](ConfirmTest& t) { t.PressNamed("CTR_DestroyAll_Bake_But"); },
       [](ConfirmTest& t) { return t.g().Region(0)->Reg_Build_1 != "Bake"; },
       "Destroy all your bakeries (1)? Nothing is refunded."},
      {"call the allies to a war",
       [](ConfirmTest& t) {
         // An ally that thinks too little of the player refuses, and its refusal ends the alliance.
         t.Relate(&CountryScr::C_Alliances, kPlayer, 3, "YES");
         t.g().Country(3)->C_Attitude[kPlayer] = -50;
         // The player is on the A side and country 4 on the P side. The event is started by hand
         // and then tapped, which brings up the card with the call button.
         EventScr* e = t.g().CreateEvent("waragainstaifromplayer");
         e->Eve_A_1_CTR_ID = kPlayer;
         e->Eve_P_1_CTR_ID = 4;
         e->ManualStart();
         ASSERT_EQ(t.screen().TapEvent(e->RecordIndex()), "");
       },
       [](ConfirmTest& t) { t.Run("press WD_But_CallAllies"); },
       [](ConfirmTest& t) { return !t.g().Country(kPlayer)->Allied(3); },
       "An ally that refuses ends its alliance with you."},
      {"join an ally's war",
       [](ConfirmTest& t) {
         t.Relate(&CountryScr::C_Alliances, kPlayer, 3, "YES");
         EventScr* e = t.g().CreateEvent("waragainstai");
         // Here the ally, not the player, stands on the A side. Joining that side must therefore
         // put the player at war with country 4, which is what `done` looks for.
         e->Eve_A_1_CTR_ID = 3;
         e->Eve_P_1_CTR_ID = 4;
         e->ManualStart();
         ASSERT_EQ(t.screen().TapEvent(e->RecordIndex()), "");
       },
       [](ConfirmTest& t) { t.Run("press WD_But_JoinA"); },
       [](ConfirmTest& t) { return t.g().Country(kPlayer)->AtWar(4); }, "Join the war against"},
      {"disband the recruits",
       [](ConfirmTest& t) {
         // Fewer than the 50 in the button's name: the question must speak of 30, and Yes must
         // leave exactly 0.
         t.g().Countries_Recruits[kPlayer] = 30;
         t.Run("press Mini_Country_But");
       },
       [](ConfirmTest& t) { t.PressNamed("CTR_Recruits_Minus50_But"); },
       [](ConfirmTest& t) { return t.g().Countries_Recruits[kPlayer] == 0; },
       "Disband 30 of your recruits?"},
      {"disband the army", [](ConfirmTest& t) { t.Run("tap-army 1"); },
       [](ConfirmTest& t) { t.Run("press CH_Button_DestroyArmy"); },
       [](ConfirmTest& t) { return t.g().Region(1)->Army() == nullptr; }, "Disband the army in"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No comes first, then Yes, each on a game started anew, so neither answer sees what the other
    // left behind.
    for (bool yes : {false, true}) {
      Start("EN");
      c.setup(*this);
      c.press(*this);
      // Also catches a setup that failed to create its situation: with no alliance in place, for
      // instance, "alliance ended" would already hold before anything was pressed.
      ASSERT_FALSE(c.done(*this)) << "acted before the answer";
      ASSERT_TRUE(Shown("Confirm_Panel"));
      EXPECT_NE(Question().find(c.question), std::string::npos) << Question();
      Run(yes ? "press Confirm_Yes" : "press Confirm_No");
      EXPECT_FALSE(Shown("Confirm_Panel"));
      // Covers both answers at once: after No the act must not have happened, after Yes it must
      // have.
      EXPECT_EQ(c.done(*this), yes);
    }
  }
}

TEST_F(ConfirmTest, AProposalIsNotAskedAboutAndEscapeAnswersNo) {
  Start("EN");
  // Without an alliance the same button proposes one, where in the first case above it ends one
  // and asks.
  Relate(&CountryScr::C_Alliances, kPlayer, 3, "NO");
  Run("press Mini_Diplomacy_But");
  Run("press DIP_CountryFlags_Main[2]");
  Run("press DIP_But_Allies_B");  // a proposal: the country answers at once
  EXPECT_FALSE(Shown("Confirm_Panel"));
  // Declaring war does ask, which gives Escape a question to answer.
  Run("press DIP_But_War_B");
  ASSERT_TRUE(Shown("Confirm_Panel"));
  Run("key escape");
  EXPECT_FALSE(Shown("Confirm_Panel"));
  EXPECT_FALSE(g().Country(kPlayer)->AtWar(3));
  EXPECT_TRUE(Shown("DIP_Panel")) << "Escape put the question away, not the panel under it";
}

TEST_F(ConfirmTest, TheQuestionIsAskedInRussian) {
  Start("RU");
  Relate(&CountryScr::C_Alliances, kPlayer, 3, "YES");
  Run("press Mini_Diplomacy_But");
  Run("press DIP_CountryFlags_Main[2]");
  Run("press DIP_But_Allies_B");
  // The whole sentence is compared, so the no-break spaces after the short prepositions have to
  // match too.
  EXPECT_EQ(
      Question(),
      "Разорвать союз со\u00A0страной «Графство Фландрия»? Её отношение к\u00A0вам ухудшится.");
  const auto* yes = dynamic_cast<const ui::Button*>(screen().FindLink("Confirm_Yes"));
  ASSERT_NE(yes, nullptr);
  // The const is dropped just to call FindText; the label is only read.
  EXPECT_EQ(const_cast<ui::Button*>(yes)->FindText()->text, "Да");
}

}  // namespace

namespace {

// Leaving for the menu or quitting loses what was done since the last save: the question says so,
// and before the first end of turn it says that the whole new game goes.
TEST_F(ConfirmTest, TheLeaveQuestionsSayWhatLeavingLoses) {
  // A missing card, a missing text or an object of another type all give "(none)", so the
  // comparison fails with a readable message instead of following a null pointer.
  const auto question = [this](const char* panel, const char* text) {
    const ui::Object* card = screen().FindLink(panel);
    const auto* t = card ? dynamic_cast<const ui::Text*>(card->FindChild(text)) : nullptr;
    return t ? t->text : std::string("(none)");
  };
  Start("EN");
  Run("press PauseButton");
  Run("press Pause_Menu_But");
  EXPECT_EQ(question("Panel_Menu", "Panel_Menu_Text"),
            "Are you sure that you want to go back to the main menu?\nThis new game has not been "
            "saved yet: it will be lost.");
  // Both cards are put away before the turn ends. The wording for an unsaved new game has to be
  // read before that point, since the end of the turn saves the game and changes the text.
  Run("press Menu_No_But");
  Run("press Pause_Resume_But");
  Run("call TheNext_Act");
  Run("settle");
  Run("press PauseButton");
  Run("press Pause_Quit_But");
  EXPECT_EQ(question("Panel_Quit", "Panel_Quit_Text"),
            "Are you sure that you want to quit the game?\nEverything done this turn will be "
            "lost: the game was saved at the end of the last turn.");

  // A new start is again unsaved, so a turn must be ended once more before the Russian wording
  // about the lost turn can appear.
  Start("RU");
  Run("call TheNext_Act");
  Run("settle");
  Run("press PauseButton");
  Run("press Pause_Menu_But");
  EXPECT_NE(question("Panel_Menu", "Panel_Menu_Text").find("будет потеряно"), std::string::npos);
}

}  // namespace

namespace {

// Messages made plainer: a slot with a building is named after it, and the warning line holds
// the newest warning alone.
TEST_F(ConfirmTest, AnOccupiedSlotIsNamedAfterItsBuildingAndTheNewestWarningStandsAlone) {
  Start("EN");
  // Slot 1 is filled and slot 2 left alone, so one panel shows both kinds of caption.
  g().Region(0)->Reg_Build_1 = "Mine";
  g().Region(0)->Recheck_Buildings();
  Run("tap-region 0");
  const auto caption = [this](const char* link) {
    auto* b = dynamic_cast<ui::Button*>(screen().FindLink(link));
    return b && b->FindText() ? b->FindText()->text : std::string("(none)");
  };
  EXPECT_EQ(caption("CH_Button_Build_1"), "Gold mine");
  EXPECT_EQ(caption("CH_Button_Build_2"), "Build");
  // "Null" is the text that marks a slot as empty. The region is tapped again afterwards so that
  // the caption is read from a panel opened on the new state.
  g().Region(0)->Reg_Build_1 = "Null";
  g().Region(0)->Recheck_Buildings();
  Run("tap-region 0");
  EXPECT_EQ(caption("CH_Button_Build_1"), "Build");

  // With no gold, the three gifts of 500 cannot be paid for. The recruits warning then comes last,
  // and the exact comparison, with its single line break, fails if any earlier warning is still on
  // the line.
  g().Countries_Gold[kPlayer] = 0;
  for (int i = 0; i < 3; ++i) Run("call DIP_But_Send_500_Gold");
  g().Warn(g().language->NoRecruits);
  EXPECT_EQ(g().WarmingText->text, "Not enough recruits\n");
}

}  // namespace

namespace {

// A side panel that opens or closes never moves the map under the player's finger: the next tap
// lands where the player saw it.
TEST_F(ConfirmTest, TheMapStaysPutAsASidePanelOpensAndCloses) {
  for (const char* shape : {"window 1920 1080", "window 780 360", "window 360 780"}) {
    SCOPED_TRACE(shape);
    Start("EN");
    Run(shape);
    // Gives the new window shape a frame to be laid out before the tap and the measurement.
    Run("advance 0.1");
    Run("tap-region 0");
    Run("advance 0.1");
    // A copy taken while the region panel is open; it is the reference for every later comparison
    // in this shape.
    const ui::Vec2 open = g().MapContent->rect.position;
    Run("press CH_Button_ClosePanel");
    Run("advance 0.1");
    EXPECT_EQ(g().MapContent->rect.position.x, open.x);
    EXPECT_EQ(g().MapContent->rect.position.y, open.y);
    // The country panel goes through the same round and is held against the first position, so
    // small shifts that add up over several panels are caught as well.
    Run("press Mini_Country_But");
    Run("advance 0.1");
    Run("press CTR_CloseBut");
    Run("advance 0.1");
    EXPECT_EQ(g().MapContent->rect.position.x, open.x);
    EXPECT_EQ(g().MapContent->rect.position.y, open.y);
  }
}

}  // namespace
