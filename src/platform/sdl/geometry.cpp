#include "platform/sdl/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::sdl {
namespace {

// ---- triangulation ----
// Works in doubles on points mirrored in y (x, -y), where outer rings turn counterclockwise and
// holes clockwise; the stored rings keep screen orientation (y down).

struct P {
  double x, y;
};

double Cross(P o, P a, P b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double SignedArea(const std::vector<P>& ring) {
  double sum = 0;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    sum += ring[j].x * ring[i].y - ring[i].x * ring[j].y;
  }
  return sum / 2;
}

bool RingContains(const std::vector<P>& ring, P p) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const P a = ring[i], b = ring[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

struct Node {
  uint32_t index;  // into the flattened rings
  P p;
  int prev, next;
};

bool Same(P a, P b) {
  return a.x == b.x && a.y == b.y;
}

// Inside or on the counterclockwise triangle abc.
bool InTriangle(P a, P b, P c, P p) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

class EarClipper {
 public:
  explicit EarClipper(std::vector<uint32_t>& out) : out_(out) {}

  // Adds a ring as a circular list; returns its first node.
  int AddRing(const std::vector<P>& ring, uint32_t first_index) {
    const int start = static_cast<int>(nodes_.size());
    const int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i) {
      nodes_.push_back({first_index + static_cast<uint32_t>(i), ring[i], start + (i + n - 1) % n,
                        start + (i + 1) % n});
    }
    return start;
  }

  // Joins a hole (given by its node of largest x) into the polygon that `outer` belongs to, with
  // a two-way cut to a vertex the hole's rightmost point can see.
  void Bridge(int outer, int hole_m) {
    const P m = nodes_[hole_m].p;
    int best = -1;
    double best_x = INFINITY;
    int n = outer;
    do {
      const Node& a = nodes_[n];
      const Node& b = nodes_[a.next];
      if (a.p.y != b.p.y && (a.p.y <= m.y) == (b.p.y >= m.y)) {
        const double x = a.p.x + (m.y - a.p.y) * (b.p.x - a.p.x) / (b.p.y - a.p.y);
        if (x >= m.x && x < best_x) {
          best_x = x;
          if (a.p.y == m.y) {
            best = n;
          } else if (b.p.y == m.y) {
            best = a.next;
          } else {
            best = a.p.x > b.p.x ? n : a.next;
          }
        }
      }
      n = a.next;
    } while (n != outer);
    if (best < 0) {
      // Numerically lost (a hole touching its ring): the nearest vertex will do.
      double best_d = INFINITY;
      n = outer;
      do {
        const double d = std::hypot(nodes_[n].p.x - m.x, nodes_[n].p.y - m.y);
        if (d < best_d) best_d = d, best = n;
        n = nodes_[n].next;
      } while (n != outer);
    } else if (!(nodes_[best].p.y == m.y && nodes_[best].p.x == best_x)) {
      // A reflex vertex inside the triangle (m, hit point, candidate) would hide the candidate;
      // the one closest in angle to the ray is visible.
      const P hit{best_x, m.y};
      const P cand = nodes_[best].p;
      P t0 = m, t1 = hit, t2 = cand;
      if (Cross(t0, t1, t2) < 0) std::swap(t1, t2);
      double best_tan = INFINITY, best_dist = INFINITY;
      const int candidate = best;
      n = outer;
      do {
        const Node& v = nodes_[n];
        if (n != candidate && !Same(v.p, cand) && v.p.x >= m.x && InTriangle(t0, t1, t2, v.p) &&
            Cross(nodes_[v.prev].p, v.p, nodes_[v.next].p) <= 0) {
          const double tan = std::abs(v.p.y - m.y) / std::max(v.p.x - m.x, 1e-12);
          const double dist = std::hypot(v.p.x - m.x, v.p.y - m.y);
          if (tan < best_tan || (tan == best_tan && dist < best_dist)) {
            best_tan = tan, best_dist = dist, best = n;
          }
        }
        n = v.next;
      } while (n != outer);
    }
    // best -> m -> ...hole... -> m' -> best' -> best.next
    const int p_node = best, p_next = nodes_[best].next, hole_last = nodes_[hole_m].prev;
    const int m2 = static_cast<int>(nodes_.size());
    nodes_.push_back(nodes_[hole_m]);
    const int p2 = static_cast<int>(nodes_.size());
    nodes_.push_back(nodes_[p_node]);
    nodes_[p_node].next = hole_m;
    nodes_[hole_m].prev = p_node;
    nodes_[hole_last].next = m2;
    nodes_[m2].prev = hole_last;
    nodes_[m2].next = p2;
    nodes_[p2].prev = m2;
    nodes_[p2].next = p_next;
    nodes_[p_next].prev = p2;
  }

  void Clip(int start) {
    int count = 0;
    int n = start;
    do {
      ++count;
      n = nodes_[n].next;
    } while (n != start);
    MakeGrid(start, count);
    int cur = start, stalled = 0;
    while (count > 3) {
      const Node& b = nodes_[cur];
      const int ia = b.prev, ic = b.next;
      const P pa = nodes_[ia].p, pb = b.p, pc = nodes_[ic].p;
      const double cross = Cross(pa, pb, pc);
      const double scale = std::abs(pb.x - pa.x) + std::abs(pb.y - pa.y) + std::abs(pc.x - pb.x) +
                           std::abs(pc.y - pb.y);
      const bool flat = std::abs(cross) <= 1e-12 * scale * scale;
      if (flat || (cross > 0 && IsEar(ia, cur, ic)) || stalled > count) {
        // Flat corners go without a triangle; a polygon with no ear left (self-touching data)
        // loses the corner it is stuck on, so clipping always ends.
        if (!flat && cross > 0) Emit(ia, cur, ic);
        Unlink(cur);
        --count;
        cur = ic;
        stalled = 0;
        continue;
      }
      cur = ic;
      ++stalled;
    }
    const Node& b = nodes_[cur];
    if (Cross(nodes_[b.prev].p, b.p, nodes_[b.next].p) != 0) Emit(b.prev, cur, b.next);
  }

  const Node& node(int i) const { return nodes_[i]; }

 private:
  // The nodes still in the polygon, by the cell of a grid over it that holds them: an ear is
  // checked against the nodes near it, not the whole of a long coast.
  struct Grid {
    double x0 = 0, y0 = 0, per_x = 0, per_y = 0;  // cells per unit
    int w = 1, h = 1;
    std::vector<int> start, nodes;  // nodes of cell k: nodes[start[k] .. start[k + 1])
    int Column(double x) const { return Cell((x - x0) * per_x, w); }
    int Row(double y) const { return Cell((y - y0) * per_y, h); }
    static int Cell(double t, int n) {
      if (!(t >= 0)) return 0;  // NaN too
      return t >= n ? n - 1 : static_cast<int>(t);
    }
  };

  void MakeGrid(int start, int count) {
    alive_.assign(nodes_.size(), 0);
    P lo = nodes_[start].p, hi = lo;
    int n = start;
    do {
      alive_[n] = 1;
      const P p = nodes_[n].p;
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      n = nodes_[n].next;
    } while (n != start);
    // About four nodes to a cell.
    const int side = std::max(1, static_cast<int>(std::sqrt(count / 4.0)));
    grid_.w = grid_.h = side;
    grid_.x0 = lo.x;
    grid_.y0 = lo.y;
    grid_.per_x = hi.x > lo.x ? side / (hi.x - lo.x) : 0;
    grid_.per_y = hi.y > lo.y ? side / (hi.y - lo.y) : 0;
    const size_t cells = static_cast<size_t>(side) * side;
    std::vector<int> cell_of(nodes_.size(), -1);
    grid_.start.assign(cells + 1, 0);
    n = start;
    do {
      cell_of[n] = grid_.Row(nodes_[n].p.y) * side + grid_.Column(nodes_[n].p.x);
      ++grid_.start[cell_of[n] + 1];
      n = nodes_[n].next;
    } while (n != start);
    for (size_t k = 0; k < cells; ++k) grid_.start[k + 1] += grid_.start[k];
    grid_.nodes.assign(static_cast<size_t>(count), 0);
    std::vector<int> fill(grid_.start.begin(), grid_.start.end() - 1);
    for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) {
      if (cell_of[i] >= 0) grid_.nodes[fill[cell_of[i]]++] = i;
    }
  }

