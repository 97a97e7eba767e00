#include "app/window_app.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <random>
#include <vector>

#include "app/driver.h"
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/browser.h"
#include "app/dump.h"
#endif
#include "layout/map_input.h"
#include "platform/local_ads.h"
#include "platform/sdl/drawn_state.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/system_info.h"
#include "platform/sdl/window.h"

namespace app {
namespace {

namespace sdl = platform::sdl;

constexpr double kFrame = 1.0 / 60;
constexpr double kLongestStall = 0.25;
// With no finger down and only the endless routines waiting (the finger and pinch polls, music,
// the advert check), nothing the player could see falls due sooner than this: the loop wakes at
// most ten times a second and lets the polls catch up at once.
constexpr double kIdleWake = 0.1;
// Polls only look at what input and the other routines change: with nothing else due, the loop
// sleeps past them, and wakes one frame after input or another routine's step so that they see it.

uint64_t FreshSeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

std::string StorePath(const WindowOptions& options) {
  if (!options.store_path.empty()) return options.store_path;
#ifdef __EMSCRIPTEN__
  return std::string(kBrowserStoreFolder) + "/settings.db";
#endif
  if (const char* env = std::getenv("MARCHLANDS_STORE"); env && *env) return env;
  return sdl::PrefStorePath();
}

// Everything the game is given, in the order it must be torn down (the App first, the window last).
class WindowApp {
 public:
  int Run(const WindowOptions& options);
#ifdef __EMSCRIPTEN__
  // The browser calls Frame once per animation frame; the game never waits inside it.
  bool Begin(const WindowOptions& options);
  void Frame();
  // The dump, with how the scene maps to the canvas's pixels (reference units times `scale`).
  std::string State() const {
    if (!app_ || !app_->screen()) return "{}";
    const ui::Scene& scene = app_->screen()->scene();
    const float scale = scene.screen_mapping().scale.x;
    return "{\"view\":{\"scale\":" + std::to_string(scale) +
           ",\"height\":" + std::to_string(window_->PixelHeight()) +
           "},\"dump\":" + DumpState(*app_) + "}";
  }
#endif

 private:
  bool Start(const WindowOptions& options, std::string& error);
  // One turn of the frame loop: draws what changed, waits for input or the next routine (no
  // longer than `longest_wait` seconds; negative: as long as nothing is due), advances the game
  // and handles the input. False when the loop ends, with `exit_status_` set.
  bool Step(double longest_wait);
  void Handle(const sdl::InputEvent& event);
  // After a screen failed to build: back to the menu, or give up.
  bool Recover(const std::string& error);

  platform::Log log_;
  std::unique_ptr<sdl::Window> window_;
  std::unique_ptr<platform::SettingsStore> store_;
  // The browser build's view of store_, which the game is given there.
  std::unique_ptr<platform::SettingsStore> synced_store_;
  platform::StoreNotice store_notice_;
  platform::RandomSource random_;
  platform::TouchState touch_;
  std::unique_ptr<platform::Audio> audio_;
  // The desktop has no advertising network: its videos are the game's own short cards.
  platform::LocalAdService ads_;
  sdl::PointerInput input_{touch_};
  uint64_t screens_built_ = 0;
  // Between going to the background and coming back nothing is drawn (a phone takes the
  // drawing surface away).
  bool background_ = false;
  std::unique_ptr<platform::App> app_;

