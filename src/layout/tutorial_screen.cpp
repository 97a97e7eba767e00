#include "layout/tutorial_screen.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

#include "diplomacy/country_scr.h"
#include "frontend/language_scr.h"
#include "frontend/tutor_scr.h"
#include "layout/campaign_parts.h"
#include "layout/campaign_screen.h"
#include "layout/card_room.h"
#include "layout/sheet.h"
#include "layout/widgets.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace layout {
namespace {

constexpr float kCardWidth = 1400, kCardHeight = 220;
constexpr float kInset = 24;
// The step's text: its type size, the smallest it shrinks to on a narrow card, the distance
// between its lines in type sizes, and the room the two buttons beside it take.
constexpr float kStepTextSize = 32, kSmallestStepText = 24, kLineSkip = 1.2f;
constexpr float kExitRoom = 240, kNextRoom = 190, kButtonsRoom = kExitRoom + kNextRoom;
// The way back, the green button on and the chevrons drawn on it.
constexpr float kExitWidth = 220, kButtonHigh = 110, kNextWidth = 170, kChevronBox = 56;
// The step card over the bottom of the map: the way back to the menu, the text between it and
// the green button on.
const std::vector<std::vector<ui::Vec2>> kChevrons = {
    {{4, 6}, {16, 6}, {34, 28}, {16, 50}, {4, 50}, {22, 28}},
    {{24, 6}, {36, 6}, {54, 28}, {36, 50}, {24, 50}, {42, 28}}};
const Node kStepCard[] = {
    Part("TutorDown", "", Style::kCard, Pin(kBottom).At(0, -kBar - 16))
        .Size({kCardWidth, kCardHeight})
        .Link("TutorDown")
        .Rim(palette::kBrassDeep)
        .Hidden(),
    Part("Exit_Button", "TutorDown", Style::kSecondary,
         Pin(kLeft).At(kInset, 0).Size(kExitWidth, kButtonHigh))
        .Link("Exit_Button")
        .Op("Tutor_Exit")
        .Key("PreMANBut_MainMenu")
        .Font(28),
    // However wide the card is drawn.
    Part("Step_Text", "TutorDown", Style::kBody)
        .Link("Step_Text")
        .Font(kStepTextSize)
        .Within({kInset + kExitRoom, 12, kInset + kNextRoom, 12})
        .Left(),
    Part("Next_Button", "TutorDown", Style::kGift, Pin(kRight).At(-kInset, 0).Size(kNextWidth, 150))
        .Link("Next_Button")
        .Op("Tutor_Next")
        .RimWidth(3),
    Part("Chevrons", "Next_Button", Style::kInk, Pin(kCenter).Size(kChevronBox, kChevronBox))
        .Tint(palette::kCream)
        .Shape(kChevrons),
};
// On a narrow card (a phone held upright) the text takes the card's width and the two buttons
// stand under it.
constexpr float kNarrowCard = 900;
constexpr float kButtonRow = kButtonHigh + kInset;
const Node kNarrowStepCard[] = {
    Part("TutorDown", ""),
    Part("Exit_Button", "TutorDown", Style::kSecondary,
         Pin(kBottomLeft).At(kInset, -kInset).Size(kExitWidth, kButtonHigh))
        .Font(28),
    Part("Step_Text", "TutorDown", Style::kBody)
        .Font(kStepTextSize)
        .Within({kInset, 12, kInset, kButtonRow + 12}),
    Part("Next_Button", "TutorDown", Style::kGift,
         Pin(kBottomRight).At(-kInset, -kInset).Size(kNextWidth, kButtonHigh)),
    Part("Chevrons", "Next_Button", Style::kGroup, Pin(kCenter).Size(kChevronBox, kChevronBox)),
};
constexpr double kFollow = 0.03;  // how often the steps look at what the player did
constexpr int kSightsEach = 4;
constexpr int32_t kScotland = 3;  // the country the tutorial trades with
constexpr int32_t kRecruitsSent = 40;
// The steps that take a figure when they begin, or watch the army's move: sending recruits to
// the garrison and to the army, tapping the army again, the conquest and the region it took.
constexpr int kGarrisonStep = 18, kTroopsStep = 25, kArmyAgainStep = 46, kConquestStep = 47,
              kConqueredStep = kConquestStep + 1;

// What the tutorial watches, captured as the steps go.
struct Watch {
  int32_t region = -1;   // the player's region at the start
  int32_t baseline = 0;  // a figure taken when the step began (garrison, troops, regions)
};

// What ends a step: the green button, or something the player does.
using Done = bool (*)(GeneralScr& g, const Watch& w);

struct Step {
  Done done;  // null: the green button
  // What the sights point at, each "a|b|c": the first of them that is shown. "@region" the
  // player's region, "@army" its army, "@attack" the marker to attack with, "@conquered" the
  // region taken; "#Name" an object by name; anything else a link of the screen.
  std::vector<const char*> sights;
};

RegionScr* PlayerRegion(GeneralScr& g, const Watch& w) {
  return g.Region(w.region);
}

ArmyScr* PlayerArmy(GeneralScr& g) {
  for (int32_t i = 0; i < g.RegionCount(); ++i) {
    ArmyScr* army = g.Region(i) ? g.Region(i)->Army() : nullptr;
    if (army && army->Arm_Owner == g.Player_ID) return army;
  }
  return nullptr;
}

bool Shown(const ui::RefBase& link) {
  const ui::Object* o = link.GetObject();
  return o && o->ShownInHierarchy();
}

bool PanelNamed(GeneralScr& g, std::string_view name) {
  const ui::Object* o = FindNamed(g.scene().root(), name);
  return o && o->ShownInHierarchy();
}

bool RegionPanelOnPlayerRegion(GeneralScr& g, const Watch& w) {
  RegionScr* r = PlayerRegion(g, w);
  return r && g.SelectedRegion.Get() == r && Shown(r->CH_Panel) && Shown(r->GarrisonSlot);
}
bool FirstSlotChosen(GeneralScr& g, const Watch& w) {
  RegionScr* r = PlayerRegion(g, w);
  return r && Shown(r->CHB_Panel) && r->SelectedBuild == 1;
}
bool MineBuilt(GeneralScr& g, const Watch& w) {
  RegionScr* r = PlayerRegion(g, w);
  return r && r->Reg_Build_1 == "Mine";
}
bool GarrisonSent(GeneralScr& g, const Watch& w) {
  RegionScr* r = PlayerRegion(g, w);
  return r &&
         (r->Reg_Garrison >= w.baseline + kRecruitsSent || r->Reg_Garrison == r->Reg_GarrisonLimit);
}
bool RegionPanelClosed(GeneralScr& g, const Watch&) {
  RegionScr* holder = g.PanelHolder();
  return holder && !Shown(holder->CH_Panel);
}
bool ArmyPanelOpen(GeneralScr& g, const Watch&) {
  ArmyScr* army = g.SelectedArmy.Get();
  return army && army->Arm_Owner == g.Player_ID && Shown(army->CH_Panel) && Shown(army->TroopsSlot);
}
bool TroopsSent(GeneralScr& g, const Watch& w) {
  ArmyScr* army = PlayerArmy(g);
  return army && (army->Arm_Troops >= w.baseline + kRecruitsSent ||
                  army->Arm_Troops == army->Arm_TroopsLimit);
}
// The country or the diplomacy panel open (or closed).
template <bool kOpen>
bool CountryPanel(GeneralScr& g, const Watch&) {
  return PanelNamed(g, "CTR_Panel") == kOpen;
}
template <bool kOpen>
bool Diplomacy(GeneralScr& g, const Watch&) {
  return PanelNamed(g, "DIP_Panel") == kOpen;
}
bool ScotlandChosen(GeneralScr& g, const Watch&) {
  return g.DIP_SelectedCountry == kScotland && Shown(g.DIP_ChosenShield_Main);
}
bool TradingWithScotland(GeneralScr& g, const Watch&) {
  const CountryScr* player = g.Country(g.Player_ID);
  return player && player->Trading(kScotland);
}
bool RegionConquered(GeneralScr& g, const Watch& w) {
  return g.Player_ID < static_cast<int32_t>(g.Countries_Regions.size()) &&
         g.Countries_Regions[g.Player_ID] > w.baseline;
}

// The fifty steps: what ends each, and what its sights point at. A sight on a panel falls back on
// what opens it again (the region, the army, the bar's button) when the player has closed it.
const std::vector<Step>& Steps() {
  static const std::vector<Step> steps = {
      {nullptr, {"Next_Button"}},                // 1 welcome
      {nullptr, {"@region"}},                    // 2 the landing
      {nullptr, {"@region", "@army"}},           // 3 the map
      {RegionPanelOnPlayerRegion, {"@region"}},  // 4 tap your region
      {nullptr, {"CH_Panel|@region"}},           // 5 the region panel
      {nullptr,
       {"CH_Button_Build_1|@region", "CH_Button_Build_2", "CH_Button_Build_3"}},  // 6 slots
      {nullptr, {"GarrisonSlot"}},                                                // 7 the garrison
      {FirstSlotChosen, {"CH_Button_Build_1|@region"}},                  // 8 tap the first slot
      {nullptr, {"CHB_Panel|CH_Button_Build_1|@region"}},                // 9 the build panel
      {nullptr, {"CHB_Button_Build_Bakery|CH_Button_Build_1|@region"}},  // 10
      {nullptr, {"CHB_Button_Build_Mine|CH_Button_Build_1|@region"}},    // 11
      {nullptr, {"CHB_Button_Build_Camp|CH_Button_Build_1|@region"}},    // 12
      {MineBuilt, {"CHB_Button_Build_Mine|CH_Button_Build_1|@region"}},  // 13 build a mine
      {nullptr, {"CH_Button_Build_1|@region"}},                          // 14
      {nullptr, {}},                                                     // 15
      {nullptr, {"GarrisonSlot"}},                                       // 16
      {nullptr, {"CH_Button_AddGarrison|@region"}},                      // 17
      {GarrisonSent, {"CH_Button_AddGarrison|@region"}},                 // 18 send 40 recruits
      {nullptr, {"GarrisonSlot"}},                                       // 19
      {RegionPanelClosed, {"CH_Button_ClosePanel"}},                     // 20 close it
      {ArmyPanelOpen, {"@army"}},                                        // 21 tap your army
      {nullptr, {"CH_Panel|@army"}},                                     // 22 the army panel
      {nullptr, {"CH_Button_MoveArmy|@army", "CH_Button_DestroyArmy"}},  // 23
      {nullptr, {"TroopsSlot"}},                                         // 24
      {TroopsSent, {"CH_Button_AddTroops|@army"}},                       // 25 send 40 recruits
      {nullptr, {"TroopsSlot"}},                                         // 26
      {RegionPanelClosed, {"CH_Button_ClosePanel"}},                     // 27 close it
      {CountryPanel<true>, {"Mini_Country_But"}},                        // 28 the country panel
      {nullptr, {"#CTR_Panel|Mini_Country_But"}},                        // 29
      {nullptr, {"CTR_Gold|Mini_Country_But", "CTR_Food"}},              // 30
      {nullptr, {"CTR_Armies|Mini_Country_But", "CTR_Regions"}},         // 31
      {nullptr, {"CTR_Troops|Mini_Country_But", "CTR_Regions"}},         // 32
      {nullptr, {"#CTR_ArmyCosts_Row|Mini_Country_But", "#CTR_RecruitsCosts_Row"}},  // 33 upkeep
      {nullptr, {"#CTR_Allies_Row|Mini_Country_But", "#CTR_Tradeings_Row", "#CTR_Wars_Row"}},  // 34
      {nullptr,
       {"#CTR_StartStop_Bake_But|Mini_Country_But", "#CTR_DestroyAll_Bake_But",
        "#CTR_Recruits_Minus10_But"}},                                    // 35
      {CountryPanel<false>, {"#CTR_CloseBut"}},                           // 36 close it
      {Diplomacy<true>, {"Mini_Diplomacy_But"}},                          // 37 the diplomacy panel
      {nullptr, {"#DIP_Panel|Mini_Diplomacy_But"}},                       // 38
      {ScotlandChosen, {"DIP_CountryFlags_Main[2]|Mini_Diplomacy_But"}},  // 39 choose Scotland
      {nullptr, {"DIP_ChosenShield_Main|Mini_Diplomacy_But", "DIP_Attitude_P"}},  // 40
      {nullptr, {"DIP_Actions_N|Mini_Diplomacy_But"}},                            // 41
      {TradingWithScotland, {"DIP_But_Trade_B|Mini_Diplomacy_But"}},              // 42 offer trade
      {nullptr, {"DIP_TheirDecidesion_P|Mini_Diplomacy_But"}},                    // 43
      {Diplomacy<false>, {"DIP_Close_B|#DIP_Close_B"}},                           // 44 close it
      {nullptr, {}},                                                              // 45
      {ArmyPanelOpen, {"@army"}},                                              // 46 tap your army
      {RegionConquered, {"PRA_But_Attack|@attack|CH_Button_MoveArmy|@army"}},  // 47 conquer
      {nullptr, {"@conquered"}},                                               // 48
      {nullptr, {}},                                                           // 49
      {nullptr, {"Next_Button"}},                                              // 50 to the menu
  };
  return steps;
}

class Tutorial final : public TutorialLayout, public platform::Controller {
 public:
  explicit Tutorial(CampaignScreen& screen) : screen_(screen), g_(screen.general()) {}

