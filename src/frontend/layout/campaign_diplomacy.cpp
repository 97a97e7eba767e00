// The diplomacy panel of a campaign screen.
#include "frontend/layout/campaign_parts.h"
#include "frontend/layout/widgets.h"

namespace layout {
namespace {

constexpr float kMargin = 24;

}  // namespace

// Builds the panel hidden, with the attitude line on the left and the decision line on the right.
// Both texts start empty.
void LayDiplomacyPanel(ui::Scene& s, GeneralScr& g, Labels& labels) {
  (void)labels;
  ui::Image* panel = Card(s, nullptr, "DIP_Panel");
  Place(panel, Pin(kTop).At(0, kMargin).Size(1400, 900));
  panel->SetShown(false);
  ui::Object* attitude = s.Create(panel, "DIP_Attitude_P");
  Place(attitude, Pin(kTopLeft).At(36, 200).Size(600, 60));
  g.DIP_Attitude_P = attitude;
  g.DIP_Attitude_T = Label(s, attitude, "DIP_Attitude_T", "", 38);
  g.DIP_Attitude_T->align = ui::TextAlign::kLeft;
  // The country's answer to the player's last proposal: "Accepted" or "Rejected".
  ui::Object* decision = s.Create(panel, "DIP_TheirDecidesion_P");
  Place(decision, Pin(kTopRight).At(-36, 200).Size(600, 60));
  decision->SetShown(false);
  g.DIP_TheirDecidesion_P = decision;
  g.DIP_TheirDecidesion_T = Label(s, decision, "DIP_TheirDecidesion_T", "", 38);
  // Covers the whole panel and takes the pointer while shown, so the controls under it cannot be
  // pressed. It is made after the panel's other parts so that it lies above them.
  ui::Object* blocker = s.Create(panel, "DIP_BlockActins");
  Fill(blocker);
  blocker->raycast_target = true;
  blocker->SetShown(false);
  g.DIP_BlockActins = blocker;
}

}  // namespace layout
