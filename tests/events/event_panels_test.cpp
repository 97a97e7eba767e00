// The event panels: what each kind shows when its entry is tapped, and what each answer changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "frontend/text_catalogue.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

constexpr int kPlayer = 1;

class EventPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override { Start("EN"); }
  void Start(const std::string& language) {
    ASSERT_TRUE(h.OpenNewGame("F1180", kPlayer, language, "OFF")) << h.error;
  }
  EventScr& Create(const std::string& kind, int32_t other = -1, int32_t a1 = -1, int32_t p1 = -1) {
    EventScr* e = h.g().CreateEvent(kind);
    e->DO_Country = other;
    e->Eve_A_1_CTR_ID = a1;
    e->Eve_P_1_CTR_ID = p1;
    e->ManualStart();
    return *e;
  }
  // The event's entry tapped, as a finger would.
  EventScr& Open(EventScr& e) {
    const std::string error = h.screen().TapEvent(e.RecordIndex());
    EXPECT_EQ(error, "");
    return e;
  }
  static bool Shown(const ui::RefBase& link) {
    return link.GetObject() && link.GetObject()->ShownInHierarchy();
  }
  static bool EntryShown(const EventScr& e) { return e.owner()->ShownInHierarchy(); }
  // The panel buttons of the war-declared panel that show, by field name.
  std::set<std::string> WarButtons(const EventScr& e) {
    std::set<std::string> out;
    const std::pair<const char*, const ui::Ref<ui::Button>*> buttons[] = {
        {"Ok", &e.WD_But_Ok},
        {"Ignore", &e.WD_But_Ignore},
        {"JoinA", &e.WD_But_JoinA},
        {"JoinP", &e.WD_But_JoinP},
        {"AskAllies", &e.WD_But_AskAllies},
        {"CallAllies", &e.WD_But_CallAllies}};
    for (const auto& [name, link] : buttons) {
      if (Shown(*link)) out.insert(name);
    }
    return out;
  }
  // The countries the shields of a row show, in slot order (by colour).
  std::vector<int32_t> Row(const std::vector<ui::Ref<ui::Image>>& colors) {
    std::vector<int32_t> out;
    for (const auto& slot : colors) {
      if (!Shown(slot)) continue;
      for (int32_t c = 0; c < h.g().CountryCount(); ++c) {
        if (slot->color == h.g().Countries_Colors[c]) out.push_back(c);
      }
    }
    return out;
  }
  void Ally(int a, int b) {
    h.country(a).C_Alliances[b] = "YES";
    h.country(b).C_Alliances[a] = "YES";
  }
  void Trade(int a, int b) {
    h.country(a).C_Tradeing[b] = "YES";
    h.country(b).C_Tradeing[a] = "YES";
  }
  CampaignHarness h;
};

