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
std::array<Node, 5> BattleCard(const Arrangement& a) {
  const std::string_view card = "BattleResult_P";
  return {
      Part(card, "", Style::kFramedCard, Pin(kCenter).At(0, -kBar / 2).Size(a.card.x, a.card.y))
          .Link(card)
          .Hidden(),
      Part("BattleResult_I", card, Style::kPicture, a.swords.Size(a.icon, a.icon))
          .Link("BattleResult_I")
          .Picture("icons/swords")
          .Tint(palette::kInk),
      Part("BattleResult_T", card, Style::kHeading, a.word.Size(a.wide, 64)).Link("BattleResult_T"),
      Part("Divider", card, Style::kDivider, a.divider.Size(a.wide, 3)),
      Part("BattleResult_Close", card, Style::kSecondary, a.button.Size(a.wide, kTapHigh))
          .Op("But_BattleResult_Close")
          .Key("VICDEF_AcceptBut"),
  };
}

const auto kBattleCard = BattleCard(kWide);
const auto kBattleCardLow = BattleCard(kLow);

}  // namespace

void LayBattleResultPanel(ui::Scene& s, GeneralScr& g, Labels& labels) {
  const Sheet card = BuildSheet(s, nullptr, kBattleCard, {LinksOf(g)}, labels);
  if (!g.screen) return;
  g.screen->OnShape([card, &s](ui::Vec2 root) {
    ArrangeOverMap(card, {kBattleCard, kBattleCardLow, {}}, root, s.screen_mapping().scale.y);
  });
}

}  // namespace layout
