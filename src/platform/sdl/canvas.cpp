#include "platform/sdl/canvas.h"

#include <algorithm>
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

class SoftTexture final : public CanvasTexture {
 public:
  explicit SoftTexture(SDL_Surface* s) : rgba(s) {}
  ~SoftTexture() override { SDL_FreeSurface(rgba); }
  SDL_Surface* rgba;  // SDL_PIXELFORMAT_RGBA32: bytes r, g, b, a
};

struct Rgba {
  float r, g, b, a;  // colour 0..255, alpha 0..1
};

inline void Blend(Uint32& d, const Rgba& s) {
  if (s.a <= 0) return;
  const float k = 1 - s.a;
  const float dr = (d >> 16) & 255, dg = (d >> 8) & 255, db = d & 255, da = (d >> 24) & 255;
  const auto r = static_cast<Uint32>(s.r * s.a + dr * k + 0.5f);
  const auto g = static_cast<Uint32>(s.g * s.a + dg * k + 0.5f);
  const auto b = static_cast<Uint32>(s.b * s.a + db * k + 0.5f);
  const auto a = static_cast<Uint32>(255 * s.a + da * k + 0.5f);
  d = (std::min(a, 255u) << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) |
      std::min(b, 255u);
}

// Bilinear sample at texture coordinates (u, v) in 0..1, edges clamped.
inline Rgba Sample(const SDL_Surface* s, float u, float v) {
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
  auto mix = [&](int c) { return p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11; };
  return {mix(0), mix(1), mix(2), mix(3) / 255};
}

class SoftCanvas final : public SurfaceCanvas {
 public:
  explicit SoftCanvas(SDL_Surface* target) { SetTarget(target); }

