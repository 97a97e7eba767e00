// The war-declared panel and the notice panel that an event entry opens, and the links to the
// offer card; shared by every entry: the event template links to them and its copies keep those
// links.
#include "events/event_scr.h"
#include "layout/campaign_parts.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kPad = 36;
constexpr float kButtonHeight = 104;

// The war-declared panel: a red title band, then the aggressors left and the defenders right,
// each side in a box of shield slots with the button that joins (or calls allies to) that side
// under it, and the verdict (ok / ignore) at the bottom.
constexpr float kWarWidth = 1320;
constexpr float kTitleBand = 118;
constexpr float kSideCaptionY = kTitleBand + 18;
constexpr float kBoxY = kSideCaptionY + 60;
constexpr float kMiddle = 150;
constexpr float kBoxWidth = (kWarWidth - 2 * kPad - kMiddle) / 2;
constexpr float kSlotW = 118, kSlotH = 134, kSlotGap = 22;
constexpr float kBoxHeight = 2 * kSlotH + 3 * 16;
constexpr float kNamesHeight = 40;
constexpr float kSideButtonY = kBoxY + kBoxHeight + kNamesHeight + 24;
constexpr float kVerdictY = kSideButtonY + kButtonHeight + 20;
constexpr float kWarHeight = kVerdictY + kButtonHeight + kPad;
constexpr int kSlotsPerSide = 6;

// Above the bar, centred in what is left of the screen.
constexpr float kAboveBar = 1080 - 128;

ui::Button* PanelButton(ui::Scene& s, ui::Object* parent, Labels& labels, const std::string& name,
                        const std::string& op, ui::Color colour, ui::Color ink = palette::kCream) {
  ui::Button* b = MakeButton(s, parent, name, op, English(name), colour);
  b->outline = palette::kIronDark;
  b->outline_width = 2;
  ui::Text* text = b->FindText();
  text->color = ink;
  text->font_size = 34;
  Fill(text, 16, 4, 16, 4);
  labels.emplace_back(name, text);
  return b;
}

// One side of the war: its caption and its box of six shield slots, each slot a faint empty
// shield with the country's shield (body and emblem, hidden until filled) over it.
void Side(ui::Scene& s, ui::Object* panel, Labels& labels, const std::string& caption_field,
          float x, std::vector<ui::Ref<ui::Image>>& colors, std::vector<ui::Ref<ui::Image>>& icons,
          ui::Ref<ui::Text>& names) {
  ui::Text* title = Label(s, panel, caption_field, English(caption_field), 40);
  Place(title, Pin(kTopLeft).At(x, kSideCaptionY).Size(kBoxWidth, 56));
  labels.emplace_back(caption_field, title);
  ui::Image* box = Plate(s, panel, caption_field + "_Box", {0.42f, 0.31f, 0.19f, 0.08f}, 14);
  box->outline = palette::kParchmentEdge;
  box->outline_width = 2;
  Place(box, Pin(kTopLeft).At(x, kBoxY).Size(kBoxWidth, kBoxHeight));
  ui::Text* named = Label(s, panel, caption_field + "_Names", "", 28, palette::kCaption);
  Place(named, Pin(kTopLeft).At(x, kBoxY + kBoxHeight + 10).Size(kBoxWidth, kNamesHeight));
  named->bold = false;
  names = named;
  const float row_width = 3 * kSlotW + 2 * kSlotGap;
  for (int k = 0; k < kSlotsPerSide; ++k) {
    const float sx = (kBoxWidth - row_width) / 2 + (k % 3) * (kSlotW + kSlotGap);
    const float sy = 16 + (k / 3) * (kSlotH + 16);
    ui::Image* empty =
        Picture(s, box, "EmptySlot", "icons/region_shield", {0.86f, 0.78f, 0.58f, 0.55f});
    Place(empty, Pin(kTopLeft).At(sx, sy).Size(kSlotW, kSlotH));
    const std::string n = std::to_string(k);
    ui::Image* body = Picture(s, box, caption_field + "_Color_" + n, "icons/region_shield");
    Place(body, Pin(kTopLeft).At(sx, sy).Size(kSlotW, kSlotH));
    body->SetShown(false);
    ui::Image* emblem = Picture(s, body, caption_field + "_Ico_" + n, "");
    Fill(emblem, 16, 12, 16, 24);
    Fill(Picture(s, body, "Rim", "icons/region_shield_rim"));
    colors.push_back(body);
    icons.push_back(emblem);
  }
}

