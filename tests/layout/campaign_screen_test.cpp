// The campaign screens as a player sees them, drawn offscreen from the real campaign data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/driver.h"
#include "app/screenshot.h"
#include "app/window_app.h"
#include "frontend/text_catalogue.h"
#include "layout/campaign_pause.h"
#include "layout/map_names.h"
#include "layout/map_view.h"
#include "layout/widgets.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"
#include "support/covered_ink.h"
#include "support/screen_pixels.h"

namespace {

using platform::sdl::OffscreenRenderer;
using platform::sdl::Pixels;
using testing_support::CampaignHarness;
using namespace testing_support::pixels;

// The campaign's map group: the regions, tokens, names and armies under the map's content.
ui::Object& MapOf(CampaignHarness& h) {
  return *h.screen()
              .scene()
              .root()
              .FindChild("MapViewport")
              ->FindChild("MapContent")
              ->children()[0];
}

float EdgeDistance(const std::vector<std::vector<ui::Vec2>>& rings, ui::Vec2 p) {
  float best = 1e9f;
  for (const auto& ring : rings) {
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
      const ui::Vec2 a = ring[j], b = ring[i];
      const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
      const float t =
          len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0;
      best = std::min(best, std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)));
    }
  }
  return best;
}

// A point of region k's shape, in map pixels, clear of its borders and of everything drawn over
// the map at map scale `scale`: the names, shields, building strips and army places of every
// region (a crowded coast puts a neighbour's over it).
std::optional<ui::Vec2> FreePoint(const ScenarioData& data, size_t k, float scale) {
  const float tokens = layout::map_look::kTokens.Factor(scale);
  const float font = layout::map_look::kNameSize * layout::map_look::kNames.Factor(scale);
  struct Keep {
    ui::Vec2 at;
    float half_w, half_h;
  };
  std::vector<Keep> keep;
  for (const ScenarioRegion& r : data.regions) {
    keep.push_back({r.shield_at, 36 * tokens, 36 * tokens});
    keep.push_back({r.strip_at, 66 * tokens, 24 * tokens});
    keep.push_back({r.RegCenter, 34 * tokens, 48 * tokens});
    keep.push_back({r.label_at, 0.4f * font * static_cast<float>(r.name_en.size()) + font, font});
  }
  const ScenarioRegion& r = data.regions[k];
  ui::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  for (const auto& ring : r.rings) {
    for (const ui::Vec2& p : ring) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  }
  const float margin = 8 / scale;  // thick borders and the coasts' lines
  for (float y = lo.y; y <= hi.y; y += 3) {
    for (float x = lo.x; x <= hi.x; x += 3) {
      const ui::Vec2 p{x, y};
      bool clear = ui::PolygonContains(r.rings, p);
      for (size_t i = 0; clear && i < keep.size(); ++i) {
        clear = std::abs(p.x - keep[i].at.x) > keep[i].half_w ||
                std::abs(p.y - keep[i].at.y) > keep[i].half_h;
      }
      if (clear && EdgeDistance(r.rings, p) > margin) return p;
    }
  }
  return std::nullopt;
}

class CampaignScreenTest : public ::testing::TestWithParam<const char*> {
 protected:
  void Open(const std::string& language = "EN") {
    ASSERT_TRUE(h.OpenNewGame(GetParam(), 1, language)) << h.error;
  }
  layout::MapView& View() { return h.screen().map_view(); }
  bool Render(int w, int h_, Pixels& out) {
    platform::sdl::FitSceneToOutput(h.screen().scene(), w, h_);
    return renderer.Render(h.screen().scene(), w, h_, out, h.error);
  }

  CampaignHarness h{testing_support::RealData()};
  OffscreenRenderer renderer{testing_support::RealData()};
};

// Every region, somewhere clear of its furniture, is filled with its owner's colour. The map is
// looked at closely (the closest zoom), region by region, as many views as it takes.
TEST_P(CampaignScreenTest, EveryRegionShowsItsOwnersColour) {
  Open();
  constexpr int kW = 960, kH = 540;
  platform::sdl::FitSceneToOutput(h.screen().scene(), kW, kH);
  // Screen pixels per reference pixel (small windows keep reference pixels from shrinking far).
  const float pixel = h.screen().scene().screen_mapping().scale.y;
  layout::MapView& view = View();
  view.ZoomAt({kW / 2.0f, kH / 2.0f}, view.MaxScale());
  const GeneralScr& g = h.g();
  const ScenarioData& data = h.screen().data();
  std::vector<std::optional<ui::Vec2>> points;
  for (size_t k = 0; k < data.regions.size(); ++k) {
    points.push_back(FreePoint(data, k, view.Scale()));
    EXPECT_TRUE(points.back()) << data.regions[k].name_en << " has no clear point";
  }
  // Clear of the event list on the left, the warning line on top, the bar below and the food
  // and recruits standing on its left half.
  auto in_view = [&](ui::Vec2 s) {
    const bool on_ledger = s.x < (190 + 350 + 10) * pixel && s.y > kH - (128 + 70) * pixel;
    return s.x > 220 * pixel && s.x < kW - 10 && s.y > 100 * pixel &&
           s.y < kH - (128 + 10) * pixel && !on_ledger;
  };
  std::vector<bool> checked(points.size(), false);
  for (size_t first = 0; first < points.size(); ++first) {
    if (checked[first] || !points[first]) continue;
    const ui::Vec2 target{(220 * pixel + kW) / 2, (kH - 128 * pixel) / 2};
    view.PanBy(
        {target.x - view.ToScreen(*points[first]).x, target.y - view.ToScreen(*points[first]).y});
    Pixels pixels;
    ASSERT_TRUE(Render(kW, kH, pixels)) << h.error;
    for (size_t i = first; i < points.size(); ++i) {
      if (checked[i] || !points[i]) continue;
      const ui::Vec2 s = view.ToScreen(*points[i]);
      if (!in_view(s)) continue;
      checked[i] = true;
      const RegionScr& r = *g.Region(static_cast<int32_t>(i));
      EXPECT_TRUE(Near(Of(pixels.At(static_cast<int>(s.x), static_cast<int>(s.y))),
                       Of(g.Countries_Colors[r.Reg_Owner]), 3))
          << data.regions[i].name_en << " at " << s.x << "," << s.y;
    }
    EXPECT_TRUE(checked[first]) << data.regions[first].name_en << " cannot be brought into view";
    checked[first] = true;
  }
}

// The bar at start-up: the end-of-turn button's brass face in the player's colour with its
// words, and the player's gold in cream on its plate.
TEST_P(CampaignScreenTest, EndTurnAndGoldAreDrawn) {
  Open();
  Pixels pixels;
  ASSERT_TRUE(Render(1920, 1080, pixels)) << h.error;
  const GeneralScr& g = h.g();
  const ui::Button& next = *g.TheNextButton;
  const ui::Object& face = *next.FindChild("Face");
  EXPECT_GT(CountNear(pixels, BoxOf(face), Of(layout::palette::kBrass), 10), 2000);
  EXPECT_GT(CountNear(pixels, BoxOf(next), Of(g.Countries_Colors[g.Player_ID]), 4), 2000);
  EXPECT_GT(CountNear(pixels, BoxOf(face), Of(layout::palette::kInk), 40), 300);  // END TURN
  ASSERT_FALSE(g.MainGoldText->text.empty());
  EXPECT_EQ(g.MainGoldText->text, std::to_string(g.Countries_Gold[g.Player_ID]));
  EXPECT_GT(CountNear(pixels, BoxOf(*g.MainGoldText), Of(layout::palette::kCream), 20), 150);
}

