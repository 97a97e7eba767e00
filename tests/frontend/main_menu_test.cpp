// The main menu as a player uses it: first start, the campaign panel, new game and continue, the
// language and sound switches, the tutorial and quitting; run in-process on the real campaign data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/driver.h"
#include "core/scenario_data.h"
#include "frontend/mmenu_scr.h"
#include "frontend/text_catalogue.h"
#include "layout/campaign_pause.h"
#include "layout/menu_screen.h"
#include "platform/app.h"
#include "support/menu_harness.h"
#include "support/store_wrappers.h"

namespace {

using platform::SystemLanguage;
using testing_support::MenuHarness;

std::string Menu(const char* field, TextLanguage language) {
  return std::string(FindMenuText(field)->Text(language));
}

// First start: the stored language when it is "EN" or "RU", else the device's, else English; the
// choice, music and sounds are stored, and the note stands in for the buttons until agreed to.
TEST(MainMenuTest, FirstStartChoosesTheLanguage) {
  struct Case {
    SystemLanguage device;
    const char* stored;  // nullptr: no key
    const char* expected;
  } cases[] = {
      {SystemLanguage::kEnglish, nullptr, "EN"}, {SystemLanguage::kRussian, nullptr, "RU"},
      {SystemLanguage::kOther, nullptr, "EN"},   {SystemLanguage::kRussian, "EN", "EN"},
      {SystemLanguage::kEnglish, "RU", "RU"},    {SystemLanguage::kRussian, "ru", "RU"},
      {SystemLanguage::kOther, "DE", "EN"},      {SystemLanguage::kRussian, "", "RU"},
      {SystemLanguage::kOther, "NULL", "EN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "<none>") + " on device " +
                 std::to_string(static_cast<int>(c.device)));
    MenuHarness h(c.device);
    if (c.stored) h.store->SetString("Language", c.stored);
    ASSERT_TRUE(h.Open()) << h.error;
    const TextLanguage language =
        std::string(c.expected) == "RU" ? TextLanguage::kRussian : TextLanguage::kEnglish;
    EXPECT_EQ(h.menu().Language, c.expected);
    EXPECT_EQ(h.store->GetString("Language"), c.expected);
    EXPECT_EQ(h.OwnShown("Language_EN"), language == TextLanguage::kEnglish);
    EXPECT_EQ(h.OwnShown("Language_RU"), language == TextLanguage::kRussian);
    EXPECT_EQ(h.Text("TR_But_NewGame"), Menu("TR_But_NewGame", language));
    EXPECT_EQ(h.Text("SP_ScenarioTitle"), Menu("Description_V", language));
    EXPECT_EQ(h.store->GetString("Music"), "ON");
    EXPECT_EQ(h.store->GetString("Sounds"), "ON");
    EXPECT_TRUE(h.Shown("Panel_Note"));
    EXPECT_FALSE(h.Shown("Panel_MainButtons"));
    EXPECT_FALSE(h.Shown("Panel_MiniButtons"));
    EXPECT_FALSE(h.Interactive("ContinueButton"));
  }
}

TEST(MainMenuTest, TheNoteIsAgreedToOnceAndCanBeReadAgain) {
  MenuHarness h;
  ASSERT_TRUE(h.Open()) << h.error;
  ASSERT_TRUE(h.Press("IAgreeButton"));
  EXPECT_EQ(h.store->GetString("Note"), "DONE");
  EXPECT_FALSE(h.Shown("Panel_Note"));
  EXPECT_TRUE(h.Shown("Panel_MainButtons"));
  EXPECT_TRUE(h.Shown("Panel_MiniButtons"));
  ASSERT_TRUE(h.Press("ADsNoteButton"));
  EXPECT_TRUE(h.Shown("Panel_Note"));
  EXPECT_FALSE(h.Shown("Panel_MainButtons"));
  ASSERT_TRUE(h.Press("IAgreeButton"));
  ASSERT_TRUE(h.Open()) << h.error;  // the next start
  EXPECT_FALSE(h.Shown("Panel_Note"));
  EXPECT_TRUE(h.Shown("Panel_MainButtons"));
}

// A saved game that was set aside is told once, over the menu, until another is set aside.
TEST(MainMenuTest, ASetAsideSaveIsToldOnceOverEverything) {
  MenuHarness h;
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_FALSE(h.Shown("Panel_DamagedSave"));
  h.store->SetString("DamagedSave", "RegOwner5 is 99, which names no country");
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_TRUE(h.Shown("Panel_DamagedSave"));
  EXPECT_TRUE(h.Shown("Panel_Note"));  // the first start's note waits under it
  EXPECT_FALSE(h.Text("DamagedSave_OkButton").empty());
  EXPECT_NE(h.menu().TR_DamagedSave->text.find("could not be read"), std::string::npos);
  ASSERT_TRUE(h.Press("DamagedSave_OkButton"));
  EXPECT_FALSE(h.Shown("Panel_DamagedSave"));
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_FALSE(h.Shown("Panel_DamagedSave"));

  h.store->SetString("DamagedSave", "the settings store s.db could not be read");
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_TRUE(h.Shown("Panel_DamagedSave"));
  h.app->screen()->RunOperation("Escape");  // closes it like its button
  EXPECT_FALSE(h.Shown("Panel_DamagedSave"));
  EXPECT_TRUE(h.Shown("Panel_Note"));
  EXPECT_FALSE(h.app->quit_requested());
}

// A store that takes no write once `locked`, as a full disk.
class FullStore final : public testing_support::ForwardingStore {
 public:
  FullStore() : ForwardingStore(platform::MakeMemoryStore()) {}
  bool SetString(std::string_view k, std::string_view v) override {
    return !locked && ForwardingStore::SetString(k, v);
  }
  bool SetInt(std::string_view k, int32_t v) override {
    return !locked && ForwardingStore::SetInt(k, v);
  }
  std::string LastError() const override { return locked ? "database or disk is full" : ""; }
  bool locked = false;
};

TEST(MainMenuTest, EveryStoreFailureIsToldOnTheMenu) {
  auto full = std::make_unique<FullStore>();
  FullStore* store = full.get();
  MenuHarness h(std::move(full));
  h.SavedGame("R");
  ASSERT_TRUE(h.Open()) << h.error;
  store->locked = true;
  // A new game that cannot be stored: the question goes, the card says why, the old game stays.
  ASSERT_TRUE(h.Press("NewGameButton"));
  ASSERT_TRUE(h.Press("SP_StartButton"));
  ASSERT_TRUE(h.Press("SureNewGame_YesButton"));
  EXPECT_EQ(h.Screen(), 0);
  EXPECT_FALSE(h.Shown("Panel_SureNewGame"));
  ASSERT_TRUE(h.Shown("Panel_StoreNotice"));
  EXPECT_EQ(h.Text("StoreNotice_Text"),
            h.menu().StoreNotice_NewGame + "\n\ndatabase or disk is full");
  EXPECT_EQ(h.store->GetString("ScenarioID"), "R");
  EXPECT_EQ(h.store->GetString("SaveAfterTurn"), "YES");
  ASSERT_TRUE(h.Press("StoreNotice_OkButton"));
  EXPECT_FALSE(h.Shown("Panel_StoreNotice"));
  EXPECT_FALSE(h.app->quit_requested());
  // A setting that cannot be stored is told once in Russian, however often it fails.
  ASSERT_TRUE(h.Press("LanguageButton"));
  ASSERT_TRUE(h.Shown("Panel_StoreNotice"));
  EXPECT_EQ(h.Text("StoreNotice_Text"),
            "Игре не удалось записать файл сохранения: то, что вы сейчас меняете, не сохранится."
            "\n\ndatabase or disk is full");
  h.app->screen()->RunOperation("Escape");
  EXPECT_FALSE(h.Shown("Panel_StoreNotice"));
  ASSERT_TRUE(h.Press("MusicButton"));
  EXPECT_FALSE(h.Shown("Panel_StoreNotice"));

  // No store could be used at all: the card over everything can only close the game.
  MenuHarness none;
  none.store_notice = {"the settings store /tmp/x is a folder, not a file", true};
  ASSERT_TRUE(none.Open()) << none.error;
  ASSERT_TRUE(none.Shown("Panel_StoreNotice"));
  EXPECT_EQ(
      none.Text("StoreNotice_Text"),
      none.menu().StoreNotice_Unusable + "\n\nthe settings store /tmp/x is a folder, not a file");
  EXPECT_EQ(none.Text("StoreNotice_OkButton"), "Quit");
  none.app->screen()->RunOperation("Escape");
  EXPECT_TRUE(none.app->quit_requested());
}

// Stored values other than "ON" and "OFF" count as missing: on. The switches flip and store.
TEST(MainMenuTest, MusicAndSoundsFollowTheStoreAndTheSwitches) {
  struct Case {
    const char* stored;
    const char* expected;
  } cases[] = {{nullptr, "ON"}, {"ON", "ON"}, {"OFF", "OFF"},
               {"off", "ON"},   {"", "ON"},   {"NULL", "ON"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "<none>");
    MenuHarness h;
    h.store->SetString("Note", "DONE");
    if (c.stored) {
      h.store->SetString("Music", c.stored);
      h.store->SetString("Sounds", c.stored);
    }
    ASSERT_TRUE(h.Open()) << h.error;
    MMenuScr& m = h.menu();
    const bool on = std::string(c.expected) == "ON";
    for (const char* what : {"Music", "Sounds"}) {
      SCOPED_TRACE(what);
      const std::string name(what);
      EXPECT_EQ(h.store->GetString(name), c.expected);
      EXPECT_EQ(h.Shown(name + "_ON_Ico"), on);
      EXPECT_EQ(h.Shown(name + "_OFF_Ico"), !on);
    }
    EXPECT_EQ(m.Music, c.expected);
    EXPECT_EQ(m.Sounds, c.expected);

    // An effect of the menu follows the sound switch; the menu track stops with the music.
    m.SoundsFX.push_back(h.audio->CreateSource());
    m.Audi_Track_1->assigned_clip = "menu";
    m.StartMusic();
    EXPECT_EQ(m.Audi_Track_1->IsPlaying(), on);
    ASSERT_TRUE(h.Press("MusicButton"));
    ASSERT_TRUE(h.Press("SoundsButton"));
    const char* flipped = on ? "OFF" : "ON";
    EXPECT_EQ(h.store->GetString("Music"), flipped);
    EXPECT_EQ(h.store->GetString("Sounds"), flipped);
    EXPECT_EQ(m.Audi_Track_1->IsPlaying(), !on);
    EXPECT_EQ(m.SoundsFX[0]->volume(), on ? 0.0f : 1.0f);
    EXPECT_EQ(h.Shown("Music_ON_Ico"), !on);
  }
}

// V – F1180 – R without wrap-around: the outward arrow at either end is not interactive.
TEST(MainMenuTest, TheArrowsWalkTheCampaignsAndStopAtBothEnds) {
  MenuHarness h;
  ASSERT_TRUE(h.Open()) << h.error;
  ASSERT_TRUE(h.Press("IAgreeButton"));
  ASSERT_TRUE(h.Press("NewGameButton"));
  EXPECT_TRUE(h.Shown("Panel_Scenario"));
  struct Step {
    const char* press;  // nullptr: as opened
    const char* shown;
    bool left, right;
  } steps[] = {{nullptr, "V", false, true},
               {"SP_RightScenario", "F1180", true, true},
               {"SP_RightScenario", "R", true, false},
               {"SP_LeftScenario", "F1180", true, true},
               {"SP_LeftScenario", "V", false, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.shown);
    if (s.press) {
      ASSERT_TRUE(h.Press(s.press));
    }
    EXPECT_EQ(h.menu().SP_Scenario_ID, s.shown);
    EXPECT_EQ(h.Interactive("SP_LeftScenario"), s.left);
    EXPECT_EQ(h.Interactive("SP_RightScenario"), s.right);
    for (const std::string id : {"V", "F1180", "R"}) {
      EXPECT_EQ(h.Shown("SP_" + id + "_Map"), id == s.shown) << id;
      EXPECT_EQ(h.Shown("SP_" + id + "_CountriesGroup"), id == s.shown) << id;
    }
    EXPECT_EQ(h.Text("SP_ScenarioTitle"),
              Menu((std::string("Description_") + s.shown).c_str(), TextLanguage::kEnglish));
  }
  EXPECT_FALSE(h.Press("SP_LeftScenario"));
  // Called past the end anyway, an arrow leaves the panel as it is.
  h.menu().SP_Leftt();
  EXPECT_EQ(h.menu().SP_Scenario_ID, "V");
  EXPECT_TRUE(h.Shown("SP_V_Map"));
  ASSERT_TRUE(h.Press("SP_CloseButton"));
  EXPECT_FALSE(h.Shown("Panel_Scenario"));
}

// Each country button of each campaign shows that country's shield and name and starts that game.
TEST(MainMenuTest, ACountryOfEachCampaignIsChosenAndStarted) {
  const char* campaigns[] = {"V", "F1180", "R"};
  for (int c = 0; c < 3; ++c) {
    ScenarioData data;
    std::string error;
    ASSERT_TRUE(
        LoadScenarioFile(ScenarioPath(testing_support::RealData(), campaigns[c]), data, error))
        << error;
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(std::string(campaigns[c]) + " country " + std::to_string(k));
      MenuHarness h;
      ASSERT_TRUE(h.Open()) << h.error;
      ASSERT_TRUE(h.Press("IAgreeButton"));
      ASSERT_TRUE(h.Press("NewGameButton"));
      for (int step = 0; step < c; ++step) ASSERT_TRUE(h.Press("SP_RightScenario"));
      const std::string row = std::string("SP_") + campaigns[c] + "_Countries_";
      ASSERT_TRUE(h.Press(row + "Button[" + std::to_string(k) + "]"));
      EXPECT_EQ(h.menu().Player_ID, k);
      EXPECT_EQ(h.Text("SP_ChoosenShield_Name"), data.countries[k].name_en);
      EXPECT_EQ(h.menu().SP_ChoosenShield_Color->color, data.countries[k].Countries_Colors);
      EXPECT_EQ(h.menu().SP_ChoosenShield_Ico->picture, data.countries[k].Countries_Flags);
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(h.Shown(row + "Mark[" + std::to_string(i) + "]"), i == k) << i;
      ASSERT_TRUE(h.Press(k % 2 ? "SP_StartPlainButton" : "SP_StartButton"));
      EXPECT_EQ(h.Screen(), 2 + c) << h.error;
      EXPECT_EQ(h.store->GetString("ScenarioID"), campaigns[c]);
      EXPECT_EQ(h.store->GetInt("PlayerID"), k);
      EXPECT_EQ(h.store->GetString("ScenarioOffOn"), k % 2 ? "OFF" : "ON");
    }
  }
}

