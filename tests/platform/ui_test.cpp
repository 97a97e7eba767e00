#include "platform/ui.h"

#include <gtest/gtest.h>

namespace {

// A record with one link into its own object tree and one link outside it.
struct TokenRecord : ui::Record<TokenRecord> {
  ui::Ref<ui::Image> inner;
  ui::Ref<ui::Object> outer;
  int troops = 0;
  void VisitLinks(ui::LinkVisitor& v) override {
    v("inner", inner);
    v("outer", outer);
  }
};

TEST(SceneTest, InstantiateCopiesRecordsAndRemapsOnlyInsideLinks) {
  ui::Scene scene;
  ui::Object* shared_panel = scene.Create(nullptr, "panel");
  ui::Object* templ = scene.Create(nullptr, "template");
  templ->SetShown(false);
  ui::Image* flag = scene.Create<ui::Image>(templ, "flag");
  auto* record = templ->AddRecord<TokenRecord>();
  record->inner = flag;
  record->outer = shared_panel;
  record->troops = 7;
  ui::Object* list = scene.Create(nullptr, "list");

  ui::Object* copy = scene.Instantiate(*templ, list);

  ASSERT_EQ(copy->parent(), list);
  EXPECT_TRUE(copy->shown());
  auto* copied = copy->record_as<TokenRecord>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied, record);
  EXPECT_EQ(copied->owner(), copy);
  EXPECT_EQ(copied->troops, 7);
  EXPECT_EQ(copied->inner.Get(), copy->FindChild("flag"));
  EXPECT_NE(copied->inner.Get(), flag);
  EXPECT_EQ(copied->outer.Get(), shared_panel);
  EXPECT_EQ(record->inner.Get(), flag);  // the template itself is untouched
}

TEST(SceneTest, DestroyedObjectsAndRecordsReportGoneEvenWhenSlotsAreReused) {
  ui::Scene scene;
  ui::Object* army = scene.Create(nullptr, "army");
  ui::Object* child = scene.Create(army, "shield");
  auto* record = army->AddRecord<TokenRecord>();
  ui::Ref<ui::Object> army_ref(army);
  ui::Ref<ui::Object> child_ref(child);
  ui::Ref<TokenRecord> record_ref(record);
  ASSERT_TRUE(record_ref);

  scene.Destroy(army);
  EXPECT_FALSE(army_ref);
  EXPECT_FALSE(child_ref);
  EXPECT_FALSE(record_ref);
  EXPECT_EQ(record_ref.Get(), nullptr);

  // A new object takes the freed slot: the old handles must still read as gone.
  ui::Object* reborn = scene.Create(nullptr, "reborn");
  reborn->AddRecord<TokenRecord>();
  EXPECT_FALSE(army_ref);
  EXPECT_FALSE(record_ref);
  EXPECT_EQ(scene.LiveObjects(), 2u);  // root and reborn
}

TEST(SceneTest, HiddenParentHidesChildrenFromShownAndHitTests) {
  ui::Scene scene;
  scene.SetRootSize({1920, 1080});
  ui::Object* panel = scene.Create(nullptr, "panel");
  panel->rect.size = {400, 400};
  ui::Button* button = scene.Create<ui::Button>(panel, "button");
  button->rect.size = {100, 100};

  EXPECT_TRUE(button->ShownInHierarchy());
  EXPECT_EQ(scene.HitTest({50, 50}), button);
  panel->SetShown(false);
  EXPECT_TRUE(button->shown());
  EXPECT_FALSE(button->ShownInHierarchy());
  EXPECT_EQ(scene.HitTest({50, 50}), nullptr);
}

TEST(SceneTest, HitTestPicksTopmostTargetAndRespectsPolygons) {
  ui::Scene scene;
  scene.SetRootSize({1920, 1080});
  // Two overlapping regions shaped as triangles; a panel later in the tree lies over part of them.
  ui::Object* map = scene.Create(nullptr, "map");
  map->rect.position = {100, 0};
  map->rect.size = {1000, 1000};
  map->rect.scale = {2, 2};
  ui::Image* lower = scene.Create<ui::Image>(map, "lower");
  lower->rect.anchor_max = {1, 1};
  lower->polygon = {{{0, 0}, {100, 0}, {0, 100}}};
  lower->raycast_target = true;
  ui::Image* upper = scene.Create<ui::Image>(map, "upper");
  upper->rect.anchor_max = {1, 1};
  upper->polygon = {{{100, 0}, {100, 100}, {0, 100}}};
  upper->raycast_target = true;
  ui::Image* panel = scene.Create<ui::Image>(nullptr, "panel");
  panel->rect.position = {600, 0};
  panel->rect.size = {200, 200};
  panel->raycast_target = true;

  // Map point (x, y) is on screen at (100 + 2x, 2y).
  EXPECT_EQ(scene.HitTest({100 + 2 * 20, 2 * 20}), lower);
  EXPECT_EQ(scene.HitTest({100 + 2 * 90, 2 * 90}), upper);
  EXPECT_EQ(scene.HitTest({100 + 2 * 150, 2 * 20}), nullptr);  // inside the map, outside both shapes
  EXPECT_EQ(scene.HitTest({650, 50}), panel);                    // on top of everything
  // A later sibling wins where both overlap: give the lower region a full square.
  lower->polygon = {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};
  EXPECT_EQ(scene.HitTest({100 + 2 * 90, 2 * 90}), upper);
  EXPECT_EQ(scene.HitTest({100 + 2 * 10, 2 * 10}), lower);
}

TEST(SceneTest, AnchorsStretchAndPivotPlacesObjects) {
  ui::Scene scene;
  scene.SetRootSize({2000, 1000});
  ui::Object* bar = scene.Create(nullptr, "bar");
  bar->rect.anchor_min = {0, 1};
  bar->rect.anchor_max = {1, 1};
  bar->rect.pivot = {0.5f, 1};
  bar->rect.size = {-48, 128};  // full width less the margins, 128 tall, on the bottom edge
  const ui::Transform t = bar->WorldTransform();
  EXPECT_FLOAT_EQ(bar->LocalSize().x, 1952);
  EXPECT_FLOAT_EQ(t.Apply({0, 0}).x, 24);
  EXPECT_FLOAT_EQ(t.Apply({0, 0}).y, 872);
  EXPECT_FLOAT_EQ(t.Apply({1952, 128}).y, 1000);
}

TEST(SceneTest, MoveToPutsPivotOnTargetPivot) {
  ui::Scene scene;
  scene.SetRootSize({1920, 1080});
  ui::Object* map = scene.Create(nullptr, "map");
  map->rect.scale = {0.5f, 0.5f};
  ui::Object* centre = scene.Create(map, "centre");
  centre->rect.position = {400, 300};
  ui::Object* token = scene.Create(nullptr, "token");
  token->rect.size = {50, 50};
  token->rect.pivot = {0.5f, 0.5f};
  token->MoveTo(*centre);
  const ui::Vec2 at = token->WorldTransform().Apply(token->LocalPivotPoint());
  EXPECT_FLOAT_EQ(at.x, 200);
  EXPECT_FLOAT_EQ(at.y, 150);
}

}  // namespace
