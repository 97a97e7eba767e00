// The battle-result card of a campaign screen: crossed swords tinted by the outcome, the word for
// it, and a button that puts the card away. Hidden until the player fights a battle.
#include "layout/campaign_parts.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kWidth = 620;
constexpr float kHeight = 520;
constexpr float kIcon = 200;

}  // namespace

void LayBattleResultPanel(ui::Scene& s, GeneralScr& g, Labels& labels) {
  ui::Image* panel = Card(s, nullptr, "BattleResult_P");
  // Centred over the map, clear of the main bar.
  Place(panel, Pin(kCenter).At(0, -kBar / 2).Size(kWidth, kHeight));
  panel->SetShown(false);
  g.BattleResult_P = panel;

  ui::Image* inner = s.Create<ui::Image>(panel, "Inner");
  inner->color = palette::kParchment;
  inner->corner_radius = 14;
  inner->outline = palette::kParchmentEdge;
  inner->outline_width = 2;
  Fill(inner, 12, 12, 12, 12);

  ui::Image* swords = Picture(s, panel, "BattleResult_I", "icons/swords", palette::kInk);
  Place(swords, Pin(kTop).At(0, kPadding).Size(kIcon, kIcon));
  g.BattleResult_I = swords;

  ui::Text* title = Label(s, panel, "BattleResult_T", "", 48);
  Place(title, Pin(kTop).At(0, kPadding + kIcon + 24).Size(kWidth - 2 * kPadding, 64));
  g.BattleResult_T = title;

  ui::Image* divider = s.Create<ui::Image>(panel, "Divider");
  divider->color = {0.702f, 0.576f, 0.353f, 1};
  Place(divider, Pin(kTop).At(0, kPadding + kIcon + 96).Size(kWidth - 2 * kPadding, 3));

  ui::Button* close = MakeButton(s, panel, "BattleResult_Close", "But_BattleResult_Close",
                                 English("VICDEF_AcceptBut"));
  Place(close, Pin(kBottom).At(0, -kPadding).Size(kWidth - 2 * kPadding, 110));
  labels.emplace_back("VICDEF_AcceptBut", close->FindText());
}

}  // namespace layout
