// Saved values read back from a store edited by hand or damaged: each key is kept within what a
// game can reach, an event that names no country is dropped, and a save that cannot be a game is
// set aside unread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>

#include "core/save_keys.h"
#include "frontend/language_scr.h"
#include "support/campaign_harness.h"
#include "support/store_wrappers.h"

namespace {

using testing_support::CampaignHarness;
using testing_support::ExpectInvariants;

class SavedValuesTest : public ::testing::Test {
 protected:
  // A real saved game: a new game with one turn played.
  void SetUp() override {
    h.NewGame("F1180", 1);
    ASSERT_TRUE(h.Open()) << h.error;
    EndTurn();
    ASSERT_EQ(h.store->GetString("SaveAfterTurn"), "YES");
  }
  void EndTurn() {
    ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
    ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  }
  CampaignHarness h;
};

TEST_F(SavedValuesTest, NumbersOutOfRangeAreKeptWithinTheGamesLimits) {
  struct Case {
    const char* key;
    int32_t stored;
    std::function<int32_t(CampaignHarness&)> loaded;
    int32_t expected;
  };
  auto gold = [](CampaignHarness& c) { return c.g().Countries_Gold[1]; };
  auto troops = [](CampaignHarness& c) {
    return c.region(1).Army() ? c.region(1).Army()->Arm_Troops : -1;
  };
  auto garrison = [](CampaignHarness& c) { return c.region(0).Reg_Garrison; };
  auto attitude = [](CampaignHarness& c) { return c.country(1).C_Attitude[2]; };
  auto turn = [](CampaignHarness& c) { return c.g().CurrentingTurn; };
  const Case cases[] = {
      {"C_Gold1", INT32_MAX, gold, 3000},  // the map's Limit_of_Gold
      {"C_Gold1", -5, gold, 0},
      {"C_Food1", INT32_MAX, [](CampaignHarness& c) { return c.g().Countries_Food[1]; }, 1500},
      {"C_Recruits1", INT32_MAX, [](CampaignHarness& c) { return c.g().Countries_Recruits[1]; },
       1000},
      {"C_Recruits2", INT32_MIN, [](CampaignHarness& c) { return c.g().Countries_Recruits[2]; }, 0},
      {"RegTroops1", INT32_MAX, troops, 250},     // the army template's Arm_TroopsLimit
      {"RegTroops1", -7, troops, 1},              // an army has at least one troop
      {"RegGarrison0", INT32_MAX, garrison, 10},  // the region's Reg_GarrisonLimit
      {"RegGarrison0", -3, garrison, 0},
      {"2CD_Attitude1", 500, attitude, 100},
      {"2CD_Attitude1", INT32_MIN, attitude, -100},
      {"CurrentingTurn", INT32_MAX, turn, save_keys::kMaxTurns},
      {"CurrentingTurn", -4, turn, 0},
      {"EvesCount", 100000, [](CampaignHarness& c) { return c.g().Eves_Count; },
       save_keys::kMaxEvents},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
    ASSERT_TRUE(h.store->SetString("RegHasArmy1", "YES"));
    ASSERT_TRUE(h.store->SetInt("RegInnedArmyOwner1", 1));
    ASSERT_TRUE(h.store->SetInt(c.key, c.stored));
    ASSERT_TRUE(h.Open()) << h.error;
    EXPECT_EQ(c.loaded(h), c.expected);
    ExpectInvariants(h);
    // The turn after plays and saves without overflow (the sanitizers' build checks each sum).
    EndTurn();
    EXPECT_EQ(h.g().save_error, "");
    ExpectInvariants(h);
    ASSERT_TRUE(h.store->SetInt(c.key, 0));
    ASSERT_TRUE(h.store->SetInt("EvesCount", 0));
  }
}

TEST_F(SavedValuesTest, TheTurnCounterStopsAtItsBoundInsteadOfOverflowing) {
  ASSERT_TRUE(h.store->SetInt("CurrentingTurn", save_keys::kMaxTurns));
  ASSERT_TRUE(h.Open()) << h.error;
  EndTurn();
  EXPECT_EQ(h.store->GetInt("CurrentingTurn"), save_keys::kMaxTurns);
}

TEST_F(SavedValuesTest, UnknownBuildingsReadAsEmptySlots) {
  ASSERT_TRUE(h.store->SetString("Reg1Build0", "Tower"));
  ASSERT_TRUE(h.store->SetString("Reg2Build0", "Mine"));
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.region(0).Reg_Build_1, "Null");
  EXPECT_EQ(h.region(0).Reg_Build_2, "Mine");
}

