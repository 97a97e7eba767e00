// The scene renderer's retained drawing: a frame is drawn again only where something changed.
//
// Every shown object, in drawing order, gets a key: a hash of its own look and place chained to
// its parent's key, so that the same object with an equal key, drawn in the same order among the
// others, means the same pixels (the place of everything hangs off its parents, the clips and
// shades too). The objects fall into
// runs: those before the layer, the layer's content (the children of the largest clipped
// object, the map), those after it, and, from the first object over the whole frame after the
// layer on (a veil that dims the screen under a modal panel), the over run. An object is matched
// with itself in the last frame, so that one shown or hidden does not disturb the others; one
// drawn in another order or run than before counts as changed. The layer and the top are kept in
// surfaces of their own (colours multiplied by their alpha); the base (the sea behind the map: a
// fill and a few pictures copied texel for pixel) is drawn straight onto the frame wherever the
// frame changes, which costs about what copying a kept frame-sized surface of it would and saves
// that surface's memory; the frame is the top laid over the layer over the base, with the over
// run drawn straight onto it: a veil shown or hidden leaves what is under it kept. Without a layer,
// every object is drawn straight onto the frame. An object whose key changed marks the pixels it
// covered and now covers; only those are drawn again, and only the objects that reach into them.
// When the layer's only child merely moved (a pan), its content is put on whole pixels and the
// layer's pixels are shifted; only the strips that come into view are drawn.
#include "platform/sdl/scene_retained.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

#include "platform/sdl/drawn_state.h"

