// The chronicle as a line chart: every country's regions turn by turn, one line in each country's
// colour (the player's drawn over the others and thicker), over a pale plot with its scale and its
// first and last turn under it, and right of it the legend: each country's colour beside its name.
// A small component of its own: a panel lays it where it has room and draws it as it opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/general_scr.h"
#include "platform/ui.h"

namespace layout {

class ChronicleChart {
 public:
  // Lays the chart as a group named `name` under `parent`, `size` reference pixels (the caller
  // places the group); `russian` chooses its captions.
  ChronicleChart(ui::Scene& scene, ui::Object* parent, const std::string& name, ui::Vec2 size,
                 bool russian);

  ui::Object* root() const { return root_.Get(); }
  // Gives the chart another size and its type another scale (its parts are laid again as it is
  // next drawn).
  void Resize(ui::Vec2 size, float type = 1);
  // Draws the chronicle as it stands now; nothing is redrawn when it has not changed.
  void Draw(const GeneralScr& g);
  // The points of country k's line as last drawn, in the plot's own pixels (for tests).
  const std::vector<ui::Vec2>& Points(int32_t k) const;
  // Country k's name in the legend as last drawn ("" when it has none: it never held land).
  std::string LegendName(int32_t k) const;

 private:
  void LayParts();
  void DrawLegend(const GeneralScr& g);

  ui::Ref<ui::Object> root_, legend_;
  float legend_wide_ = 0;  // the room right of the plot the legend takes
  float legend_high_ = 0;  // or the room under it, on a chart too narrow for that
  ui::Ref<ui::Image> plot_;
  ui::Ref<ui::Text> title_, first_, last_, top_, bottom_;
  std::vector<ui::Ref<ui::Image>> lines_, swatches_;
  std::vector<ui::Ref<ui::Text>> names_;
  float type_ = 1;
  std::vector<std::vector<ui::Vec2>> points_;
  ui::Vec2 size_;
  bool russian_ = false;
  // What was drawn last: the first turn and every count.
  int32_t drawn_first_ = -1;
  std::vector<std::vector<int32_t>> drawn_;
};

}  // namespace layout
