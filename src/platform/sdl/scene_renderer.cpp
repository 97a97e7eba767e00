#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/sdl/png_file.h"
#include "platform/sdl/scene_retained.h"

namespace platform::sdl {
namespace {

// Applied to red, green and blue but not to alpha, so a white face comes out as 199 of 255 and
// stays as opaque as before.
constexpr float kPressedShade = 0.78f;
// Frames an unused cache entry survives: text changes often, polygons rarely come back.
constexpr uint64_t kLineLifetime = 90;
// A line's texture outlives the need for its font, so fonts are needed mainly for new text. Their
// longer lifetime avoids reopening the font file whenever a text size comes back.
constexpr uint64_t kFontLifetime = 600;
constexpr uint64_t kPolygonLifetime = 300;
// Closer than this (in pixels) to a whole-pixel move, a polygon's meshes are shifted, not rebuilt.
constexpr float kSamePlace = 1.0f / 256;

// Clamping comes first because a value outside 0 to 1 would not fit a byte. 0.5 gives 127.5, which
// rounds to 128.
Uint8 ToByte(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// A factor of 1 leaves a channel alone, and alpha is multiplied too, so a shade can fade as well
// as darken.
ui::Color Multiply(ui::Color a, ui::Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Gives fully transparent pixels the colour of their opaque neighbours, so that filtering a
// scaled picture blends towards the picture's own colours instead of towards black.
void BleedColour(SDL_Surface* s) {
  const int w = s->w, h = s->h;
  auto px = [s](int x, int y) { return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4; };
  std::vector<uint8_t> known(static_cast<size_t>(w) * h);
  bool any_clear = false;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      known[y * w + x] = px(x, y)[3] > 0;
      any_clear = any_clear || !known[y * w + x];
    }
  }
  for (int pass = 0; pass < 3 && any_clear; ++pass) {
    std::vector<uint8_t> next = known;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (known[y * w + x]) continue;
        int sum[3] = {0, 0, 0}, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || !known[ny * w + nx]) continue;
            const Uint8* q = px(nx, ny);
            for (int c = 0; c < 3; ++c) sum[c] += q[c];
            ++n;
          }
        }
        if (n == 0) continue;
        Uint8* p = px(x, y);
        for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>(sum[c] / n);
        next[y * w + x] = 1;
      }
    }
    known.swap(next);
  }
}

// Half the size, averaging colours by their alpha (a box filter without dark edges).
SDL_Surface* HalfSize(SDL_Surface* s) {
  const int w = std::max(1, s->w / 2), h = std::max(1, s->h / 2);
  SDL_Surface* d = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!d) return nullptr;
  // In whole numbers, rounded half up as lround would: sum / alpha is never within a
  // rounding step of a half without being one (alpha is at most 1020).
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t rgb[3] = {0, 0, 0}, alpha = 0;
      for (int k = 0; k < 4; ++k) {
        const int sx = std::min(2 * x + (k & 1), s->w - 1),
                  sy = std::min(2 * y + (k >> 1), s->h - 1);
        const Uint8* q = static_cast<Uint8*>(s->pixels) + sy * s->pitch + sx * 4;
        for (int c = 0; c < 3; ++c) rgb[c] += static_cast<uint32_t>(q[c]) * q[3];
        alpha += q[3];
      }
      Uint8* p = static_cast<Uint8*>(d->pixels) + y * d->pitch + x * 4;
      for (int c = 0; c < 3; ++c)
        p[c] = alpha > 0 ? static_cast<Uint8>((2 * rgb[c] + alpha) / (2 * alpha)) : 0;
      p[3] = static_cast<Uint8>((alpha + 2) / 4);
    }
  }
  return d;
}

// An FNV-style hash over 32-bit words, computed on each polygon draw to notice edited points
// without keeping a second copy of them.
uint64_t Fingerprint(const std::vector<std::vector<ui::Vec2>>& rings) {
  uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](uint32_t v) {
    h ^= v;
    h *= 1099511628211ULL;
  };
  for (const auto& ring : rings) {
    // The ring's length is mixed in so that the same points divided into rings differently give
    // another sequence to hash.
    mix(static_cast<uint32_t>(ring.size()));
    for (const ui::Vec2& p : ring) {
      uint32_t bits[2];
      // The bits are hashed, not the values, so 0 and -0 count as different. At worst that costs
      // one more triangulation.
      std::memcpy(bits, &p, sizeof bits);
      mix(bits[0]);
      mix(bits[1]);
    }
  }
  return h;
}

