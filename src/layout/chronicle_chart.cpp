/*
 * Draws region counts per country as coloured lines on a plot, with a scale, turn captions and a
 * legend that is fitted to the space left. The constructor creates the fixed parts, while lines,
 * swatches and names are added during drawing, one per country index, and reused afterwards. Draw
 * compares the chronicle with its last copy, has DrawLegend choose the legend's place, and only
 * then turns counts into points, because LayParts, called at the end of DrawLegend, gives the plot
 * its size. Resize just records the new measures and makes the next Draw start over.
 */
#include "layout/chronicle_chart.h"

#include <algorithm>
#include <cmath>

#include "layout/map_view.h"
#include "layout/widgets.h"

namespace layout {
namespace {

// The title, turn and legend row heights are multiplied by type_ where they are used; the scale's
// width, the inset, the swatch and the legend gap stay the same at any type size.
constexpr float kTitleHigh = 36;
constexpr float kScaleWide = 48;  // the scale's numbers on the left
constexpr float kTurnsHigh = 32;  // the first and last turn under the plot
constexpr float kInset = 8;       // the lines keep off the plot's edge
constexpr float kLine = 4, kPlayerLine = 7;
// Large enough to be read on a phone held sideways, where the cards are drawn at half size; the
// scale's numbers a little larger, as figures are.
constexpr float kTitleType = 28, kCaptionType = 26, kNumberType = 30;
// The legend's rows right of the plot: a swatch of the country's colour beside its name.
constexpr float kLegendRow = 32, kSwatch = 22, kLegendGap = 12;

ui::Text* Caption(ui::Scene& s, ui::Object* parent, const std::string& name, float size,
                  ui::TextAlign align) {
  ui::Text* t = Label(s, parent, name, "", size, palette::kCaption);
  t->align = align;
  return t;
}

}  // namespace

// The first layout runs with no legend room taken, so the plot spans everything right of the
// scale. The top number, the turn captions and the legend stay empty until Draw has a chronicle to
// read.
ChronicleChart::ChronicleChart(ui::Scene& s, ui::Object* parent, const std::string& name,
                               ui::Vec2 size, bool russian)
    : size_(size), russian_(russian) {
  ui::Object* root = Group(s, parent, name);
  Place(root, Pin(kTopLeft).Size(size.x, size.y));
  root_ = root;
  title_ = Caption(s, root, name + "_Title", kTitleType, ui::TextAlign::kLeft);
  title_->text = Say(Word::kChartTitle, russian);
  ui::Image* plot = Plate(s, root, name + "_Plot", {1, 1, 1, 0.35f}, 8);
  plot->outline = palette::kParchmentEdge;
  plot->outline_width = 2;
  plot_ = plot;
  top_ = Caption(s, root, name + "_Most", kNumberType, ui::TextAlign::kRight);
  bottom_ = Caption(s, root, name + "_Zero", kNumberType, ui::TextAlign::kRight);
  bottom_->text = "0";
  first_ = Caption(s, root, name + "_First", kCaptionType, ui::TextAlign::kLeft);
  last_ = Caption(s, root, name + "_Last", kCaptionType, ui::TextAlign::kRight);
  legend_ = Group(s, root, name + "_Legend");
  LayParts();
}

// Sets the fonts of the fixed captions and the root's size at once, but moves no part: DrawLegend
// sets the names' type and lays the parts in the next Draw. An unchanged size and type return
// early, so a caller may repeat the call on every poll without forcing a redraw.
void ChronicleChart::Resize(ui::Vec2 size, float type) {
  if (size == size_ && type == type_) return;
  size_ = size;
  type_ = type;
  title_->font_size = kTitleType * type;
  top_->font_size = bottom_->font_size = kNumberType * type;
  first_->font_size = last_->font_size = kCaptionType * type;
  root_->rect.size = size;
  drawn_first_ = -1;  // drawn again at the new size
}

// Expects at most one of legend_wide_ and legend_high_ to be above zero. For a chart of 584 by 234
// at type 1 with a legend 70 high under it, the plot is 584 - 48 = 536 wide and 234 - 36 - 32 - 70
// = 96 high.
void ChronicleChart::LayParts() {
  const float plot_wide = size_.x - kScaleWide - legend_wide_;
  const float title = kTitleHigh * type_, row = kLegendRow * type_, turns = kTurnsHigh * type_;
  const float under = legend_high_;
  Place(title_.Get(), Pin(kTopLeft).At(kScaleWide, 0).Size(size_.x - kScaleWide, title));
  Place(plot_.Get(),
        Pin(kTopLeft).At(kScaleWide, title).Size(plot_wide, size_.y - title - turns - under));
  Place(top_.Get(), Pin(kTopLeft).At(0, title).Size(kScaleWide - 6, row));
  // Raised by the turn captions and any legend below, so that the box of the zero ends level with
  // the plot's lower edge.
  Place(bottom_.Get(), Pin(kBottomLeft).At(0, -turns - under).Size(kScaleWide - 6, row));
  Place(first_.Get(), Pin(kBottomLeft).At(kScaleWide, -under).Size(plot_wide / 2, turns));
  Place(last_.Get(), Pin(kBottomRight).At(-legend_wide_, -under).Size(plot_wide / 2, turns));
  if (under > 0)
    Place(legend_.Get(), Pin(kBottomLeft).At(kScaleWide, 0).Size(plot_wide, under));
  else
    Place(legend_.Get(), Pin(kTopRight).At(0, title).Size(legend_wide_, size_.y - title));
}

// The empty vector is static because a reference is returned. A reference to a country's points
// holds only until the next redraw, which refills points_.
const std::vector<ui::Vec2>& ChronicleChart::Points(int32_t k) const {
  static const std::vector<ui::Vec2> kNone;
  return k >= 0 && static_cast<size_t>(k) < points_.size() ? points_[k] : kNone;
}

// A negative k becomes a huge index and fails the bounds check. The name is also empty while the
// chart or its legend is hidden, not only when the country has no entry.
std::string ChronicleChart::LegendName(int32_t k) const {
  const size_t i = static_cast<size_t>(k);
  const ui::Text* name = i < names_.size() ? names_[i].Get() : nullptr;
  return name && name->ShownInHierarchy() ? name->text : "";
}

void ChronicleChart::DrawLegend(const GeneralScr& g) {
  // Each country that held land in the chronicle, the player's first.
  ui::Object* legend = legend_.Get();
  ui::Scene& s = legend->scene();
  std::vector<size_t> held;
  for (size_t k = 0; k < g.Chronicle_Regions.size(); ++k) {
    const auto& counts = g.Chronicle_Regions[k];
    if (std::any_of(counts.begin(), counts.end(), [](int32_t v) { return v > 0; }))
      held.push_back(k);
  }
  // Stable, so the countries after the player's keep their index order.
  std::stable_partition(held.begin(), held.end(),
                        [&](size_t k) { return static_cast<int32_t>(k) == g.Player_ID; });
  while (names_.size() < g.Chronicle_Regions.size()) {
    const std::string n = legend->name + "_" + std::to_string(names_.size());
    swatches_.emplace_back(Plate(s, legend, n + "_Swatch", palette::kInk, kSwatch / 2));
    ui::Text* name = Label(s, legend, n, "", kCaptionType, palette::kInk);
    name->align = ui::TextAlign::kLeft;
    names_.emplace_back(name);
  }
  // Everything is hidden first and only the entries placed below are shown again, so a country
  // that no longer qualifies leaves nothing behind.
  for (size_t k = 0; k < names_.size(); ++k) {
    names_[k]->SetShown(false);
    swatches_[k]->SetShown(false);
  }
  const float row = kLegendRow * type_, type = kCaptionType * type_;
  std::vector<float> wide;  // each entry's, swatch and name
  for (size_t k : held) {
    names_[k]->text = g.CountryName(static_cast<int32_t>(k));
    names_[k]->font_size = type;
    // The last 4 are slack for the name's box, which later gets this width less the swatch and
    // half a gap.
    wide.push_back(kSwatch + kLegendGap / 2 + std::ceil(TextWidth(names_[k]->text, type)) + 4);
  }
  // Right of the plot, in as many columns as the chart's height under its title needs, where that
  // leaves the plot half the chart; else none.
  std::vector<ui::Vec2> at(held.size());
  // At least one row, or the loop below would never advance. A chart 170 high at type 1 gives (170
  // - 36) / 32, so 4 rows, and ten countries stand in columns of 4, 4 and 2.
  const int rows = std::max(1, static_cast<int>((size_.y - kTitleHigh * type_) / row));
  float x = 0;
  for (size_t i = 0; i < held.size(); i += static_cast<size_t>(rows)) {
    const size_t end = std::min(held.size(), i + static_cast<size_t>(rows));
    const float column = *std::max_element(wide.begin() + i, wide.begin() + end);
    for (size_t j = i; j < end; ++j) at[j] = {x + kLegendGap, static_cast<float>(j - i) * row};
    x += kLegendGap + column;
  }
  // Zero here also means the columns did not fit, which sends the entries to the second attempt
  // below.
  legend_wide_ = held.empty() || x > size_.x / 2 ? 0 : x;
  legend_high_ = 0;
  if (!held.empty() && legend_wide_ == 0) {
    // Too narrow for that: under the plot, the entries in lines across it, where that leaves the
    // plot half the chart's height under its title.
    const float across = size_.x - kScaleWide;
    float left = 0, top = 0;
    for (size_t i = 0; i < held.size(); ++i) {
      // An entry wider than the whole line still goes at its start, since left is 0 there; no
      // empty line is made for it.
      if (left > 0 && left + wide[i] > across) {
        left = 0;
        top += row;
      }
      at[i] = {left, top};
      left += wide[i] + kLegendGap;
    }
    // Two lines at type 1 need 32 + 32 + 6 = 70, so the chart must be at least 176 high. The 6 is
    // the gap above the first line, added to each entry below.
    const float high = top + row + kLegendGap / 2;
    if (high <= (size_.y - kTitleHigh * type_) / 2) {
      legend_high_ = high;
      for (ui::Vec2& a : at) a.y += kLegendGap / 2;
    }
  }
  // When neither place has room the legend is left out and the plot keeps the space.
  const bool shown = legend_wide_ > 0 || legend_high_ > 0;
  for (size_t i = 0; i < held.size() && shown; ++i) {
    const size_t k = held[i];
    ui::Image* swatch = swatches_[k].Get();
    swatch->color = k < g.Countries_Colors.size() ? g.Countries_Colors[k] : palette::kInk;
    swatch->color.a = 1;
    swatch->outline = palette::kInk;
    swatch->outline_width = static_cast<int32_t>(k) == g.Player_ID ? 2.0f : 0.0f;
    Place(swatch, Pin(kTopLeft).At(at[i].x, at[i].y + (row - kSwatch) / 2).Size(kSwatch, kSwatch));
    Place(names_[k].Get(), Pin(kTopLeft)
                               .At(at[i].x + kSwatch + kLegendGap / 2, at[i].y)
                               .Size(wide[i] - kSwatch - kLegendGap / 2, row));
    swatch->SetShown(true);
    names_[k]->SetShown(true);
  }
  legend_->SetShown(shown);
  LayParts();
}

void ChronicleChart::Draw(const GeneralScr& g) {
  ui::Image* plot = plot_.Get();
  if (!plot) return;
  // Resize gets past this test by setting drawn_first_ to -1, which relies on no chronicle
  // starting at turn -1.
  if (g.Chronicle_FirstTurn == drawn_first_ && g.Chronicle_Regions == drawn_) return;
  drawn_first_ = g.Chronicle_FirstTurn;
  drawn_ = g.Chronicle_Regions;
  DrawLegend(g);
  const size_t countries = g.Chronicle_Regions.size();
  ui::Scene& s = plot->scene();
  while (lines_.size() < countries) {
    ui::Image* line =
        s.Create<ui::Image>(plot, plot->name + "_Line_" + std::to_string(lines_.size()));
    Fill(line);
    lines_.emplace_back(line);
  }
  size_t turns = 0;
  // Starts at 1 so that a chronicle of zeros does not divide by zero when the points are scaled.
  int32_t most = 1;
  for (const auto& counts : g.Chronicle_Regions) {
    turns = std::max(turns, counts.size());
    for (int32_t v : counts) most = std::max(most, v);
  }
  top_->text = std::to_string(most);
  const std::string turn = Say(Word::kChartTurn, russian_) + " ";
  first_->text = turns > 0 ? turn + std::to_string(g.Chronicle_FirstTurn) : "";
  // Ten counts from turn 5 end at 5 + 10 - 1 = 14. With a single turn the first caption says it
  // all.
  last_->text = turns > 1
                    ? turn + std::to_string(g.Chronicle_FirstTurn + static_cast<int32_t>(turns) - 1)
                    : "";
  // Must be read after DrawLegend, which may have just changed the plot's size.
  const ui::Vec2 room{plot->rect.size.x - 2 * kInset, plot->rect.size.y - 2 * kInset};
  points_.assign(countries, {});
  // The player's line is drawn last, over the others.
  std::vector<size_t> order;
  for (size_t k = 0; k < countries; ++k) {
    if (static_cast<int32_t>(k) != g.Player_ID) order.push_back(k);
  }
  // A Player_ID outside the table adds no line, and the others are then all drawn thin and without
  // an outline.
  if (g.Player_ID >= 0 && static_cast<size_t>(g.Player_ID) < countries)
    order.push_back(g.Player_ID);
  for (size_t k : order) {
    const std::vector<int32_t>& counts = g.Chronicle_Regions[k];
    std::vector<ui::Vec2>& p = points_[k];
    // A single turn is a level line across the plot.
    const size_t n = std::max<size_t>(counts.size(), 2);
    for (size_t t = 0; t < n; ++t) {
      // Clamping the index repeats a lone count at both ends; a country without counts gets a line
      // along zero. Since y grows downward, 3 regions of a most of 12 in a room 86 high lie at 8 +
      // 86 * 0.75 = 72.5.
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