// The choice carries over a change of campaign: country 3 chosen in V starts F1180 as country 3.
TEST(MainMenuTest, TheChosenCountryCarriesOverToAnotherCampaign) {
  MenuHarness h;
  ASSERT_TRUE(h.Open()) << h.error;
  ASSERT_TRUE(h.Press("IAgreeButton"));
  ASSERT_TRUE(h.Press("NewGameButton"));
  ASSERT_TRUE(h.Press("SP_V_Countries_Button[3]"));
  ASSERT_TRUE(h.Press("SP_RightScenario"));
  EXPECT_EQ(h.Text("SP_ChoosenShield_Name"), "Flanders County");  // the same index, this campaign
  EXPECT_TRUE(h.Shown("SP_F1180_Countries_Mark[3]"));
  ASSERT_TRUE(h.Press("SP_StartButton"));
  EXPECT_EQ(h.Screen(), 3);
  EXPECT_EQ(h.store->GetInt("PlayerID"), 3);
}

// A new game asks first when a saved game exists; the ten keys are written in the menu's order
// and adverts are allowed again.
TEST(MainMenuTest, ANewGameOverASavedOneAsksFirst) {
  for (bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "saved game" : "no saved game");
    MenuHarness h;
    h.store->SetString("Note", "DONE");
    h.store->SetString("AdAllowed", "NO");
    h.store->SetInt("EvesCount", 4);
    if (saved) {
      h.SavedGame("R");
    }
    ASSERT_TRUE(h.Open()) << h.error;
    ASSERT_TRUE(h.Press("NewGameButton"));
    ASSERT_TRUE(h.Press("SP_RightScenario"));
    ASSERT_TRUE(h.Press("SP_F1180_Countries_Button[2]"));
    ASSERT_TRUE(h.Press("SP_StartButton"));
    if (saved) {
      EXPECT_EQ(h.Screen(), 0);
      EXPECT_TRUE(h.Shown("Panel_SureNewGame"));
      EXPECT_EQ(h.store->GetString("ScenarioID"), "R");
      ASSERT_TRUE(h.Press("SureNewGame_NoButton"));
      EXPECT_FALSE(h.Shown("Panel_SureNewGame"));
      EXPECT_EQ(h.store->GetString("SaveAfterTurn"), "YES");
      ASSERT_TRUE(h.Press("SP_StartButton"));
      ASSERT_TRUE(h.Press("SureNewGame_YesButton"));
    }
    EXPECT_EQ(h.Screen(), 3) << h.error;
    EXPECT_EQ(h.store->GetString("ScenarioID"), "F1180");
    EXPECT_EQ(h.store->GetString("ScenarioOffOn"), "ON");
    EXPECT_EQ(h.store->GetInt("PlayerID"), 2);
    EXPECT_EQ(h.store->GetString("SaveAfterTurn"), "NO");
    EXPECT_EQ(h.store->GetInt("CurrentingTurn"), 1);
    EXPECT_EQ(h.store->GetString("AdAllowed"), "YES");
    for (const char* stop : {"StopBake", "StopMine", "StopCamp"})
      EXPECT_EQ(h.store->GetString(stop), "NO");
    EXPECT_EQ(h.store->GetInt("EvesCount"), 0);
  }
}

