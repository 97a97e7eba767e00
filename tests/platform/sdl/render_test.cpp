/*
 * Draws small scenes off screen and checks the pixels that come out. A table of cases pairs a
 * function that builds a scene with probes to look up in the picture, and one loop renders the
 * cases in turn and tests their probes. Scenes are laid out in a 200 x 100 reference frame, while
 * probes count output pixels; the two agree unless a case asks for another output size. Two
 * further tests cover what a single frame cannot show: what a renderer keeps from one frame to the
 * next, and pictures read from a data folder that the test fills itself.
 */
#include "platform/sdl/render.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

using platform::sdl::OffscreenRenderer;
using platform::sdl::Pixels;

// What a probe expects where nothing was drawn. Pixels are packed with alpha in the top byte, then
// red, green and blue.
constexpr uint32_t kBlack = 0xff000000;
constexpr ui::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

// Positions count from the parent's corner: a child at 10,10 in a parent at 70,10 starts at 80,20.
// The colour is set only on types derived from ui::Image; for a plain ui::Object the argument is
// ignored.
template <class T = ui::Image>
T* Rect(ui::Scene& s, ui::Object* parent, float x, float y, float w, float h, ui::Color c = kWhite) {
  T* o = s.Create<T>(parent, "o");
  o->rect.position = {x, y};
  o->rect.size = {w, h};
  if constexpr (std::is_base_of_v<ui::Image, T>) o->color = c;
  return o;
}

// Alpha is forced to opaque whatever c.a holds. Channels must lie in 0 to 1, since a larger value
// would spill into the bits of its neighbour.
uint32_t Argb(ui::Color c) {
  // Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, which is 0x80.
  auto b = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
  return 0xff000000u | b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

// Compares blue, green and red one by one and leaves alpha out. With a tolerance of 3, an expected
// 0xc7 accepts 0xc4 to 0xca.
bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)) > tolerance) return false;
  }
  return true;
}

// All three channels must be under half, so pure red or blue is not dark, but an untouched black
// frame is. Cases that look for dark text therefore paint a white backdrop first.
bool Dark(uint32_t p) { return ((p >> 16) & 255) < 128 && ((p >> 8) & 255) < 128 && (p & 255) < 128; }

// What to look for in the picture: one pixel's colour, or dark pixels somewhere in (or nowhere in)
// an area.
struct Probe {
  enum Kind { kPixel, kSomeDark, kNoDark } kind;
  // The size matters only to the two area kinds. An area runs from x up to but not including x +
  // w, and likewise down.
  int x, y, w = 1, h = 1;
  // Read only for kPixel.
  uint32_t expected = 0;
};
Probe At(int x, int y, uint32_t colour) { return {Probe::kPixel, x, y, 1, 1, colour}; }
Probe SomeDarkIn(int x, int y, int w, int h) { return {Probe::kSomeDark, x, y, w, h}; }
Probe NoDarkIn(int x, int y, int w, int h) { return {Probe::kNoDark, x, y, w, h}; }

struct Case {
  const char* name;
  // Called once, on an empty scene whose root already has the reference size.
  std::function<void(ui::Scene&)> build;
  std::vector<Probe> probes;
  int width = 200, height = 100;  // output pixels; the reference frame is 200 x 100
};

