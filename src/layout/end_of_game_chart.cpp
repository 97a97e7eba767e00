#include "layout/end_of_game_chart.h"

#include <algorithm>

#include "events/event_scr.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kChartHigh = 190;
constexpr float kSide = 48;  // between the chart and the card's edges
// Between the text and the buttons: the card's padding and its buttons' height under it.
constexpr float kAboveBottom = 36 + 110 + 16;
constexpr double kPoll = 0.05;

bool EndOfGame(const GeneralScr& g) {
  const EventScr* e = g.SelectedEvent.Get();
  return e && (e->Eve_ID == "GDefeat" || e->Eve_ID == "GVictory");
}

}  // namespace

EndOfGameChart::EndOfGameChart(ui::Scene& s, GeneralScr& g, ui::Object* card, bool russian)
    : g_(g), card_(card) {
  const float wide = card->rect.size.x - 2 * kSide;
  chart_wide_ = wide;
  chart_ = std::make_unique<ChronicleChart>(s, card, "PRE_M_A_N_Chronicle",
                                            ui::Vec2{wide, kChartHigh - 20}, russian);
  Place(chart_->root(), Pin(kBottom).At(0, -kAboveBottom).Size(wide, kChartHigh - 20));
  chart_->root()->SetShown(false);
  laid_high_ = card->rect.size.y;
}

void EndOfGameChart::Follow() {
  ui::Object* card = card_.Get();
  if (!card) return;
  const bool show = card->ShownInHierarchy() && EndOfGame(g_);
  if (show) {
    // The card takes the window's shape (narrower than the chart on a phone held upright) and
    // may be laid anew while the chart is shown: the chart is drawn smaller to keep inside it,
    // and the card grows by the chart over whatever height it was last given.
    if (!shown_ || card->rect.size.y != grown_high_) laid_high_ = card->rect.size.y;
    const float k = std::min(1.0f, (card->rect.size.x - 2 * kSide) / chart_wide_);
    chart_->root()->rect.scale = {k, k};
    grown_high_ = laid_high_ + kChartHigh * k;
    card->rect.size.y = grown_high_;
  } else if (shown_) {
    card->rect.size.y = laid_high_;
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