  // The frame loop's state between steps.
  std::vector<sdl::InputEvent> events_;
  double last_ = 0;
  bool redraw_ = true;
  uint64_t drawn_ = 0;
  // For bench/launch_bench: the monotonic clock and the processor time used at the first frame
  // shown and when the screen first has nothing left to do (everything settled), on standard
  // error.
  bool trace_launch_ = false;
  bool traced_first_ = false, traced_settled_ = false;
  uint64_t woken_seen_ = 0;  // the screen's woken count the last sleep was decided on
  int exit_status_ = 0;
};

bool WindowApp::Start(const WindowOptions& options, std::string& error) {
  log_.set_echo(true);
  auto report = [this](const std::string& message) { log_.Line(message); };
  sdl::WindowSettings settings;
  settings.width = options.width;
  settings.height = options.height;
  settings.fullscreen = options.fullscreen;
  window_ = sdl::Window::Open(settings, options.data_dir, report, error);
  if (!window_) return false;
  const std::string store_path = StorePath(options);
  std::vector<std::string> store_reports;
  if (store_path.empty()) {
    store_reports.push_back("there is no folder for the saved game; name a file with --store");
    log_.Line(store_reports.back());
  } else {
    store_ = platform::OpenSqliteStore(store_path, [&](const std::string& message) {
      report(message);
      store_reports.push_back(message);
    });
  }
  // What went wrong is told in the window, not only on standard error: with no store the menu
  // opens on a store in memory, under a card that can only close the game (nothing is written
  // anywhere); with a store that could not be written, the card says that nothing will be kept.
  // A damaged file set aside is told by the menu's own card.
  const std::string damaged = store_ ? store_->GetString("DamagedSave") : "";
  for (const std::string& line : store_reports) {
    if (!damaged.empty() && line.rfind(damaged, 0) == 0) continue;
    store_notice_.text += (store_notice_.text.empty() ? "" : "\n") + line;
  }
  if (!store_) {
    store_notice_.fatal = true;
    store_ = platform::MakeMemoryStore();
  }
#ifdef __EMSCRIPTEN__
  // The page keeps the store's folder in the browser's own storage, written back after each save.
  synced_store_ = MakeBrowserSyncedStore(*store_, report);
#endif
  random_.Seed(options.seed ? *options.seed : FreshSeed());
  std::string audio_error;
  audio_ = sdl::OpenMixerAudio(options.data_dir, log_, audio_error);
  if (!audio_) {
    log_.Line("sound is off: " + audio_error);
    audio_ = platform::MakeSilentAudio();
  }
  platform::Services services;
  services.store = synced_store_ ? synced_store_.get() : store_.get();
  services.store_notice = &store_notice_;
  services.random = &random_;
  services.log = &log_;
  services.touch = &touch_;
  services.audio = audio_.get();
  services.ads = &ads_;
#ifdef __EMSCRIPTEN__
  // The browser's language (its environment is made up by the page).
  services.language = sdl::PreferredLanguage();
#else
  // The environment when it names a language (a desktop), else what the device says (a phone).
  services.language = platform::LanguageFromEnvironment().value_or(sdl::PreferredLanguage());
#endif
  services.data_dir = options.data_dir;
  // Every new screen means the old scene is gone: input must let go of it first.
  app_ = std::make_unique<platform::App>(
      services,
      [this, build = MakeScreenFactory()](const platform::Services& s, int number, std::string& e) {
        input_.ScreenChanged();
        ++screens_built_;
        return build(s, number, e);
      });
  // A new game asked for on the command line needs a store to be kept in.
  const int first =
      ChooseFirstScreen(*services.store, store_notice_.fatal ? std::nullopt : options.new_game,
                        error, services.language);
  return first >= 0 && app_->OpenNow(first, error);
}

void WindowApp::Handle(const sdl::InputEvent& event) {
  platform::Screen* screen = app_->screen();
  if (!screen) return;
  switch (event.kind) {
    case sdl::InputKind::kQuit:
      app_->Quit();
      break;
    case sdl::InputKind::kPointerDown:
      input_.Down(event.pointer, event.position, screen);
      break;
    case sdl::InputKind::kPointerMove:
      input_.Move(event.pointer, event.position);
      break;
    case sdl::InputKind::kPointerUp:
      input_.Up(event.pointer, event.position, screen);
      break;
    case sdl::InputKind::kPointerCancel:
      input_.CancelAll();
      break;
    case sdl::InputKind::kWheel:
      if (auto* map = dynamic_cast<layout::MapInput*>(screen); map && !screen->InputBlocked()) {
        map->Wheel(event.position, event.wheel);
      }
      break;
    case sdl::InputKind::kKey:
      if (const std::optional<Key> key = KeyByName(event.key)) PressKey(*screen, *key);
      break;
    case sdl::InputKind::kBackground:
      // The game saves each turn in one transaction, which never stays open between frames, so
      // nothing is half-written here; what is committed goes into the store's file itself,
      // because a phone may end an app in the background without asking.
      background_ = true;
      input_.CancelAll();
      if (!store_->Flush()) log_.Line("the store could not be flushed: " + store_->LastError());
      break;
    case sdl::InputKind::kForeground:
      background_ = false;
      break;
    case sdl::InputKind::kToggleFullscreen:
      window_->ToggleFullscreen();
      break;
  }
}

bool WindowApp::Recover(const std::string& error) {
  log_.Line("error: " + error);
  std::string again;
  if (app_->OpenNow(0, again)) return true;
  log_.Line("error: " + again);
  return false;
}

int WindowApp::Run(const WindowOptions& options) {
  std::string error;
  if (!Start(options, error)) {
    std::cerr << "marchlands: " << error << "\n";
    return 1;
  }
  trace_launch_ = std::getenv("MARCHLANDS_TRACE_LAUNCH") != nullptr;
  last_ = sdl::Window::Now();
  while (Step(-1)) {
  }
  return exit_status_;
}

bool WindowApp::Step(double longest_wait) {
  if (!app_->screen() || app_->quit_requested()) return false;
  std::string error;
  // Drawn when the window asks for it or when the scene looks different from the last frame:
  // routines that only look at the fingers or the clock cost no drawing.
  ui::Scene& scene = app_->screen()->scene();
  window_->Fit(scene);
  app_->screen()->Arrange();
  scene.PreDraw();
  const uint64_t state = sdl::DrawnState(scene);
  if (!background_ && (redraw_ || state != drawn_)) {
    window_->Draw(scene);
    drawn_ = state;
    if (trace_launch_ && !traced_first_) {
      std::cerr << "launch: first frame " << std::fixed << sdl::Window::Now() << " cpu "
                << static_cast<double>(std::clock()) / CLOCKS_PER_SEC << "\n";
      traced_first_ = true;
    }
  }
  // Sleep until input comes or the next routine is due: one frame while something animates,
  // until the next timed wake-up otherwise, without limit when nothing waits.
  routines::Scheduler& waiting = app_->screen()->scheduler();
  if (trace_launch_ && !traced_settled_ && !waiting.HasFrameWaits() && !waiting.HasFiniteWork()) {
    std::cerr << "launch: settled " << std::fixed << sdl::Window::Now() << " cpu "
              << static_cast<double>(std::clock()) / CLOCKS_PER_SEC << std::endl;
    traced_settled_ = true;
  }
  double wake_after = -1;  // seconds after `last_`
  const bool idle = touch_.count == 0 && !waiting.HasFiniteWork();
  const bool something_new = !events_.empty() || waiting.woken() != woken_seen_;
  woken_seen_ = waiting.woken();
  if (waiting.HasFrameWaits()) {
    wake_after = kFrame;
  } else if (const double next = waiting.NextWakeTime(!idle || something_new); next >= 0) {
    wake_after = std::max(0.0, next - waiting.now());
    if (idle) wake_after = std::max(wake_after, something_new ? kFrame : kIdleWake);
  }
  double timeout = wake_after < 0 ? -1 : std::max(0.0, last_ + wake_after - sdl::Window::Now());
  if (longest_wait >= 0) timeout = timeout < 0 ? longest_wait : std::min(timeout, longest_wait);
  events_.clear();
  redraw_ = window_->WaitEvents(timeout, events_);
  const uint64_t screens_before = screens_built_;

  // The wall clock is read here and nowhere else: the game moves by the real frame time, and
  // does so before the input is handled, so that what a tap starts starts now.
  const double now = sdl::Window::Now();
  double dt = now - last_;
  last_ = now;
  // Far longer than the sleep asked for means the process was stopped (a phone put away, a
  // laptop asleep): the game pauses over such a gap instead of racing through it.
  if (wake_after >= 0) dt = std::min(dt, std::max(wake_after, kFrame) + kLongestStall);
  ads_.Advance(dt);
  if (!app_->Advance(dt, error) && !Recover(error)) {
    exit_status_ = 1;
    return false;
  }

  if (!app_->screen()) return false;
  window_->Fit(app_->screen()->scene());
  app_->screen()->Arrange();
  input_.set_tap_slop(std::max(8.0f, 0.012f * static_cast<float>(window_->PixelHeight())));
  bool acted = false;  // input other than the mouse merely moving over the window
  for (const sdl::InputEvent& event : events_) {
    acted = acted || event.kind != sdl::InputKind::kPointerMove || touch_.count > 0;
    Handle(event);
    if (!app_->ProcessPending(error) && !Recover(error)) {
      exit_status_ = 1;
      return false;
    }
  }
  // What the input changed shows in the next frame: the polls that mirror the game (the bar's
  // ledger after a tap on an army's +) look now, as they do after a routine ran in an advance,
  // instead of at a wake-up that an idle window, which sleeps past the polls, may not have.
  if (acted && app_->screen()) {
    app_->screen()->scheduler().LookNow();
    if (!app_->ProcessPending(error) && !Recover(error)) {
      exit_status_ = 1;
      return false;
    }
  }
  redraw_ = redraw_ || screens_built_ != screens_before;
  return true;
}

#ifdef __EMSCRIPTEN__
bool WindowApp::Begin(const WindowOptions& options) {
  std::string error;
  if (!Start(options, error)) {
    std::cerr << "marchlands: " << error << "\n";
    return false;
  }
  trace_launch_ = std::getenv("MARCHLANDS_TRACE_LAUNCH") != nullptr;
  last_ = sdl::Window::Now();
  return true;
}

void WindowApp::Frame() {
  // A browser tab hidden for a while skips its frames: the same pause over the gap as a stopped
  // process on the desktop.
  if (!Step(0)) {
    emscripten_cancel_main_loop();
    MarchlandsStopped(exit_status_);
  }
}

WindowApp* running = nullptr;
#endif

}  // namespace

int RunWindowApp(const WindowOptions& options) {
#ifdef __EMSCRIPTEN__
  // The page's main loop calls the game once per animation frame; the game lives on after main
  // returns (its stack is gone then, so it is kept on the heap).
  running = new WindowApp;
  if (!running->Begin(options)) return 1;
  emscripten_set_main_loop([] { running->Frame(); }, 0, false);
  return 0;
#else
  WindowApp app;
  return app.Run(options);
#endif
}

#ifdef __EMSCRIPTEN__
std::string RunningGameState() {
  return running ? running->State() : "{}";
}
#endif

}  // namespace app
