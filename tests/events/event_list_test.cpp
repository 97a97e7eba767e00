#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

class EventListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A plain start: no landing, so the list holds only what a test puts there.
    ASSERT_TRUE(h.OpenNewGame("F1180", 1, "EN", "OFF")) << h.error;
  }
  // Walks the list's children in their order without asking whether they are shown, so hidden
  // entries are included.
  std::vector<EventScr*> Entries() {
    std::vector<EventScr*> out;
    for (const auto& child : h.g().Events_List->children())
      out.push_back(child->record_as<EventScr>());
    return out;
  }
  // The fields are written before ManualStart because the entry's looks are chosen from them; -1
  // means no country.
  EventScr* Create(const std::string& kind, int32_t other, int32_t aggressor = -1) {
    EventScr* e = h.g().CreateEvent(kind);
    e->DO_Country = other;
    e->Eve_A_1_CTR_ID = aggressor;
    e->ManualStart();
    return e;
  }
  CampaignHarness h;
};

// Every stored field, as one line, to compare an event before saving and after loading.
std::string Stored(const EventScr& e) {
  // Player_ID and visibility are left out, so an entry hidden before saving and shown after
  // loading still compares equal.
  std::string s = std::to_string(e.My_ID) + "|" + e.Eve_ID + "|" + std::to_string(e.DO_Country) +
                  "|" + std::to_string(e.DO_AttitudeCount) + "|" + e.DO_Attutude + "|" +
                  e.DO_Reason;
  for (int32_t v : {e.Eve_A_1_CTR_ID, e.Eve_A_2_CTR_ID, e.Eve_A_3_CTR_ID, e.Eve_A_4_CTR_ID,
                    e.Eve_A_5_CTR_ID, e.Eve_A_6_CTR_ID, e.Eve_P_1_CTR_ID, e.Eve_P_2_CTR_ID,
                    e.Eve_P_3_CTR_ID, e.Eve_P_4_CTR_ID, e.Eve_P_5_CTR_ID, e.Eve_P_6_CTR_ID}) {
    s += "|" + std::to_string(v);
  }
  return s;
}

