// The question a campaign screen asks before an act that cannot be undone: declaring war, ending
// an alliance, trade, army pass or pact, giving a region back, destroying every building of a
// kind, disbanding an army. The act's buttons ask ("Ask_" + the act's operation); Yes runs the act,
// No puts the question away. The act's operation itself, as a script calls it, still acts at once.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/general_scr.h"
#include "layout/campaign_parts.h"
#include "layout/sheet.h"
#include "platform/screen.h"

namespace layout {

class ConfirmCard final : public platform::Controller {
 public:
  explicit ConfirmCard(GeneralScr& g) : g_(g) {}

  std::string_view ControllerName() const override { return "ConfirmCard"; }
  void VisitLinks(ui::LinkVisitor& v) override;
  // The act waiting for the answer ("" while no question is open).
  void VisitFields(platform::FieldVisitor& v) override;
  void RegisterOperations(std::map<std::string, platform::Operation>& operations) override;

  // Asks before the act when it cannot be undone as things stand (the war button asks before a
  // declaration, not before a peace offer); else runs it at once.
  void Ask(const std::string& act);
  void Confirm_Yes();
  void Confirm_No();
  // Points every button of the screen that runs a guarded act at its question instead.
  void GuardButtons(ui::Object& root);

  ui::Ref<ui::Object> Confirm_Layer, Confirm_Panel;
  ui::Ref<ui::Text> Confirm_Text;
  ui::Ref<ui::Button> Confirm_Yes_But, Confirm_No_But;
  // The card, fitted to the window's shape and again to each question as it opens.
  Sheet sheet;

 private:
  // The question for this act now, or "" when it needs none.
  std::string Question(const std::string& act) const;

  GeneralScr& g_;
  std::string pending_;
};

std::unique_ptr<ConfirmCard> LayConfirmCard(ui::Scene& scene, GeneralScr& g, Labels& labels);

}  // namespace layout