// Each side shows its distinct countries once, lowest index first, packed from the first slot.
TEST_F(EventPanelsTest, ShieldRowsShowEachSidesCountriesOnceInIndexOrder) {
  EventScr& e = Create("waragainstai", -1, 3, 4);
  e.Eve_A_2_CTR_ID = 1;
  e.Eve_A_3_CTR_ID = 1;
  e.Eve_P_4_CTR_ID = 2;
  Open(e);
  EXPECT_TRUE(Shown(e.WD_Panel));
  EXPECT_EQ(h.g().SelectedEvent.Get(), &e);
  EXPECT_EQ(Row(e.WD_Agressors_Color), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(Row(e.WD_Defenders_Color), (std::vector<int32_t>{2, 4}));
  const std::vector<std::string>& names = h.g().Countries_Names;
  EXPECT_EQ(e.WD_Agressors_Names->text, names[1] + ", " + names[3]);
  EXPECT_EQ(e.WD_Defenders_Names->text, names[2] + ", " + names[4]);
  EXPECT_EQ(e.WD_Agressors_Ico[0]->picture, h.g().Countries_Flags[1]);
  EXPECT_EQ(e.WD_Agressors_Ico[1]->color, h.g().Countries_FlagsColors[3]);
  EXPECT_EQ(e.WD_Agressors_Color.size(), e.WD_Defenders_Ico.size());
}

// Which answers the war-declared panel offers, by kind and by the player's relations.
TEST_F(EventPanelsTest, WarPanelOffersTheAnswersThatMakeSense) {
  struct Case {
    const char* name;
    const char* kind;
    int32_t a1, p1;
    std::function<void()> relations;
    std::set<std::string> buttons;
  } cases[] = {
      {"a war between others", "waragainstai", 3, 4, [] {}, {"Ignore"}},
      {"allied with the aggressor",
       "waragainstai",
       3,
       4,
       [&] { Ally(kPlayer, 3); },
       {"Ignore", "JoinA"}},
      {"allied with both",
       "waragainstai",
       3,
       4,
       [&] {
         Ally(kPlayer, 3);
         Ally(kPlayer, 4);
       },
       {"Ignore", "JoinA", "JoinP"}},
      {"the defender is already at war with the player",
       "waragainstai",
       3,
       4,
       [&] {
         Ally(kPlayer, 3);
         h.War(kPlayer, 4);
       },
       {"Ignore"}},
      {"an ally without land cannot take a side",
       "waragainstai",
       0,
       4,
       [&] { Ally(kPlayer, 0); },
       {"Ignore"}},
      {"war on the player, no allies", "waragainstplayer", 3, kPlayer, [] {}, {"Ok"}},
      {"war on the player, an ally",
       "waragainstplayer",
       3,
       kPlayer,
       [&] { Ally(kPlayer, 2); },
       {"Ok", "AskAllies"}},
      {"war on the player, the ally already fights",
       "waragainstplayer",
       3,
       kPlayer,
       [&] {
         Ally(kPlayer, 2);
         h.War(2, 3);
       },
       {"Ok"}},
      {"the player's war, an ally",
       "waragainstaifromplayer",
       kPlayer,
       4,
       [&] { Ally(kPlayer, 2); },
       {"Ok", "CallAllies"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int a = 0; a < 5; ++a) {
      for (int b = 0; b < 5; ++b) {
        h.country(a).C_Alliances[b] = h.country(a).C_Wars[b] = "NO";
      }
    }
    c.relations();
    EXPECT_EQ(WarButtons(Open(Create(c.kind, -1, c.a1, c.p1))), c.buttons);
  }
}

// Joining one side makes war on the other side's first country only, ends alliance and trade with
// it, puts the player among the side it joined, and leaves the panel open with "ok".
TEST_F(EventPanelsTest, JoiningASideGoesToWarWithTheOtherSide) {
  Ally(kPlayer, 3);
  Ally(kPlayer, 4);
  Trade(kPlayer, 4);
  EventScr& e = Open(Create("waragainstai", -1, 3, 4));
  e.Eve_P_2_CTR_ID = 2;
  h.g().BUT_Join_A();
  CountryScr& player = h.country(kPlayer);
  EXPECT_EQ(player.C_Wars[4], "YES");
  EXPECT_EQ(h.country(4).C_Wars[kPlayer], "YES");
  EXPECT_EQ(player.C_Wars[2], "NO");
  EXPECT_EQ(player.C_Alliances[4], "NO");
  EXPECT_EQ(h.country(4).C_Alliances[kPlayer], "NO");
  EXPECT_EQ(player.C_Tradeing[4], "NO");
  EXPECT_EQ(h.country(4).C_Tradeing[kPlayer], "NO");
  EXPECT_EQ(player.C_Alliances[3], "YES");
  EXPECT_EQ(e.Eve_A_2_CTR_ID, kPlayer);
  EXPECT_EQ(Row(e.WD_Agressors_Color), (std::vector<int32_t>{kPlayer, 3}));
  EXPECT_EQ(WarButtons(e), (std::set<std::string>{"Ok"}));
  EXPECT_TRUE(EntryShown(e));
  EXPECT_TRUE(Shown(e.WD_Panel));
  // The answer is given once: pressed again it finds the player no longer allied with that side.
  h.g().BUT_Join_P();
  EXPECT_EQ(player.C_Wars[3], "NO");
  EXPECT_EQ(e.Eve_P_3_CTR_ID, -1);
}

// Joining a side whose slots are all taken changes the relations but adds nobody.
TEST_F(EventPanelsTest, AFullSideTakesNoMoreCountries) {
  Ally(kPlayer, 4);
  EventScr& e = Open(Create("waragainstai", -1, 3, 4));
  e.Eve_P_2_CTR_ID = e.Eve_P_3_CTR_ID = e.Eve_P_4_CTR_ID = e.Eve_P_5_CTR_ID = e.Eve_P_6_CTR_ID = 2;
  h.g().BUT_Join_P();
  EXPECT_EQ(h.country(kPlayer).C_Wars[3], "YES");
  EXPECT_EQ(Row(e.WD_Defenders_Color), (std::vector<int32_t>{2, 4}));
}

// Every answer that ends the event, with what it changes besides hiding the entry and its panel.
TEST_F(EventPanelsTest, AnswersChangeTheStateAndHideTheEvent) {
  GeneralScr& g = h.g();
  CountryScr& player = h.country(kPlayer);
  struct Case {
    const char* kind;
    int32_t other, a1, p1;
    std::function<void()> before;
    void (GeneralScr::*answer)();
    std::function<void()> check;
  } cases[] = {
      {"dopeace", 2, -1, -1, [&] { h.War(kPlayer, 2); }, &GeneralScr::BUT_DO_Accept,
       [&] {
         EXPECT_EQ(player.C_Wars[2], "NO");
         EXPECT_EQ(h.country(2).C_Wars[kPlayer], "NO");
       }},
      {"dotrade", 3, -1, -1, [] {}, &GeneralScr::BUT_DO_Accept,
       [&] {
         EXPECT_EQ(player.C_Tradeing[3], "YES");
         EXPECT_EQ(h.country(3).C_Tradeing[kPlayer], "YES");
       }},
      {"doalliance", 4, -1, -1, [] {}, &GeneralScr::BUT_DO_Accept,
       [&] {
         EXPECT_EQ(player.C_Alliances[4], "YES");
         EXPECT_EQ(h.country(4).C_Alliances[kPlayer], "YES");
         EXPECT_EQ(g.Countries_ArmyPass[4], "YES");
         EXPECT_EQ(g.Countries_NonAgressionPact[4], "YES");
       }},
      {"dopleajoinwar", 2, -1, -1, [] {}, &GeneralScr::BUT_DO_Accept,
       [&] { EXPECT_EQ(g.C_Diplo_Plea_Asked[2], 2); }},
      {"dopleabreaketrade", 3, -1, -1, [] {}, &GeneralScr::BUT_DO_Accept,
       [&] { EXPECT_EQ(g.C_Diplo_Plea_Asked[3], 2); }},
      {"dopleaaskgold", 4, -1, -1, [] {}, &GeneralScr::BUT_DO_Accept,
       [&] { EXPECT_EQ(g.C_Diplo_Plea_Asked[4], 2); }},
      {"doattutudeminus", 2, -1, -1, [] {}, &GeneralScr::BUT_DO_Accept,
       [&] { EXPECT_EQ(g.C_Diplo_Plea_Asked[2], 0); }},
      {"dopeace", 3, -1, -1, [&] { h.War(kPlayer, 3); }, &GeneralScr::BUT_DO_Reject,
       [&] {
         EXPECT_EQ(g.C_Diplo_Peace_Rejected[3], 4);
         EXPECT_EQ(player.C_Wars[3], "YES");
       }},
      {"dotrade", 2, -1, -1, [] {}, &GeneralScr::BUT_DO_Reject,
       [&] {
         EXPECT_EQ(g.C_Diplo_Trade_Rejected[2], 3);
         EXPECT_EQ(player.C_Tradeing[2], "NO");
       }},
      {"doalliance", 3, -1, -1, [] {}, &GeneralScr::BUT_DO_Reject,
       [&] {
         EXPECT_EQ(g.C_Diplo_Alliance_Rejected[3], 4);
         EXPECT_EQ(player.C_Alliances[3], "NO");
       }},
      {"GVictory", kPlayer, -1, -1, [] {}, &GeneralScr::BUT_DO_Continue,
       [&] {
         EXPECT_TRUE(g.General_DefeatVictoryShown);
         EXPECT_FALSE(g.DIP_BlockActins->shown());
       }},
      {"GDefeat", kPlayer, -1, -1, [] {}, &GeneralScr::BUT_DO_Continue,
       [&] {
         EXPECT_TRUE(g.General_DefeatVictoryShown);
         EXPECT_TRUE(g.DIP_BlockActins->shown());
       }},
      {"waragainstai", -1, 3, 4, [] {}, &GeneralScr::BUT_IgnoreWar, [] {}},
      {"waragainstplayer", -1, 3, kPlayer, [] {}, &GeneralScr::BUT_OkWar, [] {}},
      {"nofoodforrecruits", -1, -1, -1, [] {}, &GeneralScr::BUT_NE_Accept, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    g.General_DefeatVictoryShown = false;
    std::fill(g.C_Diplo_Plea_Asked.begin(), g.C_Diplo_Plea_Asked.end(), 0);
    c.before();
    EventScr& other = Create("dotrade", 4);
    EventScr& e = Open(Create(c.kind, c.other, c.a1, c.p1));
    (g.*c.answer)();
    c.check();
    EXPECT_FALSE(EntryShown(e));
    EXPECT_FALSE(Shown(e.WD_Panel) || Shown(e.NE_Panel));
    EXPECT_FALSE(Shown(e.DO_Panel));
    // Hiding takes nothing else out of the list, and renumbers nothing.
    EXPECT_TRUE(EntryShown(other));
    EXPECT_EQ(e.RecordIndex() + 0, other.RecordIndex() + 1);
  }
}

// An offer that can no longer be taken shows an Accept that cannot be pressed; a script's call
// changes nothing either, while Reject still answers.
TEST_F(EventPanelsTest, AnOfferThatCanNoLongerBeTakenCannotBeAccepted) {
  GeneralScr& g = h.g();
  struct Case {
    const char* kind;
    std::function<void()> relations;
  } cases[] = {
      {"dopeace", [] {}},
      {"doalliance", [&] { h.War(kPlayer, 2); }},
      {"doalliance", [&] { Ally(kPlayer, 2); }},
      {"dotrade", [&] { Trade(kPlayer, 2); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    c.relations();
    EventScr& e = Open(Create(c.kind, 2));
    EXPECT_FALSE(e.OfferCanBeTaken());
    const std::string before = h.country(kPlayer).C_Alliances[2] + h.country(kPlayer).C_Wars[2];
    g.BUT_DO_Accept();
    EXPECT_TRUE(EntryShown(e));
    EXPECT_EQ(h.country(kPlayer).C_Alliances[2] + h.country(kPlayer).C_Wars[2], before);
    EXPECT_TRUE(Shown(e.DO_But_Accept));
    EXPECT_FALSE(e.DO_But_Accept->interactable);
    g.BUT_DO_Reject();
    EXPECT_FALSE(EntryShown(e));
    h.country(kPlayer).C_Alliances[2] = h.country(2).C_Alliances[kPlayer] = "NO";
    h.country(kPlayer).C_Wars[2] = h.country(2).C_Wars[kPlayer] = "NO";
    h.country(kPlayer).C_Tradeing[2] = h.country(2).C_Tradeing[kPlayer] = "NO";
  }
}

// The allies of the player who hold land are each asked, in index order, to join against the
// enemy of the event, which is named to them.
TEST_F(EventPanelsTest, CallingAlliesHandsEachAllyTheCallToArms) {
  Ally(kPlayer, 2);
  Ally(kPlayer, 0);  // no land: not asked
  EventScr& e = Open(Create("waragainstaifromplayer", -1, kPlayer, 4));
  h.g().BUT_CallAllies();
  EXPECT_EQ(h.country(2).D_OfferType, "AsksJoinWar");
  EXPECT_EQ(h.country(2).D_Offer_A_Country, kPlayer);
  EXPECT_EQ(h.country(2).D_Offer_P_Country, 4);
  EXPECT_EQ(h.country(2).D_Offer_P_Event.Get(), &e);
  EXPECT_NE(h.country(0).D_OfferType, "AsksJoinWar");
  EXPECT_NE(h.country(3).D_OfferType, "AsksJoinWar");
  EXPECT_TRUE(EntryShown(e));

  // The ally's answer may have ended the alliance; allied again, it is asked again.
  Ally(kPlayer, 2);
  EventScr& on_player = Open(Create("waragainstplayer", -1, 3, kPlayer));
  h.g().BUT_AskAlliesHelp();
  EXPECT_EQ(h.country(2).D_Offer_P_Country, 3);
  EXPECT_EQ(h.country(2).D_Offer_P_Event.Get(), &on_player);
}

// A call that every ally refuses ends those alliances: the panel, refreshed, no longer offers the
// call, so the tap is seen to have done something.
TEST_F(EventPanelsTest, ACallEveryAllyRefusedLeavesNoCallOnThePanel) {
  Ally(kPlayer, 2);
  h.country(2).C_Attitude[kPlayer] = -50;  // too low to join
  EventScr& e = Open(Create("waragainstaifromplayer", -1, kPlayer, 4));
  ASSERT_EQ(WarButtons(e), (std::set<std::string>{"Ok", "CallAllies"}));
  h.g().BUT_CallAllies();
  EXPECT_EQ(h.country(2).C_Alliances[kPlayer], "NO");
  EXPECT_TRUE(Shown(e.WD_Panel));
  EXPECT_EQ(WarButtons(e), (std::set<std::string>{"Ok"}));
}

// The offer card names the country, in its colours, and shows the answers of the kind only.
TEST_F(EventPanelsTest, OfferCardShowsTheCountryAndTheAnswersOfItsKind) {
  GeneralScr& g = h.g();
  h.War(kPlayer, 3);
  struct Case {
    const char* kind;
    int32_t other;
    std::set<std::string> buttons;
  } cases[] = {
      {"dopeace", 3, {"Accept", "Reject"}},    {"doalliance", 2, {"Accept", "Reject"}},
      {"doattutudeplus", 4, {"JustAccept"}},   {"dopleaaskgold", 2, {"JustAccept"}},
      {"reggivenaccepted", 3, {"JustAccept"}}, {"GDefeat", kPlayer, {"MainMenu", "Continue"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The neutral-land warning's buttons, left shown on the card, go when an event opens it.
    ui::SetShown(g.Region(0)->PRE_M_A_N_But_War, true);
    EventScr& e = Open(Create(c.kind, c.other));
    EXPECT_TRUE(Shown(e.DO_Panel));
    EXPECT_FALSE(Shown(e.WD_Panel) || Shown(e.NE_Panel));
    EXPECT_EQ(e.DO_name->text, g.Countries_Names[c.other]);
    EXPECT_EQ(e.DO_Color->color, g.Countries_Colors[c.other]);
    EXPECT_EQ(e.DO_Ico->picture, g.Countries_Flags[c.other]);
    std::set<std::string> shown;
    const std::pair<const char*, const ui::Ref<ui::Button>*> buttons[] = {
        {"Accept", &e.DO_But_Accept},         {"Reject", &e.DO_But_Reject},
        {"JustAccept", &e.DO_But_JustAccept}, {"MainMenu", &e.DO_But_MainMenu},
        {"Continue", &e.DO_But_Continue},     {"War", &e.PRE_M_A_N_But_War}};
    for (const auto& [name, link] : buttons) {
      if (Shown(*link)) shown.insert(name);
    }
    EXPECT_EQ(shown, c.buttons);
    EXPECT_TRUE(e.DO_But_Accept->interactable);
  }
}

// The notice panel says what ran short and what to do.
TEST_F(EventPanelsTest, NoticesSayWhatRanShort) {
  const LanguageScr& l = *h.g().language;
  const std::pair<const char*, const std::string*> cases[] = {
      {"nogoldforarmy", &l.NE_NoGoldForTroops},
      {"nofoodforarmy", &l.NE_NoFoodForTroops},
      {"nogoldforrecruits", &l.NE_NoGoldForRecruits},
      {"nofoodforrecruits", &l.NE_NoFoodForRecruits},
  };
  for (const auto& [kind, text] : cases) {
    EventScr& e = Open(Create(kind));
    EXPECT_TRUE(Shown(e.NE_Panel)) << kind;
    EXPECT_FALSE(Shown(e.WD_Panel)) << kind;
    EXPECT_EQ(e.NE_MainText->text, *text) << kind;
  }
  EXPECT_EQ(h.g().SelectedEvent->NE_MainText->text,
            "You don't have enough food for recruits, they get losses, disband the recruits or "
            "build more bakeryes");
}

// Escape puts an open panel away unanswered: the entry stays, and opens the panel again; opening
// one event's panel puts away another's.
TEST_F(EventPanelsTest, EscapeClosesThePanelAndLeavesTheEvent) {
  EventScr& war = Open(Create("waragainstai", -1, 3, 4));
  EventScr& notice = Create("nofoodforarmy");
  ASSERT_TRUE(h.screen().RunOperation("Escape"));
  EXPECT_FALSE(Shown(war.WD_Panel));
  EXPECT_TRUE(EntryShown(war));
  Open(war);
  EXPECT_TRUE(Shown(war.WD_Panel));
  Open(notice);
  EXPECT_FALSE(Shown(war.WD_Panel));
  EXPECT_TRUE(Shown(notice.NE_Panel));
  ASSERT_TRUE(h.screen().RunOperation("Escape"));
  EXPECT_FALSE(Shown(notice.NE_Panel));
  Open(Create("dotrade", 2));
  ASSERT_TRUE(h.screen().RunOperation("Escape"));
  EXPECT_FALSE(Shown(notice.DO_Panel));
  EXPECT_TRUE(EntryShown(notice));
}

// An unknown kind opens nothing and shows no answer.
TEST_F(EventPanelsTest, AnUnknownKindOpensNoPanel) {
  EventScr& e = Open(Create("Null", 2));
  EXPECT_FALSE(Shown(e.WD_Panel) || Shown(e.NE_Panel));
  EXPECT_TRUE(WarButtons(e).empty());
  EXPECT_EQ(h.g().SelectedEvent.Get(), &e);
}

// The message of the diplomatic-offer panel, composed from the catalogue, in both languages.
class OfferTextTest : public EventPanelsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { Start(GetParam()); }
};

TEST_P(OfferTextTest, MessagesAreComposedFromTheCatalogue) {
  const LanguageScr& l = *h.g().language;
  const bool ru = std::string(GetParam()) == "RU";
  h.g().Country(2)->C_Attitude[h.g().Player_ID] = -45;
  const std::string now = (ru ? ", теперь " : ", now ") + std::string("\u2212") + "45";
  struct Case {
    const char* kind;
    int32_t attitude;
    std::string reason;
    std::string expected;
  } cases[] = {
      // The change, then where the attitude stands now ("Attitude −28, now −45").
      {"doattutudeplus", 7, l.DR_Reason_You_have_the_same_enemy,
       l.DIPOffer_AttutudeBetter + (ru ? l.DR_Attutude + "+7" : "\nAttitude +7") + now +
           l.DR_Reason_You_have_the_same_enemy},
      {"doattutudeminus", -12, "",
       l.DIPOffer_AttutudeWorse +
           (ru ? l.DR_Attutude + "\u2212"
                                 "12"
               : "\nAttitude \u2212"
                 "12") +
           now},
      {"doattutudeminus", 0, l.DR_Reason_You_War_With_Their_Ally,
       l.DIPOffer_AttutudeWorse + l.DR_Reason_You_War_With_Their_Ally},
      {"doalliancebreak", 0, l.DR_Reason_They_refused_to_help_you_with_war,
       l.DIPOffer_Alliance_Break + l.DR_Reason_They_refused_to_help_you_with_war},
      {"dotrade", 0, "ignored", l.DIPOffer_Tradeing},
      {"regaskedrejected", 0, "", l.DIPOffer_WecantGiveYourReg},
      {"GVictory", 0, "", l.DIPOffer_GeneralVictory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EventScr& e = Create(c.kind, 2);
    e.DO_AttitudeCount = c.attitude;
    e.DO_Reason = c.reason;
    Open(e);
    EXPECT_EQ(e.DO_MainText->text, c.expected);
  }
  EXPECT_EQ(l.DIPOffer_AttutudeBetter, ru ? FindGameText("DIPOffer_AttutudeBetter")->russian
                                          : std::string_view("Your attitudes has become better"));
}

INSTANTIATE_TEST_SUITE_P(Languages, OfferTextTest, ::testing::Values("EN", "RU"));

}  // namespace