TEST_F(EventListTest, EachKindShowsItsShieldIconAndTint) {
  GeneralScr& g = h.g();
  // kOwn stands for an icon that keeps its untinted colour.
  enum Tint { kGreen, kRed, kOwn };
  struct Case {
    const char* kind;
    int32_t other, aggressor;
    std::set<std::string> icons;
    Tint tint;
    int32_t shield;  // -1: no shield
  } cases[] = {
      {"waragainstplayer", -1, 3, {"Ico_Swords"}, kRed, 3},
      {"waragainstplayer", 2, 3, {"Ico_Swords"}, kRed, 2},  // the other country goes before the
                                                            // aggressor
      {"waragainstai", -1, 4, {"Ico_Swords"}, kRed, 4},
      {"waragainstaifromplayer", -1, 1, {"Ico_Swords"}, kRed, 1},
      {"dopeace", 2, -1, {"Ico_Swords"}, kGreen, 2},
      {"doalliance", 3, -1, {"Ico_Shield"}, kGreen, 3},
      {"dotrade", 4, -1, {"Ico_Trade"}, kGreen, 4},
      {"doattutudeplus", 0, -1, {"Ico_Attitude"}, kGreen, 0},
      {"doattutudeminus", 2, -1, {"Ico_Attitude"}, kRed, 2},
      {"doalliancebreak", 3, -1, {"Ico_Shield"}, kRed, 3},
      {"dotradebreak", 4, -1, {"Ico_Trade"}, kRed, 4},
      {"dopassbreak", 2, -1, {"Ico_ArmyPass"}, kRed, 2},
      {"dopactbreak", 3, -1, {"Ico_Shield"}, kRed, 3},
      {"dopleajoinwar", 2, -1, {"Ico_Plea"}, kGreen, 2},
      {"dopleabreaketrade", 3, -1, {"Ico_Plea"}, kGreen, 3},
      {"dopleaaskgold", 4, -1, {"Ico_Plea"}, kGreen, 4},
      {"regaskedaccepted", 2, -1, {}, kOwn, 2},
      {"regaskedrejected", 3, -1, {}, kOwn, 3},
      {"reggivenaccepted", 4, -1, {}, kOwn, 4},
      {"nogoldforarmy", -1, -1, {"Ico_Sword", "Ico_GoldWarming"}, kOwn, -1},
      {"nofoodforarmy", -1, -1, {"Ico_Sword", "Ico_FoodWarming"}, kOwn, -1},
      {"nogoldforrecruits", -1, -1, {"Ico_SwordRec", "Ico_GoldWarming"}, kOwn, -1},
      {"nofoodforrecruits", -1, -1, {"Ico_SwordRec", "Ico_FoodWarming"}, kOwn, -1},
      {"GVictory", 1, -1, {}, kOwn, 1},
      {"GDefeat", 1, -1, {}, kOwn, 1},
      {"Null", -1, -1, {}, kOwn, -1},
      {"frobnicate", 2, -1, {}, kOwn, 2},             // an unknown kind shows only its shield
      {"dotrade", 9, -1, {"Ico_Trade"}, kGreen, -1},  // a country the map does not have
  };
  // One entry shows every kind in turn: showing must also take down what the last kind showed.
  EventScr* e = g.CreateEvent("Null");
  // Read before the first ManualStart, so no kind has tinted it yet; this one icon's colour serves
  // as the reference for every untinted icon.
  const ui::Color own = e->Ico_Sword->color;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Cleared on each pass, so a selection found at the end was made by this kind's start.
    g.SelectedEvent.Reset();
    // Hidden first, so the visibility check below proves that ManualStart shows the entry.
    e->owner()->SetShown(false);
    e->Wapeing();
    e->Eve_ID = c.kind;
    e->DO_Country = c.other;
    e->Eve_A_1_CTR_ID = c.aggressor;
    e->ManualStart();
    EXPECT_TRUE(e->owner()->ShownInHierarchy());
    EXPECT_EQ(e->Player_ID, 1);

    // The sets are compared whole, so an icon left over from the previous kind fails the test just
    // as a missing one does. Ico_Gold and Ico_Food are inspected too, though no case expects them.
    std::set<std::string> shown;
    for (ui::Image* icon :
         {e->Ico_Sword.Get(), e->Ico_SwordRec.Get(), e->Ico_Swords.Get(), e->Ico_Gold.Get(),
          e->Ico_Food.Get(), e->Ico_Trade.Get(), e->Ico_Shield.Get(), e->Ico_Attitude.Get(),
          e->Ico_ArmyPass.Get(), e->Ico_Plea.Get(), e->Ico_GoldWarming.Get(),
          e->Ico_FoodWarming.Get()}) {
      if (!icon->shown()) continue;
      // Collects the object's name, not the field's, so the scene objects must carry the names
      // used in the table.
      shown.insert(icon->name);
      EXPECT_EQ(icon->color, c.tint == kGreen ? e->My_Green
                             : c.tint == kRed ? e->My_Red
                                              : own)
          << icon->name;
    }
    EXPECT_EQ(shown, c.icons);

    // For country 9 no shield is expected, so an index past the country lists has to be caught
    // before their colours are read.
    EXPECT_EQ(e->Shield_Color->shown(), c.shield >= 0);
    if (c.shield >= 0) {
      EXPECT_EQ(e->Shield_Color->color, g.Countries_Colors[c.shield]);
      EXPECT_EQ(e->Shield_Ico->color, g.Countries_FlagsColors[c.shield]);
      EXPECT_EQ(e->Shield_Ico->picture, g.Countries_Flags[c.shield]);
    }
    const bool opens = std::string(c.kind) == "GVictory" || std::string(c.kind) == "GDefeat";
    // Only the two end-of-game kinds select themselves when started.
    EXPECT_EQ(g.SelectedEvent.Get(), opens ? e : nullptr);
  }
  // Were the two tints equal, the colour checks above could not tell a green icon from a red one.
  EXPECT_NE(e->My_Green, e->My_Red);
}

