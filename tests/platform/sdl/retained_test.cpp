// A renderer that keeps its last frame draws again only what changed: after any change, its frame
// must be the one a fresh renderer draws of the same scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/sdl/render.h"

namespace {

using platform::sdl::OffscreenRenderer;
using platform::sdl::Pixels;

constexpr int kWidth = 400, kHeight = 200;  // twice the reference frame of 200 x 100

template <class T = ui::Image>
T* Place(ui::Scene& s, ui::Object* parent, float x, float y, float w, float h, ui::Color c) {
  T* o = s.Create<T>(parent, "o");
  o->rect.position = {x, y};
  o->rect.size = {w, h};
  if constexpr (std::is_base_of_v<ui::Image, T>) o->color = c;
  return o;
}

// A backdrop with opaque picture tiles on it (the sea behind the map: drawn onto the frame
// wherever it changes, from the last thing hiding each piece), a clipped map of many shapes, names and pictures (the part drawn apart and shifted
// when only moved), and a bar with a button and a text over it.
struct MapScene {
  ui::Scene scene;
  ui::Object* viewport = nullptr;
  ui::Object* content = nullptr;
  std::vector<ui::Image*> regions;
  ui::Text* name = nullptr;
  ui::Image* token = nullptr;
  ui::Button* button = nullptr;
  ui::Text* gold = nullptr;
  ui::Image* notice = nullptr;  // hidden, between the bar and the button
  ui::Image* under = nullptr;   // two cards over the map, one partly under the other
  // Hidden veils over the whole frame: one dimming it under a card, one transparent holding a
  // dim strip over the bar; a card over the map lies between them.
  ui::Image* dim = nullptr;
  ui::Image* blocker = nullptr;
  // An opaque cover over everything, as a screen's loading panel, with a picture plate on it.
  ui::Image* cover = nullptr;
  std::vector<ui::Image*> tiles;  // the second one tinted: no longer hiding what is under it
  ui::Image* glaze = nullptr;     // see-through, over the tiles