// Returns one piece more than there are breaks: "a\n" gives "a" and an empty line, and empty text
// gives one empty line. DrawText relies on the empty pieces to keep blank lines between others.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

// A picture and its halved copies, each made into a texture when first drawn at that size.
// The halved copies are made, and their clear pixels coloured, only when first drawn at a size.
struct SceneRenderer::Picture {
  // The picture's own size; zero when its file cannot be read.
  int width = 0, height = 0;
  int level_count = 0;
  // The canvas's copy of each halved level made so far. The decoded pixels a texture was made
  // from are not kept beside it (the canvas holds its own copy): a smaller level asked for later
  // is halved from the file read again.
  std::vector<std::unique_ptr<CanvasTexture>> textures;
  // The size of a level, from the picture's own.
  void LevelSize(int level, int& w, int& h) const {
    w = width;
    h = height;
    for (int k = 0; k < level; ++k) {
      w = std::max(1, w / 2);
      h = std::max(1, h / 2);
    }
  }
};

// A shaped image's triangulation (kept while its rings stay the same), its meshes at the last
// transform, and their vertices at the last colours.
struct SceneRenderer::PolygonEntry {
  // The cache is keyed by the image's address, which a later image may come to reuse, so the owner
  // is compared as well.
  ui::RefBase owner;
  uint64_t fingerprint = 0;
  TriangulatedPolygon polygon;
  bool meshes_built = false;
  // The transform the meshes were built at, not the one last drawn. Shifts are measured from here,
  // so small errors do not add up over many pans.
  ui::Transform world;
  float stroke_width = 0;
  Mesh fill, stroke;
  // The polygon's box at `world`, without its outline and without any later shift.
  ui::Vec2 screen_min, screen_max;
  uint64_t last_used = 0;
};

SceneRenderer::SceneRenderer(Canvas& canvas, std::string data_dir,
                             std::function<void(const std::string&)> report)
    : canvas_(canvas), data_dir_(std::move(data_dir)), report_(std::move(report)) {}

SceneRenderer::~SceneRenderer() {
  retained_.reset();
  // The map holds plain TTF_Font pointers, so they have to be closed by hand here and in Sweep.
  for (auto& [key, font] : fonts_) TTF_CloseFont(font.font);
}

// A missing file is met again on later frames. Remembering each message keeps it from being
// reported every time.
void SceneRenderer::ReportOnce(const std::string& message) {
  if (std::find(reported_.begin(), reported_.end(), message) != reported_.end()) return;
  reported_.push_back(message);
  if (report_) report_(message);
}

// Opens both weights through the cache, so it tests the same paths that text drawing will use.
bool SceneRenderer::CheckFonts(std::string& error) {
  for (bool bold : {true, false}) {
    if (!Font(bold, 24, 0)) {
      error = "cannot open the font in " + data_dir_ + "/fonts: " + TTF_GetError();
      return false;
    }
  }
  return true;
}

void SceneRenderer::Draw(const ui::Scene& scene) {
  ++frame_;
  // Must come before the walk, because Visible and PushClip fall back on the output's size when no
  // clip is active.
  canvas_.OutputSize(output_w_, output_h_);
  clips_.clear();
  canvas_.SetClip(nullptr);
  DrawObject(scene.root(), ui::kWhite);
  canvas_.SetClip(nullptr);
  Sweep();
}

ui::Color SceneRenderer::ChildShade(const ui::Object& object, ui::Color shade) {
  if (object.kind() != ui::ObjectKind::kButton) return shade;
  // A pressed or idle button darkens as a whole: its face, its caption and its icons.
  const auto& button = static_cast<const ui::Button&>(object);
  // Being not interactable wins over being pressed, so such a button gets its tint alone.
  if (!button.interactable) return Multiply(shade, button.disabled_tint);
  if (button.pressed) return Multiply(shade, {kPressedShade, kPressedShade, kPressedShade, 1});
  return shade;
}