TEST_F(SavedValuesTest, EventsNamingNoCountryAreDroppedAndTheRestRenumbered) {
  // Three stored events: the middle one names countries 42 and -7.
  auto put = [&](int e, const std::string& kind, int32_t country) {
    const std::string p = std::to_string(e);
    h.store->SetString(p + "Eve_ID", kind);
    h.store->SetInt(p + "DO_Country", country);
    h.store->SetInt(p + "DO_AttitudeCount", 1'000'000'000);
    for (int slot = 1; slot <= 6; ++slot) {
      h.store->SetInt(p + "Eve_A_" + std::to_string(slot) + "_CTR_ID", -1);
      h.store->SetInt(p + "Eve_P_" + std::to_string(slot) + "_CTR_ID", -1);
    }
  };
  put(0, "dotrade", 2);
  put(1, "dotrade", 42);
  put(2, "doalliance", 3);
  h.store->SetInt("1Eve_P_2_CTR_ID", -7);
  h.store->SetInt("EvesCount", 3);
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.EventKinds(), (std::vector<std::string>{"dotrade", "doalliance"}));
  int position = 0;
  for (const auto& child : h.g().Events_List->children()) {
    const EventScr* e = child->record_as<EventScr>();
    EXPECT_EQ(e->My_ID, position++);
    EXPECT_EQ(e->DO_AttitudeCount, 200);  // an attitude change spans at most -100 to 100
  }
  ExpectInvariants(h);
  // A slot naming country 42 on its own drops the event too.
  h.store->SetInt("0Eve_A_3_CTR_ID", 42);
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.EventKinds(), (std::vector<std::string>{"doalliance"}));
}