  MapScene() {
    scene.SetRootSize({200, 100});
    Place(scene, nullptr, 0, 0, 200, 100, {0.2f, 0.4f, 0.6f, 1});
    for (int i = 0; i < 3; ++i) {
      ui::Image* tile =
          Place(scene, nullptr, 7.3f + 64 * static_cast<float>(i), 5.6f, 64, 64, {1, 1, 1, 1});
      tile->picture = "ui/sea";
      tiles.push_back(tile);
    }
    glaze = Place(scene, nullptr, 50, 40, 60, 50, {0.9f, 0.9f, 1, 0.3f});
    viewport = Place<ui::Object>(scene, nullptr, 10, 0, 180, 80, {});
    viewport->clip_children = true;
    content = Place<ui::Object>(scene, viewport, -40, -20, 400, 200, {});
    for (int i = 0; i < 80; ++i) {
      const float x = static_cast<float>(i % 10) * 30, y = static_cast<float>(i / 10) * 22;
      ui::Image* region =
          Place(scene, content, 0, 0, 1, 1, {0.3f + 0.008f * static_cast<float>(i), 0.6f, 0.3f, 1});
      region->polygon = {{{x, y}, {x + 27, y + 3}, {x + 24, y + 20}, {x + 2, y + 17}}};
      region->outline = {0.1f, 0.1f, 0.1f, 1};
      region->outline_width = 1;
      regions.push_back(region);
    }
    ui::Image* halo = Place(scene, content, 0, 0, 1, 1, {1, 1, 1, 0.4f});
    halo->polygon = {{{-5, -5}, {305, -5}, {305, 180}, {-5, 180}},
                     {{0, 0}, {300, 0}, {300, 175}, {0, 175}}};
    name = Place<ui::Text>(scene, content, 40, 30, 80, 20, {});
    name->text = "Northmarch";
    name->color = {0, 0, 0, 1};
    name->font_size = 10;
    name->halo = {1, 1, 1, 1};
    name->halo_width = 2;
    token = Place(scene, content, 90, 50, 16, 16, {0.8f, 0.1f, 0.1f, 1});
    token->corner_radius = 4;
    Place(scene, nullptr, 0, 80, 200, 20, {0.25f, 0.15f, 0.1f, 0.9f})->corner_radius = 3;
    notice = Place(scene, nullptr, 60, 30, 50, 20, {0.7f, 0.2f, 0.6f, 1});
    notice->SetShown(false);
    under = Place(scene, nullptr, 150, 10, 30, 30, {0.2f, 0.8f, 0.8f, 1});
    Place(scene, nullptr, 160, 20, 30, 30, {0.9f, 0.9f, 0.2f, 1});
    button = Place<ui::Button>(scene, nullptr, 150, 82, 40, 16, {0.9f, 0.8f, 0.3f, 1});
    button->corner_radius = 4;
    ui::Text* caption = Place<ui::Text>(scene, button, 0, 0, 40, 16, {});
    caption->text = "End";
    caption->font_size = 10;
    gold = Place<ui::Text>(scene, nullptr, 10, 82, 60, 16, {});
    gold->text = "120 gold";
    gold->color = {1, 1, 0.6f, 1};
    gold->font_size = 9;
    dim = Place(scene, nullptr, 0, 0, 200, 100, {0, 0, 0, 0.5f});
    dim->SetShown(false);
    Place(scene, dim, 70, 20, 60, 40, {0.9f, 0.85f, 0.7f, 1})->corner_radius = 5;
    Place(scene, nullptr, 20, 50, 40, 40, {0.5f, 0.3f, 0.7f, 1})->corner_radius = 6;
    blocker = Place(scene, nullptr, 0, 0, 200, 100, {0, 0, 0, 0});
    blocker->SetShown(false);
    Place(scene, blocker, 0, 80, 140, 20, {0.05f, 0.03f, 0.02f, 0.45f});
    cover = Place(scene, nullptr, 0, 0, 200, 100, {0.29f, 0.19f, 0.11f, 1});
    cover->SetShown(false);
    Place(scene, cover, 80, 30, 40, 40, {0.8f, 0.6f, 0.2f, 1})->corner_radius = 6;
  }
};

// Channels that differ by more than 2 (the layer's content is put on whole pixels by a float
// nudge, so a shifted shape may round its fringe otherwise than a fresh one).
int Differences(const Pixels& a, const Pixels& b) {
  int n = 0;
  for (size_t i = 0; i < a.argb.size(); ++i) {
    for (int shift : {0, 8, 16, 24}) {
      const int d = static_cast<int>((a.argb[i] >> shift) & 255) -
                    static_cast<int>((b.argb[i] >> shift) & 255);
      if (std::abs(d) > 2) {
        ++n;
        break;
      }
    }
  }
  return n;
}

TEST(RetainedFrameTest, EveryChangeDrawsWhatAFreshRendererDraws) {
  struct Change {
    const char* name;
    std::function<void(MapScene&)> apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [](MapScene&) {}},
      {"a region recoloured",
       [](MapScene& m) {
         m.regions[12]->color = {0.9f, 0.2f, 0.2f, 1};
       }},
      {"the map panned by whole pixels", [](MapScene& m) { m.content->rect.position.x += 3; }},
      {"the map panned by a fraction", [](MapScene& m) { m.content->rect.position.y -= 2.3f; }},
      {"the map panned back and forth", [](MapScene& m) { m.content->rect.position.x -= 7.75f; }},
      {"a token moved",
       [](MapScene& m) {
         m.token->rect.position = {130, 20};
       }},
      {"a name changed", [](MapScene& m) { m.name->text = "The Long Northern March"; }},
      {"a region hidden", [](MapScene& m) { m.regions[3]->SetShown(false); }},
      {"a region shown again", [](MapScene& m) { m.regions[3]->SetShown(true); }},
      {"the map zoomed",
       [](MapScene& m) {
         m.content->rect.scale = {1.3f, 1.3f};
       }},
      {"the map panned far",
       [](MapScene& m) {
         m.content->rect.position = {-150, -60};
       }},
      {"the gold changed", [](MapScene& m) { m.gold->text = "95 gold"; }},
      {"a tile of the backdrop tinted",
       [](MapScene& m) {
         m.tiles[1]->color = {1, 0.5f, 0.5f, 0.8f};
       }},
      {"a tile moved over another",
       [](MapScene& m) {
         m.tiles[2]->rect.position = {40, 30};
       }},
      {"the see-through glaze hidden", [](MapScene& m) { m.glaze->SetShown(false); }},
      {"a tile hidden", [](MapScene& m) { m.tiles[0]->SetShown(false); }},
      {"the button pressed", [](MapScene& m) { m.button->pressed = true; }},
      {"a hidden notice shown between others", [](MapScene& m) { m.notice->SetShown(true); }},
      {"a card brought over the other",
       [](MapScene& m) {
         ui::Object* parent = m.under->parent();
         m.under->SetParent(m.button);  // and back: the last of its siblings
         m.under->SetParent(parent);
       }},
      {"the notice hidden again", [](MapScene& m) { m.notice->SetShown(false); }},
      {"a panel opened over the map",
       [](MapScene& m) {
         Place(m.scene, nullptr, 40, 10, 100, 60, {0.9f, 0.85f, 0.7f, 1});
       }},
      {"the map panned under the panel", [](MapScene& m) { m.content->rect.position.x += 11; }},
      {"the viewport resized",
       [](MapScene& m) {
         m.viewport->rect.size = {160, 70};
       }},
      {"a region added to the map",
       [](MapScene& m) {
         Place(m.scene, m.content, 200, 100, 30, 30, {0.1f, 0.1f, 0.9f, 1});
       }},
      {"the bar veiled", [](MapScene& m) { m.blocker->SetShown(true); }},
      {"the gold changed under the veil", [](MapScene& m) { m.gold->text = "80 gold"; }},
      {"the map panned under the veil", [](MapScene& m) { m.content->rect.position.y += 4; }},
      {"the frame dimmed before the veil", [](MapScene& m) { m.dim->SetShown(true); }},
      {"a region recoloured under both",
       [](MapScene& m) {
         m.regions[40]->color = {1, 1, 1, 1};
       }},
      {"the dim taken away", [](MapScene& m) { m.dim->SetShown(false); }},
      {"the veil taken away", [](MapScene& m) { m.blocker->SetShown(false); }},
      {"the frame dimmed alone", [](MapScene& m) { m.dim->SetShown(true); }},
      {"an opaque cover over everything", [](MapScene& m) { m.cover->SetShown(true); }},
      {"the map panned and recoloured under the cover",
       [](MapScene& m) {
         m.content->rect.position.x -= 5;
         m.regions[1]->color = {0.2f, 0.5f, 0.9f, 1};
       }},
      {"the cover taken away", [](MapScene& m) { m.cover->SetShown(false); }},
      {"the map panned after the cover", [](MapScene& m) { m.content->rect.position.x += 2; }},
  };
  MapScene m;
  OffscreenRenderer kept(MARCHLANDS_SOURCE_DATA);
  Pixels frame, fresh;
  std::string error;
  ASSERT_TRUE(kept.Render(m.scene, kWidth, kHeight, frame, error)) << error;
  for (const Change& change : changes) {
    change.apply(m);
    ASSERT_TRUE(kept.Render(m.scene, kWidth, kHeight, frame, error)) << error;
    OffscreenRenderer once(MARCHLANDS_SOURCE_DATA);
    ASSERT_TRUE(once.Render(m.scene, kWidth, kHeight, fresh, error)) << error;
    EXPECT_EQ(Differences(frame, fresh), 0) << change.name;
  }
  // A frame of another size is drawn whole.
  ASSERT_TRUE(kept.Render(m.scene, 300, 150, frame, error)) << error;
  OffscreenRenderer once(MARCHLANDS_SOURCE_DATA);
  ASSERT_TRUE(once.Render(m.scene, 300, 150, fresh, error)) << error;
  EXPECT_EQ(Differences(frame, fresh), 0);
}