ui::Transform SceneRenderer::World(const ui::Object& object) const {
  ui::Transform t = object.WorldTransform();
  // The nudge is added after scaling, so it is in screen pixels. Drawing and clipping both go
  // through here and therefore move together.
  t.offset = {t.offset.x + nudge_.x, t.offset.y + nudge_.y};
  return t;
}

void SceneRenderer::DrawSelf(const ui::Object& object, ui::Color shade) {
  switch (object.kind()) {
    case ui::ObjectKind::kImage: {
      const auto& image = static_cast<const ui::Image&>(object);
      DrawImage(image, Multiply(image.color, shade), shade);
      break;
    }
    case ui::ObjectKind::kButton: {
      const auto& button = static_cast<const ui::Button&>(object);
      // DrawSelf expects the shade from above the button and darkens it here. DrawObject works out
      // the children's shade from that same value, so face and caption are each darkened once.
      shade = ChildShade(object, shade);
      DrawImage(button, Multiply(button.color, shade), shade);
      break;
    }
    case ui::ObjectKind::kText:
      DrawText(static_cast<const ui::Text&>(object), shade);
      break;
    case ui::ObjectKind::kContainer:
      break;
  }
}

void SceneRenderer::DrawObject(const ui::Object& object, ui::Color shade) {
  if (!object.shown()) return;
  if (observer_) observer_(object);
  DrawSelf(object, shade);
  shade = ChildShade(object, shade);
  if (object.children().empty()) return;
  if (object.clip_children) {
    PushClip(object);
    const SDL_Rect& r = clips_.back();
    // With nothing left inside the clip the whole subtree is skipped, and the observer does not
    // see it either. PushClip relies on this, as it leaves the canvas clip unchanged in that case.
    if (r.w > 0 && r.h > 0) {
      for (const auto& child : object.children()) DrawObject(*child, shade);
    }
    PopClip();
  } else {
    for (const auto& child : object.children()) DrawObject(*child, shade);
  }
}

bool SceneRenderer::Visible(ui::Vec2 min, ui::Vec2 max) const {
  SDL_Rect area{0, 0, output_w_, output_h_};
  if (!clips_.empty()) area = clips_.back();
  // The comparisons are strict, so a box that only touches the area's edge counts as outside.
  return max.x > area.x && max.y > area.y && min.x < area.x + area.w && min.y < area.y + area.h;
}

SDL_Rect SceneRenderer::ClipRect(const ui::Object& object) const {
  const ui::Transform t = World(object);
  const ui::Vec2 size = object.LocalSize();
  const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(size);
  SDL_Rect r{static_cast<int>(std::lround(std::min(a.x, b.x))),
             static_cast<int>(std::lround(std::min(a.y, b.y))), 0, 0};
  // Edges are rounded, not the width, so neighbouring areas meet without a gap. Edges at 10.4 and
  // 20.6 give x 10 and width 11; rounding the width of 10.2 would end the area one pixel early.
  r.w = static_cast<int>(std::lround(std::max(a.x, b.x))) - r.x;
  r.h = static_cast<int>(std::lround(std::max(a.y, b.y))) - r.y;
  return r;
}

void SceneRenderer::PushClip(const ui::Object& object) {
  const SDL_Rect r = ClipRect(object);
  const SDL_Rect outer = clips_.empty() ? SDL_Rect{0, 0, output_w_, output_h_} : clips_.back();
  SDL_Rect clipped;
  if (!SDL_IntersectRect(&r, &outer, &clipped)) clipped = {0, 0, 0, 0};
  // Pushed even when empty, so that each PushClip has its matching PopClip.
  clips_.push_back(clipped);
  if (clipped.w > 0 && clipped.h > 0) canvas_.SetClip(&clipped);
}

void SceneRenderer::PopClip() {
  clips_.pop_back();
  canvas_.SetClip(clips_.empty() ? nullptr : &clips_.back());
}

