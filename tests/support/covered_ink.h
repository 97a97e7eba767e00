// What is drawn over what in a frame, from the pixels themselves: the scene is drawn with the
// software canvas, and for each watched text the pixels of its letters are followed through the
// rest of the frame; every later object whose ink lands on one of them covers that much of it.
// Halos, antialiased fringes and soft shadows below half strength are not ink.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/canvas.h"
#include "platform/sdl/render.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/ui.h"

namespace testing_support {

// One watched text and how much of its letters' ink each later object covers.
struct InkOfText {
  const ui::Text* text = nullptr;
  int letters = 0;                              // pixels of its letters' ink, as drawn
  SDL_Rect bounds{0, 0, 0, 0};                  // of its letters' ink, in output pixels
  std::map<const ui::Object*, int> covered_by;  // pixels of those letters each later object inks
  int Covered() const {
    int n = 0;
    for (const auto& [by, pixels] : covered_by) n += pixels;
    return n;
  }
};

class CoveredInk {
 public:
  CoveredInk(const std::string& data_dir, int width, int height) {
    started_ = TTF_Init() == 0;
    scratch_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    real_ = platform::sdl::MakeSurfaceCanvas(scratch_);
    canvas_ = std::make_unique<Watcher>(*this);
    drawer_ = std::make_unique<platform::sdl::SceneRenderer>(*canvas_, data_dir, nullptr);
    drawer_->SetDrawObserver([this](const ui::Object& o) { Enter(o); });
  }
  ~CoveredInk() {
    drawer_.reset();
    canvas_.reset();
    real_.reset();
    SDL_FreeSurface(scratch_);
    if (started_) TTF_Quit();
  }
  CoveredInk(const CoveredInk&) = delete;
  CoveredInk& operator=(const CoveredInk&) = delete;

  // Draws `scene` fitted to the output and follows the letters of `watched`. Only objects inside
  // the trees `within` (any, when empty) may cover them: the map's edge under the bar is the map's
  // end, not a covered name. The scene's root size and mapping are left as they were.
  std::vector<InkOfText> Draw(ui::Scene& scene, const std::vector<const ui::Text*>& watched,
                              std::vector<const ui::Object*> within = {}) {
    result_.clear();
    index_.clear();
    for (const ui::Text* t : watched) {
      index_[t] = static_cast<int>(result_.size());
      result_.push_back(InkOfText{t, 0, {0, 0, 0, 0}, {}});
    }
    within_ = std::move(within);
    owner_.assign(static_cast<size_t>(scratch_->w) * scratch_->h, -1);
    letters_box_ = {0, 0, 0, 0};
    active_ = false;
    current_ = nullptr;
    const ui::Vec2 root = scene.root().rect.size;
    const ui::Transform mapping = scene.screen_mapping();
    platform::sdl::FitSceneToOutput(scene, scratch_->w, scratch_->h);
    scene.PreDraw();
    drawer_->Draw(scene);
    scene.SetRootSize(root);
    scene.SetScreenMapping(mapping);
    return result_;
  }

 private:
  static constexpr int kInk = 128;  // alpha from which a drawn pixel counts as ink

  // Forwards every call to the real canvas, drawing only what can touch a watched name.
  class Watcher : public platform::sdl::Canvas {
   public:
    explicit Watcher(CoveredInk& c) : c_(c) {}
    void OutputSize(int& w, int& h) const override { c_.real_->OutputSize(w, h); }
    std::unique_ptr<platform::sdl::CanvasTexture> CreateTexture(SDL_Surface* s) override {
      return c_.real_->CreateTexture(s);
    }
    void SetClip(const SDL_Rect* clip) override { c_.real_->SetClip(clip); }
    void Triangles(const SDL_Vertex* v, int vn, const int* i, int in,
                   platform::sdl::CanvasTexture* t, SDL_Point size) override {
      const SDL_Color tint = vn > 0 ? v[0].color : SDL_Color{255, 255, 255, 255};
      c_.Paint([&] { c_.real_->Triangles(v, vn, i, in, t, size); }, tint);
    }
    void Copy(platform::sdl::CanvasTexture& t, SDL_Rect dst, SDL_Color tint) override {
      c_.Paint([&] { c_.real_->Copy(t, dst, tint); }, tint);
    }
    void Stretch(platform::sdl::CanvasTexture& t, SDL_Rect dst, SDL_Color tint) override {
      c_.Paint([&] { c_.real_->Stretch(t, dst, tint); }, tint);
    }
    void Fill(SDL_Rect dst, SDL_Color colour) override {
      c_.Paint([&] { c_.real_->Fill(dst, colour); }, colour);
    }