// Two small cards over the map, far from each other: the top is drawn only where it has
// anything, so a card that leaves its place must leave it clear for when a merged cover reaches
// over it without drawing there (and a pan composes the whole frame).
TEST(RetainedFrameTest, APlaceLeftByACardIsClearWhenACoverReachesItLater) {
  ui::Scene scene;
  scene.SetRootSize({200, 100});
  Place(scene, nullptr, 0, 0, 200, 100, {0.2f, 0.4f, 0.6f, 1});
  ui::Object* viewport = Place<ui::Object>(scene, nullptr, 0, 0, 200, 100, {});
  viewport->clip_children = true;
  ui::Object* content = Place<ui::Object>(scene, viewport, 0, 0, 200, 100, {});
  for (int i = 0; i < 70; ++i) {
    const float x = static_cast<float>(i % 10) * 20, y = static_cast<float>(i / 10) * 14;
    Place(scene, content, x, y, 18, 12, {0.3f, 0.6f, 0.002f * static_cast<float>(i), 0.7f});
  }
  ui::Image* a = Place(scene, nullptr, 10, 10, 10, 10, {0.9f, 0.1f, 0.1f, 1});
  Place(scene, nullptr, 40, 10, 10, 10, {0.1f, 0.9f, 0.1f, 1});
  OffscreenRenderer kept(MARCHLANDS_SOURCE_DATA);
  Pixels frame, fresh;
  std::string error;
  ASSERT_TRUE(kept.Render(scene, kWidth, kHeight, frame, error)) << error;
  a->rect.position = {10, 70};
  ASSERT_TRUE(kept.Render(scene, kWidth, kHeight, frame, error)) << error;
  // A strip over the second card's corner: the two are one cover from x 15 to 50, y 8 to 20.
  Place(scene, nullptr, 15, 8, 30, 4, {0.8f, 0.8f, 0.2f, 1});
  ASSERT_TRUE(kept.Render(scene, kWidth, kHeight, frame, error)) << error;
  // The map panned: the whole frame is composed again, the cover's every pixel with it.
  content->rect.position.x += 3;
  ASSERT_TRUE(kept.Render(scene, kWidth, kHeight, frame, error)) << error;
  OffscreenRenderer once(MARCHLANDS_SOURCE_DATA);
  ASSERT_TRUE(once.Render(scene, kWidth, kHeight, fresh, error)) << error;
  EXPECT_EQ(Differences(frame, fresh), 0);
}

