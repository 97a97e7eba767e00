#include "layout/campaign_screen.h"

#include <algorithm>

#include "core/map_scr.h"
#include "core/scenario_records.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "frontend/text_catalogue.h"
#include "layout/campaign_confirm.h"
#include "layout/campaign_country.h"
#include "layout/campaign_ledger.h"
#include "layout/campaign_parts.h"
#include "layout/campaign_pause.h"
#include "layout/campaign_turn_report.h"
#include "layout/campaign_video.h"
#include "layout/card_room.h"
#include "layout/end_of_game_chart.h"
#include "layout/map_view.h"
#include "layout/screens.h"
#include "layout/scroll_area.h"
#include "layout/tutorial_screen.h"
#include "layout/widgets.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace layout {
namespace {

// The campaign each screen number plays (the menu's and the tutorial's play none of their own).
constexpr const char* kScreenScenarios[] = {"", "", "V", "F1180", "R"};

std::string ScreenScenario(int number) {
  return number >= 0 && number < static_cast<int>(std::size(kScreenScenarios))
             ? kScreenScenarios[number]
             : "";
}

// The catalogue in the driver's dump, beside the world state.
class LanguageDump final : public platform::Controller {
 public:
  explicit LanguageDump(LanguageScr& language) : language_(language) {}
  std::string_view ControllerName() const override { return "LanguageScr"; }
  void VisitLinks(ui::LinkVisitor&) override {}
  void RegisterOperations(std::map<std::string, platform::Operation>&) override {}
  void VisitFields(platform::FieldVisitor& v) override {
    v.Field("Language", language_.Language);
    v.Field("Scenario_ID", language_.Scenario_ID);
    for (const LanguageScrNames& names : LanguageScrNameArrays())
      v.Field(names.field, language_.*names.member);
    for (const GameText& text : GameTexts()) v.Field(text.field, language_.*text.member);
  }

 private:
  LanguageScr& language_;
};

}  // namespace

std::string CampaignScenario(const platform::SettingsStore& store, int number) {
  const std::string stored = store.GetString("ScenarioID");
  for (const char* campaign : kScreenScenarios) {
    if (*campaign && stored == campaign) return stored;
  }
  return ScreenScenario(number);
}

std::unique_ptr<CampaignScreen> CampaignScreen::Build(const platform::Services& services,
                                                      int number, std::string& error) {
  std::unique_ptr<CampaignScreen> screen(new CampaignScreen(services, number));
  const std::string scenario = CampaignScenario(*services.store, number);
  if (!LoadScenarioFile(ScenarioPath(services.data_dir, scenario), screen->data_, error))
    return nullptr;
  if (screen->data_.scenario != scenario) {
    error = screen->data_.file + ": scenario: holds \"" + screen->data_.scenario +
            "\", expected \"" + scenario + "\"";
    return nullptr;
  }
  screen->general_.screen_scenario = ScreenScenario(number);
  screen->Lay();
  return screen;
}

std::unique_ptr<CampaignScreen> CampaignScreen::BuildTutorial(const platform::Services& services,
                                                              std::string& error) {
  std::unique_ptr<CampaignScreen> screen(new CampaignScreen(services, 1));
  if (!LoadScenarioFile(ScenarioPath(services.data_dir, "tutorial"), screen->data_, error))
    return nullptr;
  // The tutorial keeps to a store of its own: the saved game is never touched. It starts from the
  // map's own situation (no new-game setup), played as the Vikings' campaign on its countries.
  constexpr int32_t kVikings = 0;
  const platform::SettingsStore& real = *services.store;
  auto own = platform::MakeMemoryStore();
  own->SetString("ScenarioID", "V");
  own->SetString("ScenarioOffOn", "ON");
  own->SetInt("PlayerID", kVikings);
  own->SetString("SaveAfterTurn", "TUTORIAL");
  own->SetInt("CurrentingTurn", 1);
  own->SetString("AdAllowed", "NO");
  for (const char* key : {"StopBake", "StopMine", "StopCamp"}) own->SetString(key, "NO");
  own->SetInt("EvesCount", 0);
  if (real.HasKey("Language")) own->SetString("Language", real.GetString("Language"));
  // Unlike a campaign, a missing switch means off here.
  for (const char* key : {"Music", "Sounds"}) {
    own->SetString(key, real.HasKey(key) && real.GetString(key) == "ON" ? "ON" : "OFF");
  }
  screen->own_store_ = std::move(own);
  screen->UseStore(screen->own_store_.get());
  screen->general_.tutorial = true;
  screen->general_.screen_scenario = "V";
  screen->Lay();
  screen->tutorial_ = LayTutorial(*screen);
  screen->AddController(&screen->tutorial_->controller());
  return screen;
}

