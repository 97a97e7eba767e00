#include "app/driver.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/dump.h"
#include "app/keys.h"
#include "app/parse.h"
#include "app/screenshot.h"
#include "platform/sdl/render.h"

namespace app {

struct Driver::Backends {
  std::unique_ptr<platform::SettingsStore> store;
  platform::StoreNotice store_notice;
  platform::RandomSource random;
  platform::Log log;
  platform::TouchState touch;
  std::unique_ptr<platform::Audio> audio = platform::MakeSilentAudio();
  platform::ScriptedAdService ads;
};

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Splits off the comment, with the blanks before it: '#' at the start of a word begins it.
std::string StripComment(const std::string& line) {
  // "open 3 # map" becomes "open 3", while "a#b" is kept whole because its '#' is inside a word. A
  // stored value therefore cannot contain a word that starts with '#'.
  std::string kept = line;
  if (!kept.empty() && kept.back() == '\r') kept.pop_back();  // scripts written on Windows
  for (size_t i = 0; i < kept.size(); ++i) {
    if (kept[i] == '#' && (i == 0 || IsBlank(kept[i - 1]))) {
      kept.resize(i);
      while (!kept.empty() && IsBlank(kept.back())) kept.pop_back();
      // Trailing blanks are trimmed only when a comment was cut off; without one they stay, and a
      // store-string value keeps them.
      break;
    }
  }
  return kept;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The rest of the line after the first `n` words and the blanks that follow them.
std::string RestAfterWords(const std::string& text, int n) {
  // Walks the original text instead of joining the split words, so blanks inside the rest survive:
  // two words into "store-string Name Old  Town" leaves "Old  Town" with both blanks. If nothing
  // follows, the result is empty.
  size_t i = 0;
  for (int w = 0; w < n; ++w) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
  }
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

bool ParseInt(const std::string& s, int32_t& out) {
  return ParseWhole<int32_t>(s, out, INT32_MIN, INT32_MAX);
}

bool ParseSeconds(const std::string& s, double& out) {
  return ParseDecimal(s, out) && out >= 0;
}

// One `advance` runs every routine wake-up in its span (the zoom routine wakes every frame): an
// hour of virtual time is far beyond any script's need and runs in about a second.
constexpr double kMaxAdvanceSeconds = 3600;

// Far beyond any screen, and well inside a float.
constexpr double kMaxTouchPixels = 1e6;

}  // namespace

std::unique_ptr<Driver> Driver::Create(const RunOptions& options, std::string& error) {
  std::unique_ptr<Driver> d(new Driver());
  d->backends_ = std::make_unique<Backends>();
  Backends& b = *d->backends_;
  if (options.store_path.empty()) {
    b.store = platform::MakeMemoryStore();
  } else {
    b.store = platform::OpenSqliteStore(
        options.store_path, [](const std::string& message) { std::cerr << message << "\n"; });
    if (!b.store) {
      error = "cannot open the store " + options.store_path;
      return nullptr;
    }
  }
  if (options.seed) b.random.Seed(*options.seed);
  platform::Services services;
  services.store = b.store.get();
  services.store_notice = &b.store_notice;
  services.random = &b.random;
  services.log = &b.log;
  services.touch = &b.touch;
  services.audio = b.audio.get();
  services.ads = &b.ads;
  // First start is tested headless by setting LANGUAGE, LC_ALL or LANG, as on a desktop.
  services.language =
      platform::LanguageFromEnvironment().value_or(platform::SystemLanguage::kEnglish);
  services.data_dir = options.data_dir;
  services.watched = options.watched;
  // A screen is fitted to the window as soon as it is built, so that one opened in the middle of
  // an `advance` runs its routines at the window's shape, as in the window app.
  Driver* driver = d.get();
  d->app_ = std::make_unique<platform::App>(
      services, [driver, build = MakeScreenFactory()](const platform::Services& s, int number,
                                                      std::string& e) {
        std::unique_ptr<platform::Screen> screen = build(s, number, e);
        if (screen) {
          platform::sdl::FitSceneToOutput(screen->scene(), driver->window_.width,
                                          driver->window_.height);
        }
        return screen;
      });
  d->out = &std::cout;
  return d;
}

Driver::~Driver() {
  // The app goes first, because it was built with pointers into the backends.
  app_.reset();
  backends_.reset();
}

// One script line split into words, with what the commands share.
struct Driver::Line {
  std::string text;  // without its comment
  std::vector<std::string> words;
  // Needs at least one word; RunLine returns on a blank line before any command sees it. With no
  // words, args() would wrap round to a huge number.
  const std::string& command() const { return words[0]; }
  size_t args() const { return words.size() - 1; }
  const std::string& arg(size_t i) const { return words[i + 1]; }
};

namespace {

// A command of the script language: its name, the counts of arguments it takes (checked before it
// runs, with its usage as the error), and what it does.
struct Command {
  const char* name;
  size_t min_args, max_args;
  const char* usage;
  // The handler returns an empty string for success or the error to report.
  std::string (Driver::*run)(const Driver::Line&);
};

// In effect no upper limit on the argument count.
constexpr size_t kAny = 1 << 20;

const Command kCommands[] = {
    {"store-string", 1, kAny, "store-string KEY VALUE...", &Driver::StoreString},
    {"store-int", 2, 2, "store-int KEY N", &Driver::StoreInt},
    {"open", 1, 1, "open N", &Driver::Open},
    {"advance", 1, 1, "advance SECONDS", &Driver::Advance},
    {"settle", 0, 0, "settle", &Driver::Settle},
    {"call", 1, 1, "call NAME", &Driver::Call},
    {"press", 1, 1, "press NAME", &Driver::Press},
    {"tap-region", 1, 1, "tap-region N", &Driver::TapRecord},
    {"tap-army", 1, 1, "tap-army N", &Driver::TapRecord},
    {"tap-marker", 1, 1, "tap-marker N", &Driver::TapRecord},
    {"tap-event", 1, 1, "tap-event N", &Driver::TapRecord},
    {"tap", 2, 2, "tap X Y", &Driver::Tap},
    {"key", 1, 1, "key enter|escape|left|right|up|down|plus|minus|help", &Driver::Key},
    {"touch", 2, 4, "touch X1 Y1 [X2 Y2]", &Driver::Touch},
    {"touch-up", 0, 0, "touch-up", &Driver::TouchUp},
    {"draws", 1, kAny, "draws V...", &Driver::Draws},
    {"ads", 1, 1, "ads ready|not-ready|finish|skip|fail", &Driver::Ads},
    {"dump", 0, 1, "dump [FILE]", &Driver::Dump},
    {"screenshot", 1, 3, "screenshot FILE [W H]", &Driver::Screenshot},
    {"window", 2, 2, "window W H", &Driver::Window},
};

const Command* FindCommand(const std::string& name) {
  for (const Command& c : kCommands) {
    if (name == c.name) return &c;
  }
  return nullptr;
}

}  // namespace

std::string Driver::RunLine(const std::string& raw) {
  Line line;
  line.text = StripComment(raw);
  line.words = Words(line.text);
  if (line.words.empty()) return "";
  const Command* command = FindCommand(line.command());
  if (!command) return "unknown command: " + line.command();
  if (line.args() < command->min_args || line.args() > command->max_args) {
    return std::string("usage: ") + command->usage;
  }
  FitToWindow();
  const std::string error = (this->*command->run)(line);
  FitToWindow();
  if (!error.empty()) return error;
  if (std::string e = backends_->random.TakeError(); !e.empty()) return e;
  return "";
}

void Driver::FitToWindow() {
  platform::Screen* screen = app_->screen();
  if (!screen) return;
  platform::sdl::FitSceneToOutput(screen->scene(), window_.width, window_.height);
  screen->Arrange();
}

std::string Driver::NeedScreen(const Line& line) {
  return app_->screen() ? "" : line.command() + ": no screen is open";
}

// Last step of the commands that act on a screen: an error passes through untouched, otherwise the
// app's pending work runs now and may produce an error of its own, so the next line sees its
// effects.
std::string Driver::Settled(std::string error) {
  if (error.empty()) app_->ProcessPending(error);
  return error;
}

std::string Driver::StoreString(const Line& line) {
  platform::SettingsStore& store = *backends_->store;
  // The value is everything after the key with its inner blanks; with only a key given, an empty
  // string is stored.
  if (!store.SetString(line.arg(0), RestAfterWords(line.text, 2))) return store.LastError();
  return "";
}

std::string Driver::StoreInt(const Line& line) {
  int32_t v;
  if (!ParseInt(line.arg(1), v)) return "store-int: not a 32-bit number: " + line.arg(1);
  platform::SettingsStore& store = *backends_->store;
  if (!store.SetInt(line.arg(0), v)) return store.LastError();
  return "";
}

std::string Driver::Open(const Line& line) {
  int32_t n;
  if (!ParseInt(line.arg(0), n)) return "open: not a number: " + line.arg(0);
  std::string error;
  app_->OpenNow(n, error);
  // The text alone carries the result here, as in advance and settle: empty means success.
  return error;
}

std::string Driver::Advance(const Line& line) {
  double s;
  if (!ParseSeconds(line.arg(0), s)) return "advance: not a number of seconds: " + line.arg(0);
  if (s > kMaxAdvanceSeconds) return "advance: at most 3600 seconds at a time, not " + line.arg(0);
  std::string error;
  app_->Advance(s, error);
  return error;
}

std::string Driver::Settle(const Line&) {
  std::string error;
  app_->Settle(600, error);
  return error;
}

std::string Driver::Call(const Line& line) {
  if (std::string e = NeedScreen(line); !e.empty()) return e;
  // Runs whatever the screen's state (scripts set situations up through operations no button
  // offers at that moment); an operation that must not run twice at once guards itself.
  if (!app_->screen()->RunOperation(line.arg(0))) return "call: unknown operation " + line.arg(0);
  return Settled("");
}

// Unlike call, press works only where a player could: the button must be shown, interactive and
// not behind blocked input. The checks run in that order, so the message names the first thing in
// the way.
std::string Driver::Press(const Line& line) {
  if (std::string e = NeedScreen(line); !e.empty()) return e;
  platform::Screen& screen = *app_->screen();
  const std::string& name = line.arg(0);
  ui::Object* o = screen.FindLink(name);
  // Casting a null pointer gives null, so both tests can follow: a missing link and a link that is
  // not a button get different messages.
  auto* button = dynamic_cast<ui::Button*>(o);
  if (!o) return "press: no link named " + name;
  if (!button) return "press: " + name + " is not a button";
  if (!button->ShownInHierarchy()) return "press: " + name + " is not shown";
  if (!button->interactable) return "press: " + name + " is not interactive";
  if (screen.InputBlocked()) return "press: input is blocked";
  if (!screen.Press(*button)) return "press: " + name + " runs no known operation";
  return Settled("");
}

std::string Driver::TapRecord(const Line& line) {
  int32_t n;
  if (!ParseInt(line.arg(0), n)) return line.command() + ": not a number: " + line.arg(0);
  if (std::string e = NeedScreen(line); !e.empty()) return e;
  platform::Screen& screen = *app_->screen();
  const std::string& cmd = line.command();
  if (cmd == "tap-region") return Settled(screen.TapRegion(n));
  if (cmd == "tap-army") return Settled(screen.TapArmy(n));
  if (cmd == "tap-marker") return Settled(screen.TapMarker(n));
  // Whatever is not matched above is taken as tap-event, so another command sent to this handler
  // needs its own test before this line.
  return Settled(screen.TapEvent(n));
}

std::string Driver::Tap(const Line& line) {
  double x = 0, y = 0;
  if (!ParseDecimal(line.arg(0), x) || !ParseDecimal(line.arg(1), y)) {
    return "tap: not a point: " + line.arg(0) + " " + line.arg(1);
  }
  // Without a screen the usual 1920x1080 stands in, so a point outside it is reported as such
  // before the missing screen is.
  const ui::Vec2 frame =
      app_->screen() ? app_->screen()->scene().root().rect.size : ui::Vec2{1920, 1080};
  // The edges count as inside, so 0 and the full width are accepted. Written as a negated test, it
  // also refuses a NaN, for which every comparison is false.
  if (!(x >= 0 && x <= frame.x && y >= 0 && y <= frame.y)) {
    return "tap: the point " + line.arg(0) + " " + line.arg(1) + " is outside the reference frame";
  }
  if (std::string e = NeedScreen(line); !e.empty()) return e;
  platform::Screen& screen = *app_->screen();
  // Script points are in the scene's reference frame; the mapping turns them into the coordinates
  // TapPoint is given.
  const ui::Vec2 point =
      screen.scene().screen_mapping().Apply({static_cast<float>(x), static_cast<float>(y)});
  return Settled(screen.TapPoint(point));
}

std::string Driver::Key(const Line& line) {
  const std::optional<app::Key> key = KeyByName(line.arg(0));
  if (!key) return "key: no key " + line.arg(0);
  if (std::string e = NeedScreen(line); !e.empty()) return e;
  if (app_->screen()->InputBlocked()) return "key: input is blocked";
  PressKey(*app_->screen(), *key);
  return Settled("");
}

std::string Driver::Touch(const Line& line) {
  if (line.args() != 2 && line.args() != 4) return "usage: touch X1 Y1 [X2 Y2]";
  // Numbers are gathered here first, so a line with a bad one leaves the current touch as it was.
  float v[4] = {};
  for (size_t i = 0; i < line.args(); ++i) {
    double d = 0;
    if (!ParseDecimal(line.arg(i), d)) return "touch: not a number: " + line.arg(i);
    if (std::abs(d) > kMaxTouchPixels) return "touch: too far off the screen: " + line.arg(i);
    v[i] = static_cast<float>(d);
  }
  platform::TouchState& touch = backends_->touch;
  // The touch is only recorded and stays until touch-up or another touch replaces it; unlike tap,
  // this runs no pending work.
  touch.count = line.args() == 2 ? 1 : 2;
  touch.position[0] = {v[0], v[1]};
  // A touch with one finger clears the second position, so nothing remains from an earlier touch
  // with two.
  touch.position[1] = line.args() == 4 ? ui::Vec2{v[2], v[3]} : ui::Vec2{};
  return "";
}

std::string Driver::TouchUp(const Line&) {
  backends_->touch = {};
  return "";
}

std::string Driver::Draws(const Line& line) {
  for (size_t i = 0; i < line.args(); ++i) {
    int32_t v;
    if (!ParseInt(line.arg(i), v)) return "draws: not a number: " + line.arg(i);
    // Values are queued as they are read: "draws 4 x" queues 4 and then fails.
    backends_->random.Queue(v);
  }
  return "";
}

std::string Driver::Ads(const Line& line) {
  const std::string& what = line.arg(0);
  platform::ScriptedAdService& ads = backends_->ads;
  // Readiness can be set at any time, even with no screen open; the three results need a video
  // being shown.
  if (what == "ready" || what == "not-ready") {
    ads.SetReady(what == "ready");
    return "";
  }
  if (what != "finish" && what != "skip" && what != "fail")
    return "usage: ads ready|not-ready|finish|skip|fail";
  const auto result = what == "finish" ? platform::AdResult::kFinished
                      : what == "skip" ? platform::AdResult::kSkipped
                                       : platform::AdResult::kFailed;
  if (!ads.Finish(result)) return "ads " + what + ": no video is being shown";
  return Settled("");
}

std::string Driver::Dump(const Line& line) {
  const std::string text = DumpState(*app_, window_);
  if (line.args() == 0) {
    *out << text << std::flush;
    return "";
  }
  std::ofstream file(line.arg(0), std::ios::binary);
  file << text;
  if (!file.flush()) return "dump: cannot write " + line.arg(0);
  return "";
}

// Without a size the picture is the window's; with one, the screen is laid out at that size for
// the picture alone and then goes back to the window's shape.
std::string Driver::Screenshot(const Line& line) {
  if (line.args() != 1 && line.args() != 3) return "usage: screenshot FILE [W H]";
  int32_t width = window_.width, height = window_.height;
  if (line.args() == 3 && (!ParseInt(line.arg(1), width) || !ParseInt(line.arg(2), height) ||
                           width <= 0 || height <= 0 || width > 8192 || height > 8192)) {
    return "screenshot: bad size " + line.arg(1) + " " + line.arg(2);
  }
  if (std::string e = NeedScreen(line); !e.empty()) return e;
  std::string error;
  WriteScreenshot(*app_->screen(), line.arg(0), width, height, error);
  return error;
}

// The window app takes windows from 320 x 200 up; beyond 8192 pixels a side no screen is made.
std::string Driver::Window(const Line& line) {
  int32_t width = 0, height = 0;
  if (!ParseWhole<int32_t>(line.arg(0), width, 320, 8192) ||
      !ParseWhole<int32_t>(line.arg(1), height, 200, 8192)) {
    return "window: a window is 320 to 8192 pixels wide and 200 to 8192 high, not " + line.arg(0) +
           " " + line.arg(1);
  }
  window_ = {width, height};
  return "";
}

namespace {

// A line longer than this is refused instead of being read whole: a script on standard input may
// never end its line, and no command needs more.
constexpr size_t kMaxLineBytes = size_t{16} << 20;

// Reads the next line without its '\n'; false at the end of the script. A line over the bound
// stops there with `too_long` set.
bool ReadLine(std::istream& in, std::string& line, bool& too_long) {
  line.clear();
  too_long = false;
  std::streambuf& buf = *in.rdbuf();
  // The character stays an int until it is stored, so that a byte of 0xFF is not mistaken for the
  // end of the input.
  for (int c; (c = buf.sbumpc()) != std::char_traits<char>::eof();) {
    if (c == '\n') return true;
    // Tested after the newline, so a line of exactly the limit is still accepted; one byte more
    // sets the flag, and the rest of the line is left unread.
    if (line.size() == kMaxLineBytes) {
      too_long = true;
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
  // A last line without a newline still counts: "a\nb" gives two lines and "a\n" gives one.
  return !line.empty();
}

}  // namespace

int Driver::RunScript(std::istream& script, std::ostream& err) {
  std::string line;
  bool too_long = false;
  // Every line is counted, blank and comment lines too, so the number in the error matches the
  // script as written.
  for (int number = 1; ReadLine(script, line, too_long); ++number) {
    const std::string error =
        too_long ? "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes"
                 : RunLine(line);
    if (!error.empty()) {
      err << "error: line " << number << ": " << error << "\n";
      return 2;
    }
  }
  return 0;
}

}  // namespace app