namespace platform::sdl {
namespace {

// Objects fewer than this under a clipped object do not earn it a layer of its own.
constexpr size_t kLayerObjects = 64;
// Beyond this many separate changed rectangles, one rectangle around them all is drawn.
constexpr size_t kMostRects = 8;

bool Empty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

// A plain opaque fill (the loading cover): whatever lies under it cannot show.
bool Opaque(const ui::Object& o, ui::Color shade) {
  const auto* image =
      o.kind() == ui::ObjectKind::kImage ? static_cast<const ui::Image*>(&o) : nullptr;
  return image && image->picture.empty() && image->polygon.empty() && image->corner_radius <= 0 &&
         image->color.a * shade.a >= 1;
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  if (!SDL_IntersectRect(&a, &b, &out)) return {0, 0, 0, 0};
  return out;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Shifted(SDL_Rect r, int dx, int dy) {
  r.x += dx;
  r.y += dy;
  return r;
}

// Adds a rectangle to a list of changed ones, merging those that overlap.
void AddRect(std::vector<SDL_Rect>& rects, SDL_Rect r) {
  if (Empty(r)) return;
  for (size_t i = 0; i < rects.size();) {
    if (SDL_HasIntersection(&rects[i], &r)) {
      SDL_UnionRect(&rects[i], &r, &r);
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects.push_back(r);
  if (rects.size() > kMostRects) {
    SDL_Rect all = rects[0];
    for (const SDL_Rect& q : rects) SDL_UnionRect(&all, &q, &all);
    rects.assign(1, all);
  }
}

size_t CountShown(const ui::Object& o) {
  size_t n = 1;
  for (const auto& child : o.children()) {
    if (child->shown()) n += CountShown(*child);
  }
  return n;
}

// The clipped object with the most shown objects under it, if it has enough.
const ui::Object* ChooseLayer(const ui::Object& o, size_t& best_count) {
  const ui::Object* best = nullptr;
  for (const auto& child : o.children()) {
    if (!child->shown()) continue;
    if (child->clip_children) {
      const size_t n = CountShown(*child);
      if (n >= kLayerObjects && n > best_count) {
        best_count = n;
        best = child.get();
      }
    }
    if (const ui::Object* inner = ChooseLayer(*child, best_count)) best = inner;
  }
  return best;
}

const ui::Object* OnlyShownChild(const ui::Object& o) {
  const ui::Object* only = nullptr;
  for (const auto& child : o.children()) {
    if (!child->shown()) continue;
    if (only) return nullptr;
    only = child.get();
  }
  return only;
}

}  // namespace

SDL_Surface* SceneRenderer::Retained::MakeKeptSurface(int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
  void* pixels = nullptr;
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
  // Mapped anew: the pages are the system's zero page until written (SDL's own surfaces are
  // cleared when made, which takes every page at once).
  pixels = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pixels == MAP_FAILED) return nullptr;
#else
  pixels = SDL_calloc(1, bytes);
  if (!pixels) return nullptr;
#endif
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
    munmap(pixels, bytes);
#else
    SDL_free(pixels);
#endif
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  return s;
}

void SceneRenderer::Retained::FreeKeptSurface(SDL_Surface*& s) {
  if (!s) return;
  void* pixels = s->pixels;
  const size_t bytes = static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h);
  SDL_FreeSurface(s);  // made from our pixels: they stay ours
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
  munmap(pixels, bytes);
#else
  SDL_free(pixels);
#endif
  s = nullptr;
}

namespace {

void FillRect(SDL_Surface* s, const SDL_Rect& r, Uint32 colour) {
  SDL_Rect area = r;
  SDL_FillRect(s, &area, colour);
}

pixman_image_t* Wrap(SDL_Surface* s, pixman_format_code_t format) {
  return pixman_image_create_bits(format, s->w, s->h, static_cast<uint32_t*>(s->pixels), s->pitch);
}

// Moves the pixels inside `area` by (dx, dy); what comes from outside `area` is left as it was.
void Scroll(SDL_Surface* s, const SDL_Rect& area, int dx, int dy) {
  const SDL_Rect moved = Intersection(Shifted(area, dx, dy), area);
  if (Empty(moved)) return;
  auto* pixels = static_cast<Uint8*>(s->pixels);
  const size_t bytes = static_cast<size_t>(moved.w) * 4;
  auto copy_row = [&](int y) {
    std::memmove(
        pixels + static_cast<size_t>(y) * s->pitch + static_cast<size_t>(moved.x) * 4,
        pixels + static_cast<size_t>(y - dy) * s->pitch + static_cast<size_t>(moved.x - dx) * 4,
        bytes);
  };
  if (dy > 0) {
    for (int y = moved.y + moved.h - 1; y >= moved.y; --y) copy_row(y);
  } else {
    for (int y = moved.y; y < moved.y + moved.h; ++y) copy_row(y);
  }
}

}  // namespace

const std::vector<SDL_Rect>& SceneRenderer::DrawRetained(const ui::Scene& scene,
                                                         SurfaceCanvas& canvas, SDL_Surface* frame,
                                                         Uint32 backdrop) {
  if (!retained_) retained_ = std::make_unique<Retained>();
  Retained& r = *retained_;
  ++frame_;
  output_w_ = frame->w;
  output_h_ = frame->h;
  const SDL_Rect whole{0, 0, frame->w, frame->h};
  for (auto& list : r.changed) list.clear();
  r.frame_changed.clear();

  size_t layer_count = 0;
  const ui::Object* layer = ChooseLayer(scene.root(), layer_count);
  const bool fresh =
      r.frame != frame || r.width != frame->w || r.height != frame->h || r.backdrop != backdrop;
  if (fresh) {
    r.frame = frame;
    r.width = frame->w;
    r.height = frame->h;
    r.backdrop = backdrop;
    for (auto& list : r.before) list.clear();
    Retained::FreeKeptSurface(r.layer);
    Retained::FreeKeptSurface(r.top);
    r.top_drawn.clear();
    r.layer_owner = ui::RefBase();
    r.frame_changed.push_back(whole);
  }
  if (layer && !r.layer) {
    Retained::FreeKeptSurface(r.top);
    r.layer = Retained::MakeKeptSurface(frame->w, frame->h);
    r.top = Retained::MakeKeptSurface(frame->w, frame->h);
    r.top_drawn.clear();
    if (!r.layer || !r.top) {
      Retained::FreeKeptSurface(r.layer);
      Retained::FreeKeptSurface(r.top);
      layer = nullptr;
    }
    r.layer_owner = ui::RefBase();
  }
  // A layer that is another object, or none, starts every run afresh: the last one is drawn
  // into its own surface or straight onto the frame.
  if (!layer || !(r.layer_owner == ui::RefBase(layer))) {
    for (auto& list : r.before) list.clear();
    r.snapped = false;
    if (layer) {
      AddRect(r.changed[kBase], whole);  // the layer's own is its clip, below
      AddRect(r.changed[kTop], whole);
    }
    AddRect(r.frame_changed, whole);
  }
  r.layer_object = layer;
  r.layer_owner = layer ? ui::RefBase(layer) : ui::RefBase();
  r.run = layer ? kBase : kTop;
  r.nudge = {0, 0};
  for (int run = 0; run < kRuns; ++run) {
    r.now[run].clear();
    r.index[run].clear();
    for (size_t i = 0; i < r.before[run].size(); ++i) r.index[run][r.before[run][i].object] = i;
    r.matched[run].assign(r.before[run].size(), false);
    r.next[run] = 0;
  }

  // Walks the tree in drawing order: keys, and the bounds of whatever changed.
  const ui::Transform mapping = scene.screen_mapping();
  uint64_t root_key = 0x51ed270b2f3c7a4dULL;
  for (float v : {mapping.offset.x, mapping.offset.y, mapping.scale.x, mapping.scale.y}) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    root_key = (root_key ^ bits) * 0x100000001b3ULL;
  }
  const SDL_Rect far{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};
  auto visit = [&](auto& self, const ui::Object& o, uint64_t parent_key, ui::Color shade,
                   SDL_Rect clip, bool position_free) -> void {
    if (!o.shown()) return;
    if (r.run == kTop && layer && o.parent() == &scene.root()) {
      // A veil over the whole frame: it and what follows are drawn over the composed frame, so
      // that showing or hiding it leaves the kept surfaces under it as they are.
      nudge_ = {0, 0};
      const SDL_Rect box = ClipRect(o);
      SDL_Rect covered;
      if (SDL_IntersectRect(&box, &whole, &covered) && SDL_RectEquals(&covered, &whole))
        r.run = kOver;
    }
    std::vector<Retained::Entry>& list = r.now[r.run];
    Retained::Entry e;
    e.object = &o;
    e.key = DrawnLook(o, parent_key, !position_free);
    e.clip = clip;
    e.shade = shade;
    // The same object with the same key, still after the last one kept: the same pixels.
    const std::vector<Retained::Entry>& old = r.before[r.run];
    const auto found = r.index[r.run].find(&o);
    const size_t at = found == r.index[r.run].end() ? old.size() : found->second;
    const bool known = at < old.size() && old[at].object == &o && !r.matched[r.run][at];
    if (known && at >= r.next[r.run] && old[at].key == e.key) {
      e.bounds = old[at].bounds;
      e.opaque = old[at].opaque;
      r.matched[r.run][at] = true;
      r.next[r.run] = at + 1;
    } else {
      nudge_ = r.run == kLayer ? r.nudge : ui::Vec2{0, 0};
      canvas.SetMeasuring(true);
      measuring_ = true;
      canvas.SetClip(&clip);
      clips_.assign(1, clip);
      DrawSelf(o, shade);
      e.bounds = canvas.Touched();
      e.opaque = canvas.TouchedOpaquely();
      measuring_ = false;
      canvas.SetMeasuring(false);
      if (known) {
        AddRect(r.changed[r.run], old[at].bounds);
        r.matched[r.run][at] = true;
      }
      AddRect(r.changed[r.run], e.bounds);
    }
    list.push_back(e);
    const ui::Color child_shade = ChildShade(o, shade);
    if (&o == r.layer_object) {
      // The layer's content: placed on whole pixels, shifted when it only moved.
      const SDL_Rect layer_clip = Intersection(ClipRect(o), whole);
      const ui::Object* content = OnlyShownChild(o);
      int snap_x = 0, snap_y = 0;
      r.nudge = {0, 0};
      if (content) {
        const ui::Vec2 at = content->WorldTransform().offset;
        snap_x = static_cast<int>(std::lround(std::clamp(at.x, -1e8f, 1e8f)));
        snap_y = static_cast<int>(std::lround(std::clamp(at.y, -1e8f, 1e8f)));
        r.nudge = {static_cast<float>(snap_x) - at.x, static_cast<float>(snap_y) - at.y};
      }
      std::vector<Retained::Entry>& kept = r.before[kLayer];
      if (!r.snapped || !SDL_RectEquals(&layer_clip, &r.layer_clip) || !content) {
        kept.clear();
        r.matched[kLayer].clear();
        AddRect(r.changed[kLayer], layer_clip);
        AddRect(r.frame_changed, r.layer_clip);
      } else if (snap_x != r.snap_x || snap_y != r.snap_y) {
        const int dx = snap_x - r.snap_x, dy = snap_y - r.snap_y;
        Scroll(r.layer, layer_clip, dx, dy);
        const SDL_Rect kept_area = Intersection(Shifted(layer_clip, dx, dy), layer_clip);
        // What comes into view: the layer's clip outside the shifted part.
        if (Empty(kept_area)) {
          AddRect(r.changed[kLayer], layer_clip);
        } else {
          const int top = kept_area.y - layer_clip.y;
          const int bottom = layer_clip.y + layer_clip.h - (kept_area.y + kept_area.h);
          const int left = kept_area.x - layer_clip.x;
          const int right = layer_clip.x + layer_clip.w - (kept_area.x + kept_area.w);
          AddRect(r.changed[kLayer], {layer_clip.x, layer_clip.y, layer_clip.w, top});
          AddRect(r.changed[kLayer],
                  {layer_clip.x, kept_area.y + kept_area.h, layer_clip.w, bottom});
          AddRect(r.changed[kLayer], {layer_clip.x, kept_area.y, left, kept_area.h});
          AddRect(r.changed[kLayer], {kept_area.x + kept_area.w, kept_area.y, right, kept_area.h});
        }
        for (Retained::Entry& k : kept) {
          k.bounds = Shifted(k.bounds, dx, dy);
          k.clip = Intersection(Shifted(k.clip, dx, dy), far);
        }
        AddRect(r.frame_changed, layer_clip);
      }
      r.layer_clip = layer_clip;
      r.snap_x = snap_x;
      r.snap_y = snap_y;
      r.snapped = content != nullptr;
      r.run = kLayer;
      for (const auto& child : o.children()) {
        self(self, *child, e.key, child_shade, far, child.get() == content);
      }
      r.run = kTop;
      return;
    }
    SDL_Rect child_clip = clip;
    if (o.clip_children) {
      nudge_ = r.run == kLayer ? r.nudge : ui::Vec2{0, 0};
      child_clip = Intersection(ClipRect(o), clip);
    }
    for (const auto& child : o.children())
      self(self, *child, e.key, child_shade, child_clip, false);
  };
  visit(visit, scene.root(), root_key, ui::kWhite, whole, false);
  nudge_ = {0, 0};
  for (int run = 0; run < kRuns; ++run) {
    const auto& old = r.before[run];
    for (size_t i = 0; i < old.size(); ++i) {
      if (!r.matched[run][i]) AddRect(r.changed[run], old[i].bounds);
    }
  }