// Zooming keeps to the scenario's bounds and keeps the place under the cursor; names keep a
// readable size on screen at every zoom; dragging moves the map with the finger and never out
// of the window; a gesture on the bar or the pause menu, or while the computer plays, moves
// nothing.
TEST_P(CampaignScreenTest, WheelZoomsAndDragPansWithinTheMap) {
  Open();
  layout::MapView& view = View();
  const GeneralScr& g = h.g();
  // The middle of the map's part of the window: zooming in about it never runs into an edge.
  const ui::Vec2 cursor{960, (1080 - 128) / 2.0f};
  const float framed = view.Scale();
  EXPECT_GE(framed, 0.8f);  // the player's land, not the whole map tiny
  const ui::Vec2 under = g.MapContent->WorldTransform().Inverse(cursor);
  h.screen().Wheel(cursor, 1);
  EXPECT_NEAR(view.Scale(), std::min(framed + 5 * g.Map_CloseSizeAdding, g.Map_Max_Scale), 1e-4);
  const ui::Vec2 now = view.ToScreen(under);
  EXPECT_NEAR(now.x, cursor.x, 1.0f);
  EXPECT_NEAR(now.y, cursor.y, 1.0f);
  const ui::Text& name = *MapOf(h).FindChild("Names")->children()[0]->FindText();
  for (float notches : {100.0f, -100.0f}) {
    h.screen().Wheel(cursor, notches);
    EXPECT_FLOAT_EQ(view.Scale(), notches > 0 ? g.Map_Max_Scale : g.Map_Min_Scale);
    const float on_screen = name.font_size * view.Scale();
    EXPECT_GE(on_screen, 19) << "at scale " << view.Scale();
    EXPECT_LE(on_screen, 30) << "at scale " << view.Scale();
  }
  h.screen().Wheel(cursor, 100);
  const ui::Vec2 size = h.screen().data().map_size;
  const ui::Vec2 middle = view.ToScreen({size.x / 2, size.y / 2});
  view.PanBy({cursor.x - middle.x, cursor.y - middle.y});

  // One finger down on the map and dragged: the map point under it follows it.
  const ui::Vec2 start{1100, 500};
  const ui::Vec2 grabbed = g.MapContent->WorldTransform().Inverse(start);
  h.touch = {1, {start, {}}};
  ASSERT_TRUE(h.app->Advance(0.02, h.error));
  for (int step = 1; step <= 4; ++step) {
    h.touch.position[0] = {start.x - 40.0f * step, start.y - 30.0f * step};
    ASSERT_TRUE(h.app->Advance(0.02, h.error));
  }
  const ui::Vec2 followed = view.ToScreen(grabbed);
  EXPECT_NEAR(followed.x, h.touch.position[0].x, 1.0f);
  EXPECT_NEAR(followed.y, h.touch.position[0].y, 1.0f);
  // Far past the map's edge: the map stops with its corner in the window's.
  h.touch.position[0] = {start.x + 20000, start.y + 20000};
  ASSERT_TRUE(h.app->Advance(0.02, h.error));
  const ui::Vec2 corner = view.ToScreen({0, 0});
  EXPECT_NEAR(corner.x, 0, 1.0f);
  EXPECT_NEAR(corner.y, 0, 1.0f);
  h.touch = {};
  ASSERT_TRUE(h.app->Advance(0.02, h.error));

  struct Case {
    const char* name;
    ui::Vec2 from;
    const char* before;  // the operation that sets the case up
    const char* after;
  } still[] = {{"from the bar", {1000, 1040}, "", ""},
               {"over the pause menu", {1100, 500}, "Pause_Open", "Pause_Resume"},
               {"while the computer plays", {1100, 500}, "TheNext_Act", ""}};
  for (const Case& c : still) {
    SCOPED_TRACE(c.name);
    h.screen().RunOperation(c.before);
    const ui::Vec2 before = view.ToScreen({500, 500});
    h.touch = {1, {c.from, {}}};
    ASSERT_TRUE(h.app->Advance(0.02, h.error));
    h.touch.position[0] = {c.from.x + 300, c.from.y - 200};
    ASSERT_TRUE(h.app->Advance(0.02, h.error));
    h.screen().Wheel(c.from, -3);
    EXPECT_EQ(view.ToScreen({500, 500}), before);
    h.touch = {};
    ASSERT_TRUE(h.app->Advance(0.02, h.error));
    h.screen().RunOperation(c.after);
  }
}

// Borders are drawn thick where two countries meet and thin inside one, and follow a conquest.
TEST_P(CampaignScreenTest, BordersFollowTheOwners) {
  Open();
  ASSERT_TRUE(h.Frame()) << h.error;
  GeneralScr& g = h.g();
  const ScenarioData& data = h.screen().data();
  const ui::Object* borders = g.MapContent->children()[0]->FindChild("Borders");
  ASSERT_TRUE(borders);
  // Country borders are drawn nearly opaque, the thin ones inside a country faint.
  auto thick = [&](size_t i) {
    return static_cast<const ui::Image&>(*borders->children()[i]).color.a > 0.8f;
  };
  auto owner = [&](int32_t r) { return g.Region(r)->Reg_Owner; };
  ASSERT_EQ(borders->children().size(), data.borders.size());
  for (size_t i = 0; i < data.borders.size(); ++i) {
    EXPECT_EQ(thick(i), owner(data.borders[i].a) != owner(data.borders[i].b)) << "border " << i;
  }
  // Region a of the first country border is taken by the owner of region b.
  size_t i = 0;
  while (owner(data.borders[i].a) == owner(data.borders[i].b)) ++i;
  RegionScr& taken = *g.Region(data.borders[i].a);
  taken.Reg_Owner = owner(data.borders[i].b);
  taken.Recheck_Owner();
  ASSERT_TRUE(h.Frame()) << h.error;
  for (size_t k = 0; k < data.borders.size(); ++k) {
    EXPECT_EQ(thick(k), owner(data.borders[k].a) != owner(data.borders[k].b)) << "border " << k;
  }
}

// The on-screen size, in pixels, of every shown text with words under `top`.
void TextSizes(const ui::Object& top, std::vector<std::pair<std::string, float>>& out) {
  if (!top.shown()) return;
  if (top.kind() == ui::ObjectKind::kText) {
    const auto& t = static_cast<const ui::Text&>(top);
    if (t.text.find_first_not_of(' ') != std::string::npos)
      out.emplace_back(t.name, t.font_size * t.WorldTransform().scale.y);
  }
  for (const auto& child : top.children()) TextSizes(*child, out);
}

