#include "app/driver.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/dump.h"
#include "app/parse.h"
#include "app/screenshot.h"

namespace app {

struct Driver::Backends {
  std::unique_ptr<platform::SettingsStore> store;
  platform::RandomSource random;
  platform::Log log;
  platform::TouchState touch;
  std::unique_ptr<platform::Audio> audio = platform::MakeSilentAudio();
  platform::ScriptedAdService ads;
};

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits off the comment, with the blanks before it: '#' at the start of a word begins it.
std::string StripComment(const std::string& line) {
  std::string kept = line;
  if (!kept.empty() && kept.back() == '\r') kept.pop_back();  // scripts written on Windows
  for (size_t i = 0; i < kept.size(); ++i) {
    if (kept[i] == '#' && (i == 0 || IsBlank(kept[i - 1]))) {
      kept.resize(i);
      while (!kept.empty() && IsBlank(kept.back())) kept.pop_back();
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
  size_t i = 0;
  for (int w = 0; w < n; ++w) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
  }
  while (i < text.size() && IsBlank(text[i])) ++i;
  return text.substr(i);
}

bool ParseInt(const std::string& s, int32_t& out) { return ParseWhole<int32_t>(s, out, INT32_MIN, INT32_MAX); }

bool ParseSeconds(const std::string& s, double& out) { return ParseDecimal(s, out) && out >= 0; }

std::string ExpectArgs(const std::vector<std::string>& w, size_t min, size_t max, const char* usage) {
  if (w.size() - 1 < min || w.size() - 1 > max) return std::string("usage: ") + usage;
  return "";
}

}  // namespace

std::unique_ptr<Driver> Driver::Create(const RunOptions& options, std::string& error) {
  std::unique_ptr<Driver> d(new Driver());
  d->backends_ = std::make_unique<Backends>();
  Backends& b = *d->backends_;
  if (options.store_path.empty()) {
    b.store = platform::MakeMemoryStore();
  } else {
    b.store = platform::OpenSqliteStore(options.store_path,
                                        [](const std::string& message) { std::cerr << message << "\n"; });
    if (!b.store) {
      error = "cannot open the store " + options.store_path;
      return nullptr;
    }
  }
  if (options.seed) b.random.Seed(*options.seed);
  platform::Services services;
  services.store = b.store.get();
  services.random = &b.random;
  services.log = &b.log;
  services.touch = &b.touch;
  services.audio = b.audio.get();
  services.ads = &b.ads;
  services.language = platform::SystemLanguage::kEnglish;
  services.data_dir = options.data_dir;
  d->app_ = std::make_unique<platform::App>(services, MakeScreenFactory());
  d->out = &std::cout;
  return d;
}

Driver::~Driver() {
  app_.reset();
  backends_.reset();
}

std::string Driver::RunLine(const std::string& raw) {
  const std::string line = StripComment(raw);
  const std::vector<std::string> w = Words(line);
  if (w.empty()) return "";
  const std::string& cmd = w[0];
  Backends& b = *backends_;
  std::string error;
  platform::Screen* screen = app_->screen();
  auto need_screen = [&]() -> bool {
    if (app_->screen()) return true;
    error = cmd + ": no screen is open";
    return false;
  };
  auto index_arg = [&](int32_t& v) -> bool {
    if (w.size() != 2) {
      error = "usage: " + cmd + " N";
      return false;
    }
    if (!ParseInt(w[1], v)) {
      error = cmd + ": not a number: " + w[1];
      return false;
    }
    return true;
  };

  if (cmd == "store-string") {
    if (w.size() < 2) return "usage: store-string KEY VALUE...";
    if (!b.store->SetString(w[1], RestAfterWords(line, 2))) return b.store->LastError();
  } else if (cmd == "store-int") {
    if (auto e = ExpectArgs(w, 2, 2, "store-int KEY N"); !e.empty()) return e;
    int32_t v;
    if (!ParseInt(w[2], v)) return "store-int: not a 32-bit number: " + w[2];
    if (!b.store->SetInt(w[1], v)) return b.store->LastError();
  } else if (cmd == "open") {
    int32_t n;
    if (!index_arg(n)) return error;
    if (!app_->OpenNow(n, error)) return error;
  } else if (cmd == "advance") {
    if (auto e = ExpectArgs(w, 1, 1, "advance SECONDS"); !e.empty()) return e;
    double s;
    if (!ParseSeconds(w[1], s)) return "advance: not a number of seconds: " + w[1];
    if (!app_->Advance(s, error)) return error;
  } else if (cmd == "settle") {
    if (auto e = ExpectArgs(w, 0, 0, "settle"); !e.empty()) return e;
    if (!app_->Settle(600, error)) return error;
  } else if (cmd == "call") {
    if (auto e = ExpectArgs(w, 1, 1, "call NAME"); !e.empty()) return e;
    if (!need_screen()) return error;
    if (!screen->RunOperation(w[1])) return "call: unknown operation " + w[1];
    if (!app_->ProcessPending(error)) return error;
  } else if (cmd == "press") {
    if (auto e = ExpectArgs(w, 1, 1, "press NAME"); !e.empty()) return e;
    if (!need_screen()) return error;
    ui::Object* o = screen->FindLink(w[1]);
    auto* button = dynamic_cast<ui::Button*>(o);
    if (!o) return "press: no link named " + w[1];
    if (!button) return "press: " + w[1] + " is not a button";
    if (!button->ShownInHierarchy()) return "press: " + w[1] + " is not shown";
    if (!button->interactable) return "press: " + w[1] + " is not interactive";
    if (screen->InputBlocked()) return "press: input is blocked";
    if (!screen->Press(*button)) return "press: " + w[1] + " runs no known operation";
    if (!app_->ProcessPending(error)) return error;
  } else if (cmd == "tap-region" || cmd == "tap-army" || cmd == "tap-marker" || cmd == "tap-event") {
    int32_t n;
    if (!index_arg(n) || !need_screen()) return error;
    if (cmd == "tap-region") error = screen->TapRegion(n);
    if (cmd == "tap-army") error = screen->TapArmy(n);
    if (cmd == "tap-marker") error = screen->TapMarker(n);
    if (cmd == "tap-event") error = screen->TapEvent(n);
    if (!error.empty()) return error;
    if (!app_->ProcessPending(error)) return error;
  } else if (cmd == "touch") {
    if (w.size() != 3 && w.size() != 5) return "usage: touch X1 Y1 [X2 Y2]";
    float v[4];
    for (size_t i = 1; i < w.size(); ++i) {
      double d = 0;
      if (!ParseDecimal(w[i], d)) return "touch: not a number: " + w[i];
      v[i - 1] = static_cast<float>(d);
    }
    b.touch.count = w.size() == 3 ? 1 : 2;
    b.touch.position[0] = {v[0], v[1]};
    b.touch.position[1] = w.size() == 5 ? ui::Vec2{v[2], v[3]} : ui::Vec2{};
  } else if (cmd == "touch-up") {
    b.touch = {};
  } else if (cmd == "draws") {
    if (w.size() < 2) return "usage: draws V...";
    for (size_t i = 1; i < w.size(); ++i) {
      int32_t v;
      if (!ParseInt(w[i], v)) return "draws: not a number: " + w[i];
      b.random.Queue(v);
    }
  } else if (cmd == "ads") {
    if (auto e = ExpectArgs(w, 1, 1, "ads ready|not-ready|finish|skip|fail"); !e.empty()) return e;
    const std::string& what = w[1];
    if (what == "ready" || what == "not-ready") {
      b.ads.SetReady(what == "ready");
    } else if (what == "finish" || what == "skip" || what == "fail") {
      const auto result = what == "finish" ? platform::AdResult::kFinished
                          : what == "skip" ? platform::AdResult::kSkipped
                                           : platform::AdResult::kFailed;
      if (!b.ads.Finish(result)) return "ads " + what + ": no video is being shown";
      if (!app_->ProcessPending(error)) return error;
    } else {
      return "usage: ads ready|not-ready|finish|skip|fail";
    }
  } else if (cmd == "dump") {
    if (auto e = ExpectArgs(w, 0, 1, "dump [FILE]"); !e.empty()) return e;
    const std::string text = DumpState(*app_);
    if (w.size() == 2) {
      std::ofstream file(w[1], std::ios::binary);
      file << text;
      if (!file.flush()) return "dump: cannot write " + w[1];
    } else {
      *out << text << std::flush;
    }
  } else if (cmd == "screenshot") {
    if (w.size() != 2 && w.size() != 4) return "usage: screenshot FILE [W H]";
    int32_t width = 1920, height = 1080;
    if (w.size() == 4 && (!ParseInt(w[2], width) || !ParseInt(w[3], height) || width <= 0 || height <= 0 ||
                          width > 8192 || height > 8192)) {
      return "screenshot: bad size " + w[2] + " " + w[3];
    }
    if (!need_screen()) return error;
    if (!WriteScreenshot(*screen, w[1], width, height, error)) return error;
  } else {
    return "unknown command: " + cmd;
  }
  if (std::string e = b.random.TakeError(); !e.empty()) return e;
  return "";
}

int Driver::RunScript(std::istream& script, std::ostream& err) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const std::string error = RunLine(line);
    if (!error.empty()) {
      err << "error: line " << number << ": " << error << "\n";
      return 2;
    }
  }
  return 0;
}

}  // namespace app
