// The chronicle's chart on the card that announces the player's victory or defeat: while the card
// shows the end of the game it grows by the chart's height and the chart stands between its text
// and its buttons (on a window too low for that, it grows wider and the chart stands on its right);
// for any other message the card is as it was laid out. Either way the card keeps to the room
// between the warning line and the bar.
#pragma once

#include <memory>

#include "core/general_scr.h"
#include "layout/chronicle_chart.h"
#include "platform/routines.h"

namespace layout {

class EndOfGameChart {
 public:
  EndOfGameChart(ui::Scene& scene, GeneralScr& g, ui::Object* card, bool russian);
  // Shows the chart when the card shows the end of the game, and puts it away otherwise.
  void Follow();
  ChronicleChart& chart() { return *chart_; }

 private:
  GeneralScr& g_;
  ui::Ref<ui::Object> card_;
  std::unique_ptr<ChronicleChart> chart_;
  ui::Vec2 laid_, set_;  // the card's size without the chart, and as the chart left it
  bool shown_ = false;
};

// Follows the card for as long as the screen is open.
routines::Task WatchEndOfGameCard(EndOfGameChart* chart);

}  // namespace layout
