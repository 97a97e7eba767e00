#include "platform/sdl/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform::sdl {
namespace {

// ---- on the GPU, through SDL's renderer ----

class GpuTexture final : public CanvasTexture {
 public:
  explicit GpuTexture(SDL_Texture* t) : texture(t) {}
  ~GpuTexture() override { SDL_DestroyTexture(texture); }
  SDL_Texture* texture;
};

class RendererCanvas final : public Canvas {
 public:
  explicit RendererCanvas(SDL_Renderer* renderer) : renderer_(renderer) {}

  void OutputSize(int& width, int& height) const override {
    SDL_GetRendererOutputSize(renderer_, &width, &height);
  }

  std::unique_ptr<CanvasTexture> CreateTexture(SDL_Surface* surface) override {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto texture = std::make_unique<GpuTexture>(t);
    texture->width = surface->w;
    texture->height = surface->h;
    return texture;
  }

  void SetClip(const SDL_Rect* clip) override { SDL_RenderSetClipRect(renderer_, clip); }

  void Triangles(const SDL_Vertex* vertices, int vertex_count, const int* indices, int index_count,
                 CanvasTexture* texture, SDL_Point) override {
    // Untextured geometry blends by the renderer's draw mode, which starts as "none".
    if (!texture) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, texture ? static_cast<GpuTexture*>(texture)->texture : nullptr,
                       vertices, vertex_count, indices, index_count);
  }

  void Copy(CanvasTexture& texture, SDL_Rect dst, SDL_Color tint) override {
    SDL_Texture* t = static_cast<GpuTexture&>(texture).texture;
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
  }

  void Stretch(CanvasTexture& texture, SDL_Rect dst, SDL_Color tint) override {
    Copy(texture, dst, tint);
  }

  void Fill(SDL_Rect dst, SDL_Color colour) override {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(renderer_, &dst);
  }

 private:
  SDL_Renderer* renderer_;
};

// ---- in software, onto an ARGB surface ----

// Rounds x / 255 to the nearest whole number in both 16-bit halves of a word at once (each half
// at most 255 * 255).
inline uint32_t Div255Pair(uint32_t x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// A colour ready to be laid over pixels: its channels already multiplied by its alpha, in the
// pairs Blend works on, and what is left of the pixel under it.
struct Source {
  uint32_t rb, ag, keep;
};

inline Source MakeSource(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return {(r << 16 | b) * a, (255u << 16 | g) * a, 255 - a};
}

// "Over" in 8-bit whole numbers, rounded: each channel becomes s * a + d * (1 - a), alpha
// included, so that a transparent target ends up holding colours multiplied by their alpha.
inline void Blend(Uint32& d, const Source& s) {
  const uint32_t rb = Div255Pair((d & 0x00ff00ffu) * s.keep + s.rb);
  const uint32_t ag = Div255Pair(((d >> 8) & 0x00ff00ffu) * s.keep + s.ag);
  d = rb | ag << 8;
}

inline Uint8 RoundByte(float v) {
  return static_cast<Uint8>(std::clamp(v + 0.5f, 0.0f, 255.0f));
}

// Bilinear sample at texture coordinates (u, v) in 0..1, edges clamped; channels 0..255.
inline void Sample(const SDL_Surface* s, float u, float v, float out[4]) {
  const float x = u * s->w - 0.5f, y = v * s->h - 0.5f;
  const float fx0 = std::floor(x), fy0 = std::floor(y);
  const float fx = x - fx0, fy = y - fy0;
  const int x0 = std::clamp(static_cast<int>(fx0), 0, s->w - 1),
            x1 = std::clamp(static_cast<int>(fx0) + 1, 0, s->w - 1);
  const int y0 = std::clamp(static_cast<int>(fy0), 0, s->h - 1),
            y1 = std::clamp(static_cast<int>(fy0) + 1, 0, s->h - 1);
  const auto* row0 = static_cast<const Uint8*>(s->pixels) + y0 * s->pitch;
  const auto* row1 = static_cast<const Uint8*>(s->pixels) + y1 * s->pitch;
  const Uint8 *p00 = row0 + 4 * x0, *p10 = row0 + 4 * x1, *p01 = row1 + 4 * x0,
              *p11 = row1 + 4 * x1;
  const float w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
  for (int c = 0; c < 4; ++c) out[c] = p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11;
}

// The picture filtered bilinearly to w x h texels, each a pixel centre's sample.
SDL_Surface* Scale(const SDL_Surface* src, int w, int h) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  // Source position of a pixel centre, in 16.16 fixed point, half a texel back for filtering.
  const int64_t step_x = (static_cast<int64_t>(src->w) << 16) / w;
  const int64_t step_y = (static_cast<int64_t>(src->h) << 16) / h;
  const int max_x = src->w - 1, max_y = src->h - 1;
  for (int y = 0; y < h; ++y) {
    const int64_t sy = y * step_y + step_y / 2 - 32768;
    const int y0 = std::clamp(static_cast<int>(sy >> 16), 0, max_y);
    const int y1 = std::clamp(static_cast<int>(sy >> 16) + 1, 0, max_y);
    const uint32_t fy = sy < 0 ? 0 : static_cast<uint32_t>(sy & 0xffff) >> 8;
    const auto* row0 = static_cast<const Uint8*>(src->pixels) + y0 * src->pitch;
    const auto* row1 = static_cast<const Uint8*>(src->pixels) + y1 * src->pitch;
    Uint8* d = static_cast<Uint8*>(out->pixels) + y * out->pitch;
    int64_t sx = step_x / 2 - 32768;
    for (int x = 0; x < w; ++x, d += 4, sx += step_x) {
      const int x0 = std::clamp(static_cast<int>(sx >> 16), 0, max_x);
      const int x1 = std::clamp(static_cast<int>(sx >> 16) + 1, 0, max_x);
      const uint32_t fx = sx < 0 ? 0 : static_cast<uint32_t>(sx & 0xffff) >> 8;
      const Uint8 *p00 = row0 + 4 * x0, *p10 = row0 + 4 * x1, *p01 = row1 + 4 * x0,
                  *p11 = row1 + 4 * x1;
      // Weights in 1/65536, from 8-bit fractions.
      const uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy,
                     w11 = fx * fy;
      for (int c = 0; c < 4; ++c) {
        d[c] = static_cast<Uint8>(
            (p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11 + 32768) >> 16);
      }
    }
  }
  return out;
}

