/*
 * Builds the pause layer from node tables and switches between its cards by showing and hiding
 * them. LayPauseMenu lays a hidden veil first and then the pause card and two questions inside it,
 * so showing or hiding the veil governs all three. Buttons reach the controller through operation
 * names in the tables, which RegisterOperations maps to methods. The sheets stay in the controller
 * because the cards are fitted again when the window changes shape, and a question also each time
 * it opens. Escape shares the same state: it closes a panel or falls back to Pause_Open.
 */
#include "layout/campaign_pause.h"

#include <array>
#include <vector>

#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "layout/campaign_parts.h"
#include "layout/card_room.h"
#include "layout/map_view.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

// Two bars, each 10 by 36 with a gap of 8. Together they are centred on (28, 28), the middle of
// the 56 square left when 20 is taken off each side of the 96 emblem.
const std::vector<std::vector<ui::Vec2>> kPauseBars = {{{14, 10}, {24, 10}, {24, 46}, {14, 46}},
                                                       {{32, 10}, {42, 10}, {42, 46}, {32, 46}}};

// Also sets the height of the choices and of the card's single row in PauseCardLow.
constexpr float kEmblem = 96;
constexpr float kMenuCaption = 36;
// The choices' captions keep to one line in three buttons side by side.
constexpr Fit kOneLine{.smallest = 28};

// One of the pause card's choices, a finger's height across the card.
Part Choice(std::string_view name, Style style, std::string_view op, std::string_view key) {
  // The name doubles as the link, so it must match a name that VisitLinks offers.
  return Part(name, "Panel_Pause", style)
      .Size({kStretch, kTapHigh})
      .Link(name)
      .Op(op)
      .Key(key)
      .Font(kMenuCaption)
      .Fits(kOneLine);
}
// The question with what leaving loses under it takes four lines where it took two.
constexpr float kLossQuestionType = 34;

// The veil darkens the game behind the menu and keeps taps from reaching it; over it the pause
// card's choices under the pause emblem, and each question with its Yes and No.
const Node kPauseLayer[] = {Part("Pause_Layer", "", Style::kVeil).Link("Pause_Layer").Hidden()};

// The card must stay the first node: PauseCardLow changes entry 0 and recognises the choices by
// its name as their parent.
const Node kPauseCard[] = {
    Part("Panel_Pause", "", Style::kFramedCard, kCardSpot.Size(620, 0))
        .Link("Panel_Pause")
        .Flows(Column(kPadding, 16))
        .Hidden(),
    Part("Emblem", "Panel_Pause", Style::kEmblem).Size({kEmblem, kEmblem}),
    Part("Bars", "Emblem", Style::kInk).Within(20).Shape(kPauseBars),
    Choice("Pause_Resume_But", Style::kPrimary, "Pause_Resume", "Panel_Pause_Resume").Before(12),
    Choice("Pause_Menu_But", Style::kSecondary, "Pause_Menu", "Panel_Pause_Menu"),
    Choice("Pause_Quit_But", Style::kDanger, "Pause_Quit", "Panel_Pause_Quit"),
};

// On a low window (a phone held sideways) the emblem and the choices stand in one row, as high as
// the emblem.
std::vector<Node> PauseCardLow() {
  // Works on a copy with the same nodes in the same order, so either table can be applied to the
  // one sheet already built.
  std::vector<Node> low(std::begin(kPauseCard), std::end(kPauseCard));
  low[0].flow = Row(kPadding, 16);
  low[0].size = {1060, 2 * kPadding + kEmblem};
  for (Node& n : low) {
    // Picks out just the three choices: the emblem is excluded by its style, the bars because
    // their parent is the emblem, and the card because it has no parent.
    if (n.style != Style::kEmblem && n.parent == low[0].name) n.size.y = kEmblem;
  }
  return low;
}

// A question before leaving: its text over Yes and No.
const std::array<Node, 5> kMenuQuestion = QuestionTable({.card = "Panel_Menu",
                                                         .text = "Panel_Menu_Text",
                                                         .text_key = "Panel_Menu_Main",
                                                         .answers = "Panel_Menu_Answers",
                                                         .yes = "Menu_Yes_But",
                                                         .yes_op = "But_BackToTheMenu",
                                                         .yes_key = "Panel_Menu_Yes",
                                                         .no = "Menu_No_But",
                                                         .no_op = "Pause_Back",
                                                         .no_key = "Panel_Menu_No"});
// Its No shares Pause_Back with the other question, which is why that method hides both.
const std::array<Node, 5> kQuitQuestion = QuestionTable({.card = "Panel_Quit",
                                                         .text = "Panel_Quit_Text",
                                                         .text_key = "Panel_Quit_Main",
                                                         .answers = "Panel_Quit_Answers",
                                                         .yes = "Quit_Yes_But",
                                                         .yes_op = "But_Quit",
                                                         .yes_key = "Panel_Quit_Yes",
                                                         .no = "Quit_No_But",
                                                         .no_op = "Pause_Back",
                                                         .no_key = "Panel_Quit_No"});

}  // namespace

// These names must equal the link names in the tables, since BuildSheet is given this controller's
// links. WD_But_Show is the exception: LayPauseMenu finds it by name in the war panel.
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

