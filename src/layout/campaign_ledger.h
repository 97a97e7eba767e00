// The ledger over the main bar: the turn being played, the player's food and recruits beside the
// bar's gold and armies, and the goal of the campaign one tap away (its card says what wins and
// how far the player is from it). Its controller keeps the figures up to date and opens the card.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/general_scr.h"
#include "layout/campaign_parts.h"
#include "layout/sheet.h"
#include "platform/routines.h"
#include "platform/screen.h"

namespace layout {

// The goal's tab over the bar's shield: its height, and how far its foot stands above the bar's
// foot (the event list down the left edge stops above it).
inline constexpr float kGoalTabHigh = 96, kGoalTabLift = 177;

class BarLedger final : public platform::Controller {
 public:
  explicit BarLedger(GeneralScr& g) : g_(g) {}

  std::string_view ControllerName() const override { return "BarLedger"; }
  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor&) override {}
  void RegisterOperations(std::map<std::string, platform::Operation>& operations) override;

  void Goal_Open();
  void Goal_Close();
  // Writes the turn, food and recruits as they stand.
  void Refresh();
  // The goal of the player's campaign and country, and where the player stands.
  std::string GoalText() const;

  ui::Ref<ui::Object> Bar_Ledger, Goal_Panel;
  // The goal card, fitted to the window's shape and again to its text as it opens.
  Sheet goal_card;
  ui::Ref<ui::Text> Bar_Turn, Bar_Food, Bar_Recruits, Goal_Text;
  ui::Ref<ui::Button> Bar_Goal, Goal_Close_But;
  bool russian = false;

 private:
  GeneralScr& g_;
};

// Lays the ledger (placed with the bar's shape) and the goal card.
std::unique_ptr<BarLedger> LayLedger(ui::Scene& scene, GeneralScr& g, Labels& labels);
// The goal card, laid over the cards beside and over the map (the report, the region panel, the
// event cards), under the questions.
void LayGoalCard(ui::Scene& scene, GeneralScr& g, BarLedger& ledger, Labels& labels);
// Keeps the ledger's figures up to date for as long as the screen is open.
routines::Task WatchLedger(BarLedger* ledger);

}  // namespace layout