void SceneRenderer::Submit(const Mesh& mesh, ui::Color color, CanvasTexture* texture,
                           ui::Vec2 uv_origin, ui::Vec2 uv_size, ui::Vec2 shift) {
  if (mesh.indices.empty() || color.a <= 0) return;
  const Uint8 r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b);
  // Most vertices are wholly in or wholly out of the shape: their alpha is worked out once.
  const Uint8 full = ToByte(color.a);
  const float inv_w = uv_size.x != 0 ? 1 / uv_size.x : 0,
              inv_h = uv_size.y != 0 ? 1 / uv_size.y : 0;
  auto convert = [&](const MeshVertex& v) {
    SDL_Vertex out;
    out.position = {v.position.x + shift.x, v.position.y + shift.y};
    out.color = {r, g, b,
                 v.coverage == 1   ? full
                 : v.coverage == 0 ? Uint8{0}
                                   : ToByte(color.a * v.coverage)};
    out.tex_coord = {std::clamp((v.position.x - uv_origin.x) * inv_w, 0.0f, 1.0f),
                     std::clamp((v.position.y - uv_origin.y) * inv_h, 0.0f, 1.0f)};
    return out;
  };
  const SDL_Point drawn{static_cast<int>(std::lround(std::clamp(uv_size.x, 0.0f, 1e5f))),
                        static_cast<int>(std::lround(std::clamp(uv_size.y, 0.0f, 1e5f)))};
  const size_t count = mesh.vertices.size();
  if (measuring_ || clips_.empty()) {
    vertices_.resize(count);
    for (size_t i = 0; i < count; ++i) vertices_[i] = convert(mesh.vertices[i]);
    canvas_.Triangles(vertices_.data(), static_cast<int>(count), mesh.indices.data(),
                      static_cast<int>(mesh.indices.size()), texture, drawn);
    return;
  }
  // Inside a clip (a strip of a panned map, a changed rectangle), only the triangles that reach
  // into it are handed on, with only their vertices: a region cut by a strip has thousands of
  // triangles, nearly all outside it. The bounds are a pixel wider than the ones the canvas
  // keeps, so no pixel it would draw is lost, and the order stays the mesh's.
  const SDL_Rect& c = clips_.back();
  const float left = static_cast<float>(c.x) - 1 - shift.x,
              top = static_cast<float>(c.y) - 1 - shift.y;
  const float right = static_cast<float>(c.x + c.w) + 1 - shift.x,
              bottom = static_cast<float>(c.y + c.h) + 1 - shift.y;
  if (remap_.size() < count) {
    remap_.resize(count);
    remap_stamp_.resize(count, 0);
  }
  if (++stamp_ == 0) {  // wrapped: every old stamp could match again
    std::fill(remap_stamp_.begin(), remap_stamp_.end(), 0);
    stamp_ = 1;
  }
  vertices_.clear();
  indices_.clear();
  const std::vector<int>& in = mesh.indices;
  for (size_t i = 0; i + 2 < in.size(); i += 3) {
    const int k[3] = {in[i], in[i + 1], in[i + 2]};
    bool valid = true;
    for (int n : k) valid = valid && n >= 0 && static_cast<size_t>(n) < count;
    if (!valid) continue;
    const ui::Vec2 &pa = mesh.vertices[k[0]].position, &pb = mesh.vertices[k[1]].position,
                   &pc = mesh.vertices[k[2]].position;
    if ((pa.x < left && pb.x < left && pc.x < left) ||
        (pa.x > right && pb.x > right && pc.x > right) ||
        (pa.y < top && pb.y < top && pc.y < top) ||
        (pa.y > bottom && pb.y > bottom && pc.y > bottom))
      continue;
    for (int n : k) {
      if (remap_stamp_[n] != stamp_) {
        remap_stamp_[n] = stamp_;
        remap_[n] = static_cast<int>(vertices_.size());
        vertices_.push_back(convert(mesh.vertices[n]));
      }
      indices_.push_back(remap_[n]);
    }
  }
  if (indices_.empty()) return;
  canvas_.Triangles(vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                    static_cast<int>(indices_.size()), texture, drawn);
}

