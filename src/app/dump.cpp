#include "app/dump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <cstdlib>
#endif

#include "layout/screens.h"
#include "platform/sdl/render.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float (0.357, not 0.3569999933).
double Tidy(float v) {
  char buf[32];
#ifdef __EMSCRIPTEN__
  // The browser build's standard library writes no floating-point numbers with to_chars: the
  // fewest significant digits that read back as the same float.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return std::strtod(buf, nullptr);
#else
  const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
  double out = 0;
  std::from_chars(buf, end, out);
  return out;
#endif
}

Json ColorJson(const ui::Color& c) {
  return Json::array({Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)});
}

// A link to another record is written as that record's index, so records that point at each other
// do not recurse. Null stands both for an empty link and for a target whose record is not an
// IndexedRecord.
Json LinkIndex(const ui::RefBase& link) {
  ui::Object* target = link.GetObject();
  if (!target) return nullptr;
  if (auto* indexed = dynamic_cast<platform::IndexedRecord*>(target->record())) {
    return indexed->RecordIndex();
  }
  return nullptr;
}

class JsonFields final : public platform::FieldVisitor {
 public:
  explicit JsonFields(Json& out) : out_(out) {}
  void Field(std::string_view n, int32_t& v) override { out_[std::string(n)] = v; }
  void Field(std::string_view n, bool& v) override { out_[std::string(n)] = v; }
  void Field(std::string_view n, float& v) override { out_[std::string(n)] = Tidy(v); }
  void Field(std::string_view n, std::string& v) override { out_[std::string(n)] = v; }
  void Field(std::string_view n, ui::Color& v) override { out_[std::string(n)] = ColorJson(v); }
  void Field(std::string_view n, ui::Vec2& v) override {
    out_[std::string(n)] = Json::array({Tidy(v.x), Tidy(v.y)});
  }
  void Field(std::string_view n, std::vector<int32_t>& v) override { out_[std::string(n)] = v; }
  void Field(std::string_view n, std::vector<bool>& v) override {
    Json a = Json::array();
    for (bool b : v) a.push_back(b);
    out_[std::string(n)] = a;
  }
  void Field(std::string_view n, std::vector<std::string>& v) override { out_[std::string(n)] = v; }
  void Field(std::string_view n, std::vector<ui::Color>& v) override {
    Json a = Json::array();
    for (const auto& c : v) a.push_back(ColorJson(c));
    out_[std::string(n)] = a;
  }
  void Link(std::string_view n, const ui::RefBase& link) override {
    out_[std::string(n)] = LinkIndex(link);
  }
  void Links(std::string_view n, const std::vector<ui::RefBase>& links) override {
    Json a = Json::array();
    for (const auto& l : links) a.push_back(LinkIndex(l));
    out_[std::string(n)] = a;
  }
  void Nested(std::string_view n, platform::Dumpable* record) override {
    if (!record) {
      out_[std::string(n)] = nullptr;
      return;
    }
    Json inner = Json::object();
    JsonFields fields(inner);
    record->VisitFields(fields);
    out_[std::string(n)] = inner;
  }

 private:
  Json& out_;
};

Json RecordJson(platform::Dumpable& record) {
  Json out = Json::object();
  JsonFields fields(out);
  record.VisitFields(fields);
  return out;
}

class JsonLinks final : public ui::LinkVisitor {
 public:
  explicit JsonLinks(Json& out) : out_(out) {}
  void Visit(std::string_view field, ui::RefBase& link) override {
    ui::Object* o = link.GetObject();
    if (!o) {
      out_[std::string(field)] = nullptr;
      return;
    }
    Json entry = Json::object();
    entry["shown"] = o->ShownInHierarchy();
    const ui::Text* text = o->FindText();
    entry["text"] = text ? Json(text->text) : Json(nullptr);
    if (auto* t = dynamic_cast<ui::Text*>(o)) {
      entry["color"] = ColorJson(t->color);
    } else if (auto* img = dynamic_cast<ui::Image*>(o)) {
      entry["color"] = ColorJson(img->color);
    } else {
      entry["color"] = nullptr;
    }
    auto* button = dynamic_cast<ui::Button*>(o);
    entry["interactable"] = button ? Json(button->interactable) : Json(nullptr);
    // As drawn, in the reference frame: where a finger (or the driver's `tap`) finds it.
    const ui::Transform to_screen = o->WorldTransform();
    const ui::Transform& frame = o->scene().screen_mapping();
    const ui::Vec2 p = to_screen.Apply({0, 0});
    const ui::Vec2 q = to_screen.Apply(o->LocalSize());
    const ui::Vec2 a = frame.Inverse(p);
    const ui::Vec2 b = frame.Inverse(q);
    entry["rect"] = Json::array(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    // The same in the window's own pixels, which is what a reader's eye and finger meet.
    entry["px_rect"] = Json::array(
        {std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y)});
    // The pixel size the text is drawn at (the renderer rounds it the same way).
    if (text)
      entry["font_px"] = std::lround(text->font_size * std::abs(text->WorldTransform().scale.y));
    out_[std::string(field)] = entry;
  }

 private:
  Json& out_;
};

}  // namespace

std::string DumpState(const platform::App& app, WindowShape window) {
  Json doc = Json::object();
  platform::Screen* screen = app.screen();
  doc["screen"] = screen ? Json(screen->number()) : Json(nullptr);
  doc["time"] = screen ? screen->scheduler().now() : 0.0;
  Json ui_links = Json::object();
  if (screen) {
    for (platform::Controller* c : screen->controllers()) {
      doc[std::string(c->ControllerName())] = RecordJson(*c);
    }
    platform::DumpLists lists;
    screen->FillDumpLists(lists);
    for (auto& [name, records] : lists.lists) {
      Json a = Json::array();
      for (platform::Dumpable* r : records) a.push_back(RecordJson(*r));
      doc[name] = a;
    }
    JsonLinks visitor(ui_links);
    for (platform::Controller* c : screen->controllers()) c->VisitLinks(visitor);
  }
  doc["ui"] = ui_links;
  const float scale =
      screen ? screen->scene().screen_mapping().scale.x
             : platform::sdl::FrameScale({layout::kReferenceWidth, layout::kReferenceHeight},
                                         window.width, window.height);
  doc["window"] = Json{{"w", window.width}, {"h", window.height}, {"scale", Tidy(scale)}};
  // The store lists each key once, in order: its entries are appended as they come, without the
  // ordered object's search for an existing key, which would make the dump quadratic in them.
  Json store = Json::object();
  auto& entries = store.get_ref<Json::object_t&>();
  app.services().store->ForEach(
      [&entries](const std::string& key, const platform::StoreValue& value) {
        if (const auto* s = std::get_if<std::string>(&value)) {
          entries.Json::object_t::Container::emplace_back(key, *s);
        } else {
          entries.Json::object_t::Container::emplace_back(key, std::get<int32_t>(value));
        }
      });
  doc["store"] = store;
  doc["log"] = app.services().log->lines();
  // Keys and texts come from scripts and stores as they are: bytes that are not UTF-8 are written
  // as U+FFFD rather than failing the dump.
  return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace app
