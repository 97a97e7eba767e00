// The battle-result card of a campaign screen: crossed swords tinted by the outcome, the word for
// it, and a button that puts the card away. Hidden until the player fights a battle.
#include <array>

#include "core/general_scr.h"
#include "layout/campaign_parts.h"
#include "layout/card_room.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

// Where the card's parts stand: on wide and upright windows the swords over the word and the
// button under both; on a low window (a phone held sideways) the swords beside the word and the
// button, in a card as low as the room above the bar.
struct Arrangement {
  ui::Vec2 card;
  Spot swords;
  float icon;
  Spot word;
  Spot divider;
  Spot button;
  float wide;  // the word's, the divider's and the button's
};

constexpr float kIcon = 200;
constexpr float kLowIcon = 148;
constexpr float kLowText = kPadding + kLowIcon + 24;

constexpr Arrangement kWide = {.card = {620, 520},
                               .swords = Pin(kTop).At(0, kPadding),
                               .icon = kIcon,
                               .word = Pin(kTop).At(0, kPadding + kIcon + 24),
                               .divider = Pin(kTop).At(0, kPadding + kIcon + 96),
                               .button = Pin(kBottom).At(0, -kPadding),
                               .wide = 620 - 2 * kPadding};
constexpr Arrangement kLow = {.card = {900, 330},
                              .swords = Pin(kTopLeft).At(kPadding, kPadding),
                              .icon = kLowIcon,
                              .word = Pin(kTopLeft).At(kLowText, kPadding),
                              .divider = Pin(kTopLeft).At(kLowText, kPadding + 76),
                              .button = Pin(kBottomRight).At(-kPadding, -kPadding),
                              .wide = 900 - kLowText - kPadding};

// Centred over the map, clear of the main bar.
constexpr std::array<Node, 5> BattleCard(const Arrangement& a) {
  return {{
      {.name = "BattleResult_P",
       .style = Style::kFramedCard,
       .spot = Pin(kCenter).At(0, -kBar / 2),
       .size = a.card,
       .link = "BattleResult_P",
       .hidden = true},
      {.name = "BattleResult_I",
       .parent = "BattleResult_P",
       .style = Style::kPicture,
       .spot = a.swords,
       .size = {a.icon, a.icon},
       .link = "BattleResult_I",
       .picture = "icons/swords",
       .tint = &palette::kInk},
      {.name = "BattleResult_T",
       .parent = "BattleResult_P",
       .style = Style::kHeading,
       .spot = a.word,
       .size = {a.wide, 64},
       .link = "BattleResult_T"},
      {.name = "Divider",
       .parent = "BattleResult_P",
       .style = Style::kDivider,
       .spot = a.divider,
       .size = {a.wide, 3}},
      {.name = "BattleResult_Close",
       .parent = "BattleResult_P",
       .style = Style::kSecondary,
       .spot = a.button,
       .size = {a.wide, kTapHigh},
       .op = "But_BattleResult_Close",
       .key = "VICDEF_AcceptBut"},
  }};
}

constexpr auto kBattleCard = BattleCard(kWide);
constexpr auto kBattleCardLow = BattleCard(kLow);

}  // namespace

void LayBattleResultPanel(ui::Scene& s, GeneralScr& g, Labels& labels) {
  const Sheet card = BuildSheet(s, nullptr, kBattleCard, {LinksOf(g)}, labels);
  if (!g.screen) return;
  g.screen->OnShape([card, &s](ui::Vec2 root) {
    ArrangeOverMap(card, {kBattleCard, kBattleCardLow, {}}, root, s.screen_mapping().scale.y);
  });
}

}  // namespace layout