TEST_F(EventListTest, SavedEventsLoadBackInOrderShownAndTheEndOfGameOpensAgain) {
  GeneralScr& g = h.g();
  EventScr* war = g.CreateEvent("waragainstai");
  // A new entry is the list's last, reset, with the caption from the catalogue.
  EXPECT_EQ(war->RecordIndex(), 0);
  EXPECT_EQ(war->DO_Attutude, "\nAttitude ");
  EXPECT_EQ(war->Eve_P_6_CTR_ID, -1);
  // A new entry has no number yet. Once SaveEvents has run, My_ID equals the position in the list,
  // as the comparison with the loaded ids 0, 1, 2 shows.
  EXPECT_EQ(war->My_ID, -1);
  war->Eve_A_1_CTR_ID = 3;
  // 0 is a real country, so saving must keep it apart from the -1 of an empty slot.
  war->Eve_A_2_CTR_ID = 0;
  war->Eve_P_1_CTR_ID = 2;
  war->Eve_P_2_CTR_ID = 4;
  war->ManualStart();
  EventScr* attitude = Create("doattutudeminus", 2);
  attitude->DO_AttitudeCount = -7;
  attitude->DO_Reason = h.screen().language().DR_Reason_You_Trade_With_Their_Enemy;
  attitude->owner()->SetShown(false);  // answered: still saved
  Create("GVictory", 1);
  g.SaveEvents();

  EXPECT_EQ(g.Eves_Count, 3);
  EXPECT_EQ(h.store->GetInt("EvesCount"), 3);
  // Each key starts with the entry's position, so this is the second event's attitude.
  EXPECT_EQ(h.store->GetInt("1DO_AttitudeCount"), -7);
  EXPECT_EQ(h.store->GetInt("0Eve_A_2_CTR_ID"), 0);
  EXPECT_EQ(h.store->GetInt("0Eve_A_3_CTR_ID"), -1);
  EXPECT_EQ(h.store->GetInt("2My_ID"), 2);
  EXPECT_EQ(h.store->GetString("2Eve_ID"), "GVictory");
  // Kept as text, and taken after SaveEvents, so the comparison needs nothing from the old entries
  // once the game is opened again.
  std::vector<std::string> saved;
  for (EventScr* e : Entries()) saved.push_back(Stored(*e));

  // Makes the next Open go on from the stored game instead of a fresh start.
  h.store->SetString("SaveAfterTurn", "YES");
  // From here on the game is reached through h.g() again, not through g, which was taken before
  // reopening.
  ASSERT_TRUE(h.Open()) << h.error;
  std::vector<std::string> loaded;
  std::vector<int32_t> ids;
  for (EventScr* e : Entries()) {
    loaded.push_back(Stored(*e));
    ids.push_back(e->My_ID);
    // This includes entry 1, which was hidden when it was saved.
    EXPECT_TRUE(e->owner()->ShownInHierarchy()) << e->Eve_ID;
  }
  EXPECT_EQ(loaded, saved);
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2}));
  ASSERT_EQ(Entries().size(), 3u);
  EXPECT_EQ(h.g().SelectedEvent.Get(), Entries()[2]);
  // Icon and shield are not among the compared fields, so these lines check that loading set them
  // up again from the loaded kind and aggressor.
  EXPECT_TRUE(Entries()[0]->Ico_Swords->shown());
  EXPECT_EQ(Entries()[0]->Shield_Color->color, h.g().Countries_Colors[3]);
}

TEST_F(EventListTest, DestroyingAllLeavesEveryHandleGoneAndANewListStartsAtZero) {
  GeneralScr& g = h.g();
  // A ui::Ref turns false when its object is gone, which a plain pointer could not show. The three
  // entries are made to differ: one plain, one hidden, one selected.
  std::vector<ui::Ref<EventScr>> handles = {Create("dopeace", 2), Create("nogoldforarmy", -1),
                                            Create("dotrade", 4)};
  handles[1]->owner()->SetShown(false);
  handles[2]->TabOn();
  ASSERT_EQ(g.SelectedEvent.Get(), handles[2].Get());
  ui::Object* templ = g.EventsPrefab.Get();

  g.DestroyAllEvents();
  for (const auto& handle : handles) EXPECT_FALSE(handle);
  // The selected entry was destroyed with the rest, so the selection must end up empty.
  EXPECT_FALSE(g.SelectedEvent);
  EXPECT_TRUE(g.Events_List->children().empty());
  EXPECT_EQ(g.EventsPrefab.Get(), templ);  // the template stays, hidden
  EXPECT_FALSE(templ->ShownInHierarchy());

  EventScr* next = Create("dotrade", 3);
  // The hidden template does not count toward the index.
  EXPECT_EQ(next->RecordIndex(), 0);
  g.SaveEvents();
  EXPECT_EQ(h.store->GetInt("EvesCount"), 1);
}