// Window shapes from 4:3 to 21:9 and phones held upright, and small windows: the bar's parts
// stand apart inside the window, every text of the bar and the map keeps a readable size on
// screen, and everything a finger taps on the bar and in the pause menu is at least 96
// reference pixels across in the reference frame.
TEST_P(CampaignScreenTest, BarFitsEveryShapeOfWindowWithFingerSizedTargets) {
  Open();
  GeneralScr& g = h.g();
  ui::Scene& scene = h.screen().scene();
  struct Shape {
    int w, h;
    bool two_rows;
  } shapes[] = {{1440, 1080, false}, {1920, 1080, false}, {2340, 1080, false},
                {2520, 1080, false}, {1080, 2400, true},  {700, 1100, true},
                {780, 360, false},   {480, 854, true},    {1280, 1024, false}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    platform::sdl::FitSceneToOutput(scene, shape.w, shape.h);
    ASSERT_TRUE(h.app->Advance(0.05, h.error));
    std::vector<Box> parts = {BoxOf(*g.MainShield_Color), BoxOf(*g.MainResources_Gob)};
    for (const ui::Button* b :
         {g.Mini_Country_But.Get(), g.Mini_Eco_But.Get(), g.Mini_Diplomacy_But.Get(),
          g.PauseButton.Get(), g.ADs_Button.Get(), g.TheNextButton.Get()}) {
      parts.push_back(BoxOf(*b));
    }
    for (size_t a = 0; a < parts.size(); ++a) {
      EXPECT_GE(parts[a].x0, 0) << "part " << a;
      EXPECT_LE(parts[a].x1, shape.w) << "part " << a;
      EXPECT_GE(parts[a].y0, 0) << "part " << a;
      EXPECT_LE(parts[a].y1, shape.h) << "part " << a;
      for (size_t b = a + 1; b < parts.size(); ++b)
        EXPECT_FALSE(parts[a].Overlaps(parts[b])) << a << " " << b;
    }
    // Two rows: the end-of-turn button below the gold.
    EXPECT_EQ(BoxOf(*g.TheNextButton).y0 > BoxOf(*g.MainResources_Gob).y1, shape.two_rows);
    std::vector<std::pair<std::string, float>> texts;
    TextSizes(*scene.root().FindChild("MainBar"), texts);
    TextSizes(*scene.root().FindChild("MapViewport"), texts);
    ASSERT_GT(texts.size(), 20u);
    for (const auto& [name, pixels] : texts)
      EXPECT_GE(pixels, platform::sdl::kSmallestTextPixels - 0.01f) << name;
  }
  platform::sdl::FitSceneToOutput(scene, 1920, 1080);
  ASSERT_TRUE(h.app->Advance(0.02, h.error));
  h.screen().RunOperation("Pause_Open");
  std::vector<const ui::Object*> stack = {&scene.root()};
  int buttons = 0;
  while (!stack.empty()) {
    const ui::Object* o = stack.back();
    stack.pop_back();
    if (!o->shown()) continue;
    for (const auto& child : o->children()) stack.push_back(child.get());
    if (o->kind() != ui::ObjectKind::kButton || o->name.rfind("My_", 0) == 0) continue;
    const Box box = BoxOf(*o);
    const float k = scene.screen_mapping().scale.y;
    EXPECT_GE(std::min(box.x1 - box.x0, box.y1 - box.y0) / k, 96 - 0.01f) << o->name;
    ++buttons;
  }
  EXPECT_GE(buttons, 9);
}

// The cards keep their size in the reference frame; on an upright phone and in a small window
// they shrink to stand inside the window and above the bar.
TEST_P(CampaignScreenTest, CardsFitInsideTheWindowAboveTheBar) {
  Open();
  GeneralScr& g = h.g();
  ui::Scene& scene = h.screen().scene();
  const ui::Object& root = scene.root();
  h.screen().RunOperation("Pause_Open");
  std::vector<ui::Object*> cards = {root.FindChild("CH_Panel"), root.FindChild("CTR_Panel"),
                                    root.FindChild("DIP_Panel"), g.BattleResult_P.Get()};
  ui::Object* layer = root.FindChild("Pause_Layer");
  ASSERT_NE(layer, nullptr);
  for (const char* name : {"Panel_Pause", "Panel_Menu", "Panel_Quit"})
    cards.push_back(layer->FindChild(name));
  for (ui::Object* card : cards) {
    ASSERT_NE(card, nullptr);
    card->SetShown(true);
  }
  for (auto [w, h_] :
       {std::pair{1920, 1080}, {2520, 1080}, {1440, 1080}, {700, 1100}, {1080, 2400}, {780, 360}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h_));
    platform::sdl::FitSceneToOutput(scene, w, h_);
    ASSERT_TRUE(h.app->Advance(0.02, h.error));
    const float bar_top = BoxOf(*root.FindChild("MainBar")).y0;
    for (const ui::Object* card : cards) {
      const Box box = BoxOf(*card);
      EXPECT_GE(box.x0, -0.5f) << card->name;
      EXPECT_LE(box.x1, w + 0.5f) << card->name;
      EXPECT_GE(box.y0, -0.5f) << card->name;
      EXPECT_LE(box.y1, bar_top + 0.5f) << card->name;
      // The country and diplomacy cards keep the warning line's band above them free and take
      // the room under it.
      if (card->name == "CTR_Panel" || card->name == "DIP_Panel") {
        EXPECT_GE(box.y0 / scene.screen_mapping().scale.y, layout::kMargin + 66) << card->name;
      } else if (w >= 1920 && h_ == 1080) {
        EXPECT_EQ(card->rect.scale.x, 1) << card->name;
      }
    }
  }
}

// However the bar lies (one row, or two on an upright window), the map slides far enough for its
// last strip of land to show above it.
TEST_P(CampaignScreenTest, TheMapsFarEdgeComesAboveTheBarOfEveryShape) {
  Open();
  layout::MapView& view = View();
  ui::Scene& scene = h.screen().scene();
  for (auto [w, h_] : {std::pair{1920, 1080}, {1080, 2400}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h_));
    platform::sdl::FitSceneToOutput(scene, w, h_);
    ASSERT_TRUE(h.app->Advance(0.02, h.error));
    h.screen().Wheel(view.ToScreen({0, 0}), 100);
    view.PanBy({-100000, -100000});
    const ui::Vec2 corner = view.ToScreen(h.screen().data().map_size);
    EXPECT_NEAR(corner.y, BoxOf(*scene.root().FindChild("MainBar")).y0, 1.0f);
    EXPECT_NEAR(corner.x, w, 1.0f);
  }
}

// The driver's screenshot shows the arrangement of its own shape (the end-of-turn button where
// that shape puts it) and leaves the screen as it was.
TEST_P(CampaignScreenTest, ScreenshotsShowTheArrangementOfTheirShape) {
  Open();
  ui::Scene& scene = h.screen().scene();
  const ui::Vec2 before = scene.root().rect.size;
  // Named by process too: two runs of the suite at once must not share the file.
  const std::string path = ::testing::TempDir() + "marchlands-shape-" + GetParam() + "-" +
                           std::to_string(::getpid()) + ".png";
  for (auto [w, h_] : {std::pair{720, 540}, {960, 540}, {1260, 540}, {540, 960}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h_));
    // Where the brass face of the end-of-turn button is at this shape.
    const ui::Transform mapping = scene.screen_mapping();
    platform::sdl::FitSceneToOutput(scene, w, h_);
    h.screen().Arrange();
    const Box face = BoxOf(*h.g().TheNextButton->FindChild("Face"));
    scene.SetRootSize(before);
    scene.SetScreenMapping(mapping);
    h.screen().Arrange();

    ASSERT_TRUE(app::WriteScreenshot(h.screen(), path, w, h_, h.error)) << h.error;
    EXPECT_EQ(scene.root().rect.size, before);
    std::string png_error;
    SDL_Surface* loaded = platform::sdl::LoadPng(path, png_error);
    ASSERT_NE(loaded, nullptr) << png_error;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    ASSERT_EQ(argb->w, w);
    // Left of the words, below the shine and above the shade: plain brass.
    const int x = static_cast<int>(face.x0 + 6),
              y = static_cast<int>(face.y0 + 0.62f * (face.y1 - face.y0));
    ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h_);
    const uint32_t pixel = static_cast<const uint32_t*>(argb->pixels)[y * argb->pitch / 4 + x];
    EXPECT_TRUE(Near(Of(pixel), Of(layout::palette::kBrass), 40))
        << Of(pixel).r << " " << Of(pixel).g << " " << Of(pixel).b;
    SDL_FreeSurface(argb);
  }
  std::remove(path.c_str());
}

