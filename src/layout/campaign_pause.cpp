#include "layout/campaign_pause.h"

#include "events/event_scr.h"
#include "layout/campaign_parts.h"
#include "layout/map_view.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kButtonHeight = 110;

ui::Button* MenuButton(ui::Scene& s, ui::Object* card, Labels& labels, const std::string& name,
                       const std::string& op, const std::string& field, const std::string& caption,
                       ui::Color colour, ui::Color ink) {
  ui::Button* b = MakeButton(s, card, name, op, caption, colour);
  b->outline = palette::kIronDark;
  b->outline_width = 2;
  ui::Text* text = b->FindText();
  text->font_size = 36;
  text->color = ink;
  labels.emplace_back(field, text);
  return b;
}

// A parchment card with its inner border, centred on the screen above the bar.
ui::Image* MenuCard(ui::Scene& s, ui::Object* parent, const std::string& name, float w, float h) {
  ui::Image* card = Card(s, parent, name);
  Place(card, Pin(kCenter).At(0, -40).Size(w, h));
  ui::Image* inner = Plate(s, card, "Inner", palette::kParchment, 14);
  inner->outline = palette::kParchmentEdge;
  inner->outline_width = 2;
  Fill(inner, 12, 12, 12, 12);
  card->SetShown(false);
  return card;
}

// A question and its Yes and No.
ui::Image* Confirmation(ui::Scene& s, ui::Object* layer, Labels& labels, const std::string& name,
                        const std::string& buttons, const std::string& question,
                        const std::string& yes_op, ui::Ref<ui::Button>& yes,
                        ui::Ref<ui::Button>& no) {
  constexpr float kWidth = 940, kHeight = 430;
  ui::Image* card = MenuCard(s, layer, name, kWidth, kHeight);
  ui::Text* text = Label(s, card, name + "_Text", question, 40);
  Place(text, Pin(kTop).At(0, kPadding + 8).Size(kWidth - 2 * kPadding - 40, 200));
  labels.emplace_back(name + "_Main", text);
  const float button_w = (kWidth - 3 * kPadding) / 2;
  ui::Button* y = MenuButton(s, card, labels, buttons + "_Yes_But", yes_op, name + "_Yes", "Yes",
                             palette::kWarRed, palette::kCream);
  Place(y, Pin(kBottomLeft).At(kPadding, -kPadding).Size(button_w, kButtonHeight));
  ui::Button* n = MenuButton(s, card, labels, buttons + "_No_But", "Pause_Back", name + "_No", "No",
                             palette::kButtonWood, palette::kCream);
  Place(n, Pin(kBottomRight).At(-kPadding, -kPadding).Size(button_w, kButtonHeight));
  yes = y;
  no = n;
  return card;
}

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
  ui::SetShown(Panel_Pause, false);
  ui::SetShown(Panel_Menu, true);
}

void CampaignLayout::Pause_Quit() {
  ui::SetShown(Panel_Pause, false);
  ui::SetShown(Panel_Quit, true);
}

void CampaignLayout::Pause_Back() {
  ui::SetShown(Panel_Menu, false);
  ui::SetShown(Panel_Quit, false);
  ui::SetShown(Panel_Pause, true);
}

void CampaignLayout::Escape() {
  // The panel drawn over the others goes first, whichever order the bar's buttons opened them in.
  const std::pair<ui::Ref<ui::Object>, std::string>* top = nullptr;
  for (const auto& entry : closable) {
    ui::Object* o = entry.first.Get();
    if (!o || !o->ShownInHierarchy()) continue;
    if (!top || ui::DrawnAbove(*o, *top->first.Get())) top = &entry;
  }
  if (!top) return Pause_Open();
  if (!g_.screen || !g_.screen->RunOperation(top->second)) top->first->SetShown(false);
}

