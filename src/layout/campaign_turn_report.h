// The turn report of a campaign screen: the card that meets the player when their turn comes back
// and tells what the computer's turn did to them and beside them, a line each with "Show on the
// map", a page at a time; and the marks on the regions that changed owner, which stay until the
// next end of turn. Its controller watches the end of turn through the world state's hooks
// (before it plays, every battle, the turn handed back); nothing of it is saved.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/general_scr.h"
#include "core/turn_report.h"
#include "layout/campaign_parts.h"
#include "layout/sheet.h"
#include "platform/routines.h"
#include "platform/screen.h"

namespace layout {

class MapView;

class TurnReportCard final : public platform::Controller {
 public:
  static constexpr int kLinesPerPage = 4;

  explicit TurnReportCard(GeneralScr& g) : g_(g) {}

  std::string_view ControllerName() const override { return "TurnReportCard"; }
  void VisitLinks(ui::LinkVisitor& v) override;
  // The report's lines (every page), the page shown and the regions marked on the map.
  void VisitFields(platform::FieldVisitor& v) override;
  void RegisterOperations(std::map<std::string, platform::Operation>& operations) override;

  void TurnReport_Close();
  // The next page of lines, and back to the first after the last.
  void TurnReport_More();
  // Centres and lights the place of the shown page's line i.
  void Show(int i);

  // Lays the card for a window of this shape: how many lines a page holds and where it stands.
  void Arrange(ui::Vec2 root);

  // The end of turn's hooks.
  void BeginTurn();
  void Battle(const BattleFact& fact);
  void TurnBack();
  // Steps the open report aside while an event's card is read over the map (both would be drawn
  // one over the other), and brings it back once that card is put away.
  void Follow();

  ui::Ref<ui::Object> TurnReport_Panel;
  ui::Ref<ui::Text> TurnReport_Title;
  std::vector<ui::Ref<ui::Text>> TurnReport_Line = std::vector<ui::Ref<ui::Text>>(kLinesPerPage);
  std::vector<ui::Ref<ui::Button>> TurnReport_Show =
      std::vector<ui::Ref<ui::Button>>(kLinesPerPage);
  ui::Ref<ui::Button> TurnReport_Close_But, TurnReport_More_But;
  // One mark per region of the map, shown over a region whose owner changed this turn.
  std::vector<ui::Ref<ui::Image>> marks;
  MapView* map = nullptr;
  Sheet sheet;

 private:
  void ShowPage();
  // The card laid again for its shown lines.
  void Lay();
  int32_t Pages() const;
  void MakeMarks();
  // Whether an event's card is shown, over the map where the report would stand under it.
  bool EventCardShown();

  GeneralScr& g_;
  TurnSnapshot before_;
  std::vector<BattleFact> battles_;
  bool watching_ = false;
  std::vector<ReportLine> lines_;
  std::vector<int32_t> changed_;
  int32_t page_ = 0;
  bool open_ = false;   // up for the player to read: not closed since the turn came back
  bool aside_ = false;  // hidden for an event's card
  std::vector<ui::Ref<ui::Object>> event_cards_;
  int per_page_ = kLinesPerPage;
  ui::Vec2 root_;
};

// Lays the card (on the right, beside the map) and the marks on the map, and hooks the controller
// to the world state's end of turn.
// Keeps the report out from under the event cards (`TurnReportCard::Follow`).
routines::Task WatchTurnReport(TurnReportCard* card);

std::unique_ptr<TurnReportCard> LayTurnReport(ui::Scene& scene, GeneralScr& g, Labels& labels,
                                              MapView* map);

}  // namespace layout