  // The whole frame under an opaque cover (the loading panel while a screen opens): the runs under
  // it are not drawn at all, and the kept surfaces are forgotten, so that the first frame without
  // the cover draws them anew.
  bool covered = false;
  if (layer && !r.now[kOver].empty() &&
      Opaque(*r.now[kOver].front().object, r.now[kOver].front().shade)) {
    covered = true;
    for (int run = kBase; run < kOver; ++run) {
      r.changed[run].clear();
      r.now[run].clear();
    }
    r.layer_owner = ui::RefBase();  // the next frame starts every run afresh
    r.frame_changed.assign(1, whole);
  }

  // Draws again, inside each changed rectangle, the run's objects that reach into it.
  auto paint = [&](Run run, SDL_Surface* target, const SDL_Rect& area) {
    canvas.SetTarget(target);
    nudge_ = run == kLayer ? r.nudge : ui::Vec2{0, 0};
    for (const Retained::Entry& e : r.now[run]) {
      if (!SDL_HasIntersection(&e.bounds, &area)) continue;
      SDL_Rect clip = Intersection(e.clip, area);
      if (Empty(clip)) continue;
      canvas.SetClip(&clip);
      clips_.assign(1, clip);
      DrawSelf(*e.object, e.shade);
    }
  };
  // The base inside `area`, straight onto the frame. The area is cut along the edges of what
  // is drawn opaque in it (the sea's tiles), and in each piece the drawing starts with the last
  // object hiding the whole piece: every pixel is written about once, not once per fill under it.
  std::vector<int> xs, ys;
  const std::vector<Retained::Entry>& base_run = r.now[kBase];
  auto paint_base = [&](const SDL_Rect& area) {
    xs.assign({area.x, area.x + area.w});
    ys.assign({area.y, area.y + area.h});
    for (const Retained::Entry& e : base_run) {
      if (!e.opaque) continue;
      const SDL_Rect part = Intersection(Intersection(e.bounds, e.clip), area);
      if (Empty(part)) continue;
      xs.push_back(part.x);
      xs.push_back(part.x + part.w);
      ys.push_back(part.y);
      ys.push_back(part.y + part.h);
    }
    for (std::vector<int>* edges : {&xs, &ys}) {
      std::sort(edges->begin(), edges->end());
      edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    canvas.SetTarget(frame);
    nudge_ = {0, 0};
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const SDL_Rect piece{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
        // The last object hiding the whole piece, if any; else the backdrop under everything.
        size_t from = base_run.size();
        while (from > 0 &&
               !(base_run[from - 1].opaque &&
                 Contains(Intersection(base_run[from - 1].bounds, base_run[from - 1].clip), piece)))
          --from;
        if (from == 0) {
          FillRect(frame, piece, backdrop);
        } else {
          --from;
        }
        for (size_t k = from; k < base_run.size(); ++k) {
          const Retained::Entry& e = base_run[k];
          SDL_Rect clip = Intersection(e.clip, piece);
          if (Empty(clip) || !SDL_HasIntersection(&e.bounds, &piece)) continue;
          canvas.SetClip(&clip);
          clips_.assign(1, clip);
          DrawSelf(*e.object, e.shade);
        }
      }
    }
  };
  if (layer) {
    // The base is drawn with the frame, below.
    for (const SDL_Rect& c : r.changed[kBase]) AddRect(r.frame_changed, Intersection(c, whole));
    for (const SDL_Rect& c : r.changed[kLayer]) {
      const SDL_Rect area = Intersection(c, r.layer_clip);
      if (Empty(area)) continue;
      FillRect(r.layer, area, 0);
      paint(kLayer, r.layer, area);
      AddRect(r.frame_changed, area);
    }
  }
  std::vector<SDL_Rect> top_cover;  // where the last run has anything
  if (layer) {
    for (const Retained::Entry& e : r.now[kTop]) AddRect(top_cover, Intersection(e.bounds, whole));
    // Outside what the top covers now and held before, its pixels are clear and stay so: what
    // changed there is neither cleared nor drawn, only composed.
    std::vector<SDL_Rect> held = r.top_drawn;
    for (const SDL_Rect& k : top_cover) AddRect(held, k);
    for (const SDL_Rect& c : r.changed[kTop]) {
      const SDL_Rect area = Intersection(c, whole);
      if (Empty(area)) continue;
      AddRect(r.frame_changed, area);
      for (const SDL_Rect& k : held) {
        const SDL_Rect part = Intersection(area, k);
        if (Empty(part)) continue;
        FillRect(r.top, part, 0);
        paint(kTop, r.top, part);
      }
    }
    // Under an opaque cover the top was not drawn: what it held is still there.
    if (!covered) r.top_drawn = top_cover;
  } else {
    for (const SDL_Rect& c : r.changed[kTop]) AddRect(r.frame_changed, Intersection(c, whole));
  }
  for (const SDL_Rect& c : r.changed[kOver]) AddRect(r.frame_changed, Intersection(c, whole));