void LayWarPanel(ui::Scene& s, EventScr& e, Labels& labels) {
  ui::Image* panel = Card(s, nullptr, "WD_Panel");
  Place(panel, Pin(kTop).At(0, (kAboveBar - kWarHeight) / 2).Size(kWarWidth, kWarHeight));
  panel->SetShown(false);
  e.WD_Panel = panel;

  ui::Image* band = Plate(s, panel, "WD_TitleBand", palette::kWarRed, 18);
  band->outline = {0.49f, 0.14f, 0.08f, 1};
  band->outline_width = 3;
  Place(band, Pin(kTop).At(0, 6).Size(kWarWidth - 12, kTitleBand - 6));
  ui::Text* title =
      Label(s, band, "WD_WarDiclarated_Str", English("WD_WarDiclarated_Str"), 48, palette::kCream);
  labels.emplace_back("WD_WarDiclarated_Str", title);
  for (float side : {-1.0f, 1.0f}) {
    ui::Image* swords = Picture(s, band, "Swords", "icons/swords", palette::kCream);
    Place(swords, Pin(kCenter).Pivot(kCenter).At(side * 330, 0).Size(60, 60));
  }

  const float right = kPad + kBoxWidth + kMiddle;
  Side(s, panel, labels, "WD_Agressors", kPad, e.WD_Agressors_Color, e.WD_Agressors_Ico,
       e.WD_Agressors_Names);
  Side(s, panel, labels, "WD_Defenders", right, e.WD_Defenders_Color, e.WD_Defenders_Ico,
       e.WD_Defenders_Names);
  ui::Image* disc = Plate(s, panel, "WD_Versus", palette::kWarRed, 58);
  disc->outline = palette::kIronDark;
  disc->outline_width = 3;
  Place(disc, Pin(kTop).Pivot(kCenter).At(0, kBoxY + kBoxHeight / 2).Size(116, 116));
  Place(Picture(s, disc, "Swords", "icons/swords", palette::kCream), Pin(kCenter).Size(72, 72));

  // Each side's own answer sits under that side; the player's side is the left one when the
  // player declared the war, the right one when the war was declared on the player.
  struct SideButton {
    ui::Ref<ui::Button>* link;
    const char* name;
    const char* op;
    float x;
  } side_buttons[] = {
      {&e.WD_But_JoinA, "WD_But_JoinA", "BUT_Join_A", kPad},
      {&e.WD_But_CallAllies, "WD_But_CallAllies", "BUT_CallAllies", kPad},
      {&e.WD_But_JoinP, "WD_But_JoinP", "BUT_Join_P", right},
      {&e.WD_But_AskAllies, "WD_But_AskAllies", "BUT_AskAlliesHelp", right},
  };
  for (const SideButton& b : side_buttons) {
    ui::Button* button = PanelButton(s, panel, labels, b.name, b.op, palette::kWarRed);
    Place(button, Pin(kTopLeft).At(b.x, kSideButtonY).Size(kBoxWidth, kButtonHeight));
    button->SetShown(false);
    *b.link = button;
  }
  // Where the war is, left of the verdict: the panel goes away unanswered and the map shows it.
  ui::Button* show = PanelButton(s, panel, labels, "WD_But_Show", "WD_ShowOnMap",
                                 palette::kParchment, palette::kInk);
  show->outline = palette::kInk;
  Place(show, Pin(kTopLeft).At(kPad, kVerdictY).Size(kBoxWidth, kButtonHeight));
  ui::Button* ok =
      PanelButton(s, panel, labels, "WD_But_Ok", "BUT_OkWar", palette::kBrass, palette::kInk);
  ok->outline = palette::kBrassDark;
  Place(ok, Pin(kTopLeft).At(right, kVerdictY).Size(kBoxWidth, kButtonHeight));
  ok->SetShown(false);
  e.WD_But_Ok = ok;
  ui::Button* ignore = PanelButton(s, panel, labels, "WD_But_Ignore", "BUT_IgnoreWar",
                                   palette::kParchment, palette::kInk);
  ignore->outline = palette::kInk;
  Place(ignore, Pin(kTopLeft).At(right, kVerdictY).Size(kBoxWidth, kButtonHeight));
  ignore->SetShown(false);
  e.WD_But_Ignore = ignore;
}