CampaignScreen::CampaignScreen(const platform::Services& services, int number)
    : Screen(services, number) {}

CampaignScreen::~CampaignScreen() {
  // The routines refer to the world state, which goes before the base class stops them.
  scheduler().StopAll();
}

void CampaignScreen::Lay() {
  ui::Scene& s = scene();
  s.SetReferenceFrame({kReferenceWidth, kReferenceHeight});
  GeneralScr& g = general_;
  g.screen = this;
  g.language = &language_;
  g.scenario = &data_;
  language_.store = services().store;

  CopyScenarioValues(data_, g);

  Labels labels;
  SharedLinks shared;
  map_view_ = LayMap(s, g, data_);
  LayEventList(s, g);
  BarParts bar = LayMainBar(s, g, labels);
  bar.panels = &panels_;
  ledger_ = LayLedger(s, g, labels);
  // Under the region panel: a tap on the map opens that panel over the report.
  turn_report_ = LayTurnReport(s, g, labels, map_view_.get());
  LayRegionPanel(s, g, shared, labels);
  country_panels_ = LayCountryPanels(s, g, labels);
  LayDiplomacyPanel(s, g, labels);
  LayBattleResultPanel(s, g, labels);
  LayPreAttackPanel(s, g, shared, labels);
  LayOfferCard(s, g, shared, labels);
  end_chart_ = std::make_unique<EndOfGameChart>(s, g, shared.PRE_M_A_N_Panel.Get(), Russian(g));
  LayEventPanels(s, g, shared, labels);
  LayGoalCard(s, g, *ledger_, labels);
  confirm_ = LayConfirmCard(s, g, labels);
  layout_ = LayPauseMenu(s, g, shared, labels);
  layout_->map = map_view_.get();
  video_ = LayVideoPanels(s, g, labels, services().ads, Russian(g));
  LayLoadingAndBlocking(s, g, bar);
  ConnectRecords(g, shared);
  language_.labels = std::move(labels);
  if (platform::Audio* audio = services().audio) {
    g.MusicFX = MakeTracks(*audio, CampaignTracks());
    g.SoundsFX = MakeEffects(*audio);
  }

  AddController(&general_);
  language_dump_ = std::make_unique<LanguageDump>(language_);
  AddController(language_dump_.get());
  AddController(layout_.get());
  // After the world state: it wraps some of the world state's operations.
  AddController(video_.get());
  AddController(country_panels_.get());
  AddController(turn_report_.get());
  AddController(ledger_.get());
  AddController(confirm_.get());
  confirm_->GuardButtons(s.root());
  panels_.Resolve(*this);
  layout_->panels = &panels_;
  // The cards take the window's shape after the bar has taken it.
  OnShape([this](ui::Vec2 root) {
    panels_.FitCards(root, root.y - ShapeOfBar(root).ScreenHeight(), kReferenceHeight - kBar,
                     scene().screen_mapping().scale.y);
  });
}

void CampaignScreen::Wheel(ui::Vec2 screen_point, float notches) {
  // Over the event list the wheel scrolls it, as a finger's drag does (up brings the entries
  // above into sight), unless something lies over the list there (a veil, a panel).
  constexpr float kWheelScroll = 110;  // reference pixels a notch: about one entry
  // A card's part that scrolls takes the wheel first (a notch is one of its rows).
  if (ui::Object* area = ScrollAreaAt(scene(), screen_point)) {
    if (!InputBlocked()) ScrollBy(*area, notches * kWheelScroll);
    return;
  }
  const ui::Object* list = general_.Events_List.Get();
  const ui::Object* view = list ? list->parent() : nullptr;
  if (view && view->ShownInHierarchy() && view->Contains(screen_point) &&
      list->Contains(screen_point)) {
    // Between the cards the map under them is hit.
    const ui::Object* map = scene().root().FindChild("MapViewport");
    const ui::Object* hit = scene().HitTest(screen_point);
    while (hit && hit != view && hit != map) hit = hit->parent();
    if ((!hit || hit == view || hit == map) && !InputBlocked())
      ScrollEventList(general_, notches * kWheelScroll);
    return;
  }
  if (map_view_) map_view_->Wheel(screen_point, notches);
}