TEST_F(SavedValuesTest, ASaveThatCannotBeAGameIsSetAsideUnreadAndTheMenuOpens) {
  struct Case {
    const char* key;
    std::variant<int32_t, std::string, std::monostate> value;  // monostate: the key is removed
    const char* marker;  // "SaveAfterTurn": a saved game, or a new game not yet played
    const char* reason;
  };
  const Case cases[] = {
      {"SaveAfterTurn", std::string("MAYBE"), "MAYBE",
       "SaveAfterTurn is \"MAYBE\", which is neither YES nor NO"},
      {"SaveAfterTurn", 1, "", "SaveAfterTurn is \"\", which is neither YES nor NO"},
      // The keys do not fit the map the save names.
      {"ScenarioID", std::string("V"), "YES",
       "ScenarioID is \"V\", but the game was saved in \"F1180\""},
      {"SaveRegionsCount", 7, "YES", "SaveRegionsCount is 7, but the map has 6 regions"},
      {"SaveRegionsCount", -1, "YES", "SaveRegionsCount is -1, but the map has 6 regions"},
      {"C_Pact3", std::monostate{}, "YES", "the save has no C_Pact3"},
      {"4CD_Wars2", std::monostate{}, "YES", "the save has no 4CD_Wars2"},
      {"Reg2Build5", std::monostate{}, "YES", "the save has no Reg2Build5"},
      {"PlayerID", 9, "YES", "PlayerID is 9, which names no country"},
      {"PlayerID", -3, "YES", "PlayerID is -3, which names no country"},
      {"PlayerID", 5, "NO", "PlayerID is 5, which names no country"},
      {"ScenarioID", std::string("X"), "YES", "ScenarioID is \"X\", which is no campaign"},
      {"ScenarioID", std::string(""), "NO", "ScenarioID is \"\", which is no campaign"},
      {"RegOwner5", 99, "YES", "RegOwner5 is 99, which names no country"},
      {"RegOwner0", -1, "YES", "RegOwner0 is -1, which names no country"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    CampaignHarness fresh;
    h.store->ForEach([&](const std::string& k, const platform::StoreValue& v) {
      if (const auto* i = std::get_if<int32_t>(&v)) fresh.store->SetInt(k, *i);
      if (const auto* t = std::get_if<std::string>(&v)) fresh.store->SetString(k, *t);
    });
    fresh.store->SetString("SaveAfterTurn", c.marker);
    if (const auto* i = std::get_if<int32_t>(&c.value)) fresh.store->SetInt(c.key, *i);
    if (const auto* t = std::get_if<std::string>(&c.value)) fresh.store->SetString(c.key, *t);
    if (std::holds_alternative<std::monostate>(c.value)) fresh.store->Remove(c.key);
    const int32_t gold = fresh.store->GetInt("C_Gold1");
    ASSERT_TRUE(fresh.Open(3)) << fresh.error;
    EXPECT_EQ(fresh.app->screen()->number(), 0);
    EXPECT_FALSE(fresh.store->HasKey("SaveAfterTurn"));
    EXPECT_EQ(fresh.store->GetString("DamagedSave"),
              std::string(c.reason) + " (\"SaveAfterTurn\" was \"" + c.marker + "\")");
    EXPECT_EQ(fresh.store->GetInt("C_Gold1"), gold);  // nothing else was touched
    // The player is told on the menu, not only the log.
    EXPECT_TRUE(fresh.app->screen()->FindLink("Panel_DamagedSave")->ShownInHierarchy());
    EXPECT_THAT(fresh.log.lines(),
                ::testing::Contains("the saved game is damaged: " + std::string(c.reason) +
                                    "; it was set aside (key \"DamagedSave\") and the game "
                                    "starts as with no save"));
  }
}

TEST_F(SavedValuesTest, KeysBeyondTheSavedFamiliesAndSavesWithoutTheMapNoteStillLoad) {
  // The chronicle's keys, and keys the game does not know, never make a save misfit.
  ASSERT_TRUE(h.store->SetInt("ChronicleFirstTurn", 1));
  ASSERT_TRUE(h.store->SetString("ChronicleRegions1", "3,3"));
  ASSERT_TRUE(h.store->SetString("SomethingElse", "x"));
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.app->screen()->number(), 3);
  EXPECT_FALSE(h.store->HasKey("DamagedSave"));
  // A save written before the game noted its map loads as it always did, and is noted by the
  // next save.
  ASSERT_TRUE(h.store->Remove(save_keys::kSavedScenario));
  ASSERT_TRUE(h.store->Remove(save_keys::kSavedRegions));
  ASSERT_TRUE(h.store->Remove("C_Pact3"));  // only whole saves are held to every family
  ASSERT_TRUE(h.Open()) << h.error;
  EXPECT_EQ(h.app->screen()->number(), 3);
  EndTurn();
  EXPECT_EQ(h.store->GetString(save_keys::kSavedScenario), "F1180");
  EXPECT_EQ(h.store->GetInt(save_keys::kSavedRegions), 6);
}