// Continue shows the saved campaign's pictures and opens its screen; without a saved game it is
// not interactive, and a store that names no campaign leaves the menu usable.
TEST(MainMenuTest, ContinueOpensTheSavedCampaign) {
  struct Case {
    const char* scenario;
    const char* save_after_turn;
    bool interactive;
    int screen;
  } cases[] = {{"V", "YES", true, 2},
               {"F1180", "YES", true, 3},
               {"R", "YES", true, 4},
               {"R", "NO", false, 0},
               {"X", "YES", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scenario) + " " + c.save_after_turn);
    MenuHarness h;
    h.SavedGame(c.scenario);
    h.store->SetString("SaveAfterTurn", c.save_after_turn);
    ASSERT_TRUE(h.Open()) << h.error;
    EXPECT_EQ(h.Interactive("ContinueButton"), c.interactive);
    for (const std::string id : {"V", "F1180", "R"}) {
      const bool mine = c.interactive && id == c.scenario;
      EXPECT_EQ(h.Shown(id + "_Map"), mine) << id;
      EXPECT_EQ(h.OwnShown(id + "_Map_L"), mine) << id;  // on the cover, itself hidden
    }
    if (!c.interactive) continue;
    ASSERT_TRUE(h.Press("ContinueButton"));
    EXPECT_EQ(h.Screen(), c.screen) << h.error;
    if (c.screen == 0) {
      EXPECT_FALSE(h.Shown("Panel_Loading"));
      EXPECT_TRUE(h.Press("NewGameButton"));
    }
  }
}