TEST_F(EventListTest, ASaveRemovesTheRowsOfEventsBeyondItsCountAndNothingElse) {
  GeneralScr& g = h.g();
  // An earlier turn's longer list, and rows far beyond any count.
  for (int e = 0; e < 5; ++e) Create("dotrade", 2);
  g.SaveEvents();
  ASSERT_EQ(h.store->GetInt("EvesCount"), 5);
  h.store->SetString("100000Eve_ID", "dotrade");
  h.store->SetInt("7Eve_P_6_CTR_ID", 1);
  // Keys of other families, or not composed as the save composes positions, stay.
  const std::vector<std::string> kept = {"C_Gold1",  "0CD_Wars1", "07Eve_ID",        "-3Eve_ID",
                                         "5Eve_IDx", "Eve_ID",    "9999999999Eve_ID"};
  for (const std::string& key : kept) h.store->SetString(key, "kept");

  g.DestroyAllEvents();
  Create("dopeace", 3);
  Create("dotrade", 4);
  g.SaveEvents();
  EXPECT_EQ(h.store->GetInt("EvesCount"), 2);
  std::vector<std::string> rows;
  h.store->ForEach([&](const std::string& key, const platform::StoreValue&) {
    if (EventScr::StoredPositionOf(key) >= 0) rows.push_back(key);
  });
  EXPECT_EQ(rows.size(), 2u * 18u);  // the eighteen fields of events 0 and 1
  for (const std::string& key : rows) EXPECT_LT(EventScr::StoredPositionOf(key), 2) << key;
  EXPECT_EQ(h.store->GetString("1Eve_ID"), "dotrade");
  for (const std::string& key : kept) EXPECT_TRUE(h.store->HasKey(key)) << key;
}

TEST_F(EventListTest, ColumnKeepsTheNewestInViewScrollsByDragAndTapsOpenTheEntry) {
  GeneralScr& g = h.g();
  ui::Object* list = g.Events_List.Get();
  const ui::Object* viewport = list->parent();
  // Entries are stacked without gaps, so the template's height is also the distance from one
  // entry's top to the next.
  const float pitch = g.EventsPrefab->LocalSize().y;
  // The remainder keeps the country within 0 to 4, the countries of this map.
  for (int i = 0; i < 12; ++i) Create("dotrade", i % 5);
  const std::vector<EventScr*> entries = Entries();
  auto top_on_screen = [](const EventScr* e) {
    return e->owner()->WorldTransform().Apply({0, 0}).y;
  };
  const float view_top = viewport->WorldTransform().Apply({0, 0}).y;
  const float view_bottom = view_top + viewport->LocalSize().y;
  // If all twelve entries fitted, there would be nothing to scroll and the bounds below would
  // prove nothing.
  ASSERT_GT(12 * pitch, viewport->LocalSize().y) << "the test needs more entries than fit";

  // Oldest first, one under the other; the newest ends at the bottom of the view.
  for (int i = 1; i < 12; ++i)
    EXPECT_FLOAT_EQ(top_on_screen(entries[i]) - top_on_screen(entries[i - 1]), pitch);
  EXPECT_FLOAT_EQ(top_on_screen(entries[11]) + pitch, view_bottom);

  // An answered entry gives its room up.
  entries[5]->owner()->SetShown(false);
  // Lays the column out at once, as no frame has run since the entry was hidden.
  ArrangeEventList(g);
  // Entries 4 and 6 were two pitches apart and are now one.
  EXPECT_FLOAT_EQ(top_on_screen(entries[6]) - top_on_screen(entries[4]), pitch);

  // A finger on an entry drags the column down, no further than its first entry.
  const ui::Vec2 start{viewport->WorldTransform().Apply({40, 0}).x, view_bottom - pitch / 2};
  const float before = top_on_screen(entries[11]);
  h.touch = {1, {start, {}}};
  // This frame only puts the finger down; movement is measured from here, so the next step of 100
  // moves the column by exactly 100.
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  h.touch.position[0].y += 100;
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  EXPECT_FLOAT_EQ(top_on_screen(entries[11]), before + 100);
  // Meant to overshoot, so the column must stop with its first entry at the top of the view.
  h.touch.position[0].y += 5000;
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  EXPECT_FLOAT_EQ(top_on_screen(entries[0]), view_top);
  // Lifting the finger, with a frame to notice it, ends the drag so that the next touch counts as
  // a new gesture.
  h.touch = {};
  ASSERT_TRUE(h.app->Advance(0.05, h.error));

  // A gesture that starts on the map does not take the list along.
  h.touch = {1, {{900, 500}, {}}};
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  // The finger slides onto the list while still down, so only the place where the gesture began
  // tells it from a drag of the list.
  h.touch.position[0] = {viewport->WorldTransform().Apply({40, 0}).x, view_top + 40};
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  // The column stands at its upper bound with newer entries below, so a drag of 300 upward would
  // show if the list had taken it.
  h.touch.position[0].y -= 300;
  ASSERT_TRUE(h.app->Advance(0.05, h.error));
  EXPECT_FLOAT_EQ(top_on_screen(entries[0]), view_top);
  h.touch = {};

  // The mouse wheel over the list scrolls it and leaves the map's scale alone: down brings the
  // newer entries up, up the older ones back down, within the same bounds as a drag.
  const float scale = g.MapContent->rect.scale.x;
  // Only the direction of one notch is checked, not how far it scrolls.
  h.screen().Wheel(start, -1);
  EXPECT_LT(top_on_screen(entries[0]), view_top);
  h.screen().Wheel(start, -100);
  EXPECT_FLOAT_EQ(top_on_screen(entries[11]) + pitch, view_bottom);
  h.screen().Wheel(start, 100);
  EXPECT_FLOAT_EQ(top_on_screen(entries[0]), view_top);
  EXPECT_FLOAT_EQ(g.MapContent->rect.scale.x, scale);

  // A tap on an entry's card opens that entry.
  h.screen().TapPoint({start.x, top_on_screen(entries[1]) + 40});
  EXPECT_EQ(g.SelectedEvent.Get(), entries[1]);
}