std::vector<Case> Cases() {
  return {
      {"filled rectangle",
       [](ui::Scene& s) { Rect(s, nullptr, 10, 10, 50, 30, kRed); },
       {At(35, 25, Argb(kRed)), At(11, 11, Argb(kRed)), At(5, 25, kBlack), At(65, 25, kBlack)}},
      {"L-shaped polygon with a hole is filled inside only",
       [](ui::Scene& s) {
         // With the rectangle at the origin, ring points can be read as pixels. The probe at 40,32
         // falls in the hole, and 150,30 in the notch above the foot: inside the shape's bounding
         // box, yet outside the shape.
         ui::Image* region = Rect(s, nullptr, 0, 0, 200, 100, kGreen);
         // An L: a 60-wide bar down the left, a foot along the bottom; a square hole in the bar.
         region->polygon = {{{10, 10}, {70, 10}, {70, 60}, {190, 60}, {190, 90}, {10, 90}},
                            {{25, 20}, {55, 20}, {55, 45}, {25, 45}}};
       },
       {At(15, 50, Argb(kGreen)), At(150, 75, Argb(kGreen)), At(60, 15, Argb(kGreen)), At(40, 32, kBlack),
        At(150, 30, kBlack), At(5, 5, kBlack), At(195, 95, kBlack)}},
      {"polygon outline drawn over its fill",
       [](ui::Scene& s) {
         ui::Image* region = Rect(s, nullptr, 0, 0, 200, 100, kGreen);
         region->polygon = {{{20, 20}, {180, 20}, {180, 80}, {20, 80}}};
         region->outline = kWhite;
         // The white probes sit on the ring itself. The one at 100,10 is 10 pixels above it, out
         // of reach even if the whole width of 6 lay outside.
         region->outline_width = 6;
       },
       {At(100, 20, Argb(kWhite)), At(20, 50, Argb(kWhite)), At(100, 50, Argb(kGreen)), At(100, 10, kBlack)}},
      {"hidden object and its children are not drawn",
       [](ui::Scene& s) {
         ui::Image* hidden = Rect(s, nullptr, 10, 10, 80, 80, kRed);
         Rect(s, hidden, 10, 10, 20, 20, kGreen);
         // Only the parent is hidden; the child keeps its own shown state. It covers 20 to 40 both
         // ways, so the probe at 25,25 would find green if hiding did not carry down.
         hidden->SetShown(false);
         Rect(s, nullptr, 110, 10, 80, 80, kBlue);
       },
       {At(50, 50, kBlack), At(25, 25, kBlack), At(150, 50, Argb(kBlue))}},
      {"children over their parent, later siblings over earlier ones",
       [](ui::Scene& s) {
         // Blue spans x 10 to 110 and red 80 to 140, so the probe at 100,30 lies where both are
         // and must read red.
         ui::Image* parent = Rect(s, nullptr, 10, 10, 100, 80, kBlue);
         Rect(s, parent, 10, 10, 40, 40, kGreen);
         Rect(s, nullptr, 80, 10, 60, 40, kRed);  // a later sibling of the parent
       },
       {At(30, 30, Argb(kGreen)), At(30, 80, Argb(kBlue)), At(100, 30, Argb(kRed)), At(120, 30, Argb(kRed))}},
      {"buttons: plain, pressed darker, not interactive tinted",
       [](ui::Scene& s) {
         Rect<ui::Button>(s, nullptr, 10, 10, 50, 50, kWhite);
         Rect<ui::Button>(s, nullptr, 70, 10, 50, 50, kWhite)->pressed = true;
         auto* off = Rect<ui::Button>(s, nullptr, 130, 10, 50, 50, kWhite);
         off->interactable = false;
         // The tint multiplies the button's colour: white times 0.5 is 128, the 0x80 that the last
         // probe expects.
         off->disabled_tint = {0.5f, 0.5f, 0.5f, 1};
       },
       {At(35, 35, 0xffffffff), At(95, 35, 0xffc7c7c7), At(155, 35, 0xff808080)}},
      {"a pressed or idle button shades its caption and icons with it",
       [](ui::Scene& s) {
         // The buttons are blue and the probes hit their white children: the second child covers x
         // 80 to 110, and the probe is at 95. A shade that stopped at the button would leave that
         // child 0xffffffff.
         Rect(s, Rect<ui::Button>(s, nullptr, 10, 10, 50, 50, kBlue), 10, 10, 30, 30, kWhite);
         auto* pressed = Rect<ui::Button>(s, nullptr, 70, 10, 50, 50, kBlue);
         pressed->pressed = true;
         Rect(s, pressed, 10, 10, 30, 30, kWhite);
         auto* off = Rect<ui::Button>(s, nullptr, 130, 10, 50, 50, kBlue);
         off->interactable = false;
         off->disabled_tint = {0.5f, 0.5f, 0.5f, 1};
         Rect(s, off, 10, 10, 30, 30, kWhite);
       },
       {At(35, 35, 0xffffffff), At(95, 35, 0xffc7c7c7), At(155, 35, 0xff808080)}},
      {"text is drawn inside its label only",
       [](ui::Scene& s) {
         Rect(s, nullptr, 0, 0, 200, 100, kWhite);
         // The label covers 30 to 170 across and 30 to 70 down. The areas that must hold no dark
         // pixels stop 2 pixels short of it on each side, which leaves room for soft edges.
         auto* label = Rect<ui::Text>(s, nullptr, 30, 30, 140, 40);
         label->text = "Hm Ж";
         label->font_size = 30;
         label->color = {0.1f, 0.05f, 0, 1};
       },
       {SomeDarkIn(30, 30, 140, 40), NoDarkIn(0, 0, 200, 28), NoDarkIn(0, 72, 200, 28), NoDarkIn(0, 0, 28, 100),
        NoDarkIn(172, 0, 28, 100)}},
      {"text aligned left and right",
       [](ui::Scene& s) {
         Rect(s, nullptr, 0, 0, 200, 100, kWhite);
         for (ui::TextAlign align : {ui::TextAlign::kLeft, ui::TextAlign::kRight}) {
           // Both labels are as wide as the frame, so only the alignment decides which half the
           // letters land in.
           auto* label = Rect<ui::Text>(s, nullptr, 0, align == ui::TextAlign::kLeft ? 0 : 50, 200, 50);
           label->text = "Hm";
           label->font_size = 20;
           label->align = align;
         }
       },
       {SomeDarkIn(0, 0, 100, 50), NoDarkIn(100, 0, 100, 50), NoDarkIn(0, 50, 100, 50), SomeDarkIn(100, 50, 100, 50)}},
      {"text on two lines",
       [](ui::Scene& s) {
         Rect(s, nullptr, 0, 0, 200, 100, kWhite);
         auto* label = Rect<ui::Text>(s, nullptr, 0, 0, 200, 100);
         label->text = "Hm\nHm";  // one line would sit in the middle band alone
         label->font_size = 20;
       },
       {SomeDarkIn(0, 0, 200, 38), SomeDarkIn(0, 62, 200, 38)}},
      {"a line wider than its box breaks at spaces",
       [](ui::Scene& s) {
         Rect(s, nullptr, 0, 0, 200, 100, kWhite);
         // The box covers x 70 to 130. The probed areas reach 10 pixels further on both sides, and
         // nothing dark may appear beyond them.
         auto* label = Rect<ui::Text>(s, nullptr, 70, 0, 60, 100);
         label->text = "Hm Hm";
         label->font_size = 24;
       },
       {SomeDarkIn(60, 0, 80, 45), SomeDarkIn(60, 55, 80, 45), NoDarkIn(0, 0, 60, 100), NoDarkIn(140, 0, 60, 100)}},
      {"a trailing line break takes no room",
       [](ui::Scene& s) {
         Rect(s, nullptr, 0, 0, 200, 100, kWhite);
         auto* label = Rect<ui::Text>(s, nullptr, 0, 0, 200, 100);
         // Were the break counted as an empty second line, the centred block would be taller and
         // the letters would move up, towards the band above y 28 that must stay clear.
         label->text = "Hm\n";
         label->font_size = 30;
       },
       {SomeDarkIn(0, 38, 200, 24), NoDarkIn(0, 0, 200, 28), NoDarkIn(0, 72, 200, 28)}},
      {"halo around text",
       [](ui::Scene& s) {
         auto* label = Rect<ui::Text>(s, nullptr, 0, 0, 200, 100);
         label->text = "I";
         label->font_size = 60;
         // The letter's stem crosses the middle of the frame, so the probe at 100,50 checks that
         // the fill is drawn over the halo and not under it.
         label->color = kWhite;
         label->halo = kRed;
         label->halo_width = 4;
       },
       {At(100, 50, 0xffffffff), At(5, 5, kBlack)}},
      {"clipped children show only inside the clipping rectangle",
       [](ui::Scene& s) {
         ui::Object* area = Rect<ui::Object>(s, nullptr, 0, 0, 50, 50);
         area->clip_children = true;
         // The child is twice the size of its clipping parent, so the edge at 50 is cut by the
         // clip alone. Probes at 49 and 51 stand on either side of it.
         Rect(s, area, 0, 0, 100, 100, kRed);
         Rect(s, nullptr, 150, 50, 40, 40, kBlue);  // after the clipped area: not clipped
       },
       {At(25, 25, Argb(kRed)), At(75, 75, kBlack), At(49, 25, Argb(kRed)), At(51, 25, kBlack),
        At(170, 70, Argb(kBlue))}},
      {"rounded corners leave the corner out",
       [](ui::Scene& s) { Rect(s, nullptr, 10, 10, 80, 80, kRed)->corner_radius = 20; },
       {At(11, 11, kBlack), At(50, 50, Argb(kRed)), At(50, 11, Argb(kRed)), At(11, 50, Argb(kRed))}},
      {"the reference height fills the output; the width follows",
       [](ui::Scene& s) {
         // The output is 200 high for a reference height of 100, so the scale is 2 and this square
         // covers 20 to 60. The width of 800 then holds 400 units, which puts the right-hand
         // square at 760 to 800.
         Rect(s, nullptr, 10, 10, 20, 20, kRed);
         ui::Image* right = Rect(s, nullptr, -20, 0, 20, 20, kBlue);  // anchored to the right edge
         right->rect.anchor_min = right->rect.anchor_max = {1, 0};
       },
       {At(40, 40, Argb(kRed)), At(15, 15, kBlack), At(790, 20, Argb(kBlue)), At(700, 20, kBlack)},
       800, 200},
  };
}

class RenderTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a renderer is shared by the frames of one
  // test but not between tests.
  OffscreenRenderer renderer_{MARCHLANDS_SOURCE_DATA};
};

TEST_F(RenderTest, DrawsWhatMatters) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ui::Scene scene;
    scene.SetRootSize({200, 100});
    c.build(scene);
    Pixels pixels;
    std::string error;
    // A failed render ends the test, because the probes would have no picture to read. Failed
    // probes let the loop go on.
    ASSERT_TRUE(renderer_.Render(scene, c.width, c.height, pixels, error)) << error;
    for (const Probe& p : c.probes) {
      if (p.kind == Probe::kPixel) {
        EXPECT_TRUE(Near(pixels.At(p.x, p.y), p.expected, 3))
            << "at " << p.x << "," << p.y << std::hex << ": 0x" << pixels.At(p.x, p.y) << ", expected 0x" << p.expected;
        continue;
      }
      int dark = 0;
      // Areas have to stay within the output: 172 with a width of 28 ends at column 199, the last
      // one of 200.
      for (int y = p.y; y < p.y + p.h; ++y) {
        for (int x = p.x; x < p.x + p.w; ++x) dark += Dark(pixels.At(x, y));
      }
      const std::string area = std::to_string(p.x) + "," + std::to_string(p.y) + " " + std::to_string(p.w) + "x" +
                               std::to_string(p.h);
      if (p.kind == Probe::kSomeDark) {
        // More than 20 pixels are asked for, so that a few stray ones do not pass for text.
        EXPECT_GT(dark, 20) << "in " << area;
      } else {
        EXPECT_EQ(dark, 0) << "in " << area;
      }
    }
  }
}