class SoftTexture final : public CanvasTexture {
 public:
  explicit SoftTexture(SDL_Surface* s) : rgba(s) {
    for (int y = 0; y < s->h && opaque; ++y) {
      const auto* t = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x) {
        if (t[4 * x + 3] != 255) {
          opaque = false;
          break;
        }
      }
    }
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    // An opaque picture (the sea behind the map, drawn wherever the frame changes) is kept in
    // the frame's own byte order, so that copying it untinted is a plain copy of its rows.
    if (opaque) {
      for (int y = 0; y < s->h; ++y) {
        auto* t = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) std::swap(t[4 * x], t[4 * x + 2]);
      }
      red = 2;
      blue = 0;
    }
#endif
  }
  ~SoftTexture() override {
    SDL_FreeSurface(rgba);
    for (Scaled& s : scaled) {
      if (s.surface) SDL_FreeSurface(s.surface);
    }
  }
  // Four bytes a texel: red at `red`, green at 1, blue at `blue`, alpha at 3. SDL's RGBA32
  // (bytes r, g, b, a) but for opaque pictures on little-endian machines, which hold the frame's
  // ARGB8888 (bytes b, g, r, a). Filtered copies keep the order.
  SDL_Surface* rgba;
  // Every texel opaque (so is every filtered copy: the filter's weights add up to one).
  bool opaque = true;
  int red = 0, blue = 2;
  // The picture filtered to the sizes it was stretched to lately (one picture serves many
  // objects, a few sizes each); the least lately used gives way.
  struct Scaled {
    SDL_Surface* surface = nullptr;
    uint64_t used = 0;
  };
  std::array<Scaled, 4> scaled;
  uint64_t uses = 0;

  const SDL_Surface* At(int w, int h) {
    if (w == rgba->w && h == rgba->h) return rgba;
    Scaled* oldest = &scaled[0];
    for (Scaled& s : scaled) {
      if (s.surface && s.surface->w == w && s.surface->h == h) {
        s.used = ++uses;
        return s.surface;
      }
      if (s.used < oldest->used) oldest = &s;
    }
    if (oldest->surface) SDL_FreeSurface(oldest->surface);
    oldest->surface = Scale(rgba, w, h);
    oldest->used = ++uses;
    return oldest->surface;
  }
};

