// One frame of each campaign screen after start-up, drawn at 1920x1080 by the software renderer
// (the offscreen one; a window without a GPU draws the same way, into its own pixels): a frame
// with nothing changed, a frame of the map being dragged by a few pixels, one where only the bar
// changed and one where a panel over the map was shown or hidden. Each repetition is one frame
// of the same screen, after the one before; the median and p95 are over the frames.
//
// BM_WindowFrame is the same frames on the window's own path: drawn into the window's pixels and
// handed to the window system (under X, the shared-memory image put and synced), without the
// copy out that the offscreen renderer pays. It needs a display of at least 1920x1080, e.g.
//   Xvfb :79 -screen 0 1920x1080x24 & DISPLAY=:79 build-rel/bench/frame_bench
// and reports the video driver it drew with (no display: skipped).
//
// The window's idle cost is measured by bench/idle_bench (the whole process under Xvfb) and
// bench/wake_bench (the game's own work at each idle wake).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "layout/map_view.h"
#include "platform/sdl/render.h"
#include "platform/sdl/window.h"
#include "support/campaign_harness.h"

namespace {

using testing_support::CampaignHarness;

const char* kScenarios[] = {"V", "F1180", "R"};
constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kFrames = 60;
// What changes before each frame: nothing, the map dragged by a few pixels, the gold in the bar,
// the blocking panel over the map shown or hidden.
enum Change { kStill, kDragged, kBar, kPanel };

double P95(const std::vector<double>& frames) {
  std::vector<double> sorted = frames;
  std::sort(sorted.begin(), sorted.end());
  return sorted[std::min(sorted.size() - 1,
                         static_cast<size_t>(0.95 * static_cast<double>(sorted.size())))];
}

// One campaign screen and its renderer, kept from one repetition to the next: the frames of a
// case follow each other as they would in the window.
struct Shown {
  CampaignHarness h{testing_support::RealData()};
  platform::sdl::OffscreenRenderer renderer{testing_support::RealData()};
  platform::sdl::Pixels pixels;
  std::string error;
  float step = 6;
};

Shown* Open(int index, Change change, std::string& error, int width = kWidth,
           int height = kHeight) {
  static std::map<std::tuple<int, Change, int>, std::unique_ptr<Shown>> shown;
  std::unique_ptr<Shown>& slot = shown[{index, change, width}];
  if (!slot) {
    auto fresh = std::make_unique<Shown>();
    fresh->h.NewGame(kScenarios[index], 1);
    fresh->h.store->SetString("Language", "EN");
    if (!fresh->h.Open(2 + index)) {
      error = fresh->h.error;
      return nullptr;
    }
    // The first frame loads the pictures, the glyphs and the triangulations.
    if (!fresh->renderer.Render(fresh->h.screen().scene(), width, height, fresh->pixels,
                                fresh->error)) {
      error = fresh->error;
      return nullptr;
    }
    slot = std::move(fresh);
  }
  return slot.get();
}

// What changes before a frame.
void Apply(Shown& s, Change change) {
  GeneralScr& g = s.h.g();
  switch (change) {
    case kStill:
      break;
    case kDragged:
      // Back and forth, so that the map never reaches an edge and stops.
      s.h.screen().map_view().PanBy({s.step, s.step / 2});
      s.step = -s.step;
      break;
    case kBar:
      if (g.MainGoldText) g.MainGoldText->text = g.MainGoldText->text == "150" ? "151" : "150";
      break;
    case kPanel:
      if (g.BlockingPanel) g.BlockingPanel->SetShown(!g.BlockingPanel->shown());
      break;
  }
}

void BM_Frame(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const Change change = static_cast<Change>(state.range(1));
  std::string error;
  Shown* s = Open(index, change, error);
  if (!s) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    Apply(*s, change);
    s->renderer.Render(s->h.screen().scene(), kWidth, kHeight, s->pixels, s->error);
  }
  const char* names[] = {" still", " dragged", " bar changed", " panel shown or hidden"};
  state.SetLabel(std::string(kScenarios[index]) + names[change]);
}
BENCHMARK(BM_Frame)
    ->ArgsProduct({{0, 1, 2}, {kStill, kDragged, kBar, kPanel}})
    ->Iterations(1)
    ->Repetitions(kFrames)
    ->ComputeStatistics("p95", P95)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// A still frame at 3840x2160, beside BM_Frame's at 1920x1080: with nothing changed it should
// cost what the 1080p one does, not four times as much.
void BM_StillFrame4K(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  constexpr int kWidth4K = 3840, kHeight4K = 2160;
  std::string error;
  Shown* s = Open(index, kStill, error, kWidth4K, kHeight4K);
  if (!s) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) s->renderer.Render(s->h.screen().scene(), kWidth4K, kHeight4K, s->pixels, s->error);
  state.SetLabel(std::string(kScenarios[index]) + " still at 3840x2160");
}
BENCHMARK(BM_StillFrame4K)
    ->DenseRange(0, 2)
    ->Iterations(1)
    ->Repetitions(kFrames)
    ->ComputeStatistics("p95", P95)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// One window for every case: its renderer starts afresh on each case's first frame.
platform::sdl::Window* BenchWindow(std::string& error) {
  static std::unique_ptr<platform::sdl::Window> window;
  static std::string failed;
  if (!window && failed.empty()) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      failed = "no display (run under Xvfb -screen 0 1920x1080x24)";
    } else {
      platform::sdl::WindowSettings settings;
      settings.width = kWidth;
      settings.height = kHeight;
      window = platform::sdl::Window::Open(settings, testing_support::RealData(), nullptr, failed);
      if (!window && failed.empty()) failed = "no window";
    }
  }
  error = failed;
  return window.get();
}

void BM_WindowFrame(benchmark::State& state) {
  const int index = static_cast<int>(state.range(0));
  const Change change = static_cast<Change>(state.range(1));
  std::string error;
  platform::sdl::Window* window = BenchWindow(error);
  if (!window) {
    state.SkipWithError(error.c_str());
    return;
  }
  Shown* s = Open(index, change, error);
  if (!s) {
    state.SkipWithError(error.c_str());
    return;
  }
  ui::Scene& scene = s->h.screen().scene();
  static const Shown* last = nullptr;
  if (last != s) {  // another screen: drawn whole once first
    window->Fit(scene);
    scene.PreDraw();
    window->Draw(scene);
    last = s;
  }
  for (auto _ : state) {
    Apply(*s, change);
    window->Fit(scene);
    scene.PreDraw();
    window->Draw(scene);
  }
  const char* names[] = {" still", " dragged", " bar changed", " panel shown or hidden"};
  const char* driver = SDL_GetCurrentVideoDriver();
  state.SetLabel(std::string(kScenarios[index]) + names[change] + " (" +
                 (driver ? driver : "?") + ")");
}
BENCHMARK(BM_WindowFrame)
    ->ArgsProduct({{0, 1, 2}, {kStill, kDragged, kBar, kPanel}})
    ->Iterations(1)
    ->Repetitions(kFrames)
    ->ComputeStatistics("p95", P95)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