void SceneRenderer::DrawImage(const ui::Image& image, ui::Color color, ui::Color shade) {
  const bool has_outline = image.outline_width > 0 && image.outline.a > 0;
  // A fully transparent fill may still carry a visible outline, so both have to be absent before
  // the image is skipped.
  if (color.a <= 0 && !has_outline) return;
  const ui::Transform world = World(image);
  if (!image.polygon.empty()) {
    DrawPolygon(image, color, Multiply(image.outline, shade), world);
    return;
  }
  const ui::Vec2 size = image.LocalSize();
  ui::Vec2 a = world.Apply({0, 0}), b = world.Apply(size);
  if (b.x < a.x) std::swap(a.x, b.x);
  if (b.y < a.y) std::swap(a.y, b.y);
  if (b.x - a.x <= 0 || b.y - a.y <= 0 || !Visible(a, b)) return;
  const float scale = std::min(std::abs(world.scale.x), std::abs(world.scale.y));
  const float radius = image.corner_radius * scale;
  std::vector<ui::Vec2> path;
  mesh_.Clear();
  if (radius < 0.5f) {
    // Square corners land on whole pixels, so panel edges stay crisp.
    a = {std::round(a.x), std::round(a.y)};
    b = {std::round(b.x), std::round(b.y)};
    // A thin box can vanish in the rounding: 10.1 to 10.4 becomes 10 to 10 and is not drawn,
    // outline included.
    if (b.x <= a.x || b.y <= a.y) return;
    const SDL_Rect dst{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
                       static_cast<int>(b.y - a.y)};
    const SDL_Color tint{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    if (color.a > 0) {
      // A picture that cannot be loaded leaves the plain colour.
      CanvasTexture* texture = image.picture.empty()
                                   ? nullptr
                                   : PictureTexture(image.picture, std::max(b.x - a.x, b.y - a.y));
      if (texture) {
        canvas_.Stretch(*texture, dst, tint);
      } else {
        canvas_.Fill(dst, tint);
      }
    }
    if (has_outline) {
      path = RoundedRectPath(a, {b.x - a.x, b.y - a.y}, 0);
      const float width = image.outline_width * scale;
      mesh_.Clear();
      AppendStroke(path, width, width / 2, mesh_);
      Submit(mesh_, Multiply(image.outline, shade), nullptr, {}, {});
    }
    return;
  } else {
    // Rounded boxes keep their fractional edges and rely on the mesh for smoothing, unlike the
    // square ones above.
    path = RoundedRectPath(a, {b.x - a.x, b.y - a.y}, radius);
    AppendConvexFill(path, mesh_);
  }
  CanvasTexture* texture = image.picture.empty()
                               ? nullptr
                               : PictureTexture(image.picture, std::max(b.x - a.x, b.y - a.y));
  Submit(mesh_, color, texture, a, {b.x - a.x, b.y - a.y});
  if (has_outline) {
    const float width = image.outline_width * scale;
    mesh_.Clear();
    AppendStroke(path, width, width / 2, mesh_);
    Submit(mesh_, Multiply(image.outline, shade), nullptr, {}, {});
  }
}

void SceneRenderer::DrawPolygon(const ui::Image& image, ui::Color color, ui::Color outline,
                                const ui::Transform& world) {
  std::unique_ptr<PolygonEntry>& slot = polygons_[&image];
  const ui::RefBase owner(&image);
  const uint64_t fingerprint = Fingerprint(image.polygon);
  if (!slot || !(slot->owner == owner) || slot->fingerprint != fingerprint) {
    slot = std::make_unique<PolygonEntry>();
    slot->owner = owner;
    slot->fingerprint = fingerprint;
    slot->polygon = Triangulate(image.polygon);
    slot->polygon.triangles.shrink_to_fit();
  }
  PolygonEntry& e = *slot;
  e.last_used = frame_;
  if (e.polygon.rings.empty()) return;
  const float stroke_width = image.outline_width > 0 && image.outline.a > 0
                                 ? image.outline_width * std::min(world.scale.x, world.scale.y)
                                 : 0;
  // Moved by whole pixels (a panned map's content is put on them), the meshes only shift.
  const ui::Vec2 moved{world.offset.x - e.world.offset.x, world.offset.y - e.world.offset.y};
  const ui::Vec2 shift{std::round(moved.x), std::round(moved.y)};
  const bool whole_pixels = std::abs(moved.x - shift.x) < kSamePlace &&
                            std::abs(moved.y - shift.y) < kSamePlace && std::abs(shift.x) < 1e6f &&
                            std::abs(shift.y) < 1e6f;
  const bool rebuild = !e.meshes_built || !whole_pixels || !(e.world.scale == world.scale) ||
                       e.stroke_width != stroke_width;
  if (rebuild) {
    e.meshes_built = true;
    e.world = world;
    e.stroke_width = stroke_width;
    std::vector<std::vector<ui::Vec2>> screen(e.polygon.rings.size());
    for (size_t r = 0; r < screen.size(); ++r) {
      screen[r].reserve(e.polygon.rings[r].size());
      for (const ui::Vec2& p : e.polygon.rings[r]) screen[r].push_back(world.Apply(p));
    }
    e.fill.Clear();
    AppendFill(e.polygon, screen, e.fill);
    e.stroke.Clear();
    if (stroke_width > 0) {
      // The outline needs no more points than the pixels can show.
      for (const auto& ring : screen)
        AppendStroke(Simplify(ring, 0.75f), stroke_width, 0, e.stroke);
    }
    e.screen_min = world.Apply(e.polygon.min);
    e.screen_max = world.Apply(e.polygon.max);
    // Kept for every region until the zoom changes: no room to grow.
    for (Mesh* m : {&e.fill, &e.stroke}) {
      m->vertices.shrink_to_fit();
      m->indices.shrink_to_fit();
    }
  }
  const ui::Vec2 at = rebuild ? ui::Vec2{0, 0} : shift;
  const float pad = stroke_width / 2 + 1;
  if (!Visible({e.screen_min.x + at.x - pad, e.screen_min.y + at.y - pad},
               {e.screen_max.x + at.x + pad, e.screen_max.y + at.y + pad}))
    return;
  if (measuring_) {
    // What the meshes could touch: the polygon's box, its outline and fringe around it.
    const float x0 = std::floor(e.screen_min.x + at.x - pad),
                y0 = std::floor(e.screen_min.y + at.y - pad);
    const float x1 = std::ceil(e.screen_max.x + at.x + pad),
                y1 = std::ceil(e.screen_max.y + at.y + pad);
    constexpr float kFar = 1 << 28;
    if (x0 > -kFar && y0 > -kFar && x1 < kFar && y1 < kFar) {
      // Not quite opaque: the box is what the meshes may touch, not what they cover.
      canvas_.Fill({static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0) + 1,
                    static_cast<int>(y1 - y0) + 1},
                   SDL_Color{255, 255, 255, 254});
      return;
    }
  }
  const ui::Vec2 extent{e.screen_max.x - e.screen_min.x, e.screen_max.y - e.screen_min.y};
  CanvasTexture* texture =
      image.picture.empty() ? nullptr : PictureTexture(image.picture, std::max(extent.x, extent.y));
  Submit(e.fill, color, texture, e.screen_min, extent, at);
  if (stroke_width > 0) Submit(e.stroke, outline, nullptr, {}, {}, at);
}