class SoftCanvas final : public SurfaceCanvas {
 public:
  explicit SoftCanvas(SDL_Surface* target) { SetTarget(target); }

  void SetTarget(SDL_Surface* target) override {
    target_ = target;
    clip_ = {0, 0, target->w, target->h};
  }

  void SetMeasuring(bool measuring) override {
    measuring_ = measuring;
    touched_ = {0, 0, 0, 0};
    opaque_ = false;
    SetClip(nullptr);
  }
  SDL_Rect Touched() const override { return touched_; }
  bool TouchedOpaquely() const override { return opaque_; }

  void OutputSize(int& width, int& height) const override {
    width = target_->w;
    height = target_->h;
  }

  std::unique_ptr<CanvasTexture> CreateTexture(SDL_Surface* surface) override {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    auto texture = std::make_unique<SoftTexture>(rgba);
    texture->width = rgba->w;
    texture->height = rgba->h;
    return texture;
  }

  void SetClip(const SDL_Rect* clip) override {
    if (measuring_) {
      // Measuring sees past the target's edges: what is outside may be scrolled in later.
      constexpr int kFar = 1 << 28;
      clip_ = clip ? *clip : SDL_Rect{-kFar, -kFar, 2 * kFar, 2 * kFar};
      return;
    }
    const SDL_Rect whole{0, 0, target_->w, target_->h};
    if (!clip || !SDL_IntersectRect(clip, &whole, &clip_))
      clip_ = clip ? SDL_Rect{0, 0, 0, 0} : whole;
  }

  void Triangles(const SDL_Vertex* vertices, int vertex_count, const int* indices, int index_count,
                 CanvasTexture* texture, SDL_Point drawn_size) override {
    const SDL_Surface* tex = nullptr;
    if (texture) {
      auto* soft = static_cast<SoftTexture*>(texture);
      tex = soft->rgba;
      tex_red_ = soft->red;
      tex_blue_ = soft->blue;
      constexpr int kLargest = 8192;
      if (drawn_size.x > 0 && drawn_size.y > 0 && drawn_size.x <= kLargest &&
          drawn_size.y <= kLargest && !measuring_) {
        if (const SDL_Surface* scaled = soft->At(drawn_size.x, drawn_size.y)) {
          tex = scaled;
          nearest_ = true;
        }
      }
    }
    // A strip drawn again (a pan) cuts through shapes of thousands of triangles, nearly all of
    // them outside it: those wholly beyond one side of the clip are passed over before any of
    // Triangle's setup (the bounds are a pixel wider than the ones Triangle keeps).
    const float left = static_cast<float>(clip_.x) - 1, top = static_cast<float>(clip_.y) - 1;
    const float right = static_cast<float>(clip_.x + clip_.w),
                bottom = static_cast<float>(clip_.y + clip_.h);
    for (int i = 0; i + 2 < index_count; i += 3) {
      const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
      if (a < 0 || b < 0 || c < 0 || a >= vertex_count || b >= vertex_count || c >= vertex_count)
        continue;
      const SDL_FPoint &pa = vertices[a].position, &pb = vertices[b].position,
                       &pc = vertices[c].position;
      if ((pa.x < left && pb.x < left && pc.x < left) ||
          (pa.x > right && pb.x > right && pc.x > right) ||
          (pa.y < top && pb.y < top && pc.y < top) ||
          (pa.y > bottom && pb.y > bottom && pc.y > bottom))
        continue;
      Triangle(vertices[a], vertices[b], vertices[c], tex);
    }
    nearest_ = false;
  }

  // Rectangles are where most of a frame's pixels are (the sea, the bar, every picture on the
  // map): a stretched picture is filtered once to its drawn size and then copied texel for pixel.
  void Stretch(CanvasTexture& texture, SDL_Rect dst, SDL_Color tint) override {
    auto& soft = static_cast<SoftTexture&>(texture);
    SDL_Rect area;
    if (dst.w <= 0 || dst.h <= 0 || !SDL_IntersectRect(&dst, &clip_, &area) ||
        Measured(area, soft.opaque && Plain(tint)))
      return;
    if (const SDL_Surface* src = soft.At(dst.w, dst.h)) Put(src, dst, area, tint, soft);
  }