// The notice panel: a warning sign, the shortage and what to do about it, and Accept.
void LayNoticePanel(ui::Scene& s, EventScr& e, Labels& labels) {
  constexpr float kWidth = 1100, kHeight = 560;
  ui::Image* panel = Card(s, nullptr, "NE_Panel");
  Place(panel, Pin(kTop).At(0, (kAboveBar - kHeight) / 2).Size(kWidth, kHeight));
  panel->SetShown(false);
  e.NE_Panel = panel;
  ui::Image* sign = Plate(s, panel, "NE_Sign", palette::kWarning, 52);
  sign->outline = palette::kWarningEdge;
  sign->outline_width = 5;
  Place(sign, Pin(kTop).At(0, kPad).Size(104, 104));
  Label(s, sign, "NE_Sign_Mark", "!", 72, palette::kInk);
  ui::Image* plate = Plate(s, panel, "NE_TextPlate", {0.42f, 0.31f, 0.19f, 0.08f}, 14);
  plate->outline = palette::kParchmentEdge;
  plate->outline_width = 2;
  Place(plate, Pin(kTop).At(0, kPad + 124).Size(kWidth - 2 * kPad, 220));
  ui::Text* text = Label(s, plate, "NE_MainText", "", 38);
  Fill(text, 24, 12, 24, 12);
  e.NE_MainText = text;
  ui::Button* accept =
      PanelButton(s, panel, labels, "NE_But_Accept", "BUT_NE_Accept", {0.31f, 0.62f, 0.33f, 1});
  Place(accept, Pin(kBottom).At(0, -kPad).Size(508, kButtonHeight));
}

}  // namespace

void LayEventPanels(ui::Scene& s, GeneralScr& g, const SharedLinks& shared, Labels& labels) {
  ui::Object* prefab = g.EventsPrefab.Get();
  EventScr* e = prefab ? prefab->record_as<EventScr>() : nullptr;
  if (!e) return;
  LayWarPanel(s, *e, labels);
  LayNoticePanel(s, *e, labels);
  // Offers, the answers to region requests and the end of the game are read on the offer card,
  // which also warns before neutral land: the one card another country speaks on.
  e->DO_Panel = shared.PRE_M_A_N_Panel;
  e->DO_name = shared.PRE_M_A_N_Name;
  e->DO_Color = shared.PRE_M_A_N_Shield;
  e->DO_Ico = shared.PRE_M_A_N_Color;
  e->DO_MainText = shared.PRE_M_A_N_MainText;
  e->DO_But_JustAccept = shared.DO_But_JustAccept;
  e->DO_But_Accept = shared.DO_But_Accept;
  e->DO_But_Reject = shared.DO_But_Reject;
  e->DO_But_MainMenu = shared.DO_But_MainMenu;
  e->DO_But_Continue = shared.DO_But_Continue;
  e->PRE_M_A_N_But_Cancel = shared.PRE_M_A_N_But_Cancel;
  e->PRE_M_A_N_But_Diplomacy = shared.PRE_M_A_N_But_Diplomacy;
  e->PRE_M_A_N_But_War = shared.PRE_M_A_N_But_War;
}

}  // namespace layout