// No name is covered, at the opening view and at both zoom limits, in both languages: every name
// drawn clears every other drawn name (by the names' air), every shield and building strip and
// every army, as they lie on the screen; and three names in four or more are drawn at the opening
// view.
TEST_P(CampaignScreenTest, NoNameIsCoveredAtTheOpeningViewOrTheZoomLimits) {
  for (const char* language : {"EN", "RU"}) {
    SCOPED_TRACE(language);
    Open(language);
    const ui::Object* map = &MapOf(h);
    const auto box_of = [](const ui::Object& o) {
      const ui::Transform t = o.WorldTransform();
      const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
      return layout::ScreenBox{{std::min(a.x, b.x), std::min(a.y, b.y)},
                               {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    const ui::Vec2 cursor{960, (1080 - 128) / 2.0f};
    for (float notches : {0.0f, 100.0f, -100.0f}) {
      SCOPED_TRACE(notches);
      h.screen().Wheel(cursor, notches);
      ASSERT_TRUE(h.Frame()) << h.error;
      std::vector<layout::ScreenBox> things;
      for (const auto& o : map->FindChild("Tokens")->children())
        if (o->ShownInHierarchy() && o->LocalSize().x > 0) things.push_back(box_of(*o));
      for (const auto& o : map->FindChild("ArmyList")->children())
        if (o->ShownInHierarchy()) things.push_back(box_of(*o));
      std::vector<layout::ScreenBox> names;
      size_t all = 0;
      for (const auto& o : map->FindChild("Names")->children()) {
        ++all;
        const ui::Text* t = o->FindText();
        if (!t || !t->ShownInHierarchy()) continue;
        const ui::Transform w = t->WorldTransform();
        const ui::Vec2 size = t->LocalSize();
        const layout::ScreenBox box =
            layout::NameBox(w.Apply({size.x / 2, size.y / 2}), t->text, t->font_size * w.scale.x,
                            t->halo_width * w.scale.x);
        for (const layout::ScreenBox& other : things) EXPECT_FALSE(box.Overlaps(other)) << t->text;
        // Names keep their air from one another, or two read as one.
        const float air = layout::kNameAir * (box.hi.y - box.lo.y) * 0.99f;
        const layout::ScreenBox aired{{box.lo.x - air, box.lo.y - air},
                                      {box.hi.x + air, box.hi.y + air}};
        for (const layout::ScreenBox& other : names) EXPECT_FALSE(aired.Overlaps(other)) << t->text;
        names.push_back(box);
      }
      if (notches == 0) {
        EXPECT_GE(names.size() * 4, all * 3) << names.size() << " of " << all;
      }
    }
  }
}

// The map fits the names again before a frame only when something they depend on changed: an army
// moved onto a name, or shown over it where it stood hidden, is seen without the map moving, and
// the name gives way to it (moves, shrinks or goes).
TEST_P(CampaignScreenTest, NamesGiveWayToAnArmyMovedOrShownOverThemWhileTheMapStandsStill) {
  Open();
  ASSERT_TRUE(h.Frame()) << h.error;
  ui::Object* map = &MapOf(h);
  const auto box_of = [](const ui::Object& o) {
    const ui::Transform t = o.WorldTransform();
    const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
    return layout::ScreenBox{{std::min(a.x, b.x), std::min(a.y, b.y)},
                             {std::max(a.x, b.x), std::max(a.y, b.y)}};
  };
  const auto name_box = [](const ui::Text& t) {
    const ui::Transform w = t.WorldTransform();
    const ui::Vec2 size = t.LocalSize();
    return layout::NameBox(w.Apply({size.x / 2, size.y / 2}), t.text, t.font_size * w.scale.x,
                           t.halo_width * w.scale.x);
  };
  // The name drawn nearest the middle of the view, and an army token from elsewhere.
  const ui::Vec2 middle{960, (1080 - 128) / 2.0f};
  ui::Text* name = nullptr;
  float nearest = 1e9f;
  for (const auto& o : map->FindChild("Names")->children()) {
    ui::Text* t = o->FindText();
    if (!t || !t->ShownInHierarchy()) continue;
    const layout::ScreenBox b = name_box(*t);
    const float d = std::hypot((b.lo.x + b.hi.x) / 2 - middle.x, (b.lo.y + b.hi.y) / 2 - middle.y);
    if (d < nearest) {
      nearest = d;
      name = t;
    }
  }
  ASSERT_NE(name, nullptr);
  ui::Object* shown_army = nullptr;
  for (const auto& o : map->FindChild("ArmyList")->children()) {
    if (!shown_army && o->ShownInHierarchy()) shown_army = o.get();
  }
  ASSERT_NE(shown_army, nullptr);
  ui::Object& army = *shown_army;
  const auto covered = [&] {
    return name->ShownInHierarchy() && army.ShownInHierarchy() &&
           name_box(*name).Overlaps(box_of(army));
  };
  const auto put_on_name = [&] {
    const layout::ScreenBox b = name_box(*name);
    const ui::Vec2 at{(b.lo.x + b.hi.x) / 2, (b.lo.y + b.hi.y) / 2};
    const layout::ScreenBox a = box_of(army);
    const float k = army.parent()->WorldTransform().scale.x;
    army.rect.position.x += (at.x - (a.lo.x + a.hi.x) / 2) / k;
    army.rect.position.y += (at.y - (a.lo.y + a.hi.y) / 2) / k;
  };
  // Moved onto the name.
  put_on_name();
  ASSERT_TRUE(covered());
  ASSERT_TRUE(h.Frame(0.05)) << h.error;
  EXPECT_FALSE(covered());
  // Taken away, the name comes back; hidden and moved onto it, nothing changes; shown, it gives
  // way again.
  army.rect.position.x += 5000;
  ASSERT_TRUE(h.Frame(0.05)) << h.error;
  ASSERT_TRUE(name->ShownInHierarchy());
  army.SetShown(false);
  put_on_name();
  ASSERT_TRUE(h.Frame(0.05)) << h.error;
  ASSERT_TRUE(name->ShownInHierarchy());
  army.SetShown(true);
  ASSERT_TRUE(covered());
  ASSERT_TRUE(h.Frame(0.05)) << h.error;
  EXPECT_FALSE(covered());
}

// The same, from the drawn frame itself: the screen is drawn as the player sees it, and no
// name's letters are inked over by anything drawn after it on the map (another name or its halo,
// an army, a marker) or by the event list's cards over the map's corner, for every country's
// opening view and the zoom limits from there. Touching halos and antialiased edges are not ink; a
// few pixels are allowed for the letters' fringe.
TEST_P(CampaignScreenTest, NoNamesLettersAreInkedOverInTheDrawnFrame) {
  static testing_support::CoveredInk check(testing_support::RealData(), 1920, 1080);
  for (int32_t player = 0; player < 5; ++player) {
    for (const char* language : {"EN", "RU"}) {
      SCOPED_TRACE(std::to_string(player) + language);
      CampaignHarness each{testing_support::RealData()};
      ASSERT_TRUE(each.OpenNewGame(GetParam(), player, language)) << each.error;
      const ui::Object* map = &MapOf(each);
      const ui::Vec2 cursor{960, (1080 - 128) / 2.0f};
      for (float notches : {0.0f, 100.0f, -100.0f}) {
        SCOPED_TRACE(notches);
        each.screen().Wheel(cursor, notches);
        each.screen().Arrange();
        std::vector<const ui::Text*> names;
        for (const auto& o : map->FindChild("Names")->children()) {
          if (const ui::Text* t = o->FindText(); t && t->ShownInHierarchy()) names.push_back(t);
        }
        const ui::Object* events = each.screen().scene().root().FindChild("EventsViewport");
        for (const testing_support::InkOfText& name :
             check.Draw(each.screen().scene(), names, {map, events})) {
          EXPECT_LE(name.Covered(), 2 + name.letters / 200)
              << name.text->text << ": " << name.Covered() << " of " << name.letters
              << " pixels, first by " << name.covered_by.begin()->first->name;
        }
      }
    }
  }
}

// Every country's opening view stays over the campaign's land: a country at the map's edge is not
// framed with the scenery beyond the frontier filling the window.
TEST_P(CampaignScreenTest, TheOpeningViewStaysOverTheCampaignsLand) {
  for (int32_t player = 0; player < 5; ++player) {
    SCOPED_TRACE(player);
    CampaignHarness each{testing_support::RealData()};
    each.NewGame(GetParam(), player);
    ASSERT_TRUE(each.Open()) << each.error;
    layout::MapView& view = each.screen().map_view();
    ui::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (const ScenarioRegion& r : each.screen().data().regions) {
      for (const auto& ring : r.rings) {
        for (const ui::Vec2& p : ring) {
          lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
          hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
      }
    }
    const ui::Vec2 a = view.ToMap({0, 0}),
                   b = view.ToMap({1920, 1080 - layout::map_look::kBarHeight});
    if (b.x - a.x < hi.x - lo.x) {
      EXPECT_GE(a.x, lo.x - 1);
      EXPECT_LE(b.x, hi.x + 1);
    }
    if (b.y - a.y < hi.y - lo.y) {
      EXPECT_GE(a.y, lo.y - 1);
      EXPECT_LE(b.y, hi.y + 1);
    }
  }
}

// England in the Viking campaign: wherever the Vikings land, a new game opens with the landing in
// the free part of the view (not under the event list or the bar), and England's land still in
// it; the war panel's "Show on the map" puts the panel away unanswered and centres the landing,
// lit, as far as the map's edges allow.
TEST(VikingLandingTest, TheOpeningAndTheWarPanelShowWhereTheVikingsLanded) {
  ScenarioData data;
  std::string error;
  ASSERT_TRUE(LoadScenarioFile(ScenarioPath(testing_support::RealData(), "V"), data, error))
      << error;
  int tried = 0;
  for (const ScenarioRegion& landing : data.regions) {
    if (!landing.Able_For_Counquer) continue;
    SCOPED_TRACE(landing.name_en);
    ++tried;
    CampaignHarness h{testing_support::RealData()};
    h.NewGame("V", 1);
    h.random.Queue(1);  // the first piece of music
    h.random.Queue(landing.Reg_ID);
    ASSERT_TRUE(h.Open()) << h.error;
    GeneralScr& g = h.g();
    ASSERT_EQ(h.region(landing.Reg_ID).Reg_Owner, 0);
    layout::MapView& view = h.screen().map_view();
    const auto centre_of = [&](int32_t region) {
      return h.region(region).RegCenter->WorldTransform().Apply({0, 0});
    };
    const auto inside = [](ui::Vec2 p, ui::Vec2 lo, ui::Vec2 hi) {
      return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    };
    ui::Vec2 lo, hi;
    view.FreeArea(0, lo, hi);
    const ui::Object* entry = g.Events_List->children()[0].get();
    EXPECT_GE(lo.x, entry->WorldTransform().Apply(entry->LocalSize()).x);
    EXPECT_LE(hi.y, 1080 - layout::map_look::kBarHeight);
    EXPECT_TRUE(inside(centre_of(landing.Reg_ID), lo, hi));
    int english = 0;
    for (int32_t r = 0; r < g.RegionCount(); ++r)
      english += g.Region(r)->Reg_Owner == 1 && inside(centre_of(r), lo, hi);
    EXPECT_GE(english, 2);

    EventScr& landed = *entry->record_as<EventScr>();
    EXPECT_EQ(landed.Place(), landing.Reg_ID);
    landed.TabOn();
    ASSERT_TRUE(landed.WD_Panel->ShownInHierarchy());
    ui::Button* show = dynamic_cast<ui::Button*>(h.screen().FindLink("WD_But_Show"));
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->ShownInHierarchy());
    ASSERT_TRUE(h.screen().Press(*show));
    ASSERT_TRUE(h.app->Advance(0.1, h.error)) << h.error;
    EXPECT_FALSE(landed.WD_Panel->ShownInHierarchy());
    EXPECT_TRUE(entry->ShownInHierarchy()) << "unanswered, the news stays in the list";
    const ui::Vec2 at = centre_of(landing.Reg_ID);
    EXPECT_TRUE(inside(at, lo, hi));
    // Centred on each axis unless the map's edge stops it: then the map lies against that edge.
    const ui::Vec2 mid{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
    const ui::Vec2 map_lo = view.ToScreen({0, 0}), map_hi = view.ToScreen(data.map_size);
    const bool edge_x = map_lo.x >= -1 || map_hi.x <= 1921 || map_hi.x - map_lo.x <= 1920;
    const bool edge_y = map_lo.y >= -1 || map_hi.y <= 1080 - layout::map_look::kBarHeight + 1;
    if (!edge_x) {
      EXPECT_NEAR(at.x, mid.x, 2);
    }
    if (!edge_y) {
      EXPECT_NEAR(at.y, mid.y, 2);
    }
    EXPECT_EQ(view.pointed(), landing.Reg_ID);
    const auto* lit = static_cast<const ui::Image*>(MapOf(h).FindChild("Selection"));
    EXPECT_TRUE(lit->ShownInHierarchy());
    EXPECT_EQ(lit->polygon, h.region(landing.Reg_ID).Image()->polygon);
  }
  EXPECT_GE(tried, 1);
}

// While the computer plays, the bar says whose turn it is: that country's shield and name.
TEST_P(CampaignScreenTest, BlockingPanelShowsWhoseTurnItIs) {
  for (const char* language : {"EN", "RU"}) {
    SCOPED_TRACE(language);
    Open(language);
    GeneralScr& g = h.g();
    h.screen().RunOperation("TheNext_Act");
    const ui::Object& sign = *g.BlockingPanel->FindChild("TurnSign");
    const ui::Text& name = *sign.FindChild("TurnSign_Name")->FindText();
    std::vector<float> sizes;
    std::vector<int32_t> seen;
    // Frame by frame, from the first: whenever the sign is seen it names the country acting now,
    // never the player's nor the one before, and at one size for every country.
    for (int step = 0; step < 4000 && g.BlockingPanel->shown(); ++step) {
      if (sign.ShownInHierarchy()) {
        const int32_t c = g.TheNext_SelectedCountry;
        EXPECT_NE(c, g.Player_ID);
        EXPECT_EQ(name.text, g.Countries_Names[c]);
        EXPECT_EQ(static_cast<const ui::Image*>(sign.FindChild("TurnSign_Shield"))->color,
                  g.Countries_Colors[c]);
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        sizes.push_back(name.font_size);
      }
      ASSERT_TRUE(h.app->Advance(0.005, h.error));
    }
    EXPECT_GE(seen.size(), 2u);
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()),
              *std::max_element(sizes.begin(), sizes.end()));
    EXPECT_FALSE(g.BlockingPanel->shown());
  }
}

// Left alone, the screen has nothing for an idle window to wake for more than once a second:
// what only watches the game (the bar's ledger, the map's and the bar's looks) waits as a poll,
// which an idle window sleeps past, and only the music's and the advert's checks are timed.
TEST_P(CampaignScreenTest, AnIdleScreenWakesAtMostOnceASecond) {
  Open();
  ASSERT_TRUE(h.app->Advance(5, h.error)) << h.error;
  const routines::Scheduler& s = h.g().scheduler();
  ASSERT_FALSE(s.HasFiniteWork());
  // Ten seconds of the clock, from one wake that is not a poll to the next.
  const double end = s.now() + 10;
  int wakes = 0;
  for (double next = s.NextWakeTime(false); next >= 0 && next <= end && wakes < 1000;
       next = s.NextWakeTime(false)) {
    ASSERT_TRUE(h.app->Advance(next - s.now() + 1e-4, h.error)) << h.error;
    ++wakes;
  }
  EXPECT_LE(wakes, 11);  // the music's look once a second where a track's end is not known
}

INSTANTIATE_TEST_SUITE_P(Campaigns, CampaignScreenTest, ::testing::Values("V", "F1180", "R"),
                         [](const auto& info) { return std::string(info.param); });

class PauseMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(h.OpenNewGame("F1180", 1, "RU", "OFF")) << h.error; }
  layout::CampaignLayout& Menu() {
    for (platform::Controller* c : h.screen().controllers()) {
      if (auto* layout = dynamic_cast<layout::CampaignLayout*>(c)) return *layout;
    }
    throw std::logic_error("no layout controller");
  }
  bool Shown(const ui::RefBase& link) {
    return link.GetObject() && link.GetObject()->ShownInHierarchy();
  }
  CampaignHarness h{testing_support::RealData()};
};

