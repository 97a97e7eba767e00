// The campaign screens (2 V, 3 F1180, 4 R): the map of the stored scenario with its regions,
// tokens and markers, the main bar, the panels, and the world state and text catalogue on them.
#pragma once

#include <memory>
#include <string>

#include "core/general_scr.h"
#include "core/scenario_data.h"
#include "frontend/language_scr.h"
#include "layout/map_input.h"
#include "layout/panel_registry.h"
#include "platform/screen.h"

namespace layout {

class MapView;
class CampaignLayout;
class TutorialLayout;
class CampaignVideo;
class CountryPanels;
class TurnReportCard;
class ConfirmCard;
class EndOfGameChart;
class BarLedger;

class CampaignScreen final : public platform::Screen, public MapInput {
 public:
  // Builds the screen for its scenario's data; null with the reason when the data is broken.
  static std::unique_ptr<CampaignScreen> Build(const platform::Services& services, int number,
                                               std::string& error);
  // Screen 1: the tutorial on its prepared map, played on a store of its own that holds the
  // player's language and switches and nothing else.
  static std::unique_ptr<CampaignScreen> BuildTutorial(const platform::Services& services,
                                                       std::string& error);
  ~CampaignScreen() override;

  void Start() override;
  bool InputBlocked() const override;
  // Also the links of the selected army, region and event, and the shared region panel's.
  ui::Object* FindLink(std::string_view field) override;
  void FillDumpLists(platform::DumpLists& lists) override;
  // The I-th entry of the event list, tapped as its own button would be.
  std::string TapEvent(int index) override;
  // A finger on the map: a marker, an army token or a region's land opens what it shows; the
  // sea closes the region panel; a tap beside a card over the map puts the card away.
  std::string TapPoint(ui::Vec2 screen_point) override;
  // Region R's land, the army standing in region R, the marker shown on region R.
  std::string TapRegion(int region) override;
  std::string TapArmy(int region) override;
  std::string TapMarker(int region) override;
  // The mouse wheel zooms the map about the cursor.
  void Wheel(ui::Vec2 screen_point, float notches) override;
  void PanBy(ui::Vec2 screen_delta) override;

  GeneralScr& general() { return general_; }
  LanguageScr& language() { return language_; }
  const ScenarioData& data() const { return data_; }
  MapView& map_view() { return *map_view_; }
  // Every panel of the screen, in drawing order.
  const PanelRegistry& panels() const { return panels_; }

 private:
  CampaignScreen(const platform::Services& services, int number);
  void Lay();
  // An event entry's button opens that entry's panel, a movement marker carries out its move;
  // other buttons run their operation.
  bool OnButton(ui::Button& button) override;
  bool Handles(const ui::Button& button) const override;
  // Puts away the topmost card over the map other than the region panel; false when none is open.
  bool CloseCardOverMap();
  ScenarioData data_;
  GeneralScr general_;
  LanguageScr language_;
  std::unique_ptr<platform::Controller> language_dump_;
  std::unique_ptr<MapView> map_view_;
  std::unique_ptr<CampaignLayout> layout_;
  std::unique_ptr<platform::SettingsStore> own_store_;
  std::unique_ptr<TutorialLayout> tutorial_;
  std::unique_ptr<CampaignVideo> video_;
  std::unique_ptr<CountryPanels> country_panels_;
  std::unique_ptr<TurnReportCard> turn_report_;
  std::unique_ptr<ConfirmCard> confirm_;
  std::unique_ptr<EndOfGameChart> end_chart_;
  std::unique_ptr<BarLedger> ledger_;
  PanelRegistry panels_{CampaignPanels()};
};

// The scenario a campaign screen plays: the stored "ScenarioID" when it names a campaign,
// else the campaign of the screen number.
std::string CampaignScenario(const platform::SettingsStore& store, int number);

}  // namespace layout