TEST_F(SavedValuesTest, ArmiesAndRelationsThatCannotBeAreMendedTheWayTheRulesWriteThem) {
  enum : int32_t { kNobody, kChampagne, kBurgundy, kFlanders, kHainaut };
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, std::variant<int32_t, std::string>>> stored;
    std::function<void(CampaignHarness&)> check;
  };
  auto army = [](CampaignHarness& c, int32_t r) -> std::pair<int32_t, int32_t> {
    const ArmyScr* a = c.region(r).Army();
    return a ? std::pair{a->Arm_Owner, a->Arm_Troops} : std::pair{-1, -1};
  };
  auto wars = [](CampaignHarness& c, int32_t a, int32_t b) {
    return c.country(a).C_Wars[b] + "/" + c.country(b).C_Wars[a];
  };
  const Case cases[] = {
      {"an army of no country goes to the region's owner",
       {{"RegInnedArmyOwner1", 42}, {"RegTroops1", 150}},
       [&](CampaignHarness& c) { EXPECT_EQ(army(c, 1), std::pair(int32_t{kChampagne}, 150)); }},
      {"an army of owner -1 likewise",
       {{"RegInnedArmyOwner3", -1}},
       [&](CampaignHarness& c) { EXPECT_EQ(army(c, 3).first, kFlanders); }},
      {"an army of -1 troops keeps one",
       {{"RegTroops1", -1}},
       [&](CampaignHarness& c) { EXPECT_EQ(army(c, 1), std::pair(int32_t{kChampagne}, 1)); }},
      {"an army of no troops keeps one",
       {{"RegTroops3", 0}},
       [&](CampaignHarness& c) { EXPECT_EQ(army(c, 3), std::pair(int32_t{kFlanders}, 1)); }},
      {"no war, alliance or trade with oneself",
       {{"2CD_Wars2", std::string("YES")},
        {"2CD_Alliances2", std::string("YES")},
        {"2CD_Tradeing2", std::string("YES")}},
       [&](CampaignHarness& c) {
         EXPECT_EQ(c.country(kBurgundy).C_Wars[kBurgundy], "NO");
         EXPECT_EQ(c.country(kBurgundy).C_Alliances[kBurgundy], "NO");
         EXPECT_EQ(c.country(kBurgundy).C_Tradeing[kBurgundy], "NO");
       }},
      {"a war one side records is fought by both and ends their treaties",
       {{"3CD_Wars2", std::string("YES")},
        {"2CD_Wars3", std::string("NO")},
        {"3CD_Alliances2", std::string("YES")},
        {"2CD_Alliances3", std::string("YES")},
        {"3CD_Tradeing2", std::string("YES")},
        {"2CD_Tradeing3", std::string("YES")}},
       [&](CampaignHarness& c) {
         EXPECT_EQ(wars(c, kBurgundy, kFlanders), "YES/YES");
         EXPECT_EQ(c.country(kBurgundy).C_Alliances[kFlanders], "NO");
         EXPECT_EQ(c.country(kFlanders).C_Alliances[kBurgundy], "NO");
         EXPECT_EQ(c.country(kFlanders).C_Tradeing[kBurgundy], "NO");
       }},
      {"a treaty only one side records is none; one both record stays",
       {{"4CD_Alliances1", std::string("YES")},
        {"1CD_Alliances4", std::string("NO")},
        {"4CD_Tradeing1", std::string("YES")},
        {"1CD_Tradeing4", std::string("YES")},
        {"4CD_Wars1", std::string("NO")},
        {"1CD_Wars4", std::string("NO")}},
       [&](CampaignHarness& c) {
         EXPECT_EQ(c.country(kChampagne).C_Alliances[kHainaut], "NO");
         EXPECT_EQ(c.country(kHainaut).C_Alliances[kChampagne], "NO");
         EXPECT_EQ(c.country(kChampagne).C_Tradeing[kHainaut], "YES");
         EXPECT_EQ(c.country(kHainaut).C_Tradeing[kChampagne], "YES");
       }},
      {"a country saved as dead that holds regions lives",
       {{"C_Alive2", std::string("NO")}},
       [&](CampaignHarness& c) {
         EXPECT_EQ(c.g().Countries_Regions[kBurgundy], 1);
         EXPECT_EQ(c.g().Countries_Alive[kBurgundy], "YES");
       }},
      {"a country saved as alive that holds none dies",
       {{"C_Alive0", std::string("YES")}},
       [&](CampaignHarness& c) { EXPECT_EQ(c.g().Countries_Alive[kNobody], "NO"); }},
  };
  std::map<std::string, platform::StoreValue> saved;
  h.store->ForEach([&](const std::string& k, const platform::StoreValue& v) { saved[k] = v; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& [key, value] : saved) {
      if (const auto* i = std::get_if<int32_t>(&value)) h.store->SetInt(key, *i);
      if (const auto* t = std::get_if<std::string>(&value)) h.store->SetString(key, *t);
    }
    for (const auto& [key, value] : c.stored) {
      if (const auto* i = std::get_if<int32_t>(&value)) h.store->SetInt(key, *i);
      if (const auto* t = std::get_if<std::string>(&value)) h.store->SetString(key, *t);
    }
    ASSERT_TRUE(h.Open()) << h.error;
    ASSERT_EQ(h.app->screen()->number(), 3) << "the save was set aside";
    c.check(h);
    ExpectInvariants(h);
    EndTurn();  // and the mended game plays and saves
    EXPECT_EQ(h.g().save_error, "");
  }
}

