#include "layout/campaign_pause.h"

#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "layout/campaign_parts.h"
#include "layout/map_view.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

const std::vector<std::vector<ui::Vec2>> kPauseBars = {{{14, 10}, {24, 10}, {24, 46}, {14, 46}},
                                                       {{32, 10}, {42, 10}, {42, 46}, {32, 46}}};

constexpr float kEmblem = 96;
constexpr float kMenuCaption = 36;

constexpr float kQuestionWidth = 940;
// The question with what leaving loses under it takes four lines where it took two.
constexpr float kLossQuestionType = 34;

// The veil darkens the game behind the menu and keeps taps from reaching it; over it the pause
// card's choices under the pause emblem, and each question with its Yes and No.
constexpr Node kPauseMenu[] = {
    {.name = "Pause_Layer", .style = Style::kVeil, .link = "Pause_Layer", .hidden = true},
    {.name = "Panel_Pause",
     .parent = "Pause_Layer",
     .style = Style::kFramedCard,
     .spot = kCardSpot,
     .size = {620, 0},
     .link = "Panel_Pause",
     .flow = Column(kPadding, 16),
     .hidden = true},
    {.name = "Emblem",
     .parent = "Panel_Pause",
     .style = Style::kEmblem,
     .size = {kEmblem, kEmblem}},
    {.name = "Bars", .parent = "Emblem", .style = Style::kInk, .inset = 20, .shape = &kPauseBars},
    {.name = "Pause_Resume_But",
     .parent = "Panel_Pause",
     .style = Style::kPrimary,
     .size = {kStretch, kTapHigh},
     .link = "Pause_Resume_But",
     .op = "Pause_Resume",
     .key = "Panel_Pause_Resume",
     .font = kMenuCaption,
     .before = 12},
    {.name = "Pause_Menu_But",
     .parent = "Panel_Pause",
     .style = Style::kSecondary,
     .size = {kStretch, kTapHigh},
     .link = "Pause_Menu_But",
     .op = "Pause_Menu",
     .key = "Panel_Pause_Menu",
     .font = kMenuCaption},
    {.name = "Pause_Quit_But",
     .parent = "Panel_Pause",
     .style = Style::kDanger,
     .size = {kStretch, kTapHigh},
     .link = "Pause_Quit_But",
     .op = "Pause_Quit",
     .key = "Panel_Pause_Quit",
     .font = kMenuCaption},
    {.name = "Panel_Menu",
     .parent = "Pause_Layer",
     .style = Style::kFramedCard,
     .spot = kCardSpot,
     .size = {kQuestionWidth, 0},
     .link = "Panel_Menu",
     .flow = Column(kPadding, 40),
     .hidden = true},
    {.name = "Panel_Menu_Text",
     .parent = "Panel_Menu",
     .style = Style::kBody,
     .size = {kQuestionWidth - 2 * kPadding - 40, 200},
     .key = "Panel_Menu_Main",
     .font = 40,
     .before = 8},
    {.name = "Panel_Menu_Answers",
     .parent = "Panel_Menu",
     .size = {kStretch, kTapHigh},
     .flow = Row(0, kPadding)},
    {.name = "Menu_Yes_But",
     .parent = "Panel_Menu_Answers",
     .style = Style::kDanger,
     .size = {kStretch, kStretch},
     .link = "Menu_Yes_But",
     .op = "But_BackToTheMenu",
     .key = "Panel_Menu_Yes",
     .font = kMenuCaption},
    {.name = "Menu_No_But",
     .parent = "Panel_Menu_Answers",
     .style = Style::kSecondary,
     .size = {kStretch, kStretch},
     .link = "Menu_No_But",
     .op = "Pause_Back",
     .key = "Panel_Menu_No",
     .font = kMenuCaption},
    {.name = "Panel_Quit",
     .parent = "Pause_Layer",
     .style = Style::kFramedCard,
     .spot = kCardSpot,
     .size = {kQuestionWidth, 0},
     .link = "Panel_Quit",
     .flow = Column(kPadding, 40),
     .hidden = true},
    {.name = "Panel_Quit_Text",
     .parent = "Panel_Quit",
     .style = Style::kBody,
     .size = {kQuestionWidth - 2 * kPadding - 40, 200},
     .key = "Panel_Quit_Main",
     .font = 40,
     .before = 8},
    {.name = "Panel_Quit_Answers",
     .parent = "Panel_Quit",
     .size = {kStretch, kTapHigh},
     .flow = Row(0, kPadding)},
    {.name = "Quit_Yes_But",
     .parent = "Panel_Quit_Answers",
     .style = Style::kDanger,
     .size = {kStretch, kStretch},
     .link = "Quit_Yes_But",
     .op = "But_Quit",
     .key = "Panel_Quit_Yes",
     .font = kMenuCaption},
    {.name = "Quit_No_But",
     .parent = "Panel_Quit_Answers",
     .style = Style::kSecondary,
     .size = {kStretch, kStretch},
     .link = "Quit_No_But",
     .op = "Pause_Back",
     .key = "Panel_Quit_No",
     .font = kMenuCaption},
};

}  // namespace