// The menu's words are the catalogue's, filled in the player's language.
TEST_F(PauseMenuTest, LabelsComeFromTheCatalogue) {
  const LanguageScr& language = h.screen().language();
  for (const char* field :
       {"Panel_Pause_Resume", "Panel_Pause_Menu", "Panel_Pause_Quit", "Panel_Menu_Main",
        "Panel_Menu_Yes", "Panel_Menu_No", "Panel_Quit_Main", "Panel_Quit_Yes", "Panel_Quit_No"}) {
    SCOPED_TRACE(field);
    auto it = std::find_if(language.labels.begin(), language.labels.end(),
                           [&](const auto& label) { return label.first == field; });
    ASSERT_NE(it, language.labels.end());
    EXPECT_EQ(it->second->text, FindGameText(field)->russian);
  }
}

// Escape closes the topmost open panel, and opens the pause menu when none is; each choice of
// the menu asks first, and its Yes leaves for the main menu or quits.
TEST_F(PauseMenuTest, EscapeAndTheMenusChoices) {
  layout::CampaignLayout& menu = Menu();
  GeneralScr& g = h.g();
  auto press = [&](const ui::Ref<ui::Button>& b) {
    ASSERT_TRUE(Shown(b));
    ASSERT_TRUE(h.screen().Press(*b.Get()));
  };
  h.screen().RunOperation("Escape");
  EXPECT_TRUE(Shown(menu.Panel_Pause));
  press(menu.Pause_Menu_But);
  EXPECT_TRUE(Shown(menu.Panel_Menu));
  EXPECT_FALSE(Shown(menu.Panel_Pause));
  h.screen().RunOperation("Escape");  // the question's No
  EXPECT_TRUE(Shown(menu.Panel_Pause));
  EXPECT_FALSE(Shown(menu.Panel_Menu));
  press(menu.Pause_Resume_But);
  EXPECT_FALSE(Shown(menu.Pause_Layer));

  ui::SetShown(g.BattleResult_P, true);  // an open panel goes first
  h.screen().RunOperation("Escape");
  EXPECT_FALSE(Shown(g.BattleResult_P));
  EXPECT_FALSE(Shown(menu.Pause_Layer));

  // While the menu is open the end-of-turn button is out of a finger's reach, and so of Enter's.
  press(g.PauseButton);
  app::PressEndOfTurn(h.screen());
  EXPECT_FALSE(Shown(g.BlockingPanel));
  press(menu.Pause_Quit_But);
  press(menu.Quit_No_But);
  press(menu.Pause_Quit_But);
  press(menu.Quit_Yes_But);
  EXPECT_TRUE(h.app->quit_requested());
  press(menu.Quit_No_But);
  press(menu.Pause_Menu_But);
  press(menu.Menu_Yes_But);
  ASSERT_TRUE(h.app->ProcessPending(h.error)) << h.error;
  EXPECT_EQ(h.app->screen()->number(), 0);
}