   private:
    CoveredInk& c_;
  };

  void Enter(const ui::Object& o) {
    current_ = &o;
    const auto it = index_.find(&o);
    watched_ = it == index_.end() ? -1 : it->second;
    bool inside = within_.empty();
    for (const ui::Object* p = &o; p && !inside; p = p->parent())
      inside = std::find(within_.begin(), within_.end(), p) != within_.end();
    // Nothing drawn before the first watched text can cover one.
    active_ = inside && (watched_ >= 0 || letters_box_.w > 0);
  }

  // Whether a watched text's call draws its letters rather than its halo: the tint nearer the
  // text's colour.
  bool Letters(SDL_Color tint) const {
    if (watched_ < 0) return false;
    const ui::Text& t = *result_[static_cast<size_t>(watched_)].text;
    auto d = [&](ui::Color c) {
      return std::abs(c.r * 255 - tint.r) + std::abs(c.g * 255 - tint.g) +
             std::abs(c.b * 255 - tint.b);
    };
    return t.halo_width <= 0 || d(t.color) <= d(t.halo);
  }

  template <class F>
  void Paint(F draw, SDL_Color tint) {
    if (!active_) return;
    real_->SetMeasuring(true);
    draw();
    SDL_Rect r = real_->Touched();
    real_->SetMeasuring(false);
    const SDL_Rect all{0, 0, scratch_->w, scratch_->h};
    if (!SDL_IntersectRect(&r, &all, &r)) return;
    if (watched_ < 0 && !SDL_HasIntersection(&r, &letters_box_)) return;
    SDL_FillRect(scratch_, &r, 0);
    draw();
    const bool letters = Letters(tint);
    InkOfText* mine = watched_ >= 0 ? &result_[static_cast<size_t>(watched_)] : nullptr;
    for (int y = r.y; y < r.y + r.h; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(scratch_->pixels) +
                                            static_cast<ptrdiff_t>(y) * scratch_->pitch);
      for (int x = r.x; x < r.x + r.w; ++x) {
        if (static_cast<int>(row[x] >> 24) < kInk) continue;
        int& owner = owner_[static_cast<size_t>(y) * scratch_->w + x];
        if (owner >= 0 && owner != watched_)
          ++result_[static_cast<size_t>(owner)].covered_by[current_];
        if (letters && mine) {
          owner = watched_;
          ++mine->letters;
          const SDL_Rect p{x, y, 1, 1};
          mine->bounds = mine->bounds.w > 0 ? Union(mine->bounds, p) : p;
        } else if (owner != watched_) {
          owner = -1;
        }
      }
    }
    if (letters && mine) {
      letters_box_ = letters_box_.w > 0 ? Union(letters_box_, r) : r;
    }
  }

  static SDL_Rect Union(SDL_Rect a, SDL_Rect b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
  }

  bool started_ = false;
  SDL_Surface* scratch_ = nullptr;
  std::unique_ptr<platform::sdl::SurfaceCanvas> real_;
  std::unique_ptr<Watcher> canvas_;
  std::unique_ptr<platform::sdl::SceneRenderer> drawer_;
  std::vector<InkOfText> result_;
  std::map<const ui::Object*, int> index_;
  std::vector<const ui::Object*> within_;
  std::vector<int> owner_;  // per pixel: the watched text whose letters show there, or -1
  SDL_Rect letters_box_{0, 0, 0, 0};
  bool active_ = false;
  const ui::Object* current_ = nullptr;
  int watched_ = -1;
};

}  // namespace testing_support