  platform::Controller& controller() override { return *this; }
  void Start() override {
    tutor.Start(screen_.scheduler());
    screen_.scheduler().Start(Follow(this), routines::Kind::kEndless);
    // A new shape (a screenshot's own) moves the card; the sights follow at once, not at the next
    // look. Twice, since a sight on the card's own button needs the card where it now lies.
    screen_.OnShape([this](ui::Vec2) {
      if (tutor.Step < 1 || tutor.Step > kTutorialSteps) return;
      PlaceSights();
      PlaceSights();
    });
  }

  std::string_view ControllerName() const override { return "TutorScr"; }
  void VisitLinks(ui::LinkVisitor& v) override { tutor.VisitLinks(v); }
  void VisitFields(platform::FieldVisitor& v) override { tutor.VisitFields(v); }
  void RegisterOperations(std::map<std::string, platform::Operation>& ops) override {
    ops["Tutor_Next"] = [this] { Next(); };
    ops["Tutor_Exit"] = [this] { g_.But_BackToTheMenu(); };
  }

  void Lay();
  TutorScr tutor;

 private:
  static routines::Task Follow(Tutorial* t);
  void Next();
  void Enter(int step);
  void Check();
  void PlaceSights();
  // Sizes the step's text to a card of this width: a smaller type, then a taller card (at most
  // `tallest`), when the text does not fit; returns the card's height.
  float FitStepText(float width, float tallest);
  const ui::Object* Target(std::string_view name);

