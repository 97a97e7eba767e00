#include "layout/end_of_game_chart.h"

#include <algorithm>

#include "events/event_scr.h"
#include "layout/card_room.h"
#include "layout/panel_registry.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kChartHigh = 190;
constexpr float kSide = 48;  // between the chart and the card's edges
// Between the text and the buttons: the card's padding and its buttons' height under it.
constexpr float kAboveBottom = 36 + 110 + 16;
constexpr float kBelowChart = 20;  // between the chart and the buttons
constexpr float kNarrow = 800, kNarrowLegend = 64;
// How much wider the card grows where the chart stands beside the message; there the card is
// drawn smaller (it is the low window's), so the chart's type is larger.
constexpr float kBesideWide = 640, kBesideType = 1.3f;
constexpr double kPoll = 0.05;

bool EndOfGame(const GeneralScr& g) {
  const EventScr* e = g.SelectedEvent.Get();
  return e && (e->Eve_ID == "GDefeat" || e->Eve_ID == "GVictory");
}

// The card, grown by the chart or back to its own height, fitted anew into the room over the map
// from where it stands: it keeps clear of the warning line and the bar.
void FitWhereItStands(ui::Object& card) {
  const ui::RectTransform& r = card.rect;
  const Spot at{.anchor = r.anchor_min, .pivot = r.pivot, .offset = r.position};
  const ui::Scene& s = card.scene();
  FitCardInRoom(card, s.root().rect.size, at, s.screen_mapping().scale.y);
}

}  // namespace

EndOfGameChart::EndOfGameChart(ui::Scene& s, GeneralScr& g, ui::Object* card, bool russian)
    : g_(g), card_(card) {
  const ui::Vec2 size{card->rect.size.x - 2 * kSide, kChartHigh - kBelowChart};
  chart_ = std::make_unique<ChronicleChart>(s, card, "PRE_M_A_N_Chronicle", size, russian);
  Place(chart_->root(), Pin(kBottom).At(0, -kAboveBottom).Size(size.x, size.y));
  chart_->root()->SetShown(false);
  laid_ = card->rect.size;
}

void EndOfGameChart::Follow() {
  ui::Object* card = card_.Get();
  if (!card) return;
  const bool show = card->ShownInHierarchy() && EndOfGame(g_);
  // The player's shield and name head the card, unless the chart must take their place.
  ui::Object* header[] = {FindNamed(*card, "PRE_M_A_N_Shield"), FindNamed(*card, "PRE_M_A_N_Name")};
  const ui::Object* divider = FindNamed(*card, "Divider");
  // The card takes the window's shape and may be laid anew while the chart is shown: what it was
  // laid as is what the chart is added to.
  if (show && (!shown_ || card->rect.size != set_)) laid_ = card->rect.size;
  bool in_header = false;
  if (show) {
    const ui::Scene& s = card->scene();
    const ui::Vec2 root = s.root().rect.size;
    const float readable =
        RoomOverMap(root).high() / LeastGoalScale(*card, s.screen_mapping().scale.y);
    // A narrow card's chart (a phone held upright) is taller, for its legend to stand in one
    // column beside a plot of half its width.
    const float legend = laid_.x < kNarrow ? kNarrowLegend : 0;
    if (laid_.y + kChartHigh + legend <= readable || !divider) {
      const ui::Vec2 chart{laid_.x - 2 * kSide, kChartHigh - kBelowChart + legend};
      Place(chart_->root(), Pin(kBottom).At(0, -kAboveBottom).Size(chart.x, chart.y));
      chart_->Resize(chart);
      set_ = {laid_.x, laid_.y + kChartHigh + legend};
    } else if (root.x >= root.y) {
      // Too low a room for the card grown taller (a phone held sideways): it grows wider
      // instead, the chart down its right side.
      const ui::Vec2 chart{kBesideWide - kPadding, laid_.y - 2 * kPadding};
      Place(chart_->root(), Pin(kTopRight).At(-kPadding, kPadding).Size(chart.x, chart.y));
      chart_->Resize(chart, kBesideType);
      set_ = {laid_.x + kBesideWide, laid_.y};
    } else {
      // No room to grow at all (a small phone held upright): the chart takes the shield's
      // and name's place over the divider.
      in_header = true;
      const ui::Vec2 chart{laid_.x - 2 * kSide, divider->rect.position.y - kPadding - kBelowChart};
      Place(chart_->root(), Pin(kTop).At(0, kPadding).Size(chart.x, chart.y));
      chart_->Resize(chart);
      set_ = laid_;
    }
    card->rect.size = set_;
    FitWhereItStands(*card);
  } else if (shown_) {
    card->rect.size = laid_;
    FitWhereItStands(*card);
  }
  for (ui::Object* o : header) {
    if (o) o->SetShown(!in_header);
  }
  if (show != shown_) chart_->root()->SetShown(show);
  shown_ = show;
  if (show) chart_->Draw(g_);
}

routines::Task WatchEndOfGameCard(EndOfGameChart* chart) {
  for (;;) {
    // It only follows the card: a poll, which an idle window sleeps past.
    co_await routines::Poll(kPoll);
    chart->Follow();
  }
}

}  // namespace layout