// Enter ends the turn when the button could be tapped, and does nothing while the turn runs.
TEST_F(PauseMenuTest, EnterEndsTheTurnWhenTheButtonIsThere) {
  GeneralScr& g = h.g();
  const int32_t turn = g.CurrentingTurn;
  app::PressEndOfTurn(h.screen());
  EXPECT_TRUE(Shown(g.BlockingPanel));
  EXPECT_FALSE(g.TheNextButton->interactable);
  app::PressEndOfTurn(h.screen());  // a second Enter while the computer plays
  ASSERT_TRUE(h.app->Settle(600, h.error)) << h.error;
  EXPECT_EQ(g.CurrentingTurn, turn + 1);
}

// Russian text is drawn with the game's font: two different Cyrillic letters give two different
// pictures, each with ink (a font without them would draw the same empty box twice).
// After a turn the event list holds more entries than it shows; at every shape of window its
// last entry stops above the goal's tab, never half hidden behind it.
TEST(EventListShapeTest, StopsAboveTheGoalsTabAtEveryShape) {
  const std::pair<int, int> shapes[] = {{1560, 720}, {720, 1280}, {780, 360}, {1920, 1080}};
  for (const auto& [w, h] : shapes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    std::string error;
    app::RunOptions options;
    options.data_dir = testing_support::RealData();
    std::unique_ptr<app::Driver> driver = app::Driver::Create(options, error);
    ASSERT_TRUE(driver) << error;
    const std::string lines[] = {"store-string ScenarioID V",
                                 "store-string ScenarioOffOn ON",
                                 "store-int PlayerID 1",
                                 "store-string SaveAfterTurn NO",
                                 "store-int CurrentingTurn 1",
                                 "store-int EvesCount 0",
                                 "window " + std::to_string(w) + " " + std::to_string(h),
                                 "open 2",
                                 "settle",
                                 "press TheNextButton",
                                 "settle",
                                 "press TurnReport_Close",
                                 "settle"};
    for (const std::string& line : lines) ASSERT_EQ(driver->RunLine(line), "") << line;
    ui::Object& root = driver->app().screen()->scene().root();
    const ui::Object* list = root.FindChild("EventsViewport");
    const ui::Object* tab = driver->app().screen()->FindLink("Bar_Goal");
    ASSERT_TRUE(list && tab && tab->ShownInHierarchy());
    const ui::Object* events = list->FindChild("Events_List");
    ASSERT_GT(events->children().size() * 108.0f, list->rect.size.y) << "the list overflows";
    const float list_foot = list->WorldTransform().Apply(list->LocalSize()).y;
    const float tab_top = tab->WorldTransform().Apply({0, 0}).y;
    EXPECT_LE(list_foot, tab_top);
  }
}