CanvasTexture* SceneRenderer::PictureTexture(const std::string& name, float drawn_size) {
  std::unique_ptr<Picture>& slot = pictures_[name];
  const std::string path = data_dir_ + "/images/" + name + ".png";
  // The picture's pixels as the canvas takes them, or null (reported once).
  auto decode = [&]() -> SDL_Surface* {
    std::string error;
    SDL_Surface* rgba = LoadPng(path, error);
    if (!rgba) ReportOnce("missing picture " + path + ": " + error);
    return rgba;
  };
  SDL_Surface* decoded = nullptr;
  if (!slot) {
    slot = std::make_unique<Picture>();
    decoded = decode();
    if (!decoded) return nullptr;
    slot->width = decoded->w;
    slot->height = decoded->h;
    // Halved while the last copy is at least 16 pixels both ways.
    int w = decoded->w, h = decoded->h;
    for (slot->level_count = 1; std::min(w, h) >= 16; ++slot->level_count) {
      w = std::max(1, w / 2);
      h = std::max(1, h / 2);
    }
    slot->textures.resize(static_cast<size_t>(slot->level_count));
  }
  Picture& p = *slot;
  if (p.width <= 0) return nullptr;
  // The smallest copy that is still at least as large as the drawing: linear filtering then
  // never skips source pixels.
  int level = 0;
  for (int w, h; level + 1 < p.level_count; ++level) {
    p.LevelSize(level + 1, w, h);
    if (std::max(w, h) < drawn_size) break;
  }
  if (!p.textures[level]) {
    if (!decoded) decoded = decode();
    // Halving weighs colours by their alpha, so a level halved from the picture comes out as it
    // did when it was halved from the level above; its clear pixels get their neighbours'
    // colours before it is drawn.
    for (int k = 0; decoded && k < level; ++k) {
      SDL_Surface* half = HalfSize(decoded);
      SDL_FreeSurface(decoded);
      decoded = half;
    }
    if (!decoded) return nullptr;
    BleedColour(decoded);
    p.textures[level] = canvas_.CreateTexture(decoded);
  }
  if (decoded) SDL_FreeSurface(decoded);
  return p.textures[level].get();
}

