/*
 * Feeds finger and mouse events to PointerInput and checks the touch list, the pressed look of
 * buttons and the operations run. A screen with two buttons stands under the pointers, and both
 * buttons name the same operation, which a counter records. A tap is therefore visible as a count
 * of one, and a drag, pinch or dead button as zero. The input writes to a TouchState the test owns
 * and can read after each event.
 */
#include "platform/sdl/pointer_input.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/sdl/window.h"

namespace {

using platform::sdl::PointerInput;

// Counts how often its one operation runs.
class Counter final : public platform::Controller {
 public:
  std::string_view ControllerName() const override { return "Counter"; }
  void VisitLinks(ui::LinkVisitor&) override {}
  void RegisterOperations(std::map<std::string, platform::Operation>& ops) override {
    ops["Count"] = [this] { ++runs; };
  }
  void VisitFields(platform::FieldVisitor&) override {}
  int runs = 0;
};

// A screen with a live button at (0, 0)-(100, 100) and a dead one at (200, 0)-(300, 100).
class ButtonScreen final : public platform::Screen {
 public:
  // Empty services are enough here, since the buttons need just the scene and the registered
  // counter.
  ButtonScreen() : Screen(platform::Services{}, 0) {
    scene().SetRootSize({1920, 1080});
    AddController(&counter);
    live = MakeButton(0);
    dead = MakeButton(200);
    dead->interactable = false;
  }
  ui::Button* MakeButton(float x) {
    auto* b = scene().Create<ui::Button>(nullptr, "button");
    b->rect.position = {x, 0};
    b->rect.size = {100, 100};
    b->operation = "Count";
    return b;
  }
  Counter counter;
  ui::Button* live;
  ui::Button* dead;
};

// One pointer event in scene coordinates, with the state expected straight after it.
struct Step {
  enum Kind { kDown, kMove, kUp } kind;
  int64_t pointer;
  float x, y;
  // What holds once the step is done.
  int fingers;
  bool live_pressed;
};

struct Case {
  const char* name;
  std::vector<Step> steps;
  // Expected operation count after the last step, not after each one.
  int runs;
};

TEST(PointerInputTest, TapsPressesAndTouches) {
  const std::vector<Case> cases = {
      {"a press released in place taps the button it is on",
       {{Step::kDown, 1, 50, 50, 1, true}, {Step::kMove, 1, 53, 52, 1, true}, {Step::kUp, 1, 54, 52, 0, false}},
       1},
      {"the mouse is one more finger",
       {{Step::kDown, platform::sdl::kMousePointer, 10, 10, 1, true},
        {Step::kUp, platform::sdl::kMousePointer, 10, 10, 0, false}},
       1},
      {"moving away turns the press into a drag",
       {{Step::kDown, 1, 50, 50, 1, true}, {Step::kMove, 1, 70, 50, 1, false}, {Step::kMove, 1, 50, 50, 1, false},
        {Step::kUp, 1, 50, 50, 0, false}},
       0},
      {"a second finger turns the press into a pinch",
       {{Step::kDown, 1, 50, 50, 1, true}, {Step::kDown, 2, 400, 300, 2, false}, {Step::kUp, 2, 400, 300, 1, false},
        {Step::kUp, 1, 50, 50, 0, false}},
       0},
      {"a button that is not interactive is neither pressed nor run",
       {{Step::kDown, 1, 250, 50, 1, false}, {Step::kUp, 1, 250, 50, 0, false}},
       0},
      {"a release of a finger that never went down does nothing", {{Step::kUp, 7, 50, 50, 0, false}}, 0},
  };
  // A new screen, touch state and input per case keep fingers and counts from leaking into the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonScreen screen;
    platform::TouchState touch;
    PointerInput input(touch);
    // With a slop of 8, the first case drifts from (50, 50) to (54, 52), about 4.5 away, and still
    // taps. The drag case goes 20 away, and coming back to the start does not restore the press.
    input.set_tap_slop(8);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      SCOPED_TRACE("step " + std::to_string(i));
      if (s.kind == Step::kDown) input.Down(s.pointer, {s.x, s.y}, &screen);
      if (s.kind == Step::kMove) input.Move(s.pointer, {s.x, s.y});
      if (s.kind == Step::kUp) input.Up(s.pointer, {s.x, s.y}, &screen);
      EXPECT_EQ(touch.count, s.fingers);
      EXPECT_EQ(screen.live->pressed, s.live_pressed);
      EXPECT_FALSE(screen.dead->pressed);
    }
    EXPECT_EQ(screen.counter.runs, c.runs);
  }
}

TEST(PointerInputTest, TouchesKeepTheOrderTheyWentDownIn) {
  ButtonScreen screen;
  platform::TouchState touch;
  PointerInput input(touch);
  // Pointer 5 goes down before 3, so sorting by id would fail. When 5 lifts, 3 moves up to index
  // 0.
  input.Down(5, {500, 500}, &screen);
  input.Down(3, {600, 400}, &screen);
  input.Move(5, {510, 520});
  EXPECT_EQ(touch.count, 2);
  EXPECT_EQ(touch.position[0], (ui::Vec2{510, 520}));
  EXPECT_EQ(touch.position[1], (ui::Vec2{600, 400}));
  input.Up(5, {510, 520}, &screen);
  EXPECT_EQ(touch.count, 1);
  EXPECT_EQ(touch.position[0], (ui::Vec2{600, 400}));
}

TEST(PointerInputTest, LetsGoOfAButtonWhoseScreenIsGone) {
  auto screen = std::make_unique<ButtonScreen>();
  platform::TouchState touch;
  PointerInput input(touch);
  input.Down(1, {50, 50}, screen.get());
  ASSERT_TRUE(screen->live->pressed);
  // Called while the old screen still exists, because the input may hold a button of that screen.
  // The new screen has a live button at the same spot, so a stale press could otherwise count as a
  // tap.
  input.ScreenChanged();
  screen = std::make_unique<ButtonScreen>();
  EXPECT_FALSE(input.Up(1, {50, 50}, screen.get()));  // no tap on the new screen
  EXPECT_EQ(screen->counter.runs, 0);
  EXPECT_EQ(touch.count, 0);
}

}  // namespace