  // No other node of the polygon lies in the triangle (points equal to its corners aside).
  bool IsEar(int ia, int ib, int ic) const {
    const P a = nodes_[ia].p, b = nodes_[ib].p, c = nodes_[ic].p;
    const double min_x = std::min({a.x, b.x, c.x}), max_x = std::max({a.x, b.x, c.x});
    const double min_y = std::min({a.y, b.y, c.y}), max_y = std::max({a.y, b.y, c.y});
    const int c0 = grid_.Column(min_x), c1 = grid_.Column(max_x);
    const int r0 = grid_.Row(min_y), r1 = grid_.Row(max_y);
    for (int row = r0; row <= r1; ++row) {
      for (int column = c0; column <= c1; ++column) {
        const int k = row * grid_.w + column;
        for (int at = grid_.start[k]; at < grid_.start[k + 1]; ++at) {
          const int n = grid_.nodes[at];
          if (!alive_[n] || n == ia || n == ib || n == ic) continue;
          const P p = nodes_[n].p;
          if (p.x < min_x || p.x > max_x || p.y < min_y || p.y > max_y) continue;
          if (Same(p, a) || Same(p, b) || Same(p, c)) continue;
          if (InTriangle(a, b, c, p)) return false;
        }
      }
    }
    return true;
  }
  void Emit(int a, int b, int c) {
    out_.push_back(nodes_[a].index);
    out_.push_back(nodes_[b].index);
    out_.push_back(nodes_[c].index);
  }
  void Unlink(int n) {
    nodes_[nodes_[n].prev].next = nodes_[n].next;
    nodes_[nodes_[n].next].prev = nodes_[n].prev;
    alive_[n] = 0;
  }