  void SetTarget(SDL_Surface* target) override {
    target_ = target;
    clip_ = {0, 0, target->w, target->h};
  }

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
  // map): they are filled row by row in whole numbers, without the triangles' edge tests.
  void Stretch(CanvasTexture& texture, SDL_Rect dst, SDL_Color tint) override {
    const SDL_Surface* src = static_cast<SoftTexture&>(texture).rgba;
    SDL_Rect area;
    if (dst.w <= 0 || dst.h <= 0 || !SDL_IntersectRect(&dst, &clip_, &area)) return;
    // Source position of a pixel centre, in 16.16 fixed point, half a texel back for filtering.
    const int64_t step_x = (static_cast<int64_t>(src->w) << 16) / dst.w;
    const int64_t step_y = (static_cast<int64_t>(src->h) << 16) / dst.h;
    const int max_x = src->w - 1, max_y = src->h - 1;
    const uint32_t tr = tint.r + 1, tg = tint.g + 1, tb = tint.b + 1, ta = tint.a + 1;
    auto put = [&](Uint32& d, const Uint8* texel) {
      const uint32_t a = (texel[3] * ta) >> 8;
      if (a == 0) return;
      const uint32_t r = (texel[0] * tr) >> 8, g = (texel[1] * tg) >> 8, b = (texel[2] * tb) >> 8;
      if (a >= 255) {
        d = 0xff000000u | r << 16 | g << 8 | b;
      } else {
        Blend(d, {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), a / 255.0f});
      }
    };
    if (step_x == 1 << 16 && step_y == 1 << 16) {  // one texel to a pixel: nothing to filter
      for (int y = area.y; y < area.y + area.h; ++y) {
        const auto* t = static_cast<const Uint8*>(src->pixels) + (y - dst.y) * src->pitch +
                        4 * (area.x - dst.x);
        Uint32* d = Row(y) + area.x;
        for (int x = 0; x < area.w; ++x, t += 4) put(d[x], t);
      }
      return;
    }
    for (int y = area.y; y < area.y + area.h; ++y) {
      const int64_t sy = (y - dst.y) * step_y + step_y / 2 - 32768;
      const int y0 = std::clamp(static_cast<int>(sy >> 16), 0, max_y);
      const int y1 = std::clamp(static_cast<int>(sy >> 16) + 1, 0, max_y);
      const uint32_t fy = sy < 0 ? 0 : static_cast<uint32_t>(sy & 0xffff) >> 8;
      const auto* row0 = static_cast<const Uint8*>(src->pixels) + y0 * src->pitch;
      const auto* row1 = static_cast<const Uint8*>(src->pixels) + y1 * src->pitch;
      Uint32* d = Row(y) + area.x;
      int64_t sx = (area.x - dst.x) * step_x + step_x / 2 - 32768;
      for (int x = 0; x < area.w; ++x, ++d, sx += step_x) {
        const int x0 = std::clamp(static_cast<int>(sx >> 16), 0, max_x);
        const int x1 = std::clamp(static_cast<int>(sx >> 16) + 1, 0, max_x);
        const uint32_t fx = sx < 0 ? 0 : static_cast<uint32_t>(sx & 0xffff) >> 8;
        const Uint8 *p00 = row0 + 4 * x0, *p10 = row0 + 4 * x1, *p01 = row1 + 4 * x0,
                    *p11 = row1 + 4 * x1;
        // Weights in 1/65536, from 8-bit fractions.
        const uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy,
                       w11 = fx * fy;
        auto mix = [&](int c) {
          return static_cast<Uint8>(
              (p00[c] * w00 + p10[c] * w10 + p01[c] * w01 + p11[c] * w11 + 32768) >> 16);
        };
        const Uint8 texel[4] = {mix(0), mix(1), mix(2), mix(3)};
        put(*d, texel);
      }
    }
  }

  void Fill(SDL_Rect dst, SDL_Color colour) override {
    SDL_Rect area;
    if (colour.a == 0 || !SDL_IntersectRect(&dst, &clip_, &area)) return;
    const Rgba c{static_cast<float>(colour.r), static_cast<float>(colour.g),
                 static_cast<float>(colour.b), colour.a / 255.0f};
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
    if (!SDL_IntersectRect(&dst, &clip_, &area)) return;
    const float tr = tint.r / 255.0f, tg = tint.g / 255.0f, tb = tint.b / 255.0f,
                ta = tint.a / 255.0f / 255.0f;
    for (int y = area.y; y < area.y + area.h; ++y) {
      const auto* s =
          static_cast<const Uint8*>(src->pixels) + (y - dst.y) * src->pitch + 4 * (area.x - dst.x);
      Uint32* d = Row(y) + area.x;
      for (int x = 0; x < area.w; ++x, s += 4, ++d) {
        if (s[3] == 0) continue;
        Blend(*d, {s[0] * tr, s[1] * tg, s[2] * tb, s[3] * ta});
      }
    }
  }

 private:
  Uint32* Row(int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) + y * target_->pitch);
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
    double area = edge(v[0], v[1], v[2]->position.x, v[2]->position.y);
    if (!(std::abs(area) > 1e-9)) return;
    if (area < 0) {
      std::swap(v[1], v[2]);
      area = -area;
    }
    const float min_x = std::min({v0.position.x, v1.position.x, v2.position.x});
    const float max_x = std::max({v0.position.x, v1.position.x, v2.position.x});
    const float min_y = std::min({v0.position.y, v1.position.y, v2.position.y});
    const float max_y = std::max({v0.position.y, v1.position.y, v2.position.y});
    const int x0 = std::max(clip_.x, static_cast<int>(std::floor(min_x)));
    const int x1 = std::min(clip_.x + clip_.w, static_cast<int>(std::ceil(max_x)) + 1);
    const int y0 = std::max(clip_.y, static_cast<int>(std::floor(min_y)));
    const int y1 = std::min(clip_.y + clip_.h, static_cast<int>(std::ceil(max_y)) + 1);
    if (x0 >= x1 || y0 >= y1) return;
    // Edge k runs between the two vertices other than k; it is zero there and `area` at vertex k.
    // Each edge is evaluated from its lexicographically first end, so the two triangles sharing
    // it compute the very same value (with opposite signs) and agree on every pixel.
    double ax[3], ay[3], dx[3], dy[3], sign[3];
    bool top_left[3];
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
    }
    const bool flat = !tex && v0.color.r == v1.color.r && v0.color.r == v2.color.r &&
                      v0.color.g == v1.color.g && v0.color.g == v2.color.g &&
                      v0.color.b == v1.color.b && v0.color.b == v2.color.b &&
                      v0.color.a == v1.color.a && v0.color.a == v2.color.a;
    const Rgba flat_colour{static_cast<float>(v0.color.r), static_cast<float>(v0.color.g),
                           static_cast<float>(v0.color.b), v0.color.a / 255.0f};
    const Uint32 opaque = 0xff000000u | v0.color.r << 16 | v0.color.g << 8 | v0.color.b;
    const double inv_area = 1 / area;
    for (int y = y0; y < y1; ++y) {
      const double py = y + 0.5;
      double row_term[3];
      for (int k = 0; k < 3; ++k) row_term[k] = dx[k] * (py - ay[k]);
      // The span of this row where every edge can be non-negative, widened by a pixel; the exact
      // test below decides each pixel. Sliver triangles then cost their area, not their box.
      double lo = x0, hi = x1;
      // Pixels well inside every edge (a pixel's width from each crossing) need no test: only the
      // few at either end of the run are decided exactly.
      double in_lo = x0, in_hi = x1;
      for (int k = 0; k < 3; ++k) {
        // sign * (row_term - dy * (px - ax)) >= 0, with px = x + 0.5
        const double slope = -sign[k] * dy[k];
        const double at_zero = sign[k] * (row_term[k] + dy[k] * (ax[k] - 0.5));
        if (slope > 0) {
          const double t = -at_zero / slope;
          lo = std::max(lo, std::floor(t) - 1);
          in_lo = std::max(in_lo, std::floor(t) + 2);
        } else if (slope < 0) {
          const double t = at_zero / -slope;
          hi = std::min(hi, std::ceil(t) + 2);
          in_hi = std::min(in_hi, std::ceil(t) - 1);
        } else if (at_zero < 0) {
          hi = lo;
        } else if (at_zero == 0) {
          in_hi = in_lo;  // the row runs along the edge: the tie rule decides every pixel
        }
      }
      if (lo >= hi) continue;
      const int xs = static_cast<int>(lo), xe = static_cast<int>(hi);
      const int is = std::clamp(static_cast<int>(in_lo), xs, xe);
      const int ie = std::clamp(static_cast<int>(in_hi), is, xe);
      Uint32* row = Row(y);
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
        Rgba c{lerp(&SDL_Color::r), lerp(&SDL_Color::g), lerp(&SDL_Color::b),
               lerp(&SDL_Color::a) / 255};
        if (tex) {
          const float u = v[0]->tex_coord.x * l0 + v[1]->tex_coord.x * l1 + v[2]->tex_coord.x * l2;
          const float w = v[0]->tex_coord.y * l0 + v[1]->tex_coord.y * l1 + v[2]->tex_coord.y * l2;
          const Rgba t = Sample(tex, u, w);
          c = {c.r * t.r / 255, c.g * t.g / 255, c.b * t.b / 255, c.a * t.a};
        }
        Blend(row[x], c);
      };
      auto edges_at = [&](int x, double* e) {
        const double px = x + 0.5;
        for (int k = 0; k < 3; ++k) e[k] = sign[k] * (row_term[k] - dy[k] * (px - ax[k]));
      };
      for (int x = xs; x < xe; ++x) {
        if (x == is && ie > is) {
          if (flat && v0.color.a == 255) {
            std::fill(row + is, row + ie, opaque);
          } else {
            for (int xi = is; xi < ie; ++xi) {
              double e[3];
              if (!flat) edges_at(xi, e);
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
};

}  // namespace

std::unique_ptr<Canvas> MakeRendererCanvas(SDL_Renderer* renderer) {
  return std::make_unique<RendererCanvas>(renderer);
}

std::unique_ptr<SurfaceCanvas> MakeSurfaceCanvas(SDL_Surface* target) {
  return std::make_unique<SoftCanvas>(target);
}

}  // namespace platform::sdl
