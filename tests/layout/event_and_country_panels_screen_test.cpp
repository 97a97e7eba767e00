// The event panels, the country panel and the economy panel as a player sees them, drawn offscreen
// from the real Viking campaign, in both languages: each is on the screen, in the colours of the
// countries it speaks of, with every button a finger's height and inside the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "events/event_scr.h"
#include "platform/sdl/render.h"
#include "support/campaign_harness.h"

namespace {

using platform::sdl::OffscreenRenderer;
using platform::sdl::Pixels;
using testing_support::CampaignHarness;

constexpr int kWales = 2, kScotland = 3, kIreland = 4, kEngland = 1;

struct Box {
  float x0, y0, x1, y1;
};
Box BoxOf(const ui::Object& o) {
  const ui::Transform t = o.WorldTransform();
  const ui::Vec2 a = t.Apply({0, 0}), b = t.Apply(o.LocalSize());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Pixels of a box near a colour.
int CountNear(const Pixels& p, const Box& box, ui::Color c, int tolerance = 12) {
  const auto byte = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  const int r = byte(c.r), g = byte(c.g), b = byte(c.b);
  int n = 0;
  for (int y = std::max(0, static_cast<int>(box.y0));
       y < std::min(p.height, static_cast<int>(box.y1)); ++y) {
    for (int x = std::max(0, static_cast<int>(box.x0));
         x < std::min(p.width, static_cast<int>(box.x1)); ++x) {
      const uint32_t px = p.At(x, y);
      n += std::abs(static_cast<int>((px >> 16) & 255) - r) <= tolerance &&
           std::abs(static_cast<int>((px >> 8) & 255) - g) <= tolerance &&
           std::abs(static_cast<int>(px & 255) - b) <= tolerance;
    }
  }
  return n;
}

void ShownButtons(ui::Object& o, std::vector<ui::Button*>& out) {
  if (!o.shown()) return;
  if (o.kind() == ui::ObjectKind::kButton) out.push_back(static_cast<ui::Button*>(&o));
  for (const auto& child : o.children()) ShownButtons(*child, out);
}

struct PanelCase {
  const char* name;
  std::function<ui::Object*(CampaignHarness&)> open;
  // A colour that must fill a good part of the panel, and where (as fractions of the panel).
  std::function<ui::Color(CampaignHarness&)> colour;
  Box where;
};

EventScr& Event(CampaignHarness& h, const char* kind, int32_t other, int32_t a1 = -1,
                int32_t p1 = -1) {
  EventScr* e = h.g().CreateEvent(kind);
  e->DO_Country = other;
  e->Eve_A_1_CTR_ID = a1;
  e->Eve_P_1_CTR_ID = p1;
  e->ManualStart();
  EXPECT_EQ(h.screen().TapEvent(e->RecordIndex()), "");
  return *e;
}

const PanelCase kPanels[] = {
    {"war",
     [](CampaignHarness& h) {
       h.country(kWales).C_Alliances[kEngland] = h.country(kEngland).C_Alliances[kWales] = "YES";
       EventScr& e = Event(h, "waragainstai", -1, kScotland, kEngland);
       e.Eve_A_2_CTR_ID = kIreland;
       e.TabOn();
       return e.WD_Panel.Get();
     },
     [](CampaignHarness& h) { return h.g().Countries_Colors[kScotland]; },
     {0.02f, 0.2f, 0.5f, 0.7f}},
    {"offer",
     [](CampaignHarness& h) { return Event(h, "dotrade", kScotland).DO_Panel.Get(); },
     [](CampaignHarness& h) { return h.g().Countries_Colors[kScotland]; },
     {0, 0, 0.3f, 0.4f}},
    {"attitude",
     [](CampaignHarness& h) {
       EventScr* e = h.g().CreateEvent("doattutudeminus");
       e->DO_Country = kIreland;
       e->DO_AttitudeCount = -9;
       e->DO_Reason = h.g().language->DR_Reason_You_War_With_Their_Ally;
       e->ManualStart();
       e->TabOn();
       return e->DO_Panel.Get();
     },
     [](CampaignHarness& h) { return h.g().Countries_Colors[kIreland]; },
     {0, 0, 0.3f, 0.4f}},
    {"defeat",
     [](CampaignHarness& h) {
       EventScr* e = h.g().CreateEvent("GDefeat");
       e->DO_Country = kWales;
       e->ManualStart();
       return e->DO_Panel.Get();
     },
     [](CampaignHarness& h) { return h.g().Countries_Colors[kWales]; },
     {0, 0, 0.3f, 0.4f}},
    {"notice",
     [](CampaignHarness& h) { return Event(h, "nogoldforarmy", -1).NE_Panel.Get(); },
     [](CampaignHarness&) {
       return ui::Color{1.0f, 0.812f, 0.353f, 1};
     },
     {0.4f, 0, 0.6f, 0.3f}},
    {"country",
     [](CampaignHarness& h) {
       h.country(kWales).C_Wars[kIreland] = "YES";
       EXPECT_TRUE(h.screen().Press(*h.g().Mini_Country_But.Get()));
       return h.screen().scene().root().FindChild("CTR_Panel");
     },
     [](CampaignHarness& h) { return h.g().Countries_Colors[kIreland]; },
     {0.25f, 0.2f, 0.55f, 0.7f}},
    {"economy",
     [](CampaignHarness& h) {
       EXPECT_TRUE(h.screen().Press(*h.g().Mini_Eco_But.Get()));
       return h.screen().scene().root().FindChild("ECO_Panel");
     },
     [](CampaignHarness&) {
       return ui::Color{0.110f, 0.071f, 0.039f, 1};
     },
     {0, 0.7f, 1, 1}},
};

class PanelScreenTest : public ::testing::TestWithParam<std::tuple<int, const char*>> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(h.OpenNewGame("V", kWales, std::get<1>(GetParam()))) << h.error;
  }
  CampaignHarness h{testing_support::RealData()};
  OffscreenRenderer renderer{testing_support::RealData()};
};