  std::vector<Node> nodes_;
  std::vector<char> alive_;  // in the polygon being clipped
  Grid grid_;
  std::vector<uint32_t>& out_;
};

// ---- meshes ----

ui::Vec2 Sub(ui::Vec2 a, ui::Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
ui::Vec2 Add(ui::Vec2 a, ui::Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
ui::Vec2 Mul(ui::Vec2 a, float s) {
  return {a.x * s, a.y * s};
}

ui::Vec2 Normalized(ui::Vec2 v, ui::Vec2 fallback) {
  const float len = std::hypot(v.x, v.y);
  return len > 1e-6f ? ui::Vec2{v.x / len, v.y / len} : fallback;
}

// The unit normal pointing away from the filled (left) side of direction d.
ui::Vec2 RightNormal(ui::Vec2 d) {
  return {-d.y, d.x};
}

// For each point of a closed path, the offset that moves both adjacent edges one pixel to the
// right (away from the filled side), with the miter bounded at sharp corners.
std::vector<ui::Vec2> Miters(const std::vector<ui::Vec2>& path) {
  const size_t n = path.size();
  std::vector<ui::Vec2> miters(n);
  std::vector<ui::Vec2> normals(n);  // of the edge leaving each point
  ui::Vec2 last{1, 0};
  for (size_t i = 0; i < n; ++i) {
    const ui::Vec2 d = Normalized(Sub(path[(i + 1) % n], path[i]), last);
    last = d;
    normals[i] = RightNormal(d);
  }
  for (size_t i = 0; i < n; ++i) {
    const ui::Vec2 n_in = normals[(i + n - 1) % n], n_out = normals[i];
    const ui::Vec2 m = Normalized(Add(n_in, n_out), n_out);
    const float cos_half = m.x * n_out.x + m.y * n_out.y;
    constexpr float kMiterLimit = 3;
    miters[i] = Mul(m, 1.0f / std::max(cos_half, 1.0f / kMiterLimit));
  }
  return miters;
}

// Adds, for each point, a vertex half a pixel inside (coverage 1) and one half a pixel outside
// (coverage 0), and the fringe between them. Returns the index of the first inner vertex; inner
// vertices come first, in path order.
int AppendFringe(const std::vector<ui::Vec2>& path, Mesh& mesh, std::vector<int>& inner_indices) {
  const int n = static_cast<int>(path.size());
  const std::vector<ui::Vec2> miters = Miters(path);
  const int base = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < n; ++i) mesh.vertices.push_back({Sub(path[i], Mul(miters[i], 0.5f)), 1});
  for (int i = 0; i < n; ++i) mesh.vertices.push_back({Add(path[i], Mul(miters[i], 0.5f)), 0});
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const int in_i = base + i, in_j = base + j, out_i = base + n + i, out_j = base + n + j;
    mesh.indices.insert(mesh.indices.end(), {in_i, in_j, out_j, in_i, out_j, out_i});
    inner_indices.push_back(in_i);
  }
  return base;
}

}  // namespace

