#include "layout/chronicle_chart.h"

#include <algorithm>

#include "layout/map_view.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kTitleHigh = 36;
constexpr float kScaleWide = 48;  // the scale's numbers on the left
constexpr float kTurnsHigh = 32;  // the first and last turn under the plot
constexpr float kInset = 8;       // the lines keep off the plot's edge
constexpr float kLine = 4, kPlayerLine = 7;
// Large enough to be read on a phone held sideways, where the cards are drawn at half size.
constexpr float kTitleType = 28, kCaptionType = 26;

ui::Text* Caption(ui::Scene& s, ui::Object* parent, const std::string& name, float size,
                  ui::TextAlign align) {
  ui::Text* t = Label(s, parent, name, "", size, palette::kCaption);
  t->align = align;
  return t;
}

}  // namespace

ChronicleChart::ChronicleChart(ui::Scene& s, ui::Object* parent, const std::string& name,
                               ui::Vec2 size, bool russian)
    : size_(size), russian_(russian) {
  ui::Object* root = Group(s, parent, name);
  Place(root, Pin(kTopLeft).Size(size.x, size.y));
  root_ = root;
  ui::Text* title = Caption(s, root, name + "_Title", kTitleType, ui::TextAlign::kLeft);
  title->text = Say(Word::kChartTitle, russian);
  Place(title, Pin(kTopLeft).At(kScaleWide, 0).Size(size.x - kScaleWide, kTitleHigh));
  title_ = title;
  ui::Image* plot = Plate(s, root, name + "_Plot", {1, 1, 1, 0.35f}, 8);
  plot->outline = palette::kParchmentEdge;
  plot->outline_width = 2;
  Place(plot, Pin(kTopLeft)
                  .At(kScaleWide, kTitleHigh)
                  .Size(size.x - kScaleWide, size.y - kTitleHigh - kTurnsHigh));
  plot_ = plot;
  top_ = Caption(s, root, name + "_Most", kCaptionType, ui::TextAlign::kRight);
  Place(top_.Get(), Pin(kTopLeft).At(0, kTitleHigh).Size(kScaleWide - 8, 30));
  bottom_ = Caption(s, root, name + "_Zero", kCaptionType, ui::TextAlign::kRight);
  bottom_->text = "0";
  Place(bottom_.Get(), Pin(kBottomLeft).At(0, -kTurnsHigh).Size(kScaleWide - 8, 30));
  first_ = Caption(s, root, name + "_First", kCaptionType, ui::TextAlign::kLeft);
  Place(first_.Get(), Pin(kBottomLeft).At(kScaleWide, 0).Size(200, kTurnsHigh));
  last_ = Caption(s, root, name + "_Last", kCaptionType, ui::TextAlign::kRight);
  Place(last_.Get(), Pin(kBottomRight).Size(200, kTurnsHigh));
}

const std::vector<ui::Vec2>& ChronicleChart::Points(int32_t k) const {
  static const std::vector<ui::Vec2> kNone;
  return k >= 0 && static_cast<size_t>(k) < points_.size() ? points_[k] : kNone;
}

void ChronicleChart::Draw(const GeneralScr& g) {
  ui::Image* plot = plot_.Get();
  if (!plot) return;
  if (g.Chronicle_FirstTurn == drawn_first_ && g.Chronicle_Regions == drawn_) return;
  drawn_first_ = g.Chronicle_FirstTurn;
  drawn_ = g.Chronicle_Regions;
  const size_t countries = g.Chronicle_Regions.size();
  ui::Scene& s = plot->scene();
  while (lines_.size() < countries) {
    ui::Image* line =
        s.Create<ui::Image>(plot, plot->name + "_Line_" + std::to_string(lines_.size()));
    Fill(line);
    lines_.emplace_back(line);
  }
  size_t turns = 0;
  int32_t most = 1;
  for (const auto& counts : g.Chronicle_Regions) {
    turns = std::max(turns, counts.size());
    for (int32_t v : counts) most = std::max(most, v);
  }
  top_->text = std::to_string(most);
  const std::string turn = Say(Word::kChartTurn, russian_) + " ";
  first_->text = turns > 0 ? turn + std::to_string(g.Chronicle_FirstTurn) : "";
  last_->text = turns > 1
                    ? turn + std::to_string(g.Chronicle_FirstTurn + static_cast<int32_t>(turns) - 1)
                    : "";
  const ui::Vec2 room{size_.x - kScaleWide - 2 * kInset,
                      size_.y - kTitleHigh - kTurnsHigh - 2 * kInset};
  points_.assign(countries, {});
  // The player's line is drawn last, over the others.
  std::vector<size_t> order;
  for (size_t k = 0; k < countries; ++k) {
    if (static_cast<int32_t>(k) != g.Player_ID) order.push_back(k);
  }
  if (g.Player_ID >= 0 && static_cast<size_t>(g.Player_ID) < countries)
    order.push_back(g.Player_ID);
  for (size_t k : order) {
    const std::vector<int32_t>& counts = g.Chronicle_Regions[k];
    std::vector<ui::Vec2>& p = points_[k];
    // A single turn is a level line across the plot.
    const size_t n = std::max<size_t>(counts.size(), 2);
    for (size_t t = 0; t < n; ++t) {
      const int32_t v = counts.empty() ? 0 : counts[std::min(t, counts.size() - 1)];
      p.push_back({kInset + room.x * static_cast<float>(t) / static_cast<float>(n - 1),
                   kInset + room.y * (1 - static_cast<float>(v) / static_cast<float>(most))});
    }
    ui::Image* line = lines_[k].Get();
    if (!line) continue;
    const bool mine = static_cast<int32_t>(k) == g.Player_ID;
    line->color = k < g.Countries_Colors.size() ? g.Countries_Colors[k] : palette::kInk;
    line->color.a = 1;
    line->polygon = {LineBand(p, mine ? kPlayerLine : kLine, true, true)};
    line->outline = mine ? palette::kInk : ui::Color{0, 0, 0, 0};
    line->outline_width = mine ? 1.5f : 0;
    // Drawn order follows creation order: the player's line is moved over the others.
    if (mine) line->SetParent(plot);
  }
}

}  // namespace layout