// A store that takes no write, as a read-only file does.
class ReadOnlyStore final : public testing_support::ForwardingStore {
 public:
  ReadOnlyStore() : ForwardingStore(platform::MakeMemoryStore()) {}
  bool SetString(std::string_view k, std::string_view v) override {
    return !locked && ForwardingStore::SetString(k, v);
  }
  bool SetInt(std::string_view k, int32_t v) override {
    return !locked && ForwardingStore::SetInt(k, v);
  }
  bool Remove(std::string_view k) override { return !locked && ForwardingStore::Remove(k); }
  std::string LastError() const override {
    return locked ? "attempt to write a readonly database" : "";
  }
  bool locked = false;
};

TEST(UnsavedTurnTest, ThePlayerIsWarnedInEitherLanguageAndTheTurnCounterKeepsToTheStore) {
  const std::pair<const char*, const char*> languages[] = {{"EN", "The game could not be saved\n"},
                                                           {"RU", "Не удалось сохранить игру\n"}};
  for (const auto& [language, warning] : languages) {
    SCOPED_TRACE(language);
    auto locking = std::make_unique<ReadOnlyStore>();
    ReadOnlyStore* store = locking.get();
    CampaignHarness h(testing_support::FixtureData(), std::move(locking));
    ASSERT_TRUE(h.OpenNewGame("F1180", 1, language)) << h.error;
    store->locked = true;
    for (int turn = 0; turn < 2; ++turn) {
      ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
      // To the moment the turn hands back, before the warning line clears itself.
      for (int step = 0; step < 1000 && h.screen().InputBlocked(); ++step)
        ASSERT_TRUE(h.app->Advance(0.05, h.error));
      EXPECT_THAT(h.g().WarmingText->text, ::testing::EndsWith(warning));
      EXPECT_EQ(h.g().CurrentingTurn, 1);
      EXPECT_EQ(h.store->GetInt("CurrentingTurn"), 1);
      EXPECT_EQ(h.store->GetString("SaveAfterTurn"), "NO");
      ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
    }
    store->locked = false;
    ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
    ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
    EXPECT_EQ(h.store->GetInt("CurrentingTurn"), 2);  // the first turn that was stored
    EXPECT_EQ(h.g().save_error, "");
  }
}

TEST(UnsavedTurnTest, ADamagedSaveInAStoreThatTakesNoWritesIsRefusedAndKept) {
  auto locking = std::make_unique<ReadOnlyStore>();
  ReadOnlyStore* store = locking.get();
  CampaignHarness h(testing_support::FixtureData(), std::move(locking));
  h.NewGame("F1180", 1);
  h.store->SetString("SaveAfterTurn", "YES");
  h.store->SetInt("RegOwner2", 7);
  store->locked = true;
  ASSERT_TRUE(h.Open(3)) << h.error;
  EXPECT_EQ(h.app->screen()->number(), 0);
  EXPECT_EQ(h.store->GetString("SaveAfterTurn"), "YES");
  EXPECT_THAT(
      h.log.lines(),
      ::testing::Contains("the saved game is damaged: RegOwner2 is 7, which names no country; "
                          "it could not be set aside (attempt to write a readonly database) "
                          "and the game starts as with no save"));
  // And the player is told on the menu why the save is refused again at every opening.
  auto* notice = dynamic_cast<ui::Text*>(h.app->screen()->FindLink("StoreNotice_Text"));
  ASSERT_TRUE(notice && notice->ShownInHierarchy());
  EXPECT_THAT(notice->text, ::testing::HasSubstr("RegOwner2 is 7, which names no country; it "
                                                 "could not be set aside"));
}

}  // namespace