// Returns a font the cache owns. Sweep runs only after the walk, so the pointer holds for the rest
// of the frame. A font that fails to open is not cached and is tried again next time.
TTF_Font* SceneRenderer::Font(bool bold, int size, int outline) {
  const FontKey key{bold, size, outline};
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    const std::string path =
        data_dir_ + (bold ? "/fonts/DejaVuSerif-Bold.ttf" : "/fonts/DejaVuSerif.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font) {
      ReportOnce("cannot open the font " + path + ": " + TTF_GetError());
      return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    it = fonts_.emplace(key, FontEntry{font, 0}).first;
  }
  it->second.last_used = frame_;
  return it->second.font;
}

// The font is needed only on a miss. An outlined font may thus go unused and be closed while its
// lines are still being drawn from their textures.
CanvasTexture* SceneRenderer::Line(bool bold, int size, int outline, const std::string& line) {
  TextKey key{bold, size, outline, line};
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    TTF_Font* font = Font(bold, size, outline);
    if (!font) return nullptr;
    // Drawn white and tinted when copied, so one texture serves every colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    TextLine entry;
    entry.texture = canvas_.CreateTexture(s);
    SDL_FreeSurface(s);
    if (!entry.texture) return nullptr;
    it = lines_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.last_used = frame_;
  return it->second.texture.get();
}