routines::Task KeepSelectionInSight(GeneralScr* g, MapView* view);

void CampaignScreen::PanBy(ui::Vec2 screen_delta) {
  if (map_view_) map_view_->PanBy(screen_delta);
}

void CampaignScreen::Start() {
  general_.ScreenOpening();
  if (tutorial_) tutorial_->Start();
  if (map_view_ && services().watched)
    scheduler().Start(KeepSelectionInSight(&general_, map_view_.get()), routines::Kind::kEndless);
  if (ledger_) scheduler().Start(WatchLedger(ledger_.get()), routines::Kind::kEndless);
  if (end_chart_ && services().watched)
    scheduler().Start(WatchEndOfGameCard(end_chart_.get()), routines::Kind::kEndless);
  if (turn_report_ && services().watched)
    scheduler().Start(WatchTurnReport(turn_report_.get()), routines::Kind::kEndless);
  if (services().watched)
    scheduler().Start(KeepCardsClearOfTheWarning(&panels_, &scene()), routines::Kind::kEndless);
}

ui::Object* CampaignScreen::FindLink(std::string_view field) {
  if (ui::Object* found = Screen::FindLink(field)) return found;
  GeneralScr& g = general_;
  // The panels a player has open show these records; the region panel is shared by all regions.
  ui::Component* records[] = {g.SelectedArmy.Get(), g.SelectedRegion.Get(), g.SelectedEvent.Get(),
                              g.Region(0)};
  for (ui::Component* record : records) {
    if (!record) continue;
    if (ui::Object* found = platform::FindLinkIn(*record, field)) return found;
  }
  return nullptr;
}

bool CampaignScreen::InputBlocked() const {
  const ui::Image* blocker = general_.BlockingPanel.Get();
  const ui::Object* loading = general_.Panel_Load.Get();
  return (blocker && blocker->ShownInHierarchy()) || (loading && loading->ShownInHierarchy());
}

std::string CampaignScreen::TapEvent(int index) {
  const std::string what = "tap-event " + std::to_string(index) + ": ";
  const ui::Object* list = general_.Events_List.Get();
  const int count = list ? static_cast<int>(list->children().size()) : 0;
  if (index < 0 || index >= count)
    return what + "the event list has " + std::to_string(count) + " entries";
  const EventScr* event = list->children()[index]->record_as<EventScr>();
  ui::Button* button = event ? event->entry_button.Get() : nullptr;
  if (!button || !button->ShownInHierarchy()) return what + "the entry is not shown";
  if (!button->interactable) return what + "the entry is not interactive";
  if (InputBlocked()) return what + "input is blocked";
  OnButton(*button);
  return "";
}

bool CampaignScreen::OnButton(ui::Button& button) {
  const uint64_t played = general_.sounds_played;
  const std::vector<bool> open = panels_.Shown();
  bool known = true;
  if (EventScr* event = EventOfEntryButton(button)) {
    event->TabOn();
  } else if (TabOnMoveScr* marker = button.record_as<TabOnMoveScr>()) {
    marker->TabOnMe();
  } else {
    known = Screen::OnButton(button);
  }
  // A button that made no sound of its own clicks, or rustles when a panel came or went.
  if (known && general_.sounds_played == played)
    general_.PlaySound(panels_.SoundOfChange(open, panels_.Shown()));
  return known;
}

bool CampaignScreen::Handles(const ui::Button& button) const {
  return EventOfEntryButton(button) || button.record_as<TabOnMoveScr>() || Screen::Handles(button);
}

void CampaignScreen::FillDumpLists(platform::DumpLists& lists) {
  std::vector<platform::Dumpable*> countries, regions;
  for (int32_t i = 0; i < general_.CountryCount(); ++i) {
    if (CountryScr* c = general_.Country(i)) countries.push_back(c);
  }
  for (int32_t i = 0; i < general_.RegionCount(); ++i) {
    if (RegionScr* r = general_.Region(i)) regions.push_back(r);
  }
  lists.lists.emplace_back("countries", std::move(countries));
  lists.lists.emplace_back("regions", std::move(regions));
  FillEventDump(general_, lists);
}

}  // namespace layout