TriangulatedPolygon Triangulate(const std::vector<std::vector<ui::Vec2>>& input) {
  TriangulatedPolygon result;
  // Clean and mirror.
  std::vector<std::vector<P>> rings;
  for (const auto& ring : input) {
    std::vector<P> clean;
    for (const ui::Vec2& v : ring) {
      const P p{v.x, -static_cast<double>(v.y)};
      if (clean.empty() || !Same(clean.back(), p)) clean.push_back(p);
    }
    while (clean.size() > 1 && Same(clean.front(), clean.back())) clean.pop_back();
    if (clean.size() >= 3 && SignedArea(clean) != 0) rings.push_back(std::move(clean));
  }
  // Nesting depth decides outer ring or hole under the even-odd rule.
  const size_t count = rings.size();
  std::vector<int> depth(count, 0);
  std::vector<int> parent(count, -1);
  std::vector<double> area(count);
  for (size_t i = 0; i < count; ++i) area[i] = std::abs(SignedArea(rings[i]));
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = 0; j < count; ++j) {
      if (i != j && area[j] > area[i] && RingContains(rings[j], rings[i][0])) ++depth[i];
    }
  }
  for (size_t i = 0; i < count; ++i) {
    if (depth[i] % 2 == 0) continue;
    for (size_t j = 0; j < count; ++j) {
      if (depth[j] == depth[i] - 1 && area[j] > area[i] && RingContains(rings[j], rings[i][0]) &&
          (parent[i] < 0 || area[j] < area[parent[i]])) {
        parent[i] = static_cast<int>(j);
      }
    }
  }
  std::vector<uint32_t> first(count);
  uint32_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    const bool hole = depth[i] % 2 == 1 && parent[i] >= 0;
    if ((SignedArea(rings[i]) > 0) == hole) std::reverse(rings[i].begin(), rings[i].end());
    first[i] = total;
    total += static_cast<uint32_t>(rings[i].size());
    std::vector<ui::Vec2> stored;
    stored.reserve(rings[i].size());
    for (const P& p : rings[i])
      stored.push_back({static_cast<float>(p.x), static_cast<float>(-p.y)});
    result.rings.push_back(std::move(stored));
  }
  if (!result.rings.empty()) {
    result.min = result.max = result.rings[0][0];
    for (const auto& ring : result.rings) {
      for (const ui::Vec2& v : ring) {
        result.min = {std::min(result.min.x, v.x), std::min(result.min.y, v.y)};
        result.max = {std::max(result.max.x, v.x), std::max(result.max.y, v.y)};
      }
    }
  }
  // Each outer ring with its holes, holes bridged from the rightmost one leftwards.
  for (size_t i = 0; i < count; ++i) {
    if (depth[i] % 2 == 1 && parent[i] >= 0) continue;
    EarClipper clipper(result.triangles);
    const int outer = clipper.AddRing(rings[i], first[i]);
    std::vector<std::pair<double, int>> holes;  // (max x, node of max x)
    for (size_t h = 0; h < count; ++h) {
      if (parent[h] != static_cast<int>(i)) continue;
      const int start = clipper.AddRing(rings[h], first[h]);
      int best = start;
      for (int k = 0; k < static_cast<int>(rings[h].size()); ++k) {
        if (clipper.node(start + k).p.x > clipper.node(best).p.x) best = start + k;
      }
      holes.emplace_back(clipper.node(best).p.x, best);
    }
    std::sort(holes.begin(), holes.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [x, node] : holes) clipper.Bridge(outer, node);
    clipper.Clip(outer);
  }
  return result;
}