TEST(CyrillicTextTest, LettersAreDrawnAsThemselves) {
  OffscreenRenderer renderer(testing_support::RealData());
  std::vector<std::vector<uint32_t>> drawn;
  for (const char* letter : {"Ж", "Щ", "Я"}) {
    ui::Scene scene;
    scene.SetRootSize({100, 100});
    ui::Image* back = scene.Create<ui::Image>(nullptr, "Back");
    back->rect.size = {100, 100};
    ui::Text* text = scene.Create<ui::Text>(nullptr, "Letter");
    text->rect.size = {100, 100};
    text->text = letter;
    text->font_size = 70;
    Pixels pixels;
    std::string error;
    ASSERT_TRUE(renderer.Render(scene, 100, 100, pixels, error)) << error;
    const int ink = static_cast<int>(std::count_if(pixels.argb.begin(), pixels.argb.end(),
                                                   [](uint32_t p) { return Of(p).r < 100; }));
    EXPECT_GT(ink, 300) << letter;
    drawn.push_back(pixels.argb);
  }
  EXPECT_NE(drawn[0], drawn[1]);
  EXPECT_NE(drawn[1], drawn[2]);
  EXPECT_NE(drawn[0], drawn[2]);
}

}  // namespace

// The diplomacy panel as drawn, in both languages: the chosen country's shield, the war and gift
// buttons in their colours, the answer in its colour, the catalogue's words; and on every shape
// of window the card within it, above the bar, its buttons finger-sized and apart.
TEST(DiplomacyPanelScreenTest, DrawnInBothLanguagesOnEveryShapeOfWindow) {
  for (const bool russian : {false, true}) {
    SCOPED_TRACE(russian ? "RU" : "EN");
    CampaignHarness h{testing_support::RealData()};
    OffscreenRenderer renderer{testing_support::RealData()};
    ASSERT_TRUE(h.OpenNewGame("V", 2, russian ? "RU" : "EN")) << h.error;
    GeneralScr& g = h.g();
    ASSERT_TRUE(h.screen().Press(*g.Mini_Diplomacy_But));
    ASSERT_TRUE(h.screen().Press(*g.DIP_CountryFlags_Main[1]));
    ASSERT_EQ(g.DIP_SelectedCountry, 1);  // England
    g.Countries_Gold[g.Player_ID] = 1000;
    ASSERT_TRUE(h.screen().Press(*g.DIP_But_Gift50_B));
    // Accepted, with what the gift did (or that it did nothing) under it.
    ASSERT_EQ(g.DIP_TheirDecidesion_T->text.rfind(russian ? "Принято" : "Accepted", 0), 0u);

    ui::Scene& scene = h.screen().scene();
    Pixels pixels;
    platform::sdl::FitSceneToOutput(scene, 1920, 1080);
    ASSERT_TRUE(renderer.Render(scene, 1920, 1080, pixels, h.error)) << h.error;
    EXPECT_GT(CountNear(pixels, BoxOf(*g.DIP_ChosenShield_Color), Of(g.Countries_Colors[1]), 40),
              5000);
    EXPECT_GT(CountNear(pixels, BoxOf(*g.DIP_But_War_B), Of(g.DIP_But_War_B->color), 6), 10000);
    EXPECT_GT(CountNear(pixels, BoxOf(*g.DIP_But_Gift50_B), Of(g.DIP_But_Gift50_B->color), 6),
              10000);
    EXPECT_GT(CountNear(pixels, BoxOf(*g.DIP_TheirDecidesion_T), Of(g.MyGreenColor), 30), 300);
    EXPECT_GT(CountNear(pixels, BoxOf(*g.DIP_ChosenName_T), Of(layout::palette::kInk), 30), 300);
    const ui::Text* gift = g.DIP_But_Gift50_B->FindText();
    const GameText* send = FindGameText("DIP_send50gold_But");
    EXPECT_EQ(gift->text, russian ? send->russian : send->english);
    EXPECT_GT(CountNear(pixels, BoxOf(*gift), Of(layout::palette::kCream), 30), 200);

    for (int width : {1440, 1920, 2340}) {
      SCOPED_TRACE(width);
      platform::sdl::FitSceneToOutput(scene, width, 1080);
      ASSERT_TRUE(h.app->Advance(0.02, h.error));
      const float k = scene.screen_mapping().scale.y;
      const Box card = BoxOf(*g.DIP_Panel);
      EXPECT_GE(card.x0, 0);
      EXPECT_LE(card.x1, width);
      EXPECT_LE(card.y1, BoxOf(*g.MainShield_Color->parent()).y0);
      std::vector<Box> buttons;
      std::vector<const ui::Object*> stack = {g.DIP_Panel.Get()};
      EXPECT_LE(BoxOf(*g.DIP_Veil).y1, BoxOf(*g.MainShield_Color->parent()).y0 + 0.5f);
      while (!stack.empty()) {
        const ui::Object* o = stack.back();
        stack.pop_back();
        if (!o->shown()) continue;
        for (const auto& child : o->children()) stack.push_back(child.get());
        if (o->kind() != ui::ObjectKind::kButton) continue;
        const Box box = BoxOf(*o);
        EXPECT_GE(std::min(box.x1 - box.x0, box.y1 - box.y0) / k, 96 - 0.01f) << o->name;
        for (const Box& other : buttons) EXPECT_FALSE(box.Overlaps(other)) << o->name;
        buttons.push_back(box);
      }
      // The row, Close, war and the two treaties an ally may end (the pact and the pass come with
      // the alliance), gifts, asks.
      EXPECT_GE(buttons.size(), 5u + 1 + 3 + 3 + 4);
    }
  }
}

