// The offer card: one parchment card in the middle of the map that speaks for another country. A
// diplomatic offer, a notice of what a country did or the end of the game is read on it (the
// event panels fill it), and so is the warning before the player's army enters neutral land or
// attacks a neutral army (the player's army movement fills it). Its buttons are shown in groups by
// whoever opens it: Accept and Reject, a lone OK, Main menu and Continue, or Cancel, Diplomacy
// and War.
#include <array>

#include "core/general_scr.h"
#include "layout/campaign_parts.h"
#include "layout/card_room.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kGap = 24;
// Between two rows of buttons.
constexpr float kRowGap = 16;

// Where the card's parts stand in one arrangement. The buttons run along the card's foot: on an
// upright card two to a row, the third (Cancel) under the other two.
struct Arrangement {
  ui::Vec2 card;
  ui::Vec2 shield;
  Inset arms;  // the arms inside the shield's body
  Spot name;
  ui::Vec2 name_size;
  Spot divider;
  float divider_wide;
  Spot box;
  ui::Vec2 box_size;
  float type;     // the buttons' captions
  float message;  // the message's
  bool upright = false;
};

// The picture of the wide windows; a low window (a phone held sideways) has the message beside
// the shield and the card as low as the room above the bar; an upright one the message under
// the shield in a narrow card.
constexpr Arrangement kLandscape = {
    .card = {1000, 640},
    .shield = {150, 166},
    .arms = {24, 20, 24, 34},
    .name = Pin(kTopLeft).At(210, kPadding + 40),
    .name_size = {754, 80},
    .divider = Pin(kTop).At(0, 218),
    .divider_wide = 928,
    .box = Pin(kTop).At(0, 238),
    .box_size = {928, 220},
    // Five lines of a composed message (offer, change of attitude, reason) fit the box.
    .type = 34,
    .message = 34};
constexpr Arrangement kLow = {.card = {1000, 420},
                              .shield = {120, 133},
                              .arms = {19, 16, 19, 27},
                              .name = Pin(kTopLeft).At(180, kPadding),
                              .name_size = {784, 64},
                              .divider = Pin(kTopLeft).At(180, 108),
                              .divider_wide = 784,
                              .box = Pin(kTopLeft).At(180, 120),
                              .box_size = {784, 138},
                              .type = 36,
                              .message = 30};
constexpr Arrangement kUpright = {.card = {600, 834},
                                  .shield = {150, 166},
                                  .arms = {24, 20, 24, 34},
                                  .name = Pin(kTopLeft).At(210, kPadding + 40),
                                  .name_size = {354, 80},
                                  .divider = Pin(kTop).At(0, 218),
                                  .divider_wide = 528,
                                  .box = Pin(kTop).At(0, 238),
                                  .box_size = {528, 300},
                                  .type = 34,
                                  .message = 34,
                                  .upright = true};

Node Button(const Arrangement& a, std::string_view name, Style style, std::string_view op,
            std::string_view key, int column, int columns) {
  int row = 0;
  if (a.upright && columns == 3) {
    row = column == 0 ? 0 : 1;
    columns = column == 0 ? 1 : 2;
    column = column == 0 ? 0 : column - 1;
  }
  const float inside = a.card.x - 2 * kPadding;
  const float wide = (inside - (columns - 1) * kGap) / columns;
  const float x = kPadding + column * (wide + kGap), y = -kPadding - row * (kTapHigh + kRowGap);
  return Part(name, "PRE_M_A_N_Panel", style, Pin(kBottomLeft).At(x, y).Size(wide, kTapHigh))
      .Link(name)
      .Op(op)
      .Key(key)
      .Font(a.type)
      // Two to a narrow card's row, the longer captions shrink a little.
      .Fits({.smallest = a.upright && columns > 1 ? 26.0f : 0.0f})
      .Hidden();
}

std::array<Node, 16> OfferCard(const Arrangement& a) {
  const std::string_view card = "PRE_M_A_N_Panel", shield = "PRE_M_A_N_Shield";
  return {
      Part(card, "", Style::kFramedCard, Pin(kCenter).At(0, -kBar / 2).Size(a.card.x, a.card.y))
          .Link(card)
          .Hidden(),
      // The speaking country's shield: its colour on the body, its arms, the rim.
      Part(shield, card, Style::kPicture,
           Pin(kTopLeft).At(kPadding, kPadding).Size(a.shield.x, a.shield.y))
          .Link(shield)
          .Picture("icons/region_shield"),
      Part("PRE_M_A_N_Shield_Ico", shield, Style::kPicture).Link("PRE_M_A_N_Color").Within(a.arms),
      Part("PRE_M_A_N_Shield_Rim", shield, Style::kPicture).Picture("icons/region_shield_rim"),
      Part("PRE_M_A_N_Name", card, Style::kHeading, a.name.Size(a.name_size.x, a.name_size.y))
          .Link("PRE_M_A_N_Name")
          .Left(),
      Part("Divider", card, Style::kDivider, a.divider.Size(a.divider_wide, 3)),
      Part("TextBox", card, Style::kWell, a.box.Size(a.box_size.x, a.box_size.y)),
      Part("PRE_M_A_N_MainText", "TextBox", Style::kBody)
          .Link("PRE_M_A_N_MainText")
          .Font(a.message)
          .Within({24, 12, 24, 12}),
      Button(a, "DO_But_Accept", Style::kGift, "BUT_DO_Accept", "PreMANBut_Accept", 0, 2),
      Button(a, "DO_But_Reject", Style::kDanger, "BUT_DO_Reject", "PreMANBut_Reject", 1, 2),
      Button(a, "DO_But_JustAccept", Style::kSecondary, "BUT_DO_Accept", "PreMANBut_JustAccept", 0,
             1),
      Button(a, "DO_But_MainMenu", Style::kSecondary, "But_BackToTheMenu", "PreMANBut_MainMenu", 0,
             2),
      Button(a, "DO_But_Continue", Style::kGift, "BUT_DO_Continue", "PreMANBut_Continue", 1, 2),
      Button(a, "PRE_M_A_N_But_Cancel", Style::kSecondary, "PRE_M_A_N_Cancel", "PreMANBut_Cancel",
             0, 3),
      Button(a, "PRE_M_A_N_But_Diplomacy", Style::kGift, "PRE_M_A_N_Diplomacy",
             "PreMANBut_Diplomacy", 1, 3),
      Button(a, "PRE_M_A_N_But_War", Style::kDanger, "PRE_M_A_N_War", "PreMANBut_War", 2, 3),
  };
}

const auto kOfferCard = OfferCard(kLandscape);
const auto kOfferCardLow = OfferCard(kLow);
const auto kOfferCardUpright = OfferCard(kUpright);

}  // namespace

void LayOfferCard(ui::Scene& s, GeneralScr& g, SharedLinks& shared, Labels& labels) {
  const Sheet card = BuildSheet(s, nullptr, kOfferCard, {LinksOf(shared)}, labels);
  if (!g.screen) return;
  g.screen->OnShape([card, &s](ui::Vec2 root) {
    ArrangeOverMap(card, {kOfferCard, kOfferCardLow, kOfferCardUpright}, root,
                   s.screen_mapping().scale.y);
  });
}

}  // namespace layout