// The entries as drawn: the shield in its country's colour and the icon in its tint.
TEST_F(EventListTest, EntriesDrawTheirShieldAndTint) {
  GeneralScr& g = h.g();
  EventScr* war = Create("waragainstai", -1, 3);
  EventScr* peace = Create("dopeace", 2);
  platform::sdl::OffscreenRenderer renderer(testing_support::RealData());
  platform::sdl::Pixels pixels;
  // Object rectangles are used below as pixel coordinates without conversion, so this size has to
  // match the scene's layout.
  ASSERT_TRUE(renderer.Render(h.screen().scene(), 1920, 1080, pixels, h.error)) << h.error;
  auto argb = [](ui::Color c) {
    // Adding 0.5 rounds to the nearest step: a channel of 0.5 gives 127.5 + 0.5 = 128, where plain
    // truncation would give 127.
    auto b = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
    return b(c.r) << 16 | b(c.g) << 8 | b(c.b);
  };
  // Whether some pixel of an object's rectangle has this colour, within a tolerance per channel.
  auto has = [&](const ui::Object& o, ui::Color c, int tolerance = 2) {
    // Only the corner goes through the transform; the size is taken as it is, which holds for
    // objects drawn at scale one.
    const ui::Vec2 a = o.WorldTransform().Apply({0, 0}), size = o.LocalSize();
    const uint32_t want = argb(c);
    for (int y = static_cast<int>(a.y); y < static_cast<int>(a.y + size.y); ++y) {
      for (int x = static_cast<int>(a.x); x < static_cast<int>(a.x + size.x); ++x) {
        const uint32_t p = pixels.At(x, y);
        bool near = true;
        // Blue, green and red must all be close at once. With a tolerance of 2, a wanted 200
        // accepts 198 to 202. Bits above the red channel are ignored.
        for (int shift : {0, 8, 16})
          near =
              near && std::abs(int((p >> shift) & 255) - int((want >> shift) & 255)) <= tolerance;
        if (near) return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(has(*war->Ico_Swords, war->My_Red));
  // The opposite tint must be absent, which shows that the search does not simply match anything.
  EXPECT_FALSE(has(*war->Ico_Swords, war->My_Green));
  EXPECT_TRUE(has(*peace->Ico_Swords, peace->My_Green));
  // The shield's rim lays a faint gloss over the body.
  EXPECT_TRUE(has(*war->Shield_Color, g.Countries_Colors[3], 30));
  // Uses the same wide tolerance as the line above, to show that 30 still tells these two
  // countries' colours apart.
  EXPECT_FALSE(has(*war->Shield_Color, g.Countries_Colors[2], 30));
  EXPECT_TRUE(has(*peace->Shield_Color, g.Countries_Colors[2], 30));
  EXPECT_TRUE(has(*war->entry_button, war->entry_button->color));  // parchment card
}

}  // namespace