void CampaignLayout::VisitLinks(ui::LinkVisitor& v) {
  shared.VisitLinks(v);
  v("Pause_Layer", Pause_Layer);
  v("Panel_Pause", Panel_Pause);
  v("Panel_Menu", Panel_Menu);
  v("Panel_Quit", Panel_Quit);
  v("Pause_Resume_But", Pause_Resume_But);
  v("Pause_Menu_But", Pause_Menu_But);
  v("Pause_Quit_But", Pause_Quit_But);
  v("Menu_Yes_But", Menu_Yes_But);
  v("Menu_No_But", Menu_No_But);
  v("Quit_Yes_But", Quit_Yes_But);
  v("Quit_No_But", Quit_No_But);
  v("WD_But_Show", WD_But_Show);
}

void CampaignLayout::VisitFields(platform::FieldVisitor& v) {
  if (ui::Object* content = g_.MapContent.Get()) {
    v.Field("MapContent_Scale", content->rect.scale);
    v.Field("MapContent_Position", content->rect.position);
  }
}

void CampaignLayout::RegisterOperations(std::map<std::string, platform::Operation>& ops) {
  ops["Pause_Open"] = [this] { Pause_Open(); };
  ops["Pause_Resume"] = [this] { Pause_Resume(); };
  ops["Pause_Menu"] = [this] { Pause_Menu(); };
  ops["Pause_Quit"] = [this] { Pause_Quit(); };
  ops["Pause_Back"] = [this] { Pause_Back(); };
  ops["Escape"] = [this] { Escape(); };
  ops["WD_ShowOnMap"] = [this] { WD_ShowOnMap(); };
}

void CampaignLayout::WD_ShowOnMap() {
  EventScr* event = g_.SelectedEvent.Get();
  if (!event) return;
  ui::SetShown(event->WD_Panel, false);
  if (map) map->ShowRegion(event->Place());
}

void CampaignLayout::Pause_Open() {
  ui::SetShown(Pause_Layer, true);
  ui::SetShown(Panel_Pause, true);
  ui::SetShown(Panel_Menu, false);
  ui::SetShown(Panel_Quit, false);
}

void CampaignLayout::Pause_Resume() {
  ui::SetShown(Panel_Pause, false);
  ui::SetShown(Panel_Menu, false);
  ui::SetShown(Panel_Quit, false);
  ui::SetShown(Pause_Layer, false);
}

void CampaignLayout::Pause_Menu() {
  SayWhatLeavingLoses(Panel_Menu, "Panel_Menu_Text", &LanguageScr::Panel_Menu_Main);
  ui::SetShown(Panel_Pause, false);
  ui::SetShown(Panel_Menu, true);
}

void CampaignLayout::Pause_Quit() {
  SayWhatLeavingLoses(Panel_Quit, "Panel_Quit_Text", &LanguageScr::Panel_Quit_Main);
  ui::SetShown(Panel_Pause, false);
  ui::SetShown(Panel_Quit, true);
}

void CampaignLayout::SayWhatLeavingLoses(const ui::Ref<ui::Object>& card, const char* text_name,
                                         const std::string LanguageScr::*question) {
  ui::Object* panel = card.Get();
  auto* text = panel ? dynamic_cast<ui::Text*>(panel->FindChild(text_name)) : nullptr;
  const LanguageScr* t = g_.language;
  // The tutorial keeps nothing: there is no game of it to lose.
  if (!text || !t || g_.tutorial) return;
  // Nothing is saved before the first end of turn: leaving then loses the whole new game.
  const std::string& loses = g_.IsNewGame() ? t->PAUSE_NewGameLost : t->PAUSE_TurnLost;
  text->text = t->*question + "\n" + loses;
  text->font_size = kLossQuestionType;
}

void CampaignLayout::Pause_Back() {
  ui::SetShown(Panel_Menu, false);
  ui::SetShown(Panel_Quit, false);
  ui::SetShown(Panel_Pause, true);
}

void CampaignLayout::Escape() {
  // The panel drawn over the others goes first, whichever order the bar's buttons opened them in.
  if (!panels || !g_.screen || !panels->CloseTop(*g_.screen)) Pause_Open();
}

std::unique_ptr<CampaignLayout> LayPauseMenu(ui::Scene& s, GeneralScr& g, const SharedLinks& shared,
                                             Labels& labels) {
  auto layout = std::make_unique<CampaignLayout>(g);
  layout->shared = shared;
  BuildSheet(s, nullptr, kPauseMenu, {LinksOf(*layout)}, labels);
  if (const ui::Object* war = s.root().FindChild("WD_Panel"))
    layout->WD_But_Show = dynamic_cast<ui::Button*>(war->FindChild("WD_But_Show"));
  return layout;
}

}  // namespace layout
