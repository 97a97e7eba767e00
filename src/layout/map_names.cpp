#include "layout/map_names.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "frontend/text_width.h"

namespace layout {
namespace {

// The height of the inked line (capitals to descenders), in ems.
constexpr float kInkHeight = 0.95f;

}  // namespace

ScreenBox ScreenBox::Scaled(float f) const {
  const ui::Vec2 c{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
  const ui::Vec2 h{(hi.x - lo.x) / 2 * f, (hi.y - lo.y) / 2 * f};
  return {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}};
}

ScreenBox NameBox(ui::Vec2 centre, std::string_view utf8, float font_size, float halo) {
  // The halo is a soft edge: half of it is counted, so names may touch at their halos.
  const float w = BoldLineEms(utf8) * font_size / 2 + halo / 2;
  const float h = font_size * kInkHeight / 2 + halo / 2;
  return {{centre.x - w, centre.y - h}, {centre.x + w, centre.y + h}};
}

std::vector<NameFit> FitNames(const std::vector<ScreenBox>& names,
                              const std::vector<float>& priority,
                              const std::vector<ScreenBox>& obstacles, float smallest) {
  std::vector<size_t> order(names.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return priority[a] > priority[b]; });
  std::vector<NameFit> fit(names.size());
  std::vector<ScreenBox> kept;
  // Its own place first, a line up, a line down; at full size, then smaller.
  constexpr float kLines[] = {0, -1, 1};
  for (size_t i : order) {
    const float line = names[i].hi.y - names[i].lo.y;
    const float air = kNameAir * line;
    bool placed = false;
    for (float f : {1.0f, kNameShrunk}) {
      if (f < smallest - 1e-4f) break;
      for (float l : kLines) {
        if (placed) break;
        const float shift = l * (line + air);
        ScreenBox box = names[i].Scaled(f);
        box.lo.y += shift;
        box.hi.y += shift;
        ScreenBox aired = box;
        aired.lo = {box.lo.x - air, box.lo.y - air};
        aired.hi = {box.hi.x + air, box.hi.y + air};
        const auto hits = [&](const ScreenBox& o) { return box.Overlaps(o); };
        const auto crowds = [&](const ScreenBox& o) { return aired.Overlaps(o); };
        if (std::any_of(obstacles.begin(), obstacles.end(), hits) ||
            std::any_of(kept.begin(), kept.end(), crowds))
          continue;
        fit[i] = {f, shift};
        kept.push_back(box);
        placed = true;
      }
    }
  }
  return fit;
}

}  // namespace layout