  void Fill(SDL_Rect dst, SDL_Color colour) override {
    SDL_Rect area;
    if (colour.a == 0 || !SDL_IntersectRect(&dst, &clip_, &area) || Measured(area, colour.a == 255))
      return;
    const Source c = MakeSource(colour.r, colour.g, colour.b, colour.a);
    const Uint32 opaque = 0xff000000u | colour.r << 16 | colour.g << 8 | colour.b;
    for (int y = area.y; y < area.y + area.h; ++y) {
      Uint32* d = Row(y) + area.x;
      if (colour.a == 255) {
        std::fill(d, d + area.w, opaque);
      } else {
        for (int x = 0; x < area.w; ++x) Blend(d[x], c);
      }
    }
  }

  void Copy(CanvasTexture& texture, SDL_Rect dst, SDL_Color tint) override {
    const auto& soft = static_cast<SoftTexture&>(texture);
    const SDL_Surface* src = soft.rgba;
    dst.w = src->w;
    dst.h = src->h;
    SDL_Rect area;
    if (!SDL_IntersectRect(&dst, &clip_, &area) || Measured(area, soft.opaque && Plain(tint)))
      return;
    Put(src, dst, area, tint, soft);
  }

 private:
  Uint32* Row(int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
  }

  static bool Plain(SDL_Color tint) {
    return tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  }

  // While measuring, nothing is drawn: the area is only added to what would have been touched.
  // `opaque`: the call makes every pixel of the area opaque, whatever lay under it.
  bool Measured(const SDL_Rect& area, bool opaque = false) {
    if (!measuring_) return false;
    if (area.w > 0 && area.h > 0) {
      if (touched_.w > 0) {
        SDL_UnionRect(&touched_, &area, &touched_);
        opaque_ = false;
      } else {
        touched_ = area;
        opaque_ = opaque;
      }
    }
    return true;
  }

  // Lays the texels of `src` (placed at `dst`) over the pixels of `area`, tinted.
  // `soft` tells the texels' order (`src` is its picture or a filtered copy).
  void Put(const SDL_Surface* src, SDL_Rect dst, SDL_Rect area, SDL_Color tint,
           const SoftTexture& soft) {
    const uint32_t tr = tint.r + 1, tg = tint.g + 1, tb = tint.b + 1, ta = tint.a + 1;
    const bool plain = Plain(tint);
    const int ri = soft.red, bi = soft.blue;
    if (plain && soft.opaque && ri == 2) {
      // Opaque texels in the frame's order, untinted: each replaces its pixel.
      for (int y = area.y; y < area.y + area.h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(src->pixels) + (y - dst.y) * src->pitch +
                           4 * (area.x - dst.x);
        std::memcpy(Row(y) + area.x, row, static_cast<size_t>(area.w) * 4);
      }
      return;
    }
    for (int y = area.y; y < area.y + area.h; ++y) {
      const auto* t =
          static_cast<const Uint8*>(src->pixels) + (y - dst.y) * src->pitch + 4 * (area.x - dst.x);
      Uint32* d = Row(y) + area.x;
      for (int x = 0; x < area.w; ++x, t += 4) {
        if (plain && t[3] == 255) {
          d[x] = 0xff000000u | static_cast<uint32_t>(t[ri]) << 16 | t[1] << 8 | t[bi];
          continue;
        }
        const uint32_t a = (t[3] * ta) >> 8;
        if (a == 0) continue;
        const uint32_t r = (t[ri] * tr) >> 8, g = (t[1] * tg) >> 8, b = (t[bi] * tb) >> 8;
        if (a >= 255) {
          d[x] = 0xff000000u | r << 16 | g << 8 | b;
        } else {
          Blend(d[x], MakeSource(r, g, b, a));
        }
      }
    }
  }