void SceneRenderer::DrawText(const ui::Text& text, ui::Color shade) {
  if (text.text.empty() || text.color.a <= 0) return;
  const ui::Transform world = World(text);
  // The size is rounded to whole pixels, which limits how many fonts and line textures a smooth
  // zoom creates: 17.6 at scale 0.5 is 8.8 and uses size 9.
  const int size = static_cast<int>(std::lround(text.font_size * std::abs(world.scale.y)));
  if (size < 3) return;
  TTF_Font* font = Font(text.bold, size, 0);
  if (!font) return;
  const bool halo = text.halo_width > 0 && text.halo.a > 0;
  const int outline =
      halo ? std::max(1, static_cast<int>(std::lround(text.halo_width * std::abs(world.scale.y))))
           : 0;
  const ui::Vec2 size_local = text.LocalSize();
  const ui::Vec2 box{size_local.x * world.scale.x, size_local.y * world.scale.y};
  std::vector<std::string> lines;
  for (const std::string& line : SplitLines(text.text)) {
    const CanvasTexture* whole = line.empty() ? nullptr : Line(text.bold, size, 0, line);
    // The plain line's texture doubles as its measurement. The half pixel of slack keeps a line
    // from wrapping over rounding alone, and a line without spaces is left to overflow.
    if (whole && whole->width > box.x + 0.5f && line.find(' ') != std::string::npos) {
      const std::vector<std::string>& parts =
          Wrapped(font, text.bold, size, static_cast<int>(box.x), line);
      lines.insert(lines.end(), parts.begin(), parts.end());
    } else {
      lines.push_back(line);
    }
  }
  // Trailing breaks (warning lines end with one) take no room.
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  const int skip = TTF_FontLineSkip(font);
  // The last line counts with its height, not its skip: three lines with skip 20 and height 22
  // take 62 pixels. A block taller than the box sticks out equally above and below.
  const int block = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
  const ui::Vec2 origin = world.Apply({0, 0});
  const float top = origin.y + (box.y - block) / 2;
  // The halos of all lines are drawn before any glyphs, so the halo of one line cannot cover the
  // letters of the next. Without a halo only the second pass runs.
  for (int pass = halo ? 0 : 1; pass < 2; ++pass) {
    const ui::Color c = Multiply(pass == 0 ? text.halo : text.color, shade);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].empty()) continue;
      CanvasTexture* main = Line(text.bold, size, 0, lines[i]);
      if (!main) continue;
      float x = origin.x;
      // Both passes align by the plain line's width. Using the wider outlined texture would put
      // the halo out of step with its letters.
      if (text.align == ui::TextAlign::kCenter) x += (box.x - main->width) / 2;
      if (text.align == ui::TextAlign::kRight) x += box.x - main->width;
      const float y = top + skip * static_cast<float>(i);
      CanvasTexture* drawn = pass == 0 ? Line(text.bold, size, outline, lines[i]) : main;
      if (!drawn) continue;
      // An outlined texture has the outline's width added on its left and top, so it starts that
      // much earlier.
      const int shift = pass == 0 ? outline : 0;
      // Whole pixels keep the glyphs as sharp as the rasteriser made them.
      SDL_Rect dst{static_cast<int>(std::lround(x)) - shift,
                   static_cast<int>(std::lround(y)) - shift, drawn->width, drawn->height};
      if (!Visible({static_cast<float>(dst.x), static_cast<float>(dst.y)},
                   {static_cast<float>(dst.x + dst.w), static_cast<float>(dst.y + dst.h)})) {
        continue;
      }
      canvas_.Copy(*drawn, dst, SDL_Color{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
    }
  }
}

const std::vector<std::string>& SceneRenderer::Wrapped(TTF_Font* font, bool bold, int size,
                                                       int width, const std::string& line) {
  WrapKey key{bold, size, width, line};
  auto it = wraps_.find(key);
  if (it == wraps_.end()) {
    // Words are added while the line still fits; a single word wider than the box stands alone.
    std::vector<std::string> out;
    std::string current;
    size_t start = 0;
    // The last word ends at the line's size, which puts `start` one past it and stops the loop.
    // Where "one two" fits but "one two six" does not, the result is "one two" and "six".
    while (start <= line.size()) {
      size_t end = line.find(' ', start);
      if (end == std::string::npos) end = line.size();
      const std::string word = line.substr(start, end - start);
      const std::string candidate = current.empty() ? word : current + " " + word;
      int w = 0, h = 0;
      TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
      if (w > width && !current.empty()) {
        out.push_back(current);
        current = word;
      } else {
        current = candidate;
      }
      start = end + 1;
    }
    if (!current.empty()) out.push_back(current);
    it = wraps_.emplace(std::move(key), WrapEntry{std::move(out), 0}).first;
  }
  // Stamped on hits and misses alike, as a new entry starts at 0 and would otherwise be dropped by
  // the next Sweep in a long run.
  it->second.last_used = frame_;
  return it->second.lines;
}

// Runs at the end of Draw, when nothing from the caches is in use. A line last used in frame 10
// survives frame 100, with a difference of 90, and goes in frame 101. No stamp is later than the
// current frame, so the unsigned subtraction cannot wrap.
void SceneRenderer::Sweep() {
  for (auto it = wraps_.begin(); it != wraps_.end();) {
    if (frame_ - it->second.last_used > kLineLifetime) {
      it = wraps_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame_ - it->second.last_used > kLineLifetime) {
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    if (frame_ - it->second.last_used > kFontLifetime) {
      // Closed before the erase, which would drop the only pointer to the font.
      TTF_CloseFont(it->second.font);
      it = fonts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = polygons_.begin(); it != polygons_.end();) {
    if (frame_ - it->second->last_used > kPolygonLifetime) {
      it = polygons_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform::sdl
