#include "platform/sdl/window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/sdl/canvas.h"
#include "platform/sdl/game_keys.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/render.h"
#include "platform/sdl/scene_renderer.h"

namespace platform::sdl {
namespace {
constexpr Uint8 kBackdrop[3] = {0x1c, 0x12, 0x0a};  // the dark plate colour, behind everything

// Whether the machine may have a graphics card at all. Where Linux shows no render node and no
// proprietary driver, every OpenGL context would be a software one: its driver costs a hundred
// MiB, dozens of threads and a tenth of a second, and draws no faster than the game's own
// rasteriser, so it is not even tried.
bool MayHaveGpu() {
#ifdef __linux__
  const std::string_view video = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (video != "x11" && video != "wayland" && video != "kmsdrm") return true;
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("render", 0) == 0 ||
        entry.path().filename().string().rfind("card", 0) == 0)
      return true;
  }
  return false;
#else
  return true;
#endif
}

// SDL's own software renderer, or OpenGL drawn on the processor (Mesa's llvmpipe, softpipe and
// swrast, or any driver that calls itself a software one): the game's canvas does better.
bool DrawsInSoftware(SDL_Renderer* renderer, std::string& why) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  const std::string_view name = info.name ? info.name : "";
  if ((info.flags & SDL_RENDERER_SOFTWARE) || name == "software") {
    why = "SDL's software renderer";
    return true;
  }
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char*(SDLCALL*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* gl = get_string ? get_string(kGlRenderer) : nullptr;
  if (!gl) return false;
  const std::string gl_name(reinterpret_cast<const char*>(gl));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software", "software"}) {
    if (gl_name.find(soft) != std::string::npos) {
      why = "OpenGL on the processor (" + gl_name + ")";
      return true;
    }
  }
  return false;
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;  // null: the software canvas draws onto the window's surface
  SDL_Surface* back = nullptr;       // drawn into when the window's pixels are not 32-bit RGB
  std::unique_ptr<Canvas> gpu;
  std::unique_ptr<SurfaceCanvas> soft;
  std::unique_ptr<SceneRenderer> drawer;
  bool fullscreen = false;
  bool video_started = false, ttf_started = false;

  ~Impl() {
    drawer.reset();
    gpu.reset();
    soft.reset();
    if (back) SDL_FreeSurface(back);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttf_started) TTF_Quit();
    if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  void PixelSize(int& w, int& h) const {
    if (renderer) {
      SDL_GetRendererOutputSize(renderer, &w, &h);
    } else {
      SDL_GetWindowSizeInPixels(window, &w, &h);
    }
  }

  // Window points to drawable pixels.
  ui::Vec2 FromPoints(float x, float y) const {
    int pw, ph, ww, wh;
    PixelSize(pw, ph);
    SDL_GetWindowSize(window, &ww, &wh);
    return {ww > 0 ? x * pw / ww : x, wh > 0 ? y * ph / wh : y};
  }

  // Appends the game's view of an SDL event; returns whether the window should be drawn anew.
  bool Convert(const SDL_Event& e, std::vector<InputEvent>& out) const {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back({InputKind::kQuit, 0, {}});
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches come as finger events; SDL's mouse copies of them are ignored.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        out.push_back(
            {e.type == SDL_MOUSEBUTTONDOWN ? InputKind::kPointerDown : InputKind::kPointerUp,
             kMousePointer,
             FromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
        return true;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK))
          return false;
        out.push_back({InputKind::kPointerMove, kMousePointer,
                       FromPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
        return true;
      case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) return false;
        float notches = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches == 0) return false;
        InputEvent wheel{
            InputKind::kWheel, kMousePointer,
            FromPoints(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY))};
        wheel.wheel = notches;
        out.push_back(wheel);
        return true;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
        int pw, ph;
        PixelSize(pw, ph);
        const InputKind kind = e.type == SDL_FINGERDOWN ? InputKind::kPointerDown
                               : e.type == SDL_FINGERUP ? InputKind::kPointerUp
                                                        : InputKind::kPointerMove;
        out.push_back(
            {kind, static_cast<int64_t>(e.tfinger.fingerId), {e.tfinger.x * pw, e.tfinger.y * ph}});
        return true;
      }
      case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        if (key == SDLK_F11 ||
            ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))) {
          if (e.key.repeat) return false;
          out.push_back({InputKind::kToggleFullscreen, 0, {}});
          return true;
        }
        const char* name = GameKey(e.key.keysym);
        // Held keys repeat only where that means something: moving and zooming the map.
        if (!*name || (e.key.repeat && !GameKeyRepeats(name))) return false;
        InputEvent event{InputKind::kKey, 0, {}};
        event.key = name;
        out.push_back(event);
        return true;
      }
      case SDL_APP_WILLENTERBACKGROUND:
        out.push_back({InputKind::kBackground, 0, {}});
        return false;
      case SDL_APP_TERMINATING:
        // The system ends the app: what is saved goes to the file, then the game stops.
        out.push_back({InputKind::kBackground, 0, {}});
        out.push_back({InputKind::kQuit, 0, {}});
        return false;
      case SDL_APP_DIDENTERFOREGROUND:
        out.push_back({InputKind::kForeground, 0, {}});
        return true;
      case SDL_WINDOWEVENT:
        // A finger or button held while the window loses focus never sends its release.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          out.push_back({InputKind::kPointerCancel, 0, {}});
        return true;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        return true;
      default:
        return false;
    }
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, const std::string& data_dir,
                                     std::function<void(const std::string&)> report,
                                     std::string& error) {
  auto impl = std::make_unique<Impl>();
  // Fingers and the mouse are told apart by the game itself; SDL must not copy one into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  // A phone's back button is the game's Escape, not the end of the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  impl->video_started = true;
  if (TTF_Init() != 0) {
    error = std::string("cannot start the text renderer: ") + TTF_GetError();
    return nullptr;
  }
  impl->ttf_started = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl->fullscreen = settings.fullscreen;
  impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (!impl->window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // As small as `--window` takes: a phone held upright is 360 pixels wide, and SDL would
  // otherwise widen such a window to its minimum.
  SDL_SetWindowMinimumSize(impl->window, 320, 200);
  std::string icon_error;
  if (SDL_Surface* icon = LoadPng(data_dir + "/images/ui/app_icon.png", icon_error)) {
    SDL_SetWindowIcon(impl->window, icon);
    SDL_FreeSurface(icon);
  }
  std::string software_why;
  if (MayHaveGpu()) {
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) {
      software_why = std::string("no GPU renderer: ") + SDL_GetError();
    } else if (DrawsInSoftware(impl->renderer, software_why)) {
      SDL_DestroyRenderer(impl->renderer);
      impl->renderer = nullptr;
    }
  } else {
    software_why = "no graphics device";
  }
  Canvas* canvas = nullptr;
  if (impl->renderer) {
    impl->gpu = MakeRendererCanvas(impl->renderer);
    canvas = impl->gpu.get();
  } else {
    if (report) report("drawing in software (" + software_why + ")");
#ifdef __EMSCRIPTEN__
    // A browser's window surface has the page's points, not the device's pixels: the canvas is
    // made again unscaled for it (the browser stretches it over a high-density screen).
    if (SDL_GetWindowFlags(impl->window) & SDL_WINDOW_ALLOW_HIGHDPI) {
      SDL_DestroyWindow(impl->window);
      impl->window =
          SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           settings.width, settings.height, flags & ~SDL_WINDOW_ALLOW_HIGHDPI);
      if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
      }
    }
