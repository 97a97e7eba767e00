// The battle-result card of a campaign screen: crossed swords tinted by the outcome, the word for
// it, and a button that puts the card away. Hidden until the player fights a battle.
#include "layout/campaign_parts.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kWidth = 620;
constexpr float kHeight = 520;
constexpr float kIcon = 200;
constexpr float kInside = kWidth - 2 * kPadding;

// Centred over the map, clear of the main bar.
constexpr Node kBattleCard[] = {
    {.name = "BattleResult_P",
     .style = Style::kFramedCard,
     .spot = Pin(kCenter).At(0, -kBar / 2),
     .size = {kWidth, kHeight},
     .link = "BattleResult_P",
     .hidden = true},
    {.name = "BattleResult_I",
     .parent = "BattleResult_P",
     .style = Style::kPicture,
     .spot = Pin(kTop).At(0, kPadding),
     .size = {kIcon, kIcon},
     .link = "BattleResult_I",
     .picture = "icons/swords",
     .tint = &palette::kInk},
    {.name = "BattleResult_T",
     .parent = "BattleResult_P",
     .style = Style::kHeading,
     .spot = Pin(kTop).At(0, kPadding + kIcon + 24),
     .size = {kInside, 64},
     .link = "BattleResult_T"},
    {.name = "Divider",
     .parent = "BattleResult_P",
     .style = Style::kDivider,
     .spot = Pin(kTop).At(0, kPadding + kIcon + 96),
     .size = {kInside, 3}},
    {.name = "BattleResult_Close",
     .parent = "BattleResult_P",
     .style = Style::kSecondary,
     .spot = Pin(kBottom).At(0, -kPadding),
     .size = {kInside, kTapHigh},
     .op = "But_BattleResult_Close",
     .key = "VICDEF_AcceptBut"},
};

}  // namespace

void LayBattleResultPanel(ui::Scene& s, GeneralScr& g, Labels& labels) {
  BuildSheet(s, nullptr, kBattleCard, {LinksOf(g)}, labels);
}

}  // namespace layout