void AppendFill(const TriangulatedPolygon& polygon,
                const std::vector<std::vector<ui::Vec2>>& screen_rings, Mesh& mesh) {
  std::vector<int> inner;
  for (const auto& ring : screen_rings) AppendFringe(ring, mesh, inner);
  for (uint32_t index : polygon.triangles) mesh.indices.push_back(inner[index]);
}

void AppendConvexFill(const std::vector<ui::Vec2>& path, Mesh& mesh) {
  if (path.size() < 3) return;
  std::vector<int> inner;
  AppendFringe(path, mesh, inner);
  for (size_t i = 1; i + 1 < inner.size(); ++i)
    mesh.indices.insert(mesh.indices.end(), {inner[0], inner[i], inner[i + 1]});
}

void AppendStroke(const std::vector<ui::Vec2>& path, float width, float shift, Mesh& mesh) {
  const int n = static_cast<int>(path.size());
  if (n < 2 || width <= 0) return;
  const std::vector<ui::Vec2> miters = Miters(path);
  // A stroke thinner than a pixel is drawn one pixel wide and fainter.
  const float core = std::max(width / 2 - 0.5f, 0.0f);
  const float outer = core + 1;
  const float peak = std::min(width, 1.0f);
  const int base = static_cast<int>(mesh.vertices.size());
  for (int i = 0; i < n; ++i) {
    const ui::Vec2 centre = Sub(path[i], Mul(miters[i], shift));
    mesh.vertices.push_back({Add(centre, Mul(miters[i], outer)), 0});
    mesh.vertices.push_back({Add(centre, Mul(miters[i], core)), peak});
    mesh.vertices.push_back({Sub(centre, Mul(miters[i], core)), peak});
    mesh.vertices.push_back({Sub(centre, Mul(miters[i], outer)), 0});
  }
  for (int i = 0; i < n; ++i) {
    const int a = base + 4 * i, b = base + 4 * ((i + 1) % n);
    for (int k = 0; k < 3; ++k) {
      mesh.indices.insert(mesh.indices.end(),
                          {a + k, b + k, b + k + 1, a + k, b + k + 1, a + k + 1});
    }
  }
}

std::vector<ui::Vec2> RoundedRectPath(ui::Vec2 top_left, ui::Vec2 size, float radius) {
  const float x0 = top_left.x, y0 = top_left.y, x1 = x0 + size.x, y1 = y0 + size.y;
  const float r = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
  if (r < 0.5f) return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
  const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(r) * 1.6f)), 3, 24);
  std::vector<ui::Vec2> path;
  path.reserve(4 * (steps + 1));
  // Angles on screen (y down) run clockwise; the path runs the other way so its inside is left.
  const struct {
    float cx, cy, from;
  } corners[4] = {
      {x0 + r, y0 + r, 270}, {x0 + r, y1 - r, 180}, {x1 - r, y1 - r, 90}, {x1 - r, y0 + r, 0}};
  for (const auto& c : corners) {
    for (int k = 0; k <= steps; ++k) {
      const float t = (c.from - 90.0f * k / steps) * std::numbers::pi_v<float> / 180;
      path.push_back({c.cx + r * std::cos(t), c.cy + r * std::sin(t)});
    }
  }
  return path;
}

std::vector<ui::Vec2> Simplify(const std::vector<ui::Vec2>& ring, float min_distance) {
  if (ring.size() <= 3) return ring;
  std::vector<ui::Vec2> out;
  out.reserve(ring.size());
  const float d2 = min_distance * min_distance;
  for (const ui::Vec2& p : ring) {
    if (out.empty()) {
      out.push_back(p);
      continue;
    }
    const float dx = p.x - out.back().x, dy = p.y - out.back().y;
    if (dx * dx + dy * dy >= d2) out.push_back(p);
  }
  while (out.size() > 3) {
    const float dx = out.back().x - out.front().x, dy = out.back().y - out.front().y;
    if (dx * dx + dy * dy >= d2) break;
    out.pop_back();
  }
  return out.size() >= 3 ? out : ring;
}

}  // namespace platform::sdl