// The switch relabels every menu label, the names and the descriptions; the name under the
// shield keeps its language until a country is chosen again.
TEST(MainMenuTest, TheLanguageSwitchRelabelsTheMenu) {
  MenuHarness h;
  h.store->SetString("Note", "DONE");
  ASSERT_TRUE(h.Open()) << h.error;
  ASSERT_TRUE(h.Press("NewGameButton"));
  ASSERT_TRUE(h.Press("SP_RightScenario"));
  ASSERT_TRUE(h.Press("SP_F1180_Countries_Button[0]"));
  EXPECT_EQ(h.Text("SP_ChoosenShield_Name"), "Kingdom of France");
  for (TextLanguage language : {TextLanguage::kRussian, TextLanguage::kEnglish}) {
    ASSERT_TRUE(h.Press("LanguageButton"));
    const char* code = language == TextLanguage::kRussian ? "RU" : "EN";
    EXPECT_EQ(h.menu().Language, code);
    EXPECT_EQ(h.store->GetString("Language"), code);
    for (const MenuText& text : MenuTexts()) {
      // The menu's strings are read into its fields, not onto labels.
      if (std::string_view(text.field).starts_with("Description_") ||
          std::string_view(text.field).starts_with("StoreNotice_")) {
        continue;
      }
      EXPECT_EQ(h.Text(std::string(text.field)), text.Text(language)) << text.field;
    }
    EXPECT_EQ(h.Text("SP_ScenarioTitle"), Menu("Description_F1180", language));
    EXPECT_EQ(h.menu().Description_R, Menu("Description_R", language));
    EXPECT_EQ(h.menu().SP_F1180_Countries_Names,
              CountryNames("F1180", language, NameCatalogue::kMenu));
  }
  ASSERT_TRUE(h.Press("LanguageButton"));
  EXPECT_EQ(h.Text("SP_ChoosenShield_Name"), "Kingdom of France");
  ASSERT_TRUE(h.Press("SP_F1180_Countries_Button[0]"));
  EXPECT_EQ(h.Text("SP_ChoosenShield_Name"), "Королевство Франция");  // the menu's spelling
}

