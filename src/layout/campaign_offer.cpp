// The offer card: one parchment card in the middle of the map that speaks for another country. A
// diplomatic offer, a notice of what a country did or the end of the game is read on it (the
// event panels fill it), and so is the warning before the player's army enters neutral land or
// attacks a neutral army (the player's army movement fills it). Its buttons are shown in groups by
// whoever opens it: Accept and Reject, a lone OK, Main menu and Continue, or Cancel, Diplomacy
// and War.
#include "layout/campaign_parts.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kWidth = 1000;
constexpr float kHeight = 640;
constexpr float kShieldWidth = 150, kShieldHeight = 166;
constexpr float kButtonHeight = 110;
constexpr float kGap = 24;

struct CardButton {
  ui::Ref<ui::Button>* link;
  const char* name;
  const char* operation;
  const char* field;  // its caption in the catalogue
  ui::Color colour;
  int column, columns;  // where it sits in its row of `columns` equal buttons
};

}  // namespace

void LayOfferCard(ui::Scene& s, GeneralScr& g, SharedLinks& shared, Labels& labels) {
  (void)g;
  ui::Image* card = BorderedCard(s, nullptr, "PRE_M_A_N_Panel");
  Place(card, Pin(kCenter).At(0, -kBar / 2).Size(kWidth, kHeight));
  card->SetShown(false);
  shared.PRE_M_A_N_Panel = card;

  ui::Image* shield = Shield(s, card, "PRE_M_A_N_Shield", &shared.PRE_M_A_N_Color);
  Place(shield, Pin(kTopLeft).At(kPadding, kPadding).Size(kShieldWidth, kShieldHeight));
  shared.PRE_M_A_N_Shield = shield;
  Fill(shared.PRE_M_A_N_Color.Get(), 24, 20, 24, 34);

  const float text_x = kPadding + kShieldWidth + kGap;
  ui::Text* name = Label(s, card, "PRE_M_A_N_Name", "", 48);
  name->align = ui::TextAlign::kLeft;
  Place(name, Pin(kTopLeft).At(text_x, kPadding + 40).Size(kWidth - text_x - kPadding, 80));
  shared.PRE_M_A_N_Name = name;

  ui::Image* divider = Plate(s, card, "Divider", palette::kDivider, 1);
  Place(divider, Pin(kTop).At(0, kPadding + kShieldHeight + 16).Size(kWidth - 2 * kPadding, 3));

  const float text_top = kPadding + kShieldHeight + 36;
  const float text_height = kHeight - text_top - kButtonHeight - 2 * kPadding;
  ui::Image* box = Plate(s, card, "TextBox", {1, 1, 1, 0.22f}, 14);
  box->outline = palette::kParchmentEdge;
  box->outline_width = 2;
  Place(box, Pin(kTop).At(0, text_top).Size(kWidth - 2 * kPadding, text_height));
  // Five lines of a composed message (offer, change of attitude, reason) fit at this size.
  ui::Text* text = Label(s, box, "PRE_M_A_N_MainText", "", 34);
  Fill(text, 24, 12, 24, 12);
  shared.PRE_M_A_N_MainText = text;

  const CardButton buttons[] = {
      {&shared.DO_But_Accept, "DO_But_Accept", "BUT_DO_Accept", "PreMANBut_Accept",
       palette::kGiftGreen, 0, 2},
      {&shared.DO_But_Reject, "DO_But_Reject", "BUT_DO_Reject", "PreMANBut_Reject",
       palette::kWarRed, 1, 2},
      {&shared.DO_But_JustAccept, "DO_But_JustAccept", "BUT_DO_Accept", "PreMANBut_JustAccept",
       palette::kButtonWood, 0, 1},
      {&shared.DO_But_MainMenu, "DO_But_MainMenu", "But_BackToTheMenu", "PreMANBut_MainMenu",
       palette::kButtonWood, 0, 2},
      {&shared.DO_But_Continue, "DO_But_Continue", "BUT_DO_Continue", "PreMANBut_Continue",
       palette::kGiftGreen, 1, 2},
      {&shared.PRE_M_A_N_But_Cancel, "PRE_M_A_N_But_Cancel", "PRE_M_A_N_Cancel", "PreMANBut_Cancel",
       palette::kButtonWood, 0, 3},
      {&shared.PRE_M_A_N_But_Diplomacy, "PRE_M_A_N_But_Diplomacy", "PRE_M_A_N_Diplomacy",
       "PreMANBut_Diplomacy", palette::kGiftGreen, 1, 3},
      {&shared.PRE_M_A_N_But_War, "PRE_M_A_N_But_War", "PRE_M_A_N_War", "PreMANBut_War",
       palette::kWarRed, 2, 3},
  };
  const float row = kWidth - 2 * kPadding;
  for (const CardButton& c : buttons) {
    ui::Button* b = MakeButton(s, card, c.name, c.operation, English(c.field), c.colour);
    const float w = (row - (c.columns - 1) * kGap) / c.columns;
    Place(b,
          Pin(kBottomLeft).At(kPadding + c.column * (w + kGap), -kPadding).Size(w, kButtonHeight));
    b->outline = palette::kIronDark;
    b->outline_width = 2;
    ui::Text* caption = b->FindText();
    caption->font_size = 34;
    labels.emplace_back(c.field, caption);
    b->SetShown(false);
    *c.link = b;
  }
}

}  // namespace layout