// The keys must match the operation names in the tables. Each entry captures this, so the
// controller must outlive any use of the map.
void CampaignLayout::RegisterOperations(std::map<std::string, platform::Operation>& ops) {
  ops["Pause_Open"] = [this] { Pause_Open(); };
  ops["Pause_Resume"] = [this] { Pause_Resume(); };
  ops["Pause_Menu"] = [this] { Pause_Menu(); };
  ops["Pause_Quit"] = [this] { Pause_Quit(); };
  ops["Pause_Back"] = [this] { Pause_Back(); };
  ops["Escape"] = [this] { Escape(); };
  ops["WD_ShowOnMap"] = [this] { WD_ShowOnMap(); };
}

// With no event selected nothing happens. Otherwise the panel is hidden even when no map is set,
// and the selection is left as it was.
void CampaignLayout::WD_ShowOnMap() {
  EventScr* event = g_.SelectedEvent.Get();
  if (!event) return;
  ui::SetShown(event->WD_Panel, false);
  if (map) map->ShowRegion(event->Place());
}

// Sets all four objects, whatever was showing before: called while a question is up, it returns to
// the choices.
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

// The text is set before the fitting, because the added line can make the card taller, and both
// come before the card is shown. The veil stays up throughout.
void CampaignLayout::Pause_Menu() {
  SayWhatLeavingLoses(Panel_Menu, "Panel_Menu_Text", &LanguageScr::Panel_Menu_Main);
  FitQuestionCard(menu_question, kMenuQuestion, {}, g_.scene());
  ui::SetShown(Panel_Pause, false);
  ui::SetShown(Panel_Menu, true);
}

void CampaignLayout::Pause_Quit() {
  SayWhatLeavingLoses(Panel_Quit, "Panel_Quit_Text", &LanguageScr::Panel_Quit_Main);
  FitQuestionCard(quit_question, kQuitQuestion, {}, g_.scene());
  ui::SetShown(Panel_Pause, false);
  ui::SetShown(Panel_Quit, true);
}

// Taking the question as a member pointer lets both cards share this. On an early return the text
// and its type size stay as they were.
void CampaignLayout::SayWhatLeavingLoses(const ui::Ref<ui::Object>& card, const char* text_name,
                                         const std::string LanguageScr::*question) {
  ui::Object* panel = card.Get();
  auto* text = panel ? dynamic_cast<ui::Text*>(panel->FindChild(text_name)) : nullptr;
  const LanguageScr* t = g_.language;
  // The tutorial keeps nothing: there is no game of it to lose.
  if (!text || !t || g_.tutorial) return;
  // Nothing is saved before the first end of turn: leaving then loses the whole new game.
  const std::string& loses = g_.IsNewGame() ? t->PAUSE_NewGameLost : t->PAUSE_TurnLost;
  // Built afresh from the catalogue instead of appended to the current text, so opening the card
  // three times still gives one question and one loss line.
  text->text = t->*question + "\n" + loses;
  text->font_size = kLossQuestionType;
}

void CampaignLayout::Pause_Back() {
  ui::SetShown(Panel_Menu, false);
  ui::SetShown(Panel_Quit, false);
  ui::SetShown(Panel_Pause, true);
}

// At most one panel closes per call. Without panels or a screen, the test short-circuits and the
// pause menu opens.
void CampaignLayout::Escape() {
  // The panel drawn over the others goes first, whichever order the bar's buttons opened them in.
  if (!panels || !g_.screen || !panels->CloseTop(*g_.screen)) Pause_Open();
}

// Call it once the shared links are filled and the war panel is laid: the links are copied here,
// so later changes to the caller's do not arrive, and the panel is looked up just once. The panels
// and map pointers are left null for the caller to set.
std::unique_ptr<CampaignLayout> LayPauseMenu(ui::Scene& s, GeneralScr& g, const SharedLinks& shared,
                                             Labels& labels) {
  auto layout = std::make_unique<CampaignLayout>(g);
  layout->shared = shared;
  const Sheet layer = BuildSheet(s, nullptr, kPauseLayer, {LinksOf(*layout)}, labels);
  ui::Object* veil = layer["Pause_Layer"];
  layout->pause_card = BuildSheet(s, veil, kPauseCard, {LinksOf(*layout)}, labels);
  layout->menu_question = BuildSheet(s, veil, kMenuQuestion, {LinksOf(*layout)}, labels);
  layout->quit_question = BuildSheet(s, veil, kQuitQuestion, {LinksOf(*layout)}, labels);
  if (g.screen) {
    // The callback holds a raw pointer to the controller and a reference to the scene, so both
    // must outlive its calls; returning the unique_ptr moves ownership but not the object. The low
    // table is built once and kept in the closure. The pixel scale is read on each call because it
    // can change with the window.
    g.screen->OnShape([raw = layout.get(), &s, low = PauseCardLow()](ui::Vec2 root) {
      const float pixels = s.screen_mapping().scale.y;
      FitQuestionCard(raw->pause_card, kPauseCard, low, root, pixels);
      FitQuestionCard(raw->menu_question, kMenuQuestion, {}, root, pixels);
      FitQuestionCard(raw->quit_question, kQuitQuestion, {}, root, pixels);
    });
  }
  // If the war panel or its button is not found, the link stays empty.
  if (const ui::Object* war = s.root().FindChild("WD_Panel"))
    layout->WD_But_Show = dynamic_cast<ui::Button*>(war->FindChild("WD_But_Show"));
  return layout;
}

}  // namespace layout