  CampaignScreen& screen_;
  GeneralScr& g_;
  Watch watch_;
  std::map<std::string, ui::Ref<ui::Object>, std::less<>> found_;
  int32_t conquered_ = -1;
  std::vector<int32_t> owners_;  // region owners when the conquest began
  bool card_at_top_ = false;
  Sheet card_;
  bool narrow_ = false;
};

void Tutorial::Lay() {
  ui::Scene& s = screen_.scene();
  tutor.MainScr = &g_;
  tutor.language = &screen_.language();
  tutor.MapContent = g_.MapContent;
  ui::Object* start = s.Create(nullptr, "MapContent_Start");
  start->SetShown(false);
  if (const ui::Object* content = g_.MapContent.Get()) start->rect = content->rect;
  tutor.MapContent_Start = start;
  const ScenarioData& data = screen_.data();
  ui::Color* colours[] = {&tutor.T_Color_1, &tutor.T_Color_2, &tutor.T_Color_3, &tutor.T_Color_4,
                          &tutor.T_Color_5, &tutor.T_Color_6, &tutor.T_Color_7, &tutor.T_Color_8};
  for (int i = 0; i < 8; ++i)
    *colours[i] = data.Look("T_Color_" + std::to_string(i + 1), palette::kBrass);

  card_ = BuildSheet(s, nullptr, kStepCard, {LinksOf(tutor)}, screen_.language().labels);

  // Sights over everything, passing taps through: outlines that blink.
  for (auto* sights : {&tutor.TutorSightImage, &tutor.TutorSightButton}) {
    for (int i = 0; i < kSightsEach; ++i) {
      ui::Image* sight = Plate(s, nullptr, "TutorSight", {0, 0, 0, 0}, 18);
      sight->outline = palette::kBrass;
      sight->outline_width = 7;
      sight->SetShown(false);
      sights->emplace_back(sight);
    }
  }
}

const ui::Object* Tutorial::Target(std::string_view names) {
  while (!names.empty()) {
    const size_t bar = names.find('|');
    const std::string_view name = names.substr(0, bar);
    names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
    const ui::Object* o = nullptr;
    if (name == "@region") {
      if (RegionScr* r = PlayerRegion(g_, watch_)) o = r->Reg_ShieldMain.Get();
    } else if (name == "@army") {
      if (ArmyScr* army = PlayerArmy(g_)) o = army->owner();
    } else if (name == "@conquered") {
      if (RegionScr* r = g_.Region(conquered_)) o = r->Reg_ShieldMain.Get();
    } else if (name == "@attack") {
      // The weakest of the regions the army may attack: the one it can take.
      int32_t weakest = std::numeric_limits<int32_t>::max();
      for (int32_t i = 0; i < g_.RegionCount(); ++i) {
        RegionScr* r = g_.Region(i);
        const ui::Button* marker = r->My_Attack_Enemy.Get();
        if (!marker || !marker->ShownInHierarchy()) continue;
        const ArmyScr* defender = r->Army();
        const int32_t strength = defender ? defender->Arm_Troops : r->Reg_Garrison;
        if (strength < weakest) {
          weakest = strength;
          o = marker;
        }
      }
    } else {
      // Named objects and links stand still: looked up once, not at every look.
      auto found = found_.find(name);
      if (found == found_.end() || !found->second) {
        const ui::Object* lookup =
            name.starts_with("#") ? screen_.panels().Sight(name.substr(1)) : screen_.FindLink(name);
        found = found_.insert_or_assign(std::string(name), ui::Ref<ui::Object>(lookup)).first;
      }
      o = found->second.Get();
    }
    if (o && o->ShownInHierarchy()) return o;
  }
  return nullptr;
}

float Tutorial::FitStepText(float width, float tallest) {
  const float under = narrow_ ? kButtonRow : 0;  // the buttons' row under the text
  float height = kCardHeight + under;
  ui::Text* text = tutor.Step_Text.Get();
  if (!text) return height;
  // Between the way back and the green button, with some slack for the estimate.
  const float room = (width - 2 * kInset - (narrow_ ? 0 : kButtonsRoom)) * 0.95f;
  auto fits = [&](float size) {
    return WrappedLines(text->text, size, room) * size * kLineSkip <= height - under - 24;
  };
  float size = kStepTextSize;
  while (size > kSmallestStepText && !fits(size)) size -= 2;
  while (!fits(size) && height + 20 <= tallest) height += 20;
  text->font_size = size;
  return height;
}

void Tutorial::PlaceSights() {
  const Step& step = Steps()[tutor.Step - 1];
  const ui::Transform& frame = screen_.scene().screen_mapping();
  const ui::Vec2 root = screen_.scene().root().rect.size;
  // The card runs beside the region panel when it is open down the right of the screen, else in
  // the middle (over a bottom sheet, which spans the window); it lies at the bottom or at the top.
  float right = root.x;
  const RegionScr* holder = g_.PanelHolder();
  if (const ui::Object* panel = holder ? holder->CH_Panel.Get() : nullptr;
      panel && panel->ShownInHierarchy()) {
    const float left = frame.Inverse(panel->WorldTransform().Apply({0, 0})).x;
    if (left > root.x / 2) right = left;
  }
  const float width = std::min(kCardWidth, right - 2 * kInset);
  if (const bool narrow = width < kNarrowCard; narrow != narrow_) {
    narrow_ = narrow;
    ArrangeSheet(card_, narrow ? std::span<const Node>(kNarrowStepCard) : kStepCard);
  }
  const bool beside = right < root.x;
  const float card_left = beside ? kInset : (root.x - width) / 2;
  // Above the bar as the window draws it (two rows on an upright window).
  const float bar = ShapeOfBar(root).ScreenHeight();
  const float height = FitStepText(width, root.y - bar - 64);
  const float bottom_top = root.y - bar - 16 - height, top_top = 16;
  bool covers_bottom = false, covers_top = false;
  size_t images = 0, buttons = 0;
  for (const char* names : step.sights) {
    const ui::Object* target = Target(names);
    if (!target) continue;
    const bool button = dynamic_cast<const ui::Button*>(target) != nullptr;
    auto& pool = button ? tutor.TutorSightButton : tutor.TutorSightImage;
    size_t& used = button ? buttons : images;
    if (used >= pool.size()) continue;
    ui::Image* sight = pool[used++].Get();
    const ui::Transform t = target->WorldTransform();
    const ui::Vec2 a = frame.Inverse(t.Apply({0, 0})),
                   b = frame.Inverse(t.Apply(target->LocalSize()));
    constexpr float kAround = 10;
    Place(sight, Pin(kTopLeft)
                     .At(std::min(a.x, b.x) - kAround, std::min(a.y, b.y) - kAround)
                     .Size(std::abs(b.x - a.x) + 2 * kAround, std::abs(b.y - a.y) + 2 * kAround));
    sight->SetShown(true);
    // The card's own green button moves with it.
    bool on_card = false;
    for (const ui::Object* o = target; o && !on_card; o = o->parent())
      on_card = o == tutor.TutorDown.Get();
    if (on_card) continue;
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    if (x1 <= card_left || x0 >= card_left + width) continue;  // beside the card either way
    covers_bottom = covers_bottom || (y1 > bottom_top && y0 < bottom_top + height);
    covers_top = covers_top || (y1 > top_top && y0 < top_top + height);
  }
  // The card stays where it is, so that its green button does not jump from under the finger,
  // unless it would hide what the step points at and the other place would not.
  if (card_at_top_ ? covers_top && !covers_bottom : covers_bottom && !covers_top)
    card_at_top_ = !card_at_top_;
  if (ui::Object* card = tutor.TutorDown.Get()) {
    const ui::Vec2 at{beside ? kInset : 0, card_at_top_ ? top_top : -bar - 16};
    const ui::Vec2 pin =
        beside ? (card_at_top_ ? kTopLeft : kBottomLeft) : (card_at_top_ ? kTop : kBottom);
    Place(card, Pin(pin).At(at.x, at.y).Size(width, height));
  }
  for (size_t i = images; i < tutor.TutorSightImage.size(); ++i)
    ui::SetShown(tutor.TutorSightImage[i], false);
  for (size_t i = buttons; i < tutor.TutorSightButton.size(); ++i)
    ui::SetShown(tutor.TutorSightButton[i], false);
}

void Tutorial::Enter(int step) {
  tutor.Step = step;
  tutor.ShowStep();
  if (step == kGarrisonStep) {
    if (RegionScr* r = PlayerRegion(g_, watch_)) watch_.baseline = r->Reg_Garrison;
  } else if (step == kTroopsStep) {
    if (ArmyScr* army = PlayerArmy(g_)) watch_.baseline = army->Arm_Troops;
  } else if (step == kConquestStep) {
    watch_.baseline = g_.Player_ID < g_.CountryCount() ? g_.Countries_Regions[g_.Player_ID] : 0;
    owners_.clear();
    for (int32_t i = 0; i < g_.RegionCount(); ++i) owners_.push_back(g_.Region(i)->Reg_Owner);
  } else if (step == kConqueredStep) {
    for (int32_t i = 0; i < g_.RegionCount() && i < static_cast<int32_t>(owners_.size()); ++i) {
      if (owners_[i] != g_.Player_ID && g_.Region(i)->Reg_Owner == g_.Player_ID) conquered_ = i;
    }
  }
  ui::SetShown(tutor.Next_Button, Steps()[step - 1].done == nullptr);
  PlaceSights();
}

void Tutorial::Next() {
  const Step& step = Steps()[tutor.Step - 1];
  if (step.done) return;  // this step waits for the player's action
  if (tutor.Step == kTutorialSteps) {
    g_.But_BackToTheMenu();
    return;
  }
  Enter(tutor.Step + 1);
}

void Tutorial::Check() {
  if (!g_.DataLoadedBool) return;
  if (watch_.region < 0) {
    // The player's region at the start, and the army allowed its one move.
    for (int32_t i = 0; i < g_.RegionCount() && watch_.region < 0; ++i) {
      if (g_.Region(i)->Reg_Owner == g_.Player_ID) watch_.region = i;
    }
    if (ArmyScr* army = PlayerArmy(g_)) army->Arm_MovementCounts = 1;
    // The tutorial never ends a turn nor offers videos (its store allows none): nothing of it is
    // ever saved. Their places on the bar go with them.
    for (const ui::Button* b : {g_.TheNextButton.Get(), g_.ADs_Button.Get()}) {
      if (b && b->parent()) b->parent()->SetShown(false);
    }
    Enter(1);
  }
  const Step& step = Steps()[tutor.Step - 1];
  if (step.done && step.done(g_, watch_) && tutor.Step < kTutorialSteps) Enter(tutor.Step + 1);
  // The tutorial never ends a turn, so the conquest must stay within reach: an army that spent
  // its move before (moved about, or lost the battle) has it back, with its Move button.
  if (tutor.Step == kArmyAgainStep || tutor.Step == kConquestStep) {
    if (ArmyScr* army = PlayerArmy(g_); army && army->Arm_MovementCounts < 1) {
      army->Arm_MovementCounts = 1;
      const RegionScr* holder = g_.PanelHolder();
      if (g_.SelectedArmy.Get() == army && holder && Shown(holder->CH_Panel)) army->TabOn();
    }
  }
  PlaceSights();
}

routines::Task Tutorial::Follow(Tutorial* t) {
  for (;;) {
    co_await routines::Wait(kFollow);
    t->Check();
  }
}

}  // namespace

std::unique_ptr<TutorialLayout> LayTutorial(CampaignScreen& screen) {
  auto tutorial = std::make_unique<Tutorial>(screen);
  tutorial->Lay();
  return tutorial;
}

std::unique_ptr<platform::Screen> BuildTutorialScreen(const platform::Services& services,
                                                      std::string& error) {
  return CampaignScreen::BuildTutorial(services, error);
}

}  // namespace layout