// The renderer keeps a region's triangulation between frames: a new colour, new rings or a new
// object in the same place must still be drawn as they are now.
TEST_F(RenderTest, CachedPolygonsFollowColourShapeAndObject) {
  ui::Scene scene;
  scene.SetRootSize({200, 100});
  ui::Image* region = Rect(scene, nullptr, 0, 0, 200, 100, kRed);
  region->polygon = {{{10, 10}, {90, 10}, {90, 90}, {10, 90}}};
  Pixels pixels;
  std::string error;
  // Each call renders the scene again with the same renderer, which is what brings its kept
  // triangulation into play. The check inside is an EXPECT because an ASSERT cannot be used in a
  // function that returns a value.
  auto colour_at = [&](int x, int y) {
    EXPECT_TRUE(renderer_.Render(scene, 200, 100, pixels, error)) << error;
    return pixels.At(x, y);
  };
  EXPECT_EQ(colour_at(50, 50), Argb(kRed));
  region->color = kBlue;
  EXPECT_EQ(colour_at(50, 50), Argb(kBlue));
  // The new ring has as many points and the same size as the old one; only its place differs. A
  // cache that compared less than the points themselves would still show the old square.
  region->polygon = {{{110, 10}, {190, 10}, {190, 90}, {110, 90}}};
  EXPECT_EQ(colour_at(50, 50), kBlack);
  EXPECT_EQ(colour_at(150, 50), Argb(kBlue));
  // A new object may be given the memory of the destroyed one, so an address alone does not tell
  // the two apart.
  scene.Destroy(region);
  ui::Image* next = Rect(scene, nullptr, 0, 0, 200, 100, kGreen);
  next->polygon = {{{10, 10}, {90, 10}, {50, 90}}};
  EXPECT_EQ(colour_at(150, 50), kBlack);
  // At y 30 the triangle spans x 20 to 80, so this point is well inside.
  EXPECT_EQ(colour_at(50, 30), Argb(kGreen));
}