std::unique_ptr<CampaignLayout> LayPauseMenu(ui::Scene& s, GeneralScr& g, const SharedLinks& shared,
                                             Labels& labels) {
  auto layout = std::make_unique<CampaignLayout>(g);
  layout->shared = shared;
  // The veil darkens the game behind the menu and keeps taps from reaching it.
  ui::Image* layer = Plate(s, nullptr, "Pause_Layer", palette::kVeil, 0);
  Fill(layer);
  layer->raycast_target = true;
  layer->SetShown(false);
  layout->Pause_Layer = layer;

  constexpr float kWidth = 620,
                  kHeight = kPadding + 96 + 28 + 3 * kButtonHeight + 2 * 16 + kPadding;
  ui::Image* pause = MenuCard(s, layer, "Panel_Pause", kWidth, kHeight);
  ui::Image* emblem = Plate(s, pause, "Emblem", palette::kBrass, 48);
  emblem->outline = palette::kBrassDark;
  emblem->outline_width = 3;
  Place(emblem, Pin(kTop).At(0, kPadding).Size(96, 96));
  ui::Image* bars = Plate(s, emblem, "Bars", palette::kInk, 0);
  Fill(bars, 20, 20, 20, 20);
  bars->polygon = {{{14, 10}, {24, 10}, {24, 46}, {14, 46}},
                   {{32, 10}, {42, 10}, {42, 46}, {32, 46}}};
  const float w = kWidth - 2 * kPadding;
  struct Choice {
    ui::Ref<ui::Button>* link;
    const char* name;
    const char* op;
    const char* field;
    const char* caption;
    ui::Color colour, ink;
  } choices[] = {
      {&layout->Pause_Resume_But, "Pause_Resume_But", "Pause_Resume", "Panel_Pause_Resume",
       "Resume", palette::kBrass, palette::kInk},
      {&layout->Pause_Menu_But, "Pause_Menu_But", "Pause_Menu", "Panel_Pause_Menu", "Menu",
       palette::kButtonWood, palette::kCream},
      {&layout->Pause_Quit_But, "Pause_Quit_But", "Pause_Quit", "Panel_Pause_Quit", "Quit",
       palette::kWarRed, palette::kCream},
  };
  float y = kPadding + 96 + 28;
  for (const Choice& c : choices) {
    ui::Button* b = MenuButton(s, pause, labels, c.name, c.op, c.field, c.caption, c.colour, c.ink);
    Place(b, Pin(kTop).At(0, y).Size(w, kButtonHeight));
    *c.link = b;
    y += kButtonHeight + 16;
  }
  layout->Panel_Pause = pause;
  layout->Panel_Menu = Confirmation(s, layer, labels, "Panel_Menu", "Menu",
                                    "Are you sure that you want to go back to the main menu?",
                                    "But_BackToTheMenu", layout->Menu_Yes_But, layout->Menu_No_But);
  layout->Panel_Quit = Confirmation(s, layer, labels, "Panel_Quit", "Quit",
                                    "Are you sure that you want to quit the game?", "But_Quit",
                                    layout->Quit_Yes_But, layout->Quit_No_But);

  // Every panel Escape puts away, with the operation of its close button; the one drawn over the
  // others goes first.
  const ui::Object& root = s.root();
  if (const ui::Object* war = root.FindChild("WD_Panel"))
    layout->WD_But_Show = dynamic_cast<ui::Button*>(war->FindChild("WD_But_Show"));
  layout->closable = {
      {layout->Panel_Menu, "Pause_Back"},
      {layout->Panel_Quit, "Pause_Back"},
      {layout->Panel_Pause, "Pause_Resume"},
      {g.BattleResult_P, "But_BattleResult_Close"},
      {shared.PRE_M_A_N_Panel, "PRE_M_A_N_Cancel"},
      {shared.PRA_Panel, "PreAttack_Cancel"},
      {g.DIP_Panel, "DIP_Close"},
      {shared.CHB_Panel, "CHB_Back"},
      {shared.CH_Panel, "CH_ClosePanel"},
      {root.FindChild("CTR_Panel"), "CTR_Close"},
      {root.FindChild("ECO_Panel"), "ECO_Close"},
      // An event's panel put away unanswered; its entry stays in the list.
      {root.FindChild("WD_Panel"), ""},
      {root.FindChild("NE_Panel"), ""},
  };
  return layout;
}

}  // namespace layout