// The campaign screens open in the language chosen in the menu.
TEST(MainMenuTest, TheCampaignOpensInTheMenusLanguage) {
  MenuHarness h(SystemLanguage::kRussian);
  h.store->SetString("Note", "DONE");
  ASSERT_TRUE(h.Open()) << h.error;
  ASSERT_TRUE(h.Press("NewGameButton"));
  ASSERT_TRUE(h.Press("SP_StartButton"));
  ASSERT_EQ(h.Screen(), 2);
  ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  // Still the campaign screen once it has settled, and a campaign screen before it is read as one.
  ASSERT_EQ(h.Screen(), 2);
  auto* campaign = dynamic_cast<layout::CampaignScreen*>(h.app->screen());
  ASSERT_NE(campaign, nullptr);
  EXPECT_EQ(campaign->language().Language, "RU");
  EXPECT_EQ(campaign->general().Countries_Names[1], "Англия");
}

TEST(MainMenuTest, QuitAsksFirstAndEscapeClosesTheTopmostCard) {
  MenuHarness h;
  h.store->SetString("Note", "DONE");
  ASSERT_TRUE(h.Open()) << h.error;
  ASSERT_TRUE(h.Press("QuitButton"));
  EXPECT_TRUE(h.Shown("Panel_SureQuit"));
  ASSERT_TRUE(h.Press("SureQuit_NoButton"));
  EXPECT_FALSE(h.Shown("Panel_SureQuit"));
  EXPECT_FALSE(h.app->quit_requested());
  ASSERT_TRUE(h.Press("NewGameButton"));
  h.app->screen()->RunOperation("Escape");
  EXPECT_FALSE(h.Shown("Panel_Scenario"));
  h.app->screen()->RunOperation("Escape");
  EXPECT_TRUE(h.Shown("Panel_SureQuit"));
  ASSERT_TRUE(h.Press("SureQuit_YesButton"));
  EXPECT_TRUE(h.app->quit_requested());
}

// The tutorial screen leads back to the menu, and so does the campaign's pause menu.
TEST(MainMenuTest, TutorialAndCampaignLeadBackToTheMenu) {
  MenuHarness h;
  h.store->SetString("Note", "DONE");
  ASSERT_TRUE(h.Open()) << h.error;
  ASSERT_TRUE(h.Press("TutorialButton"));
  ASSERT_EQ(h.Screen(), 1);
  ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  ASSERT_TRUE(h.Press("Exit_Button"));
  ASSERT_EQ(h.Screen(), 0);
  ASSERT_TRUE(h.Press("NewGameButton"));
  ASSERT_TRUE(h.Press("SP_StartButton"));
  ASSERT_EQ(h.Screen(), 2);
  ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  for (const char* button : {"PauseButton", "Pause_Menu_But", "Menu_Yes_But"})
    ASSERT_TRUE(h.Press(button)) << button;
  ASSERT_EQ(h.Screen(), 0);
  EXPECT_TRUE(h.Shown("Panel_MainButtons"));
  EXPECT_TRUE(h.Press("NewGameButton"));
}

}  // namespace
