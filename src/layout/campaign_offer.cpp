// The offer card: one parchment card in the middle of the map that speaks for another country. A
// diplomatic offer, a notice of what a country did or the end of the game is read on it (the
// event panels fill it), and so is the warning before the player's army enters neutral land or
// attacks a neutral army (the player's army movement fills it). Its buttons are shown in groups by
// whoever opens it: Accept and Reject, a lone OK, Main menu and Continue, or Cancel, Diplomacy
// and War.
#include "layout/campaign_parts.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kWidth = 1000;
constexpr float kHeight = 640;
constexpr float kInside = kWidth - 2 * kPadding;
constexpr float kShieldWidth = 150, kShieldHeight = 166;
constexpr float kGap = 24;
constexpr float kTextX = kPadding + kShieldWidth + kGap;
constexpr float kTextTop = kPadding + kShieldHeight + 36;
// The buttons' type, and the message's: five lines of a composed message (offer, change of
// attitude, reason) fit at this size.
constexpr float kType = 34;

// A button's place in its row of `columns` equal buttons along the card's foot.
constexpr float ButtonWidth(int columns) {
  return (kInside - (columns - 1) * kGap) / columns;
}
constexpr Spot ButtonSpot(int column, int columns) {
  return Pin(kBottomLeft).At(kPadding + column * (ButtonWidth(columns) + kGap), -kPadding);
}
constexpr ui::Vec2 ButtonSize(int columns) {
  return {ButtonWidth(columns), kTapHigh};
}

constexpr Node Button(std::string_view name, Style style, std::string_view op, std::string_view key,
                      int column, int columns) {
  return {.name = name,
          .parent = "PRE_M_A_N_Panel",
          .style = style,
          .spot = ButtonSpot(column, columns),
          .size = ButtonSize(columns),
          .link = name,
          .op = op,
          .key = key,
          .font = kType,
          .hidden = true};
}

constexpr Node kOfferCard[] = {
    {.name = "PRE_M_A_N_Panel",
     .style = Style::kFramedCard,
     .spot = Pin(kCenter).At(0, -kBar / 2),
     .size = {kWidth, kHeight},
     .link = "PRE_M_A_N_Panel",
     .hidden = true},
    // The speaking country's shield: its colour on the body, its arms, the rim.
    {.name = "PRE_M_A_N_Shield",
     .parent = "PRE_M_A_N_Panel",
     .style = Style::kPicture,
     .spot = Pin(kTopLeft).At(kPadding, kPadding),
     .size = {kShieldWidth, kShieldHeight},
     .link = "PRE_M_A_N_Shield",
     .picture = "icons/region_shield"},
    {.name = "PRE_M_A_N_Shield_Ico",
     .parent = "PRE_M_A_N_Shield",
     .style = Style::kPicture,
     .link = "PRE_M_A_N_Color",
     .inset = {24, 20, 24, 34}},
    {.name = "PRE_M_A_N_Shield_Rim",
     .parent = "PRE_M_A_N_Shield",
     .style = Style::kPicture,
     .picture = "icons/region_shield_rim"},
    {.name = "PRE_M_A_N_Name",
     .parent = "PRE_M_A_N_Panel",
     .style = Style::kHeading,
     .spot = Pin(kTopLeft).At(kTextX, kPadding + 40),
     .size = {kWidth - kTextX - kPadding, 80},
     .link = "PRE_M_A_N_Name",
     .align = ui::TextAlign::kLeft},
    {.name = "Divider",
     .parent = "PRE_M_A_N_Panel",
     .style = Style::kDivider,
     .spot = Pin(kTop).At(0, kPadding + kShieldHeight + 16),
     .size = {kInside, 3}},
    {.name = "TextBox",
     .parent = "PRE_M_A_N_Panel",
     .style = Style::kWell,
     .spot = Pin(kTop).At(0, kTextTop),
     .size = {kInside, kHeight - kTextTop - kTapHigh - 2 * kPadding}},
    {.name = "PRE_M_A_N_MainText",
     .parent = "TextBox",
     .style = Style::kBody,
     .link = "PRE_M_A_N_MainText",
     .font = kType,
     .inset = {24, 12, 24, 12}},
    Button("DO_But_Accept", Style::kGift, "BUT_DO_Accept", "PreMANBut_Accept", 0, 2),
    Button("DO_But_Reject", Style::kDanger, "BUT_DO_Reject", "PreMANBut_Reject", 1, 2),
    Button("DO_But_JustAccept", Style::kSecondary, "BUT_DO_Accept", "PreMANBut_JustAccept", 0, 1),
    Button("DO_But_MainMenu", Style::kSecondary, "But_BackToTheMenu", "PreMANBut_MainMenu", 0, 2),
    Button("DO_But_Continue", Style::kGift, "BUT_DO_Continue", "PreMANBut_Continue", 1, 2),
    Button("PRE_M_A_N_But_Cancel", Style::kSecondary, "PRE_M_A_N_Cancel", "PreMANBut_Cancel", 0, 3),
    Button("PRE_M_A_N_But_Diplomacy", Style::kGift, "PRE_M_A_N_Diplomacy", "PreMANBut_Diplomacy", 1,
           3),
    Button("PRE_M_A_N_But_War", Style::kDanger, "PRE_M_A_N_War", "PreMANBut_War", 2, 3),
};

}  // namespace

void LayOfferCard(ui::Scene& s, GeneralScr& g, SharedLinks& shared, Labels& labels) {
  (void)g;
  BuildSheet(s, nullptr, kOfferCard, {LinksOf(shared)}, labels);
}

}  // namespace layout