  // Fills the pixels whose centres lie inside the triangle, row by row. A centre exactly on an
  // edge belongs to the triangle that has the edge on its left or its top, so triangles sharing
  // an edge never both draw (or both skip) a pixel: both compute the edge's crossing of a row
  // from the same end with the same numbers.
  void Triangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2,
                const SDL_Surface* tex) {
    const float min_x = std::min({v0.position.x, v1.position.x, v2.position.x});
    const float max_x = std::max({v0.position.x, v1.position.x, v2.position.x});
    const float min_y = std::min({v0.position.y, v1.position.y, v2.position.y});
    const float max_y = std::max({v0.position.y, v1.position.y, v2.position.y});
    // NaN corners fail every comparison: the triangle is dropped.
    if (!(min_x <= max_x && min_y <= max_y)) return;
    auto within = [](double v, int lo, int hi) {
      return static_cast<int>(std::clamp<double>(v, lo, hi));
    };
    const int bx0 = within(std::floor(min_x), clip_.x, clip_.x + clip_.w);
    const int bx1 = within(std::ceil(max_x) + 1, clip_.x, clip_.x + clip_.w);
    const int by0 = within(std::floor(min_y), clip_.y, clip_.y + clip_.h);
    const int by1 = within(std::ceil(max_y) + 1, clip_.y, clip_.y + clip_.h);
    if (bx0 >= bx1 || by0 >= by1) return;
    // Corners from the top (then the left) down.
    const SDL_Vertex* p[3] = {&v0, &v1, &v2};
    auto before = [](const SDL_Vertex* a, const SDL_Vertex* b) {
      return a->position.y < b->position.y ||
             (a->position.y == b->position.y && a->position.x < b->position.x);
    };
    if (before(p[1], p[0])) std::swap(p[0], p[1]);
    if (before(p[2], p[1])) std::swap(p[1], p[2]);
    if (before(p[1], p[0])) std::swap(p[0], p[1]);
    const double x0 = p[0]->position.x, y0 = p[0]->position.y;
    const double x1 = p[1]->position.x, y1 = p[1]->position.y;
    const double x2 = p[2]->position.x, y2 = p[2]->position.y;
    const double area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
    if (!(std::abs(area) > 1e-9)) return;
    if (measuring_) {
      Measured({bx0, by0, bx1 - bx0, by1 - by0});
      return;
    }
    // An edge's crossing of the row through py, from its upper end.
    struct Edge {
      double x, y, slope;
      double At(double py) const { return x + (py - y) * slope; }
    };
    auto edge = [](double ax, double ay, double bx, double by) {
      return Edge{ax, ay, by > ay ? (bx - ax) / (by - ay) : 0};
    };
    const Edge longest = edge(x0, y0, x2, y2), upper = edge(x0, y0, x1, y1),
               lower = edge(x1, y1, x2, y2);
    // area < 0: the middle corner lies left of the longest edge (y grows downwards).
    const bool middle_left = area < 0;

    const bool same_rgb = v0.color.r == v1.color.r && v0.color.r == v2.color.r &&
                          v0.color.g == v1.color.g && v0.color.g == v2.color.g &&
                          v0.color.b == v1.color.b && v0.color.b == v2.color.b;
    const bool flat = !tex && same_rgb && v0.color.a == v1.color.a && v0.color.a == v2.color.a;
    const Source flat_colour = MakeSource(v0.color.r, v0.color.g, v0.color.b, v0.color.a);
    const Uint32 opaque = 0xff000000u | v0.color.r << 16 | v0.color.g << 8 | v0.color.b;
    // Colours and texture coordinates are planes over the triangle: value at the top corner,
    // change per pixel across and down.
    enum { kR, kG, kB, kA, kU, kV, kPlanes };
    double at[kPlanes] = {}, across[kPlanes] = {}, down[kPlanes] = {};
    const int planes = flat ? 0 : (!same_rgb || tex) ? (tex ? kPlanes : kU) : kU;
    if (!flat) {
      auto value = [](const SDL_Vertex* v, int k) -> double {
        switch (k) {
          case kR:
            return v->color.r;
          case kG:
            return v->color.g;
          case kB:
            return v->color.b;
          case kA:
            return v->color.a;
          case kU:
            return v->tex_coord.x;
          default:
            return v->tex_coord.y;
        }
      };
      for (int k = 0; k < planes; ++k) {
        if (!tex && same_rgb && k < kA) continue;
        const double f0 = value(p[0], k), f1 = value(p[1], k), f2 = value(p[2], k);
        at[k] = f0;
        across[k] = ((f1 - f0) * (y2 - y0) - (f2 - f0) * (y1 - y0)) / area;
        down[k] = ((f2 - f0) * (x1 - x0) - (f1 - f0) * (x2 - x0)) / area;
      }
    }
    // Rows whose centre lies in [top, bottom).
    const int ys = std::max(by0, within(std::ceil(y0 - 0.5), by0, by1));
    const int ye = std::min(by1, within(std::ceil(y2 - 0.5), by0, by1));
    for (int y = ys; y < ye; ++y) {
      const double py = y + 0.5;
      const Edge& side = py < y1 ? upper : lower;
      const double a = longest.At(py), b = side.At(py);
      const double left = middle_left ? b : a, right = middle_left ? a : b;
      // Pixels whose centre lies in [left, right).
      const int xs = within(std::ceil(left - 0.5), bx0, bx1);
      const int xe = within(std::ceil(right - 0.5), bx0, bx1);
      if (xs >= xe) continue;
      Uint32* row = Row(y);
      if (flat) {
        if (v0.color.a == 255) {
          std::fill(row + xs, row + xe, opaque);
        } else if (v0.color.a > 0) {
          for (int x = xs; x < xe; ++x) Blend(row[x], flat_colour);
        }
        continue;
      }
      float f[kPlanes], step[kPlanes];
      for (int k = 0; k < kPlanes; ++k) {
        f[k] = static_cast<float>(at[k] + across[k] * (xs + 0.5 - x0) + down[k] * (py - y0));
        step[k] = static_cast<float>(across[k]);
      }
      for (int x = xs; x < xe; ++x) {
        float c[4] = {static_cast<float>(v0.color.r), static_cast<float>(v0.color.g),
                      static_cast<float>(v0.color.b), f[kA]};
        if (!same_rgb || tex) {
          c[0] = f[kR];
          c[1] = f[kG];
          c[2] = f[kB];
        }
        if (tex && nearest_) {
          // The picture already filtered to the drawn size: the texel under the pixel.
          const int tx = std::clamp(static_cast<int>(f[kU] * tex->w), 0, tex->w - 1);
          const int ty = std::clamp(static_cast<int>(f[kV] * tex->h), 0, tex->h - 1);
          const Uint8* t = static_cast<const Uint8*>(tex->pixels) + ty * tex->pitch + 4 * tx;
          c[0] = c[0] * t[tex_red_] * (1.0f / 255);
          c[1] = c[1] * t[1] * (1.0f / 255);
          c[2] = c[2] * t[tex_blue_] * (1.0f / 255);
          c[3] = c[3] * t[3] * (1.0f / 255);
        } else if (tex) {
          float t[4];
          Sample(tex, f[kU], f[kV], t);
          if (tex_red_ != 0) std::swap(t[0], t[2]);
          for (int i = 0; i < 4; ++i) c[i] = c[i] * t[i] / 255;
        }
        for (int k = 0; k < kPlanes; ++k) f[k] += step[k];
        const Uint8 alpha = RoundByte(c[3]);
        if (alpha == 0) continue;
        Blend(row[x], MakeSource(RoundByte(c[0]), RoundByte(c[1]), RoundByte(c[2]), alpha));
      }
    }
  }

  SDL_Surface* target_ = nullptr;
  SDL_Rect clip_{0, 0, 0, 0};
  bool measuring_ = false;
  SDL_Rect touched_{0, 0, 0, 0};
  bool opaque_ = false;             // what was measured is one opaque call over touched_
  int tex_red_ = 0, tex_blue_ = 2;  // the triangles' texture's byte order (see SoftTexture)
  bool nearest_ = false;            // the triangles' texture is filtered to their drawn size
};

}  // namespace

std::unique_ptr<Canvas> MakeRendererCanvas(SDL_Renderer* renderer) {
  return std::make_unique<RendererCanvas>(renderer);
}

std::unique_ptr<SurfaceCanvas> MakeSurfaceCanvas(SDL_Surface* target) {
  return std::make_unique<SoftCanvas>(target);
}

}  // namespace platform::sdl