// A game saved before the map of V gained Sussex (36), Cornwall (37) and Shetland (38): their keys
// are missing. Each takes the saved holder of the land around it, never country 0 by default.
TEST(SaveFromAnOlderMapTest, RegionsAddedSinceTakeTheHolderOfTheLandTheyWereCarvedFrom) {
  enum : int32_t { kVikings, kEngland, kWales, kScotland, kIreland };
  enum : int32_t { kLondon = 9, kKent, kWessex, kDevon, kOrkney = 18 };
  enum : int32_t { kSussex = 36, kCornwall, kShetland };
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> saved_owners;  // region, holder in the save
    std::vector<int32_t> expected;                          // holders of 36, 37, 38 at the load
  };
  const Case cases[] = {
      // Kent shares Sussex's longest border (the Weald), ahead of London and far ahead of Wessex;
      // Cornwall's only neighbour is Devon; Shetland reaches Orkney only across the sea.
      {"each takes its neighbour's holder",
       {{kLondon, kWales},
        {kKent, kScotland},
        {kWessex, kIreland},
        {kDevon, kIreland},
        {kOrkney, kVikings}},
       {kScotland, kIreland, kVikings}},
      // England has lost everything: the map's starting owner of Sussex and Cornwall would revive
      // it, and a missing key read as 0 would give Shetland to the Vikings, who hold nothing.
      {"a dead country stays dead", {}, {kScotland, kScotland, kScotland}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CampaignHarness h(testing_support::RealData());
    h.NewGame("V", kWales);
    ASSERT_TRUE(h.Open()) << h.error;
    ASSERT_EQ(h.g().RegionCount(), kShetland + 1);
    ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
    ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
    ASSERT_EQ(h.store->GetString("SaveAfterTurn"), "YES");
    // The save as the older map wrote it: no keys for the new regions.
    ASSERT_TRUE(h.store->SetInt(save_keys::kSavedRegions, kSussex));
    for (int32_t r = kSussex; r <= kShetland; ++r) {
      for (const auto& key : save_keys::PerRegion()) {
        ASSERT_TRUE(h.store->Remove(save_keys::Compose(key.name, r)));
      }
    }
    for (int32_t r = 0; r < kSussex; ++r) {
      const std::string key = save_keys::Compose("RegOwner", r);
      if (c.saved_owners.empty() && h.store->GetInt(key) == kEngland) {
        ASSERT_TRUE(h.store->SetInt(key, kScotland));
      }
      for (auto [region, holder] : c.saved_owners) {
        if (region == r) {
          ASSERT_TRUE(h.store->SetInt(key, holder));
        }
      }
    }
    ASSERT_TRUE(h.Open()) << h.error;
    ASSERT_EQ(h.app->screen()->number(), 2) << "the save was not refused";
    for (int32_t r = kSussex; r <= kShetland; ++r) {
      SCOPED_TRACE(r);
      const RegionScr& region = h.region(r);
      EXPECT_EQ(region.Reg_Owner, c.expected[static_cast<size_t>(r - kSussex)]);
      EXPECT_EQ(region.Army(), nullptr);
      EXPECT_EQ(region.Reg_Garrison, 0);
      EXPECT_EQ(region.Reg_Build_1, "Null");
    }
    if (c.saved_owners.empty()) {
      EXPECT_EQ(h.g().Countries_Regions[kEngland], 0);
    }
    ExpectInvariants(h);
    // The next turn saves the new regions like any other.
    ASSERT_TRUE(h.screen().RunOperation("TheNext_Act"));
    ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
    EXPECT_TRUE(h.store->HasKey(save_keys::Compose("RegOwner", kShetland)));
  }
}
