#include "platform/sdl/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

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
                 CanvasTexture* texture) override {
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
  explicit SoftTexture(SDL_Surface* s) : rgba(s) {}
  ~SoftTexture() override {
    SDL_FreeSurface(rgba);
    for (Scaled& s : scaled) {
      if (s.surface) SDL_FreeSurface(s.surface);
    }
  }
  SDL_Surface* rgba;  // SDL_PIXELFORMAT_RGBA32: bytes r, g, b, a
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
  }
  SDL_Rect Touched() const override { return touched_; }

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
    const SDL_Rect whole{0, 0, target_->w, target_->h};
    if (!clip || !SDL_IntersectRect(clip, &whole, &clip_))
      clip_ = clip ? SDL_Rect{0, 0, 0, 0} : whole;
  }

  void Triangles(const SDL_Vertex* vertices, int vertex_count, const int* indices, int index_count,
                 CanvasTexture* texture) override {
    const SDL_Surface* tex = texture ? static_cast<SoftTexture*>(texture)->rgba : nullptr;
    for (int i = 0; i + 2 < index_count; i += 3) {
      const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
      if (a < 0 || b < 0 || c < 0 || a >= vertex_count || b >= vertex_count || c >= vertex_count)
        continue;
      Triangle(vertices[a], vertices[b], vertices[c], tex);
    }
  }

  // Rectangles are where most of a frame's pixels are (the sea, the bar, every picture on the
  // map): a stretched picture is filtered once to its drawn size and then copied texel for pixel.
  void Stretch(CanvasTexture& texture, SDL_Rect dst, SDL_Color tint) override {
    auto& soft = static_cast<SoftTexture&>(texture);
    SDL_Rect area;
    if (dst.w <= 0 || dst.h <= 0 || !SDL_IntersectRect(&dst, &clip_, &area) || Measured(area))
      return;
    if (const SDL_Surface* src = soft.At(dst.w, dst.h)) Put(src, dst, area, tint);
  }

  void Fill(SDL_Rect dst, SDL_Color colour) override {
    SDL_Rect area;
    if (colour.a == 0 || !SDL_IntersectRect(&dst, &clip_, &area) || Measured(area)) return;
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
    const SDL_Surface* src = static_cast<SoftTexture&>(texture).rgba;
    dst.w = src->w;
    dst.h = src->h;
    SDL_Rect area;
    if (!SDL_IntersectRect(&dst, &clip_, &area) || Measured(area)) return;
    Put(src, dst, area, tint);
  }

 private:
  Uint32* Row(int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
  }

  // While measuring, nothing is drawn: the area is only added to what would have been touched.
  bool Measured(const SDL_Rect& area) {
    if (!measuring_) return false;
    if (area.w > 0 && area.h > 0) {
      if (touched_.w > 0) {
        SDL_UnionRect(&touched_, &area, &touched_);
      } else {
        touched_ = area;
      }
    }
    return true;
  }

  // Lays the texels of `src` (placed at `dst`) over the pixels of `area`, tinted.
  void Put(const SDL_Surface* src, SDL_Rect dst, SDL_Rect area, SDL_Color tint) {
    const uint32_t tr = tint.r + 1, tg = tint.g + 1, tb = tint.b + 1, ta = tint.a + 1;
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int y = area.y; y < area.y + area.h; ++y) {
      const auto* t =
          static_cast<const Uint8*>(src->pixels) + (y - dst.y) * src->pitch + 4 * (area.x - dst.x);
      Uint32* d = Row(y) + area.x;
      for (int x = 0; x < area.w; ++x, t += 4) {
        if (plain && t[3] == 255) {
          d[x] = 0xff000000u | static_cast<uint32_t>(t[0]) << 16 | t[1] << 8 | t[2];
          continue;
        }
        const uint32_t a = (t[3] * ta) >> 8;
        if (a == 0) continue;
        const uint32_t r = (t[0] * tr) >> 8, g = (t[1] * tg) >> 8, b = (t[2] * tb) >> 8;
        if (a >= 255) {
          d[x] = 0xff000000u | r << 16 | g << 8 | b;
        } else {
          Blend(d[x], MakeSource(r, g, b, a));
        }
      }
    }
  }

  // Fills the pixels whose centres lie inside the triangle; a centre exactly on an edge belongs
  // to the triangle whose edge is a top or a left one, so triangles sharing an edge never both
  // draw (or both skip) a pixel.
  void Triangle(const SDL_Vertex& v0, const SDL_Vertex& v1, const SDL_Vertex& v2,
                const SDL_Surface* tex) {
    const SDL_Vertex* v[3] = {&v0, &v1, &v2};
    auto edge = [](const SDL_Vertex* a, const SDL_Vertex* b, double px, double py) {
      return (static_cast<double>(b->position.x) - a->position.x) * (py - a->position.y) -
             (static_cast<double>(b->position.y) - a->position.y) * (px - a->position.x);
    };
    const float min_x = std::min({v0.position.x, v1.position.x, v2.position.x});
    const float max_x = std::max({v0.position.x, v1.position.x, v2.position.x});
    const float min_y = std::min({v0.position.y, v1.position.y, v2.position.y});
    const float max_y = std::max({v0.position.y, v1.position.y, v2.position.y});
    // NaN corners fail every comparison: the triangle is dropped.
    if (!(min_x <= max_x && min_y <= max_y)) return;
    auto within = [](double v, int lo, int hi) {
      return static_cast<int>(std::clamp<double>(v, lo, hi));
    };
    const int x0 = within(std::floor(min_x), clip_.x, clip_.x + clip_.w);
    const int x1 = within(std::ceil(max_x) + 1, clip_.x, clip_.x + clip_.w);
    const int y0 = within(std::floor(min_y), clip_.y, clip_.y + clip_.h);
    const int y1 = within(std::ceil(max_y) + 1, clip_.y, clip_.y + clip_.h);
    if (x0 >= x1 || y0 >= y1) return;
    double area = edge(v[0], v[1], v[2]->position.x, v[2]->position.y);
    if (!(std::abs(area) > 1e-9)) return;
    if (measuring_) {
      Measured({x0, y0, x1 - x0, y1 - y0});
      return;
    }
    if (area < 0) {
      std::swap(v[1], v[2]);
      area = -area;
    }
    // Edge k runs between the two vertices other than k; it is zero there and `area` at vertex k.
    // Each edge is evaluated from its lexicographically first end, so the two triangles sharing
    // it compute the very same value (with opposite signs) and agree on every pixel.
    double ax[3], ay[3], dx[3], dy[3], sign[3];
    bool top_left[3];
    // Where each edge crosses a row, as a function of the row: x = cross0 + cross_step * y, and
    // on which side the inside lies (+1: right of it, -1: left, 0: the edge is level).
    double cross0[3], cross_step[3];
    int side[3];
    for (int k = 0; k < 3; ++k) {
      const SDL_Vertex* a = v[(k + 1) % 3];
      const SDL_Vertex* b = v[(k + 2) % 3];
      const double ex = static_cast<double>(b->position.x) - a->position.x;
      const double ey = static_cast<double>(b->position.y) - a->position.y;
      top_left[k] = (ey == 0 && ex > 0) || ey < 0;
      const bool flip = a->position.x > b->position.x ||
                        (a->position.x == b->position.x && a->position.y > b->position.y);
      const SDL_Vertex* first = flip ? b : a;
      ax[k] = first->position.x;
      ay[k] = first->position.y;
      dx[k] = flip ? -ex : ex;
      dy[k] = flip ? -ey : ey;
      sign[k] = flip ? -1 : 1;
      // sign * (dx * (py - ay) - dy * (px - ax)) >= 0 with px = x + 0.5, py = y + 0.5: the edge
      // value at px = 0.5 is at_zero0 + at_zero_step * y, and it grows by `slope` per pixel.
      const double at_zero0 = sign[k] * (dx[k] * (0.5 - ay[k]) + dy[k] * (ax[k] - 0.5));
      const double at_zero_step = sign[k] * dx[k];
      const double slope = -sign[k] * dy[k];
      side[k] = slope > 0 ? 1 : slope < 0 ? -1 : 0;
      cross0[k] = side[k] ? -at_zero0 / slope : 0;
      cross_step[k] = side[k] ? -at_zero_step / slope : 0;
    }
    const bool same_rgb = v0.color.r == v1.color.r && v0.color.r == v2.color.r &&
                          v0.color.g == v1.color.g && v0.color.g == v2.color.g &&
                          v0.color.b == v1.color.b && v0.color.b == v2.color.b;
    const bool flat = !tex && same_rgb && v0.color.a == v1.color.a && v0.color.a == v2.color.a;
    const Source flat_colour = MakeSource(v0.color.r, v0.color.g, v0.color.b, v0.color.a);
    const Uint32 opaque = 0xff000000u | v0.color.r << 16 | v0.color.g << 8 | v0.color.b;
    const double inv_area = 1 / area;
    for (int y = y0; y < y1; ++y) {
      const double py = y + 0.5;
      // The span of this row where every edge can be non-negative, widened by a pixel; the exact
      // test below decides each pixel. Sliver triangles then cost their area, not their box.
      double lo = x0, hi = x1;
      // Pixels well inside every edge (a pixel's width from each crossing) need no test: only the
      // few at either end of the run are decided exactly.
      double in_lo = x0, in_hi = x1;
      for (int k = 0; k < 3; ++k) {
        if (side[k] > 0) {
          const double t = cross0[k] + cross_step[k] * y;
          lo = std::max(lo, std::floor(t) - 1);
          in_lo = std::max(in_lo, std::floor(t) + 2);
        } else if (side[k] < 0) {
          const double t = cross0[k] + cross_step[k] * y;
          hi = std::min(hi, std::ceil(t) + 2);
          in_hi = std::min(in_hi, std::ceil(t) - 1);
        } else {
          const double at_zero = sign[k] * dx[k] * (py - ay[k]);
          if (at_zero < 0) {
            hi = lo;
          } else if (at_zero == 0) {
            in_hi = in_lo;  // the row runs along the edge: the tie rule decides every pixel
          }
        }
      }
      if (lo >= hi) continue;
      const int xs = static_cast<int>(lo), xe = static_cast<int>(hi);
      const int is = std::clamp(static_cast<int>(in_lo), xs, xe);
      const int ie = std::clamp(static_cast<int>(in_hi), is, xe);
      Uint32* row = Row(y);
      double row_term[3];
      for (int k = 0; k < 3; ++k) row_term[k] = dx[k] * (py - ay[k]);
      auto edges_at = [&](int x, double* e) {
        const double px = x + 0.5;
        for (int k = 0; k < 3; ++k) e[k] = sign[k] * (row_term[k] - dy[k] * (px - ax[k]));
      };
      auto draw = [&](int x, const double* e) {
        if (flat) {
          Blend(row[x], flat_colour);
          return;
        }
        const float l0 = static_cast<float>(e[0] * inv_area),
                    l1 = static_cast<float>(e[1] * inv_area);
        const float l2 = 1 - l0 - l1;
        auto lerp = [&](Uint8 SDL_Color::*c) {
          return v[0]->color.*c * l0 + v[1]->color.*c * l1 + v[2]->color.*c * l2;
        };
        float c[4] = {static_cast<float>(v0.color.r), static_cast<float>(v0.color.g),
                      static_cast<float>(v0.color.b), lerp(&SDL_Color::a)};
        if (!same_rgb || tex) {
          c[0] = lerp(&SDL_Color::r);
          c[1] = lerp(&SDL_Color::g);
          c[2] = lerp(&SDL_Color::b);
        }
        if (tex) {
          const float u = v[0]->tex_coord.x * l0 + v[1]->tex_coord.x * l1 + v[2]->tex_coord.x * l2;
          const float w = v[0]->tex_coord.y * l0 + v[1]->tex_coord.y * l1 + v[2]->tex_coord.y * l2;
          float t[4];
          Sample(tex, u, w, t);
          for (int i = 0; i < 4; ++i) c[i] = c[i] * t[i] / 255;
        }
        const Uint8 a = RoundByte(c[3]);
        if (a == 0) return;
        Blend(row[x], MakeSource(RoundByte(c[0]), RoundByte(c[1]), RoundByte(c[2]), a));
      };
      for (int x = xs; x < xe; ++x) {
        if (x == is && ie > is) {
          if (flat && v0.color.a == 255) {
            std::fill(row + is, row + ie, opaque);
          } else if (flat) {
            for (int xi = is; xi < ie; ++xi) Blend(row[xi], flat_colour);
          } else {
            for (int xi = is; xi < ie; ++xi) {
              double e[3];
              edges_at(xi, e);
              draw(xi, e);
            }
          }
          x = ie - 1;
          continue;
        }
        double e[3];
        edges_at(x, e);
        bool inside = true;
        for (int k = 0; k < 3; ++k) {
          if (e[k] < 0 || (e[k] == 0 && !top_left[k])) inside = false;
        }
        if (inside) draw(x, e);
      }
    }
  }

  SDL_Surface* target_ = nullptr;
  SDL_Rect clip_{0, 0, 0, 0};
  bool measuring_ = false;
  SDL_Rect touched_{0, 0, 0, 0};
};

}  // namespace

std::unique_ptr<Canvas> MakeRendererCanvas(SDL_Renderer* renderer) {
  return std::make_unique<RendererCanvas>(renderer);
}

std::unique_ptr<SurfaceCanvas> MakeSurfaceCanvas(SDL_Surface* target) {
  return std::make_unique<SoftCanvas>(target);
}

}  // namespace platform::sdl
