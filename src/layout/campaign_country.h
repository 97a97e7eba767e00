// The country and economy panels of a campaign screen, and the controller that opens and closes
// them (from the bar's buttons and the player's big shield, and by name from a script).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/general_scr.h"
#include "layout/campaign_parts.h"
#include "layout/chronicle_chart.h"
#include "platform/screen.h"

namespace layout {

class CountryPanels final : public platform::Controller {
 public:
  explicit CountryPanels(GeneralScr& g) : g_(g) {}

  std::string_view ControllerName() const override { return "CountryPanels"; }
  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor&) override {}
  void RegisterOperations(std::map<std::string, platform::Operation>& operations) override;

  // Opening a panel fills it from the world state as it is now; the two never show together.
  void CTR_Open();
  void CTR_Close();
  void ECO_Open();
  void ECO_Close();

  ui::Ref<ui::Object> CTR_Panel, ECO_Panel;
  ui::Ref<ui::Button> CTR_CloseBut, ECO_CloseBut;
  // Every country's regions turn by turn, drawn as the panel opens.
  std::unique_ptr<ChronicleChart> chart;

 private:
  GeneralScr& g_;
};

std::unique_ptr<CountryPanels> LayCountryPanels(ui::Scene& scene, GeneralScr& g, Labels& labels);

// Makes `stack` (an image of size x size) a stack of coins with a gold coin before it: the
// silhouette of money, in the image's own colour.
void CoinStack(ui::Scene& scene, ui::Image* stack, float size);

}  // namespace layout