// A PNG written by a screenshot serves as a picture: tinted by the image's colour, scaled to the
// image's rectangle. A picture that is not there leaves the plain colour.
TEST(RenderSceneToPngTest, WritesPngsThatLoadAsTintedPictures) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path data = fs::temp_directory_path() / ("marchlands-render-" + std::to_string(::getpid()));
  fs::create_directories(data / "images");
  // The renderer looks for fonts and images under one data folder. The fonts are linked from the
  // source data, while the images are this test's own.
  fs::create_directory_symlink(fs::path(MARCHLANDS_SOURCE_DATA) / "fonts", data / "fonts");
  std::string error;
  {
    ui::Scene halves;
    halves.SetRootSize({64, 32});
    Rect(halves, nullptr, 0, 0, 32, 32, kRed);
    Rect(halves, nullptr, 32, 0, 32, 32, kBlue);
    ASSERT_TRUE(platform::sdl::RenderSceneToPng(halves, data.string(), 64, 32, (data / "images" / "halves.png").string(),
                                                error))
        << error;
    EXPECT_EQ(halves.root().rect.size.x, 64);  // the scene is left as it was
  }
  ui::Scene scene;
  scene.SetRootSize({200, 100});
  Rect(scene, nullptr, 0, 0, 100, 50)->picture = "halves";
  // The tint halves red alone: the picture's red half becomes 0x80 and its blue half stays as it
  // was.
  Rect(scene, nullptr, 0, 50, 100, 50, {0.5f, 1, 1, 1})->picture = "halves";
  Rect(scene, nullptr, 120, 20, 60, 60, kGreen)->picture = "no_such_picture";
  // Rounded corners draw the picture as textured triangles.
  ui::Image* rounded = Rect(scene, nullptr, 100, 0, 20, 20);
  rounded->picture = "halves";
  rounded->corner_radius = 4;
  OffscreenRenderer renderer(data.string());
  Pixels pixels;
  ASSERT_TRUE(renderer.Render(scene, 200, 100, pixels, error)) << error;
  // These comparisons are exact, so the probes keep away from the seam, where scaling may mix the
  // colours. The picture is stretched to 100 wide, its seam falls at x 50, and the probes are 30
  // pixels to either side.
  EXPECT_EQ(pixels.At(20, 25), Argb(kRed));
  EXPECT_EQ(pixels.At(80, 25), Argb(kBlue));
  EXPECT_EQ(pixels.At(20, 75), 0xff800000u);
  EXPECT_EQ(pixels.At(80, 75), Argb(kBlue));
  EXPECT_EQ(pixels.At(150, 50), Argb(kGreen));
  EXPECT_EQ(pixels.At(105, 10), Argb(kRed));
  EXPECT_EQ(pixels.At(115, 10), Argb(kBlue));

  EXPECT_FALSE(platform::sdl::RenderSceneToPng(scene, data.string(), 320, 180,
                                               (data / "no-such-folder" / "x.png").string(), error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  // The images folder has no fonts in it, so this call must fail over the font, even though the
  // output path could be written.
  EXPECT_FALSE(platform::sdl::RenderSceneToPng(scene, (data / "images").string(), 320, 180,
                                               (data / "x.png").string(), error));
  EXPECT_NE(error.find("font"), std::string::npos) << error;
  // Removes the fonts link itself and does not follow it, so the source data stays.
  fs::remove_all(data);
}

}  // namespace