TEST_P(PanelScreenTest, PanelIsDrawnWithFingerSizedButtons) {
  const PanelCase& c = kPanels[std::get<0>(GetParam())];
  ui::Object* panel = c.open(h);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->ShownInHierarchy());
  constexpr int kW = 1920, kH = 1080;
  platform::sdl::FitSceneToOutput(h.screen().scene(), kW, kH);
  Pixels pixels;
  ASSERT_TRUE(renderer.Render(h.screen().scene(), kW, kH, pixels, h.error)) << h.error;
  if (const char* dir = std::getenv("MARCHLANDS_SCREENSHOTS")) {
    renderer.RenderToPng(h.screen().scene(), kW, kH,
                         std::string(dir) + "/" + c.name + "_" + std::get<1>(GetParam()) + ".png",
                         h.error);
  }

  const Box box = BoxOf(*panel);
  EXPECT_GE(box.x0, 0);
  EXPECT_GE(box.y0, 0);
  EXPECT_LE(box.x1, kW);
  EXPECT_LE(box.y1, kH - 128);  // clear of the bar
  // The parchment of the card covers much of it, and the colour it speaks of shows where it says.
  const float w = box.x1 - box.x0, hgt = box.y1 - box.y0;
  EXPECT_GT(CountNear(pixels, box, {0.945f, 0.894f, 0.765f, 1}, 10), w * hgt / 8);
  const Box where{box.x0 + c.where.x0 * w, box.y0 + c.where.y0 * hgt, box.x0 + c.where.x1 * w,
                  box.y0 + c.where.y1 * hgt};
  // Shields are shaded, so a country's colour is looked for loosely.
  EXPECT_GT(CountNear(pixels, where, c.colour(h), 32), 400);

  std::vector<ui::Button*> buttons;
  ShownButtons(*panel, buttons);
  EXPECT_FALSE(buttons.empty());
  for (ui::Button* b : buttons) {
    SCOPED_TRACE(b->name);
    const Box bb = BoxOf(*b);
    // The country and economy cards leave the warning line its band and are drawn a little
    // smaller (0.91, 0.95): their buttons are still twice a finger's 44 pixels.
    const bool below_band = std::string(c.name) == "country" || std::string(c.name) == "economy";
    EXPECT_GE(bb.y1 - bb.y0, below_band ? 87 : 96);
    EXPECT_GE(bb.x0, box.x0);
    EXPECT_LE(bb.x1, box.x1);
    EXPECT_LE(bb.y1, box.y1);
    for (const ui::Button* other : buttons) {
      if (other == b) continue;
      const Box ob = BoxOf(*other);
      EXPECT_FALSE(bb.x0 < ob.x1 - 1 && ob.x0 < bb.x1 - 1 && bb.y0 < ob.y1 - 1 && ob.y0 < bb.y1 - 1)
          << other->name;
    }
    // Every caption is written on its button in ink or cream, not left blank.
    const ui::Text* caption = b->FindText();
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(caption->text.empty());
  }
}

std::string PanelName(const ::testing::TestParamInfo<std::tuple<int, const char*>>& info) {
  return std::string(kPanels[std::get<0>(info.param)].name) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelScreenTest,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(kPanels))),
                                            ::testing::Values("EN", "RU")),
                         PanelName);

}  // namespace
