// The layout's own controller on a campaign screen: the pause menu behind PauseButton with its
// two confirmations (back to the main menu, quit the game), and Escape, which closes the topmost
// open panel or, with none open, opens the pause menu. Its operations are bound to the menu's
// buttons by name, like every button's, so that the driver's `call` and `press` reach them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/general_scr.h"
#include "layout/campaign_parts.h"
#include "layout/panel_registry.h"
#include "layout/sheet.h"
#include "platform/screen.h"

struct LanguageScr;

namespace layout {

class MapView;

class CampaignLayout final : public platform::Controller {
 public:
  explicit CampaignLayout(GeneralScr& g) : g_(g) {}

  std::string_view ControllerName() const override { return "CampaignLayout"; }
  void VisitLinks(ui::LinkVisitor& v) override;
  // Where the map's content is and how large it is drawn (the zoom and the pan).
  void VisitFields(platform::FieldVisitor& v) override;
  void RegisterOperations(std::map<std::string, platform::Operation>& operations) override;

  void Pause_Open();
  void Pause_Resume();
  void Pause_Menu();
  void Pause_Quit();
  // "No" on either confirmation: back to the pause menu.
  void Pause_Back();
  void Escape();
  // Puts what leaving now loses (this turn, or the whole new game before its first save) under
  // the card's question.
  void SayWhatLeavingLoses(const ui::Ref<ui::Object>& card, const char* text_name,
                           const std::string LanguageScr::*question);
  // The war panel's "Show on the map": the panel is put away unanswered (its entry stays in the
  // list) and the map centres on where the war is.
  void WD_ShowOnMap();

  ui::Ref<ui::Object> Pause_Layer, Panel_Pause, Panel_Menu, Panel_Quit;
  ui::Ref<ui::Button> Pause_Resume_But, Pause_Menu_But, Pause_Quit_But, Menu_Yes_But, Menu_No_But,
      Quit_Yes_But, Quit_No_But, WD_But_Show;
  // The screen's panels, which Escape puts away topmost first.
  const PanelRegistry* panels = nullptr;
  // The shared region and army panel and the panels its actions open, so that the dump and
  // `press` reach them whatever is selected.
  SharedLinks shared;
  MapView* map = nullptr;
  // The pause card and the two questions, each fitted to the window's shape (a question again as
  // it opens: what leaving loses makes it longer).
  Sheet pause_card, menu_question, quit_question;

 private:
  GeneralScr& g_;
};

}  // namespace layout
