// Every panel of every screen, opened in turn through the driver at the window shapes of phones
// held either way, tablets and desktops, in English and Russian, and held to what a player needs
// to read and tap it: text at least 12 window pixels high (captions and figures 14), tap targets
// at least 44 x 44, every caption inside its button, nothing overlapping, every card inside the
// window and above the bar, the warning line never under a panel, every button bound to an
// operation the screen knows.
//
// The campaign's panel registry is held to the table: every row is opened by a case here.
// A case that does not meet the goals yet is listed in kKnownFaults with its reason; it must keep
// failing until its panel is mended, and then be struck off.
//
// With MARCHLANDS_PANEL_SHOTS=DIR the same run writes each case's dump and screenshot into DIR
// (DIR/<shape>_<language>_<panel>.json and .png), the record to compare layouts against.
// With MARCHLANDS_PANEL_FAULTS=1 it prints what each known-fault case still misses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "frontend/text_width.h"
#include "layout/campaign_screen.h"
#include "layout/panel_registry.h"
#include "map/region_scr.h"
#include "support/campaign_harness.h"

namespace {

struct Shape {
  int w, h;
};
// Phones upright and sideways (small and large), a 4:3 tablet, the window app's default, a
// wide phone at full resolution and a 4K desktop.
constexpr Shape kShapes[] = {{360, 780},  {780, 360},  {720, 1280},  {1080, 2400},
                             {1024, 768}, {1560, 720}, {2340, 1080}, {3840, 2160}};

std::string ShapeName(Shape s) {
  return std::to_string(s.w) + "x" + std::to_string(s.h);
}

// The goals, in window pixels.
constexpr float kSmallestText = 12, kSmallestCaption = 14, kSmallestTarget = 44;
// DejaVu Serif's line: ascent and descent over the em. Its ink stands lower: capitals rise 0.73
// em of the 0.93 above the baseline, and only a few letters reach down the full descent, so the
// ink a reader sees of a line is taken from 0.2 em below its top to 0.2 em above its bottom, and
// 0.08 em inside either end.
constexpr float kLineEms = 1.164f, kBlankEms = 0.2f, kBearingEms = 0.08f;

// A campaign as a new historical game leaves it: the British Isles as Wales, at war with the
// Vikings from the start, with Wales's army in region 14 beside England's region 5.
constexpr const char* kCampaign =
    "store-string ScenarioID V\nstore-string ScenarioOffOn ON\nstore-int PlayerID 2\n"
    "store-string SaveAfterTurn NO\nstore-int CurrentingTurn 1\nstore-string AdAllowed YES\n"
    "store-int EvesCount 0\n";
constexpr const char* kSavedGame =
    "store-string ScenarioID V\nstore-string SaveAfterTurn YES\nstore-int CurrentingTurn 7\n"
    "store-string Note DONE\n";
constexpr const char* kAgreed = "store-string Note DONE\n";
constexpr const char* kWarWithEngland =
    "press Mini_Diplomacy_But\npress DIP_CountryFlags_Main[1]\npress DIP_But_War_B\n"
    "press Confirm_Yes\npress DIP_Close_B\npress WD_But_Ok\n";
constexpr const char* kAttackMercia = "tap-army 14\npress CH_Button_MoveArmy\ntap-marker 5\n";
// The longest sides' names: Castile's army in region 3 against the Kingdom of Navarre's Najera
// (region 10), at war from the diplomacy card.
constexpr const char* kIberiaAsCastile =
    "store-string ScenarioID R\nstore-string ScenarioOffOn ON\nstore-int PlayerID 1\n"
    "store-string SaveAfterTurn NO\nstore-int CurrentingTurn 1\nstore-int EvesCount 0\n";
constexpr const char* kCastileAttacksNajera =
    "press Mini_Diplomacy_But\npress DIP_CountryFlags_Main[2]\npress DIP_But_War_B\n"
    "press Confirm_Yes\npress DIP_Close_B\npress WD_But_Ok\n"
    "tap-army 3\npress CH_Button_MoveArmy\ntap-marker 10\n";

using Prepare = std::function<void(GeneralScr&, platform::Screen&)>;

// An event the rules raise on their own, put in the list and opened as the player opens it.
Prepare RaisedEvent(const char* kind, int32_t other) {
  return [kind, other](GeneralScr& g, platform::Screen&) {
    EventScr* e = g.CreateEvent(kind);
    e->DO_Country = other;
    e->ManualStart();
    e->TabOn();
  };
}

struct PanelCase {
  const char* name;
  const char* store;  // store lines before the screen opens
  int screen;
  std::string open;  // driver lines that bring the panel up once the screen has settled
  // What the panel shows: links, or the names of the root's children for parts without one.
  std::vector<const char*> parts;
  // What no driver line reaches, run after them (an event the rules raise, a marker found).
  Prepare prepare = nullptr;
  // Panels about a region keep that region's shield in sight.
  bool keeps_region_in_sight = false;
};

const PanelCase kPanels[] = {
    {"menu_note", "", 0, "", {"Panel_Note"}},
    {"menu_main", kAgreed, 0, "", {"Panel_MainButtons", "Panel_MiniButtons"}},
    {"menu_campaigns", kAgreed, 0, "press NewGameButton\n", {"Panel_Scenario"}},
    {"menu_sure_new",
     kSavedGame,
     0,
     "press NewGameButton\npress SP_StartButton\n",
     {"Panel_SureNewGame"}},
    {"menu_quit", kAgreed, 0, "press QuitButton\n", {"Panel_SureQuit"}},
    // A saved game set aside as unreadable is told over everything as the menu opens.
    {"menu_damaged_save",
     "store-string Note DONE\nstore-string DamagedSave unreadable\n",
     0,
     "",
     {"Panel_DamagedSave"}},
    {"tutorial", "", 1, "", {"TutorDown"}},
    {"bar", kCampaign, 2, "", {"MainBar"}},
    {"region", kCampaign, 2, "tap-region 13\n", {"CH_Panel"}, nullptr, true},
    {"region_foreign", kCampaign, 2, "tap-region 5\n", {"CH_Panel"}, nullptr, true},
    {"build", kCampaign, 2, "tap-region 13\npress CH_Button_Build_1\n", {"CHB_Panel"}},
    {"army", kCampaign, 2, "tap-army 14\n", {"CH_Panel"}, nullptr, true},
    // England no longer Wales's ally nor letting its armies through: its land beside Wales's army
    // is neutral.
    {"neutral_lands",
     kCampaign,
     2,
     "",
     {"PRE_M_A_N_Panel"},
     [](GeneralScr& g, platform::Screen& screen) {
       g.Country(1)->C_Alliances[2] = g.Country(2)->C_Alliances[1] = "NO";
       g.Countries_ArmyPass[1] = "NO";
       EXPECT_EQ(screen.TapArmy(14), "");
       EXPECT_TRUE(screen.RunOperation("Army_Move"));
       for (int32_t r = 0; r < g.RegionCount(); ++r) {
         if (g.Region(r)->My_Move_Neutral->shown()) {
           EXPECT_EQ(screen.TapMarker(r), "");
           return;
         }
       }
       ADD_FAILURE() << "no neutral land beside the army";
     }},
    {"pre_attack", kCampaign, 2, std::string(kWarWithEngland) + kAttackMercia, {"PRA_Panel"}},
    {"pre_attack_long_names", kIberiaAsCastile, 2, kCastileAttacksNajera, {"PRA_Panel"}},
    {"battle",
     kCampaign,
     2,
     std::string(kWarWithEngland) + kAttackMercia + "press PRA_But_Attack\n",
     {"BattleResult_P"}},
    // England at war answers at once: the card after its turn tells of the battles.
    {"turn_report",
     kCampaign,
     2,
     std::string(kWarWithEngland) + "call TheNext_Act\n",
     {"TurnReport_Panel"}},
    // The question before the war on England.
    {"confirm",
     kCampaign,
     2,
     "press Mini_Diplomacy_But\npress DIP_CountryFlags_Main[1]\npress DIP_But_War_B\n",
     {"Confirm_Panel"}},
    // The question before disbanding an army, over the army panel beside which the warning wraps.
    {"confirm_disband",
     kCampaign,
     2,
     "tap-army 14\npress CH_Button_DestroyArmy\n",
     {"Confirm_Panel"}},
    {"goal", kCampaign, 2, "press Bar_Goal\n", {"Goal_Panel"}},
    {"pause", kCampaign, 2, "press PauseButton\n", {"Panel_Pause"}},
    {"pause_menu", kCampaign, 2, "press PauseButton\npress Pause_Menu_But\n", {"Panel_Menu"}},
    {"pause_quit", kCampaign, 2, "press PauseButton\npress Pause_Quit_But\n", {"Panel_Quit"}},
    {"diplomacy", kCampaign, 2, "press Mini_Diplomacy_But\n", {"DIP_Panel"}},
    {"diplomacy_chosen",
     kCampaign,
     2,
     "press Mini_Diplomacy_But\npress DIP_CountryFlags_Main[3]\n",
     {"DIP_Panel"}},
    {"country", kCampaign, 2, "press Mini_Country_But\n", {"CTR_Panel"}},
    {"economy", kCampaign, 2, "press Mini_Eco_But\n", {"ECO_Panel"}},
    {"video", kCampaign, 2, "ads ready\npress ADs_Button\n", {"ADs_Panel"}},
    // The video itself, as the window's own service and the driver's show it.
    {"video_card",
     kCampaign,
     2,
     "ads ready\nadvance 30\npress ADs_Button\npress ADs_WatchBut\n",
     {"ADs_Card"}},
    {"video_sure",
     kCampaign,
     2,
     "ads ready\npress ADs_Button\npress ADs_TurnOffBut\n",
     {"ADs_SurePanel"}},
    {"keys_help", kCampaign, 2, "key help\n", {"KeyHelp_Layer"}},
    {"war_card", kCampaign, 2, "tap-event 0\n", {"WD_Panel"}},
    {"offer_card", kCampaign, 2, "", {"DO_Panel"}, RaisedEvent("dotrade", 3)},
    {"notice_card", kCampaign, 2, "", {"NE_Panel"}, RaisedEvent("nogoldforarmy", -1)},
    // The end of the game, told on the offer card with the chart of the game under it.
    {"defeat_card", kCampaign, 2, "", {"PRE_M_A_N_Panel"}, RaisedEvent("GDefeat", -1)},
};

// Panel x shape x language cases that do not meet the goals yet, each with the reason. A case
// here must still fail (the test says so once it passes, to be struck off); every other case
// must pass. The key is "<panel> <shape>", for both languages, or "<panel> <shape> <language>".
const std::map<std::string, std::string> kKnownFaults = {};

struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float w() const { return x1 - x0; }
  float h() const { return y1 - y0; }
  bool Overlaps(const Box& o, float slack = 1) const {
    return x0 < o.x1 - slack && o.x0 < x1 - slack && y0 < o.y1 - slack && o.y0 < y1 - slack;
  }
  bool Inside(const Box& o, float slack = 1) const {
    return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
  }
  Box Cut(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Box BoxOf(const ui::Object& o) {
  const ui::Transform t = o.WorldTransform();
  const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The part of an object the player can see: inside every clipping ancestor (scroll areas).
Box SeenBox(const ui::Object& o) {
  Box box = BoxOf(o);
  for (const ui::Object* a = o.parent(); a; a = a->parent()) {
    if (a->clip_children) box = box.Cut(BoxOf(*a));
  }
  return box;
}

// Where an object's clipping ancestors (scroll areas) let it be drawn.
Box ClipOf(const ui::Object& o) {
  Box clip{-1e9f, -1e9f, 1e9f, 1e9f};
  for (const ui::Object* a = o.parent(); a; a = a->parent()) {
    if (a->clip_children) clip = clip.Cut(BoxOf(*a));
  }
  return clip;
}

float DrawnPixels(const ui::Text& t) {
  return std::round(t.font_size * std::abs(t.WorldTransform().scale.y));
}

bool Blank(const std::string& s) {
  return s.find_first_not_of(" \n") == std::string::npos;
}

// A figure: digits and signs, no letters.
bool Figure(const std::string& s) {
  bool digit = false;
  for (unsigned char c : s) {
    if (c >= '0' && c <= '9') digit = true;
    if (std::isalpha(c) || c >= 0x80) return false;
  }
  return digit;
}

// The lines a text is drawn in, as the renderer breaks them: at its own breaks, and at spaces
// where a line is wider than the box.
std::vector<std::string> DrawnLines(const ui::Text& t, float px, float box_width) {
  std::vector<std::string> out;
  std::stringstream in(t.text);
  for (std::string line; std::getline(in, line);) {
    if (BoldLineEms(line) * px <= box_width + 0.5f || line.find(' ') == std::string::npos) {
      out.push_back(line);
      continue;
    }
    std::string current;
    std::stringstream words(line);
    for (std::string word; std::getline(words, word, ' ');) {
      const std::string candidate = current.empty() ? word : current + " " + word;
      if (BoldLineEms(candidate) * px > box_width && !current.empty()) {
        out.push_back(current);
        current = word;
      } else {
        current = candidate;
      }
    }
    if (!current.empty()) out.push_back(current);
  }
  while (out.size() > 1 && out.back().empty()) out.pop_back();
  return out;
}

// Where a text's ink lies: its lines' widths placed by its alignment, the block centred in its box.
Box InkBox(const ui::Text& t) {
  const Box box = BoxOf(t);
  const float px = DrawnPixels(t);
  const std::vector<std::string> lines = DrawnLines(t, px, box.w());
  float widest = 0;
  for (const std::string& l : lines) widest = std::max(widest, BoldLineEms(l) * px);
  const float high = kLineEms * px * static_cast<float>(std::max<size_t>(lines.size(), 1));
  Box ink = box;
  if (t.align == ui::TextAlign::kLeft) ink.x1 = box.x0 + widest;
  if (t.align == ui::TextAlign::kRight) ink.x0 = box.x1 - widest;
  if (t.align == ui::TextAlign::kCenter) {
    ink.x0 = (box.x0 + box.x1 - widest) / 2;
    ink.x1 = ink.x0 + widest;
  }
  // Letters stand a little inside their advance widths.
  const float bearing = std::min(kBearingEms * px, (ink.x1 - ink.x0) / 4);
  ink.x0 += bearing;
  ink.x1 -= bearing;
  ink.y0 = (box.y0 + box.y1 - high) / 2 + kBlankEms * px;
  ink.y1 = ink.y0 + high - 2 * kBlankEms * px;
  return ink;
}

const ui::Button* ButtonAbove(const ui::Object& o, const ui::Object& part) {
  for (const ui::Object* a = o.parent(); a && a != part.parent(); a = a->parent()) {
    if (a->kind() == ui::ObjectKind::kButton) return static_cast<const ui::Button*>(a);
  }
  return nullptr;
}

bool Within(const ui::Object& o, const ui::Object& ancestor) {
  for (const ui::Object* a = &o; a; a = a->parent()) {
    if (a == &ancestor) return true;
  }
  return false;
}

struct Seen {
  std::vector<const ui::Text*> texts;
  std::vector<const ui::Button*> buttons;
  std::vector<const ui::Object*> drawn;  // images and buttons that are not see-through
};

void Collect(const ui::Object& o, Seen& seen) {
  if (!o.shown() || SeenBox(o).Empty()) return;
  if (o.kind() == ui::ObjectKind::kText) {
    const auto& t = static_cast<const ui::Text&>(o);
    if (!Blank(t.text) && t.color.a > 0) seen.texts.push_back(&t);
  }
  if (o.kind() == ui::ObjectKind::kButton) {
    const auto& b = static_cast<const ui::Button&>(o);
    if (b.interactable) seen.buttons.push_back(&b);
  }
  if (o.kind() == ui::ObjectKind::kImage || o.kind() == ui::ObjectKind::kButton) {
    const auto& i = static_cast<const ui::Image&>(o);
    if (i.color.a > 0.05f) seen.drawn.push_back(&o);
  }
  for (const auto& child : o.children()) Collect(*child, seen);
}

std::string Describe(const ui::Object& o) {
  std::string s = o.name;
  if (const ui::Text* t = const_cast<ui::Object&>(o).FindText(); t && !Blank(t->text)) {
    // Cut at a letter's start, not inside a Cyrillic letter's two bytes.
    size_t cut = std::min<size_t>(t->text.size(), 40);
    while (cut < t->text.size() && (static_cast<unsigned char>(t->text[cut]) & 0xC0) == 0x80) ++cut;
    std::string text = t->text.substr(0, cut);
    std::replace(text.begin(), text.end(), '\n', ' ');
    s += " \"" + text + "\"";
  }
  return s;
}

class PanelTableTest : public ::testing::TestWithParam<std::tuple<int, const char*>> {
 protected:
  // Opens the case's screen at a shape and brings the panel up; false (with a failure) if a
  // driver line fails.
  bool Open(const PanelCase& c, Shape shape, const std::string& language) {
    std::string error;
    app::RunOptions options;
    options.data_dir = testing_support::RealData();
    driver = app::Driver::Create(options, error);
    if (!driver) {
      ADD_FAILURE() << error;
      return false;
    }
    driver->out = &dumped;
    const std::string script = "store-string Language " + language + "\n" + c.store + "window " +
                               std::to_string(shape.w) + " " + std::to_string(shape.h) + "\nopen " +
                               std::to_string(c.screen) + "\nsettle\n";
    if (!Run(script + c.open + "settle\n")) return false;
    if (c.prepare) {
      platform::Screen& screen = *driver->app().screen();
      c.prepare(static_cast<layout::CampaignScreen&>(screen).general(), screen);
      if (!Run("settle\n")) return false;
    }
    // The longest warning the game writes, as a refused order writes it over whatever is open.
    if (c.screen >= 2) {
      GeneralScr& g = static_cast<layout::CampaignScreen*>(driver->app().screen())->general();
      g.Warn(g.language->CantDisbandTroops);
      return Run("advance 0.5\n");
    }
    return true;
  }

  bool Run(const std::string& script) {
    std::stringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
      if (const std::string e = driver->RunLine(line); !e.empty()) {
        ADD_FAILURE() << line << ": " << e;
        return false;
      }
    }
    return true;
  }

  ui::Object* Part(const char* name) {
    platform::Screen& screen = *driver->app().screen();
    if (ui::Object* o = screen.FindLink(name)) return o;
    return screen.scene().root().FindChild(name);
  }

  // What keeps this panel at this shape from meeting the goals, one line each.
  std::vector<std::string> Faults(const PanelCase& c, Shape shape) {
    std::vector<std::string> faults;
    platform::Screen& screen = *driver->app().screen();
    const Box window{0, 0, static_cast<float>(shape.w), static_cast<float>(shape.h)};
    // Cards stand above the bar on the campaign; the bar itself and what covers the whole window
    // (the veils behind cards) are not cards.
    const ui::Object* bar = screen.scene().root().FindOptionalChild("MainBar");
    if (bar && !bar->ShownInHierarchy()) bar = nullptr;
    const float bar_top = bar ? BoxOf(*bar).y0 : window.y1;
    auto whole_window = [&](const Box& b) {
      return b.w() >= 0.98f * window.w() && b.h() >= 0.98f * window.h();
    };
    const ui::Object* shield = nullptr;
    if (c.keeps_region_in_sight) {
      const RegionScr* region =
          static_cast<layout::CampaignScreen&>(screen).general().SelectedRegion.Get();
      shield = region ? region->Reg_ShieldColor.Get() : nullptr;
      if (!shield) faults.push_back("no region is chosen");
    }
    const auto* warning = dynamic_cast<const ui::Text*>(screen.FindLink("WarmingText"));
    bool warned = warning && warning->ShownInHierarchy() && !Blank(warning->text);
    const Box warning_ink = warned ? InkBox(*warning) : Box{};
    for (const char* name : c.parts) {
      ui::Object* part = Part(name);
      if (!part) {
        faults.push_back(std::string(name) + " is not set");
        continue;
      }
      if (!part->ShownInHierarchy()) {
        faults.push_back(std::string(name) + " is not shown");
        continue;
      }
      const bool is_bar = part == bar;
      if (shield && !BoxOf(*shield).Inside(window, 0))
        faults.push_back("the region's shield is out of the window");
      Seen seen;
      Collect(*part, seen);
      for (const ui::Object* o : seen.drawn) {
        const Box b = SeenBox(*o);
        if (whole_window(b)) continue;
        if (!b.Inside(window)) faults.push_back(Describe(*o) + " runs outside the window");
        if (bar && !is_bar && b.y1 > bar_top + 1 && b.y0 < bar_top)
          faults.push_back(Describe(*o) + " runs under the bar");
        // Told once, of the outermost: the card, not each of its parts.
        if (warned && ui::DrawnAbove(*o, *warning) && b.Overlaps(warning_ink)) {
          faults.push_back("the warning line runs under " + Describe(*o));
          warned = false;
        }
        if (shield && b.Overlaps(BoxOf(*shield).Cut(window))) {
          faults.push_back(Describe(*o) + " covers the region's shield");
          shield = nullptr;
        }
      }
      for (const ui::Text* t : seen.texts) {
        const float px = DrawnPixels(*t);
        const ui::Button* button = ButtonAbove(*t, *part);
        const float least = button || Figure(t->text) ? kSmallestCaption : kSmallestText;
        if (px < least)
          faults.push_back(Describe(*t) + " is " + std::to_string(static_cast<int>(px)) + " px");
        const Box ink = InkBox(*t);
        if (button && !ink.Inside(BoxOf(*button), 2))
          faults.push_back(Describe(*t) + " does not fit its button " + button->name);
        // What a scroll area cuts off is not drawn: only the ink the player can see must be in
        // the window.
        if (!ink.Cut(ClipOf(*t)).Inside(window))
          faults.push_back(Describe(*t) + " runs outside the window");
        if (warned && warning != t && warning_ink.Overlaps(ink))
          faults.push_back("the warning line runs into " + Describe(*t));
      }
      for (size_t i = 0; i < seen.buttons.size(); ++i) {
        const ui::Button& b = *seen.buttons[i];
        const Box bb = SeenBox(b);
        if (!b.operation.empty() && !screen.operations().count(b.operation))
          faults.push_back(Describe(b) + " runs the unknown operation " + b.operation);
        if (whole_window(bb)) continue;
        if (bb.w() < kSmallestTarget || bb.h() < kSmallestTarget)
          faults.push_back(Describe(b) + " is a target of " + std::to_string(int(bb.w())) + "x" +
                           std::to_string(int(bb.h())) + " px");
        for (size_t j = i + 1; j < seen.buttons.size(); ++j) {
          const ui::Button& o = *seen.buttons[j];
          if (Within(b, o) || Within(o, b) || whole_window(SeenBox(o))) continue;
          if (bb.Overlaps(SeenBox(o))) faults.push_back(Describe(b) + " overlaps " + Describe(o));
        }
      }
      for (size_t i = 0; i < seen.texts.size(); ++i) {
        for (size_t j = i + 1; j < seen.texts.size(); ++j) {
          if (InkBox(*seen.texts[i]).Overlaps(InkBox(*seen.texts[j]), 2))
            faults.push_back(Describe(*seen.texts[i]) + " overlaps " + Describe(*seen.texts[j]));
        }
      }
    }
    return faults;
  }

  void Record(const PanelCase& c, Shape shape, const std::string& language) {
    const char* dir = std::getenv("MARCHLANDS_PANEL_SHOTS");
    if (!dir) return;
    const std::string base =
        std::string(dir) + "/" + ShapeName(shape) + "_" + language + "_" + c.name;
    Run("dump " + base + ".json\nscreenshot " + base + ".png\n");
  }

  std::unique_ptr<app::Driver> driver;
  std::stringstream dumped;
};

TEST_P(PanelTableTest, MeetsTheGoalsAtEveryShape) {
  const PanelCase& c = kPanels[std::get<0>(GetParam())];
  const std::string language = std::get<1>(GetParam());
  for (Shape shape : kShapes) {
    SCOPED_TRACE(ShapeName(shape));
    if (!Open(c, shape, language)) continue;
    Record(c, shape, language);
    const std::vector<std::string> faults = Faults(c, shape);
    std::string known = std::string(c.name) + " " + ShapeName(shape);
    auto it = kKnownFaults.find(known + " " + language);
    if (it == kKnownFaults.end()) it = kKnownFaults.find(known);
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    if (it == kKnownFaults.end()) {
      EXPECT_TRUE(faults.empty()) << c.name << " " << language << " at " << ShapeName(shape) << ":"
                                  << all;
    } else {
      // MARCHLANDS_PANEL_FAULTS=1 lists what a known case still misses, for whoever mends it.
      if (std::getenv("MARCHLANDS_PANEL_FAULTS"))
        std::cout << c.name << " " << language << " at " << ShapeName(shape) << ":" << all << "\n";
      EXPECT_FALSE(faults.empty()) << it->first << " now meets the goals: strike it off the "
                                   << "known faults (" << it->second << ")";
    }
  }
}

// Parts the table opens that the campaign's registry does not list, each with the reason.
const std::map<std::string, std::string> kOutsideRegistry = {
    {"MainBar", "the bar is always there, not a panel that opens"},
    {"KeyHelp_Layer", "the keys help is laid over any screen by the window's keys"},
    {"DO_Panel", "the offer and answer cards have no row yet"},
};

// What the registry's rows name that is not whole yet, each with the reason; a gap mended must be
// struck off here.
const std::map<std::string, std::string> kRegistryGaps = {
    {"TutorDown", "the registry is resolved before the tutorial lays its card out"},
    {"CTR_Gold_Row", "the tutorial's sight names a row the country panel does not have"},
    {"CTR_Food_Row", "the tutorial's sight names a row the country panel does not have"},
};

// The campaign's registry against the table: every row's panel, card and sights are there on the
// screen (the tutorial's campaign, which has every panel and the tutorial's card), its Escape is
// an operation the screen knows, and the table opens it; every campaign part the table opens is
// a row or is named above with its reason.
TEST(PanelTableRegistryTest, EveryRowIsWholeAndTheTableOpensIt) {
  std::string error;
  app::RunOptions options;
  options.data_dir = testing_support::RealData();
  std::unique_ptr<app::Driver> driver = app::Driver::Create(options, error);
  ASSERT_TRUE(driver) << error;
  for (const char* line : {"store-string Language EN", "open 1", "settle"})
    ASSERT_EQ(driver->RunLine(line), "") << line;
  auto& screen = static_cast<layout::CampaignScreen&>(*driver->app().screen());
  const layout::PanelRegistry& registry = screen.panels();
  std::set<std::string> opened;
  for (const PanelCase& c : kPanels) {
    if (c.screen >= 1) opened.insert(c.parts.begin(), c.parts.end());
  }
  for (size_t i = 0; i < registry.rows().size(); ++i) {
    const layout::PanelRow& row = registry.rows()[i];
    const std::string panel(row.panel);
    SCOPED_TRACE(panel);
    // A gap listed must still be one.
    auto expect = [](bool whole, const std::string& name, const std::string& what) {
      if (kRegistryGaps.count(name)) {
        EXPECT_FALSE(whole) << name << " is whole now: strike it off the registry gaps";
      } else {
        EXPECT_TRUE(whole) << name << ": " << what;
      }
    };
    expect(registry.Panel(i) && registry.Card(i), panel, "no such panel or card on the screen");
    EXPECT_TRUE(row.escape.empty() || screen.operations().count(std::string(row.escape)))
        << row.escape;
    std::stringstream sights{std::string(row.sights)};
    for (std::string sight; sights >> sight;) {
      if (sight != panel) expect(registry.Sight(sight) != nullptr, sight, "no such sight");
    }
    expect(opened.count(panel) || (!row.card.empty() && opened.count(std::string(row.card))),
           panel + " opened", "the table opens no case of this panel");
    opened.erase(panel);
    opened.erase(std::string(row.card));
  }
  for (const std::string& part : opened) {
    EXPECT_TRUE(kOutsideRegistry.count(part)) << part << " is opened but has no registry row";
  }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, const char*>>& info) {
  return std::string(kPanels[std::get<0>(info.param)].name) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelTableTest,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kPanels))),
                                            ::testing::Values("EN", "RU")),
                         CaseName);

}  // namespace
