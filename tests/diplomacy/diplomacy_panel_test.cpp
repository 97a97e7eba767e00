#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/campaign_pause.h"
#include "support/offer_fixture.h"

namespace {

using namespace testing_support;

// On the fixture map country 0 holds no region: it is dead from the start.
constexpr int kDead = 0;
constexpr ui::Color kFree{0, 1, 0, 1};

class DiplomacyPanelTest : public OfferFixture {
 protected:
  GeneralScr& g() { return h->g(); }
  bool Shown(const ui::RefBase& link) {
    return link.GetObject() && link.GetObject()->ShownInHierarchy();
  }
  // Presses a button as a finger would; it must be there to press.
  void Press(const ui::Ref<ui::Button>& b) {
    ASSERT_TRUE(b.Get() && b->ShownInHierarchy() && b->interactable);
    ASSERT_TRUE(h->screen().Press(*b.Get()));
  }
  void Call(const char* op) { ASSERT_TRUE(h->screen().RunOperation(op)) << op; }
  // Opens the panel from the bar, on the country shown in row slot `slot` (0 = the first).
  void OpenOn(size_t slot) {
    Press(g().Mini_Diplomacy_But);
    Press(g().DIP_CountryFlags_Main[slot]);
  }
  std::string Text(const ui::Ref<ui::Text>& t) { return t->text; }
};

// The player is England (1): the row shows 0, 2, 3 and 4 in slots 1 to 4; the dead country 0
// in the dead colours without a name, slot 5 keeps the marker colour. Neither can be chosen.
TEST_F(DiplomacyPanelTest, TheRowShowsTheOtherCountriesAndOnlyLivingOnesCanBeChosen) {
  Press(g().Mini_Diplomacy_But);
  ASSERT_TRUE(Shown(g().DIP_Panel));
  ASSERT_EQ(g().DIP_CountryFlags_Color.size(), 5u);
  EXPECT_EQ(g().DIP_CountryFlags_Color[0]->color, g().DeadCountryMainColor);
  EXPECT_EQ(g().DIP_CountryFlags_Icons[0]->color, g().DeadCountryIcoColor);
  EXPECT_EQ(g().DIP_CountryFlags_Icons[0]->picture, g().Countries_Flags[kDead]);
  EXPECT_EQ(Text(g().DIP_CountryFlags_Names[0]), "");
  const int others[] = {kWales, kScotland, kIreland};
  for (size_t s = 1; s < 4; ++s) {
    const int c = others[s - 1];
    EXPECT_EQ(g().DIP_CountryFlags_Color[s]->color, g().Countries_Colors[c]) << s;
    EXPECT_EQ(g().DIP_CountryFlags_Icons[s]->color, g().Countries_FlagsColors[c]) << s;
    EXPECT_EQ(g().DIP_CountryFlags_Icons[s]->picture, g().Countries_Flags[c]) << s;
    EXPECT_EQ(Text(g().DIP_CountryFlags_Names[s]), g().Countries_Names[c]) << s;
  }
  EXPECT_EQ(g().DIP_CountryFlags_Color[4]->color, kFree);
  // Opened on the first living country of the row.
  EXPECT_EQ(g().DIP_SelectedCountry, kWales);
  EXPECT_EQ(g().DIP_ChosenShield_Color->color, g().Countries_Colors[kWales]);

  for (size_t dead_or_free : {0u, 4u}) {
    Press(g().DIP_CountryFlags_Main[dead_or_free]);
    EXPECT_EQ(g().DIP_SelectedCountry, kWales);
  }
  Press(g().DIP_CountryFlags_Main[3]);
  EXPECT_EQ(g().DIP_SelectedCountry, kIreland);
  EXPECT_EQ(Text(g().DIP_ChosenName_T), g().Countries_Names[kIreland]);
  EXPECT_EQ(g().DIP_ChosenShield_Ico->picture, g().Countries_Flags[kIreland]);
  EXPECT_EQ(g().DIP_ChosenShield_Ico->color, g().Countries_FlagsColors[kIreland]);
}

// Scotland's attitude, bounded before it is shown, and its relations with everyone, the player
// included, in index order.
TEST_F(DiplomacyPanelTest, TheChosenCountrysAttitudeAndRelations) {
  Relate(&CountryScr::C_Alliances, kScotland, kIreland);
  Relate(&CountryScr::C_Alliances, kScotland, kPlayer);
  Relate(&CountryScr::C_Tradeing, kScotland, kWales);
  SetAttitude(kScotland, kPlayer, -130);
  OpenOn(2);
  ASSERT_EQ(g().DIP_SelectedCountry, kScotland);
  EXPECT_EQ(Text(g().DIP_Attitude_T),
            "Attutude \u2212"
            "100");
  EXPECT_EQ(Attitude(kScotland, kPlayer), -100);
  auto shown = [&](const std::vector<ui::Ref<ui::Image>>& colors) {
    std::vector<ui::Color> out;
    for (const auto& slot : colors) {
      if (Shown(slot)) out.push_back(slot->color);
    }
    return out;
  };
  const std::vector<ui::Color>& c = g().Countries_Colors;
  EXPECT_EQ(shown(g().DIP_Ally_Colors), (std::vector<ui::Color>{c[kPlayer], c[kIreland]}));
  EXPECT_EQ(g().DIP_Ally_Ico[1]->picture, g().Countries_Flags[kIreland]);
  EXPECT_EQ(shown(g().DIP_Trade_Colors), (std::vector<ui::Color>{c[kWales]}));
  EXPECT_TRUE(shown(g().DIP_War_Colors).empty());
  EXPECT_TRUE(Shown(g().DIP_AtWarWith_P));  // the list is there, with no one in it

  // Choosing another country rebuilds the lists.
  Press(g().DIP_CountryFlags_Main[3]);
  EXPECT_EQ(shown(g().DIP_Ally_Colors), (std::vector<ui::Color>{c[kScotland]}));
  EXPECT_TRUE(shown(g().DIP_Trade_Colors).empty());
}

TEST_F(DiplomacyPanelTest, TreatyButtonsFollowTheTreatiesWithTheChosenCountry) {
  struct Case {
    const char* name;
    bool allied, trading, pact, pass;
    std::vector<std::string> labels;  // alliance, trade, pact, pass
    bool pact_and_pass_interactive;
  };
  const Case cases[] = {
      {"nothing",
       false,
       false,
       false,
       false,
       {"alliance", "trade", "non-agression pact", "army pass"},
       true},
      {"trade and pass",
       false,
       true,
       false,
       true,
       {"alliance", "terminate the trade", "non-agression pact", "terminate the army pass"},
       true},
      {"pact",
       false,
       false,
       true,
       false,
       {"alliance", "trade", "terminate the pact", "army pass"},
       true},
      // An ally always grants both, whatever the tables said.
      {"allied",
       true,
       false,
       false,
       false,
       {"terminate the alliance", "trade", "terminate the pact", "terminate the army pass"},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Relate(&CountryScr::C_Alliances, kPlayer, kWales, c.allied);
    Relate(&CountryScr::C_Tradeing, kPlayer, kWales, c.trading);
    g().Countries_NonAgressionPact[kWales] = c.pact ? "YES" : "NO";
    g().Countries_ArmyPass[kWales] = c.pass ? "YES" : "NO";
    OpenOn(1);
    EXPECT_EQ((std::vector<std::string>{Text(g().DIP_But_Allies_T), Text(g().DIP_But_Trade_T),
                                        Text(g().DIP_But_Pact_T), Text(g().DIP_But_ArmyPass_T)}),
              c.labels);
    EXPECT_EQ(g().DIP_But_Pact_B->interactable, c.pact_and_pass_interactive);
    EXPECT_EQ(g().DIP_But_ArmyPass_B->interactable, c.pact_and_pass_interactive);
    EXPECT_EQ(g().Countries_NonAgressionPact[kWales], c.pact || c.allied ? "YES" : "NO");
    EXPECT_EQ(g().Countries_ArmyPass[kWales], c.pass || c.allied ? "YES" : "NO");
  }
}

// Proposing trade from the panel toggles it; the labels and the answer follow.
TEST_F(DiplomacyPanelTest, AProposalIsAnsweredAndTheButtonsFollow) {
  SetAttitude(kWales, kPlayer, 6);
  OpenOn(1);
  EXPECT_EQ(Answer([&] { Press(g().DIP_But_Trade_B); }), "Accepted");
  EXPECT_EQ(g().DIP_TheirDecidesion_T->color, g().MyGreenColor);
  EXPECT_TRUE(h->country(kWales).Trading(kPlayer));
  EXPECT_EQ(Text(g().DIP_But_Trade_T), "terminate the trade");
  ASSERT_EQ(g().DIP_Trade_Colors.size(), 5u);
  EXPECT_EQ(g().DIP_Trade_Colors[0]->color, g().Countries_Colors[kPlayer]);
  // A refusal says why, as the rules decided it.
  EXPECT_EQ(Answer([&] { Press(g().DIP_But_Allies_B); }),
            "Rejected: their attitude is too low (21)");
  EXPECT_EQ(g().DIP_TheirDecidesion_T->color, g().MyRedColor);

  // The same answer to the next act is seen to come: the word pops up again to its size.
  ASSERT_TRUE(h->app->Advance(1, h->error));
  const float size = g().DIP_TheirDecidesion_T->font_size;
  EXPECT_EQ(Answer([&] { Press(g().DIP_But_AskGold200_B); }),
            "Rejected: they cannot or will not give it");
  EXPECT_LT(g().DIP_TheirDecidesion_T->font_size, size);
  ASSERT_TRUE(h->app->Advance(1, h->error));
  EXPECT_FLOAT_EQ(g().DIP_TheirDecidesion_T->font_size, size);
}

// War on an ally and trade partner with a pact, which liked the player at 50: the treaties end,
// the answer reads "Accepted", the war's panel opens, and the "War" rule takes its alliance and
// pact terms. Peace is then refused for as long as the war counter runs.
TEST_F(DiplomacyPanelTest, DeclaringWarAndProposingPeace) {
  Relate(&CountryScr::C_Alliances, kPlayer, kWales);
  Relate(&CountryScr::C_Tradeing, kPlayer, kWales);
  g().Countries_NonAgressionPact[kWales] = g().Countries_ArmyPass[kWales] = "YES";
  SetAttitude(kWales, kPlayer, 50);
  OpenOn(1);
  // allied 10, pact 5, trade 3, the larger asker 2, then the liking of 50: 55.
  Queue({10, 5, 3, 2, 55});
  // The war button asks first; the declaration is the question's Yes.
  Press(g().DIP_But_War_B);
  EXPECT_FALSE(h->country(kPlayer).AtWar(kWales));
  EXPECT_EQ(Answer([&] { Press(dynamic_cast<ui::Button*>(h->screen().FindLink("Confirm_Yes"))); }),
            "Accepted");
  ExpectDrawsTaken();
  CountryScr& wales = h->country(kWales);
  CountryScr& player = h->country(kPlayer);
  EXPECT_TRUE(wales.AtWar(kPlayer) && player.AtWar(kWales));
  EXPECT_FALSE(wales.Allied(kPlayer) || player.Allied(kWales));
  EXPECT_FALSE(wales.Trading(kPlayer) || player.Trading(kWales));
  EXPECT_EQ(g().Countries_NonAgressionPact[kWales], "NO");
  EXPECT_EQ(g().Countries_ArmyPass[kWales], "NO");
  EXPECT_EQ(Attitude(kWales, kPlayer), -25);
  EXPECT_EQ(Text(g().DIP_Attitude_T),
            "Attutude \u2212"
            "25");
  EXPECT_TRUE(Shown(g().DIP_Actions_War));
  EXPECT_FALSE(Shown(g().DIP_Actions_N));
  ASSERT_EQ(h->EventKinds().back(), "waragainstaifromplayer");
  const EventScr* war = g().SelectedEvent.Get();
  ASSERT_NE(war, nullptr);  // its panel was opened
  EXPECT_EQ(war, g().Events_List->children().back()->record_as<EventScr>());
  EXPECT_EQ(war->Eve_A_1_CTR_ID, kPlayer);
  EXPECT_EQ(war->Eve_P_1_CTR_ID, kWales);

  SetAttitude(kWales, kPlayer, 90);
  for (int turn = 0; turn < 3; ++turn) {
    SCOPED_TRACE(turn);
    EXPECT_EQ(Answer([&] { Press(g().DIP_But_Peace_B); }), "Rejected");
    EXPECT_TRUE(wales.AtWar(kPlayer));
    g().DIP_RecheckForDealBlockBreak();
  }
  Queue({20});
  EXPECT_EQ(Answer([&] { Press(g().DIP_But_Peace_B); }), "Accepted");
  EXPECT_FALSE(wales.AtWar(kPlayer) || player.AtWar(kWales));
  EXPECT_TRUE(Shown(g().DIP_Actions_N));
  EXPECT_EQ(Attitude(kWales, kPlayer), 100);
}

TEST_F(DiplomacyPanelTest, PeaceIsWeighedByTheChosenCountry) {
  for (int32_t attitude : {-24, -25}) {
    SCOPED_TRACE(attitude);
    Fresh();
    h->War(kPlayer, kWales);
    g().Countries_Regions[kWales] = 2;
    SetAttitude(kWales, kPlayer, attitude);
    OpenOn(1);
    const bool accepted = attitude == -24;
    if (accepted) Queue({20});
    EXPECT_EQ(Answer([&] { Press(g().DIP_But_Peace_B); }), accepted ? "Accepted" : "Rejected");
    EXPECT_EQ(h->country(kWales).AtWar(kPlayer), !accepted);
    ExpectDrawsTaken();
  }
}

TEST_F(DiplomacyPanelTest, GiftsAndRequestsMoveGoldOnlyWhenThereIsEnough) {
  SetAttitude(kWales, kPlayer, 0);
  OpenOn(1);
  g().Countries_Gold[kPlayer] = 199;
  const int32_t wales_gold = g().Countries_Gold[kWales];
  EXPECT_EQ(Answer([&] { Press(g().DIP_But_Gift200_B); }), "");
  EXPECT_EQ(Text(g().WarmingText), "Not enough gold\n");
  EXPECT_EQ(g().Countries_Gold[kPlayer], 199);
  EXPECT_EQ(g().Countries_Gold[kWales], wales_gold);

  g().Countries_Gold[kPlayer] = 200;
  Queue({13});  // not at war, at 0: 5..13
  EXPECT_EQ(Answer([&] { Press(g().DIP_But_Gift200_B); }), "Accepted");
  EXPECT_EQ(g().Countries_Gold[kPlayer], 0);
  EXPECT_EQ(g().Countries_Gold[kWales], wales_gold + 200);
  EXPECT_EQ(Text(g().MainGoldText), "0");
  EXPECT_EQ(Attitude(kWales, kPlayer), 13);
  ExpectDrawsTaken();

  // Asked for nothing is paid first: at 13 Wales gives nothing.
  EXPECT_EQ(Answer([&] { Press(g().DIP_But_AskGold50_B); }).rfind("Rejected: ", 0), 0u);
  SetAttitude(kWales, kPlayer, 60);
  g().Countries_Gold[kWales] = 500;
  EXPECT_EQ(Answer([&] { Press(g().DIP_But_AskGold50_B); }), "Accepted");
  EXPECT_EQ(g().Countries_Gold[kPlayer], 50);
  EXPECT_EQ(Text(g().MainGoldText), "50");
}

// After a defeat the acts are covered: a finger's tap meets the cover, a call does nothing,
// and the other countries can still be looked at.
TEST_F(DiplomacyPanelTest, TheCoverBlocksEveryActAfterADefeat) {
  SetAttitude(kWales, kPlayer, 100);
  g().Countries_Gold[kPlayer] = 1000;
  g().Countries_Gold[kWales] = 1000;
  OpenOn(1);
  // A tap on the trade button reaches it while nothing covers it.
  auto tap = [&](const ui::Ref<ui::Button>& b) {
    const ui::Vec2 size = b->LocalSize();
    const ui::Vec2 centre = b->WorldTransform().Apply({size.x / 2, size.y / 2});
    h->screen().TapPoint(h->screen().scene().screen_mapping().Apply(centre));
  };
  tap(g().DIP_But_Trade_B);
  ASSERT_TRUE(h->country(kWales).Trading(kPlayer));
  ui::SetShown(g().DIP_BlockActins, true);
  tap(g().DIP_But_Trade_B);
  tap(g().DIP_But_War_B);
  EXPECT_TRUE(h->country(kWales).Trading(kPlayer));
  for (const char* op : {"DIP_But_WarPeace", "DIP_But_Alliance", "DIP_But_Trade", "DIP_But_Pact",
                         "DIP_But_ArmyPass", "DIP_But_Send_50_Gold", "DIP_But_Send_200_Gold",
                         "DIP_But_Send_500_Gold", "DIP_But_Ask_50_Gold", "DIP_But_Ask_200_Gold",
                         "DIP_But_Ask_20_Food", "DIP_But_Ask_50_Food"}) {
    EXPECT_EQ(Answer([&] { Call(op); }), "") << op;
  }
  EXPECT_FALSE(h->country(kWales).AtWar(kPlayer));
  EXPECT_TRUE(h->country(kWales).Trading(kPlayer));
  EXPECT_EQ(g().Countries_Gold[kPlayer], 1000);
  EXPECT_EQ(h->EventKinds().size(), 0u);
  Press(g().DIP_CountryFlags_Main[2]);
  EXPECT_EQ(g().DIP_SelectedCountry, kScotland);
}

// The neutral lands' Diplomacy sets the country, then opens the panel and shows it; its War
// declares war on that country with the panel closed.
TEST_F(DiplomacyPanelTest, OpenedOnACountryChosenElsewhere) {
  g().DIP_SelectedCountry = kIreland;
  Call("Dip_TabOnOpen");
  Call("Dip_TabOnOnCountry_Result");
  EXPECT_TRUE(Shown(g().DIP_Panel));
  EXPECT_EQ(g().DIP_SelectedCountry, kIreland);
  EXPECT_EQ(g().DIP_ChosenShield_Color->color, g().Countries_Colors[kIreland]);
  EXPECT_EQ(g().DIP_CountryFlags_Main[3]->outline_width, 5);  // its card is marked
  Call("DIP_Close");
  EXPECT_FALSE(Shown(g().DIP_Panel));

  g().DIP_SelectedCountry = kScotland;
  Call("DIP_But_WarPeace");
  EXPECT_TRUE(h->country(kScotland).AtWar(kPlayer));
  EXPECT_EQ(h->EventKinds(), std::vector<std::string>{"waragainstaifromplayer"});
  // The player's own country is never the other side of an act.
  g().DIP_SelectedCountry = kPlayer;
  Call("DIP_But_WarPeace");
  EXPECT_FALSE(h->country(kPlayer).AtWar(kPlayer));
}

TEST_F(DiplomacyPanelTest, EscapeClosesIt) {
  Press(g().Mini_Diplomacy_But);
  ASSERT_TRUE(Shown(g().DIP_Panel));
  Call("Escape");
  EXPECT_FALSE(Shown(g().DIP_Panel));
  for (platform::Controller* c : h->screen().controllers()) {
    if (auto* layout = dynamic_cast<layout::CampaignLayout*>(c)) {
      EXPECT_FALSE(Shown(layout->Pause_Layer));  // only the panel closed
    }
  }
}

}  // namespace