  // The frame: the layer over the base, the last run over both.
  pixman_image_t* frame_image = layer ? Wrap(frame, PIXMAN_a8r8g8b8) : nullptr;
  pixman_image_t* layer_image = layer ? Wrap(r.layer, PIXMAN_a8r8g8b8) : nullptr;
  pixman_image_t* top_image = layer ? Wrap(r.top, PIXMAN_a8r8g8b8) : nullptr;
  auto over = [&](pixman_image_t* image, const SDL_Rect& a) {
    if (Empty(a)) return;
    pixman_image_composite32(PIXMAN_OP_OVER, image, nullptr, frame_image, a.x, a.y, 0, 0, a.x, a.y,
                             a.w, a.h);
  };
  for (SDL_Rect& c : r.frame_changed) {
    c = Intersection(c, whole);
    if (Empty(c)) continue;
    if (layer) {
      paint_base(c);
      over(layer_image, Intersection(c, r.layer_clip));
      for (const SDL_Rect& cover : top_cover) over(top_image, Intersection(c, cover));
      paint(kOver, frame, c);
    } else {
      FillRect(frame, c, backdrop);
      paint(kTop, frame, c);
    }
  }
  for (pixman_image_t* image : {frame_image, layer_image, top_image}) {
    if (image) pixman_image_unref(image);
  }
  r.frame_changed.erase(std::remove_if(r.frame_changed.begin(), r.frame_changed.end(), Empty),
                        r.frame_changed.end());

  nudge_ = {0, 0};
  clips_.clear();
  canvas.SetTarget(frame);
  canvas.SetClip(nullptr);
  for (int run = 0; run < kRuns; ++run) std::swap(r.before[run], r.now[run]);
  Sweep();
  return r.frame_changed;
}

}  // namespace platform::sdl
