/*
 * Checks the fingerprint of a scene by building the same small scene twice, altering one copy and
 * comparing the two results. Each row of a table holds one alteration and whether it should be
 * visible. Build makes the scene and hands back pointers into it, so a row can reach the object it
 * alters.
 */
#include "platform/sdl/drawn_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Objects {
  ui::Image* image;
  ui::Text* text;
  ui::Button* button;
  ui::Image* hidden;
};

Objects Build(ui::Scene& s) {
  s.SetRootSize({200, 100});
  Objects o;
  o.image = s.Create<ui::Image>(nullptr, "image");
  o.image->polygon = {{{0, 0}, {10, 0}, {10, 10}}};
  o.text = s.Create<ui::Text>(o.image, "text");
  o.text->text = "150";
  o.button = s.Create<ui::Button>(nullptr, "button");
  o.hidden = s.Create<ui::Image>(o.button, "hidden");
  // Hidden from the start, so one row can recolour it unseen and another can reveal it.
  o.hidden->SetShown(false);
  return o;
}

// The fingerprint tells every change that shows from none, and ignores what is not drawn.
TEST(DrawnStateTest, ChangesThatShowAndChangesThatDoNot) {
  struct Case {
    const char* name;
    std::function<void(Objects&)> change;
    bool shows;
  } cases[] = {
      {"colour", [](Objects& o) { o.image->color.g = 0.5f; }, true},
      {"position", [](Objects& o) { o.image->rect.position.x = 1; }, true},
      {"scale",
       [](Objects& o) {
         o.image->rect.scale = {2, 2};
       },
       true},
      {"a ring's point", [](Objects& o) { o.image->polygon[0][1].x = 11; }, true},
      {"text", [](Objects& o) { o.text->text = "175"; }, true},
      {"pressed", [](Objects& o) { o.button->pressed = true; }, true},
      {"not interactive", [](Objects& o) { o.button->interactable = false; }, true},
      {"shown", [](Objects& o) { o.hidden->SetShown(true); }, true},
      {"hidden", [](Objects& o) { o.text->SetShown(false); }, true},
      {"a hidden object's colour", [](Objects& o) { o.hidden->color.r = 0; }, false},
      {"a hit-test flag", [](Objects& o) { o.image->raycast_target = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::Scene before, after;
    Build(before);
    Objects o = Build(after);
    // The copies must agree before the change, or a difference afterwards would prove nothing.
    // They are separate objects, so the fingerprint cannot depend on addresses.
    ASSERT_EQ(platform::sdl::DrawnState(before), platform::sdl::DrawnState(after));
    c.change(o);
    EXPECT_EQ(platform::sdl::DrawnState(before) != platform::sdl::DrawnState(after), c.shows);
  }
}

}  // namespace