namespace {

// No caption runs out of its button: in both languages, on each panel the player opens, no letter
// of a button's caption is drawn near the button's side edges, inside or out.
TEST(PanelCaptionsTest, StayInsideTheirButtonsInBothLanguages) {
  for (const char* language : {"EN", "RU"}) {
    SCOPED_TRACE(language);
    CampaignHarness h{testing_support::RealData()};
    OffscreenRenderer renderer{testing_support::RealData()};
    ASSERT_TRUE(h.OpenNewGame("V", 1, language)) << h.error;
    GeneralScr& g = h.g();
    int region = -1;
    for (int r = 0; r < g.RegionCount() && region < 0; ++r)
      if (h.region(r).Reg_Owner == g.Player_ID) region = r;
    ASSERT_GE(region, 0);
    h.PlacedArmy(region, g.Player_ID, 150);
    ui::Scene& scene = h.screen().scene();
    platform::sdl::FitSceneToOutput(scene, 1920, 1080);
    struct Step {
      const char* name;
      std::function<void()> open;
      ui::Object* panel;
    } steps[] = {
        {"region panel", [&] { ASSERT_EQ(h.screen().TapRegion(region), ""); },
         h.region(0).CH_Panel.Get()},
        {"army panel", [&] { ASSERT_EQ(h.screen().TapArmy(region), ""); },
         h.region(0).CH_Panel.Get()},
        {"diplomacy", [&] { h.screen().RunOperation("Dip_TabOnOpen"); }, g.DIP_Panel.Get()},
        {"country panel", [&] { h.screen().RunOperation("CTR_Open"); },
         scene.root().FindChild("CTR_Panel")},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      step.open();
      ASSERT_TRUE(h.app->Advance(0.05, h.error));
      ASSERT_NE(step.panel, nullptr);
      ASSERT_TRUE(step.panel->ShownInHierarchy());
      Pixels pixels;
      ASSERT_TRUE(renderer.Render(scene, 1920, 1080, pixels, h.error)) << h.error;
      int checked = 0;
      std::vector<ui::Object*> stack = {step.panel};
      while (!stack.empty()) {
        ui::Object* o = stack.back();
        stack.pop_back();
        if (!o->shown()) continue;
        for (const auto& child : o->children()) stack.push_back(child.get());
        const ui::Text* text = o->kind() == ui::ObjectKind::kButton ? o->FindText() : nullptr;
        if (!text || text->text.empty() || !text->ShownInHierarchy()) continue;
        const Box b = BoxOf(*o);
        // Just inside the outline and a little beyond it, clear of the rounded corners (the
        // outline itself may share the caption's colour): a caption keeps some room.
        for (const Box& edge : {Box{b.x0 - 8, b.y0 + 20, b.x0 - 3, b.y1 - 20},
                                Box{b.x0 + 3, b.y0 + 20, b.x0 + 7, b.y1 - 20},
                                Box{b.x1 - 7, b.y0 + 20, b.x1 - 3, b.y1 - 20},
                                Box{b.x1 + 3, b.y0 + 20, b.x1 + 8, b.y1 - 20}}) {
          EXPECT_EQ(CountNear(pixels, edge, Of(text->color), 10), 0)
              << o->name << ": " << text->text;
        }
        ++checked;
      }
      EXPECT_GE(checked, 3);
      h.screen().RunOperation("Escape");
      ASSERT_TRUE(h.app->Advance(0.05, h.error));
    }
  }
}

// The words over the bar's gold and armies keep inside their plates on the narrowest plates (a
// 4:3 window), in both languages: no letter is drawn at the plate's right end.
TEST(BarCaptionsTest, StayInsideTheirPlatesOnA4By3Window) {
  for (const char* language : {"EN", "RU"}) {
    SCOPED_TRACE(language);
    CampaignHarness h{testing_support::RealData()};
    OffscreenRenderer renderer{testing_support::RealData()};
    ASSERT_TRUE(h.OpenNewGame("R", 2, language)) << h.error;
    ui::Scene& scene = h.screen().scene();
    platform::sdl::FitSceneToOutput(scene, 1024, 768);
    ASSERT_TRUE(h.app->Advance(0.05, h.error));
    Pixels pixels;
    ASSERT_TRUE(renderer.Render(scene, 1024, 768, pixels, h.error)) << h.error;
    const ui::Object* resources = scene.root().FindChild("MainBar");
    ASSERT_TRUE(resources);
    resources = resources->FindChild("MainResources_Gob");
    ASSERT_TRUE(resources);
    for (const char* plate_name : {"GoldPlate", "ArmyPlate"}) {
      const ui::Object* plate = resources->FindChild(plate_name);
      ASSERT_TRUE(plate) << plate_name;
      const ui::Object* caption =
          plate->FindChild(std::string(plate_name) == "GoldPlate" ? "GoldCaption" : "ArmyCaption");
      ASSERT_TRUE(caption) << plate_name;
      const Box b = BoxOf(*plate);
      const Box end{b.x1 - 5, b.y0, b.x1 + 3, b.y0 + (b.y1 - b.y0) / 3};
      EXPECT_EQ(CountNear(pixels, end, Of(layout::palette::kBrassLight), 30), 0) << plate_name;
    }
  }
}

// The end-of-turn words stand on one line inside the brass face on every shape of window, in
// both languages (the Russian ones wrapped on a 16:10 window and filled the face to its edges).
TEST(BarCaptionsTest, TheEndOfTurnWordsKeepToOneLine) {
  for (const char* language : {"EN", "RU"}) {
    CampaignHarness h{testing_support::RealData()};
    ASSERT_TRUE(h.OpenNewGame("R", 4, language)) << h.error;
    ui::Scene& scene = h.screen().scene();
    for (auto [w, h_] :
         {std::pair{1024, 768}, {1280, 800}, {1920, 1080}, {2340, 1080}, {720, 1280}}) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(w) + "x" + std::to_string(h_));
      platform::sdl::FitSceneToOutput(scene, w, h_);
      ASSERT_TRUE(h.app->Advance(0.05, h.error));
      ui::Object* next = h.g().TheNextButton.Get();
      ASSERT_TRUE(next);
      const ui::Text* text = next->FindText();
      ASSERT_TRUE(text && text->parent());
      EXPECT_LE(layout::TextWidth(text->text, text->font_size), text->parent()->LocalSize().x)
          << text->text << " at " << text->font_size;
    }
  }
}

// The pre-attack panel names both sides under their shields: every country's name, on two lines
// where it needs them, keeps clear of the shield above it and of the troops' plate below it.
TEST(PreAttackPanelTest, CountryNamesKeepClearOfShieldAndTroops) {
  static testing_support::CoveredInk check(testing_support::RealData(), 1920, 1080);
  for (const char* scenario : {"V", "F1180", "R"}) {
    for (const char* language : {"EN", "RU"}) {
      SCOPED_TRACE(std::string(scenario) + language);
      CampaignHarness h{testing_support::RealData()};
      ASSERT_TRUE(h.OpenNewGame(scenario, 0, language)) << h.error;
      ui::Object* panel = h.screen().FindLink("PRA_Panel");
      ASSERT_NE(panel, nullptr);
      panel->SetShown(true);
      platform::sdl::FitSceneToOutput(h.screen().scene(), 1920, 1080);
      for (const std::string& country : h.g().Countries_Names) {
        SCOPED_TRACE(country);
        std::vector<const ui::Text*> names;
        for (const char* side : {"PRE_Attacker", "PRE_Defender"}) {
          auto* name =
              dynamic_cast<ui::Text*>(h.screen().FindLink(side + std::string("_CName_Text")));
          ASSERT_NE(name, nullptr);
          name->text = country;
          names.push_back(name);
        }
        for (const testing_support::InkOfText& ink : check.Draw(h.screen().scene(), names)) {
          const ui::Object& box = *ink.text->parent();
          const Box shield = BoxOf(*box.FindChild(ink.text->name.substr(0, 12) + "_Shield_Color"));
          const Box plate = BoxOf(*box.FindChild(ink.text->name.substr(0, 12) + "_Troops"));
          EXPECT_EQ(ink.Covered(), 0);
          EXPECT_GT(ink.bounds.y, shield.y1);
          EXPECT_LT(ink.bounds.y + ink.bounds.h, plate.y0);
        }
      }
    }
  }
}

// In a language the catalogue does not have, every label keeps the text it was laid out with,
// which is the catalogue's English: a layout that writes its own word in its place shows it here.
TEST(CampaignLabels, LaidOutTextIsTheCatalogueEnglish) {
  for (const char* scenario : {"V", "F1180", "R"}) {
    SCOPED_TRACE(scenario);
    CampaignHarness h{testing_support::RealData()};
    ASSERT_TRUE(h.OpenNewGame(scenario, 1, "XX")) << h.error;
    size_t checked = 0;
    for (const auto& [field, label] : h.screen().language().labels) {
      const GameText* row = FindGameText(field);
      ASSERT_NE(row, nullptr) << field;
      if (row->kind != TextKind::kLabel || !label.Get()) continue;
      EXPECT_EQ(label->text, row->english) << field;
      ++checked;
    }
    EXPECT_GT(checked, 50u);
  }
}

}  // namespace