// Pixels that hold a renderer's last frame get only what changed; any others (another
// renderer's frame, an older frame of this one) get the whole frame.
TEST(RetainedFrameTest, PixelsOfAnotherFrameAreFilledWhole) {
  MapScene m;
  OffscreenRenderer a(MARCHLANDS_SOURCE_DATA), b(MARCHLANDS_SOURCE_DATA);
  Pixels shared, first, second, fresh;
  std::string error;
  auto expect_fresh = [&](const Pixels& got, const char* what) {
    OffscreenRenderer once(MARCHLANDS_SOURCE_DATA);
    ASSERT_TRUE(once.Render(m.scene, kWidth, kHeight, fresh, error)) << error;
    EXPECT_EQ(Differences(got, fresh), 0) << what;
  };
  ASSERT_TRUE(a.Render(m.scene, kWidth, kHeight, shared, error)) << error;
  m.gold->text = "95 gold";
  ASSERT_TRUE(b.Render(m.scene, kWidth, kHeight, shared, error)) << error;
  m.regions[5]->color = {0.9f, 0.9f, 0.1f, 1};
  ASSERT_TRUE(a.Render(m.scene, kWidth, kHeight, shared, error)) << error;
  expect_fresh(shared, "two renderers taking turns on the same pixels");
  ASSERT_TRUE(a.Render(m.scene, kWidth, kHeight, first, error)) << error;
  m.content->rect.position.x += 4;
  ASSERT_TRUE(a.Render(m.scene, kWidth, kHeight, second, error)) << error;
  m.regions[6]->color = {0.1f, 0.1f, 0.9f, 1};
  ASSERT_TRUE(a.Render(m.scene, kWidth, kHeight, first, error)) << error;
  expect_fresh(first, "pixels two frames behind");
}

}  // namespace