#endif
    // The window's own pixels, shown by the window system: SDL must not put an OpenGL texture
    // behind them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* screen = SDL_GetWindowSurface(impl->window);
    if (!screen) {
      error = std::string("cannot draw into the window: ") + SDL_GetError();
      return nullptr;
    }
    impl->soft = MakeSurfaceCanvas(screen);
    canvas = impl->soft.get();
  }
  impl->drawer = std::make_unique<SceneRenderer>(*canvas, data_dir, std::move(report));
  if (!impl->drawer->CheckFonts(error)) return nullptr;
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

bool Window::WaitEvents(double timeout, std::vector<InputEvent>& out) {
  SDL_Event e;
  bool got;
  if (timeout < 0) {
    got = SDL_WaitEvent(&e) != 0;
  } else {
    // Rounded up: waking a little early would only spin until the routine is due.
    const int ms = static_cast<int>(std::min(std::ceil(timeout * 1000), 1e6));
    got = ms > 0 ? SDL_WaitEventTimeout(&e, ms) != 0 : SDL_PollEvent(&e) != 0;
  }
  bool redraw = false;
  while (got) {
    redraw = impl_->Convert(e, out) || redraw;
    got = SDL_PollEvent(&e) != 0;
  }
  return redraw;
}

void Window::Fit(ui::Scene& scene) {
  int w, h;
  impl_->PixelSize(w, h);
  FitSceneToOutput(scene, std::max(w, 1), std::max(h, 1));
}

void Window::Draw(ui::Scene& scene) {
  Impl& m = *impl_;
  if (m.renderer) {
    Fit(scene);
    SDL_SetRenderDrawColor(m.renderer, kBackdrop[0], kBackdrop[1], kBackdrop[2], 255);
    SDL_RenderClear(m.renderer);
    m.drawer->Draw(scene);
    SDL_RenderPresent(m.renderer);
    return;
  }
  SDL_Surface* screen = SDL_GetWindowSurface(m.window);
  if (!screen) return;
  // The window's own pixels are drawn into when they are 32-bit RGB, else a copy is.
  const Uint32 format = screen->format->format;
  SDL_Surface* frame = screen;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) {
    if (!m.back || m.back->w != screen->w || m.back->h != screen->h) {
      SDL_Surface* fresh =
          SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!fresh) return;
      SDL_SetSurfaceBlendMode(fresh, SDL_BLENDMODE_NONE);
      if (m.back) SDL_FreeSurface(m.back);
      m.back = fresh;
    }
    frame = m.back;
  }
  m.soft->SetTarget(frame);
  FitSceneToOutput(scene, frame->w, frame->h);
  const Uint32 backdrop = 0xff000000u | kBackdrop[0] << 16 | kBackdrop[1] << 8 | kBackdrop[2];
  std::vector<SDL_Rect> changed = m.drawer->DrawRetained(scene, *m.soft, frame, backdrop);
  // Asked to draw with nothing changed: the window system wants its pixels again.
  if (changed.empty()) changed.push_back({0, 0, frame->w, frame->h});
  if (frame != screen) {
    for (SDL_Rect r : changed) SDL_BlitSurface(m.back, &r, screen, &r);
  }
  SDL_UpdateWindowSurfaceRects(m.window, changed.data(), static_cast<int>(changed.size()));
}

void Window::ToggleFullscreen() {
  impl_->fullscreen = !impl_->fullscreen;
  SDL_SetWindowFullscreen(impl_->window, impl_->fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

int Window::PixelHeight() const {
  int w, h;
  impl_->PixelSize(w, h);
  return h;
}

double Window::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace platform::sdl
