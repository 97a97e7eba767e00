#include "layout/panel_registry.h"

#include <algorithm>

#include "layout/card_room.h"
#include "layout/widgets.h"

namespace layout {
namespace {

// The region and army panel and its build panel sit beside the map; every other card lies over
// it. Each row's order is its drawing order (a test holds the scene to it).
constexpr PanelRow kCampaignPanels[] = {
    // What the computer's turn did: beside the map, so that a line's place can be looked at.
    {.panel = "TurnReport_Panel",
     .owner = "TurnReportCard",
     .escape = "TurnReport_Close",
     .beside_map = true},
    // Arranged by its own code for the window's shape, to the phone's goals.
    {.panel = "CH_Panel",
     .owner = "RegionScr",
     .escape = "CH_ClosePanel",
     .fit = CardFit::kNone,
     .beside_map = true,
     .sights = "CH_Panel"},
    {.panel = "CHB_Panel",
     .owner = "RegionScr",
     .escape = "CHB_Back",
     .fit = CardFit::kNone,  // inside the region panel, which fits it
     .beside_map = true,
     .sights = "CHB_Panel"},
    {.panel = "CTR_Panel",
     .owner = "CountryPanels",
     .escape = "CTR_Close",
     .fit = CardFit::kNone,  // arranges itself for the window's shape
     .sights = "CTR_Panel CTR_ArmyCosts_Row CTR_RecruitsCosts_Row "
               "CTR_Allies_Row CTR_Tradeings_Row CTR_Wars_Row CTR_StartStop_Bake_But "
               "CTR_DestroyAll_Bake_But CTR_Recruits_Minus10_But CTR_CloseBut"},
    {.panel = "ECO_Panel",
     .owner = "CountryPanels",
     .escape = "ECO_Close",
     .fit = CardFit::kNone},  // arranges itself for the window's shape
    {.panel = "DIP_Panel",
     .owner = "GeneralScr",
     .escape = "DIP_Close",
     .fit = CardFit::kNone,  // arranges itself for the window's shape
     .sights = "DIP_Panel DIP_Close_B"},
    {.panel = "BattleResult_P",
     .owner = "GeneralScr",
     .escape = "But_BattleResult_Close",
     .fit = CardFit::kNone},  // arranges itself for the window's shape
    // Beside the army panel it opens over, by its own code, to the phone's goals.
    {.panel = "PRA_Panel",
     .owner = "GeneralScr",
     .escape = "PreAttack_Cancel",
     .fit = CardFit::kNone},
    {.panel = "PRE_M_A_N_Panel",
     .owner = "GeneralScr",
     .escape = "PRE_M_A_N_Cancel",
     .fit = CardFit::kNone},  // arranges itself for the window's shape
    // An event's panel put away unanswered; its entry stays in the list.
    {.panel = "WD_Panel",
     .owner = "EventScr",
     .escape = "",
     .fit = CardFit::kNone},  // arranges itself for the window's shape
    {.panel = "NE_Panel",
     .owner = "EventScr",
     .escape = "",
     .fit = CardFit::kNone},  // arranges itself for the window's shape
    // What wins the campaign, one tap from the bar, over the cards beside and over the map.
    {.panel = "Goal_Panel", .owner = "BarLedger", .escape = "Goal_Close", .fit = CardFit::kNone},
    // The question before an act that cannot be undone, over the panel that asked it. It and the
    // goal card and the pause menu's cards take the room under the warning line by their own code.
    {.panel = "Confirm_Layer",
     .owner = "ConfirmCard",
     .escape = "Confirm_No",
     .card = "Confirm_Panel",
     .fit = CardFit::kNone},
    {.panel = "Panel_Pause",
     .owner = "CampaignLayout",
     .escape = "Pause_Resume",
     .fit = CardFit::kNone},
    {.panel = "Panel_Menu",
     .owner = "CampaignLayout",
     .escape = "Pause_Back",
     .fit = CardFit::kNone},
    {.panel = "Panel_Quit",
     .owner = "CampaignLayout",
     .escape = "Pause_Back",
     .fit = CardFit::kNone},
    {.panel = "ADs_Panel", .owner = "CampaignVideo", .escape = "ADs_Close", .fit = CardFit::kNone},
    {.panel = "ADs_SurePanel",
     .owner = "CampaignVideo",
     .escape = "ADs_SureBack",
     .fit = CardFit::kNone},
    // Escape closes the stand-in video card, skipping its video.
    {.panel = "ADs_Veil",
     .owner = "CampaignVideo",
     .escape = "ADs_Skip",
     .card = "ADs_Card",
     .fit = CardFit::kNone},
    // The tutorial's card stays until its own button moves on.
    {.panel = "TutorDown", .owner = "TutorScr", .escape = "", .escapes = false},
};

// The smallest type and tap target on a card, among what is shown on it (the card itself may be
// hidden: it is fitted before it opens).
void Smallest(const ui::Object& o, bool in_button, float& text, float& target) {
  if (const auto* t = dynamic_cast<const ui::Text*>(&o); t && !t->text.empty() && t->text != " ") {
    // Captions on buttons must read larger than lines of text.
    text = std::min(text, t->font_size * (in_button ? 1 : kGoalTextPixels / 12));
  }
  const auto* b = dynamic_cast<const ui::Button*>(&o);
  if (b) {
    const ui::Vec2 size = b->LocalSize();
    target = std::min(target, std::min(size.x, size.y));
  }
  for (const auto& child : o.children()) {
    if (child->shown()) Smallest(*child, in_button || b, text, target);
  }
}

// Whether a space-separated list holds a name.
bool Listed(std::string_view list, std::string_view name) {
  while (!list.empty()) {
    const size_t end = list.find(' ');
    if (list.substr(0, end) == name) return true;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

std::span<const PanelRow> CampaignPanels() {
  return kCampaignPanels;
}

void PanelRegistry::Resolve(platform::Screen& screen) {
  ui::Object& root = screen.scene().root();
  panels_.assign(rows_.size(), {});
  cards_.assign(rows_.size(), {});
  for (size_t i = 0; i < rows_.size(); ++i) {
    const PanelRow& row = rows_[i];
    ui::Object* panel = screen.FindLink(row.panel);
    if (!panel) panel = FindNamed(root, row.panel);
    panels_[i] = panel;
    cards_[i] = panel && !row.card.empty() ? FindNamed(*panel, row.card) : panel;
  }
}

int PanelRegistry::TopShown(bool over_map_only) const {
  int top = -1;
  for (size_t i = 0; i < rows_.size(); ++i) {
    const ui::Object* o = panels_[i].Get();
    if (!o || !rows_[i].escapes || !o->ShownInHierarchy()) continue;
    if (over_map_only && rows_[i].beside_map) continue;
    if (top < 0 || ui::DrawnAbove(*o, *panels_[top].Get())) top = static_cast<int>(i);
  }
  return top;
}

std::vector<bool> PanelRegistry::Shown() const {
  std::vector<bool> shown(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) {
    const ui::Object* o = panels_[i].Get();
    shown[i] = rows_[i].escapes && o && o->ShownInHierarchy();
  }
  return shown;
}

SoundKind PanelRegistry::SoundOfChange(const std::vector<bool>& before,
                                       const std::vector<bool>& after) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (after[i] && !before[i]) return rows_[i].opens;
  }
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (before[i] && !after[i]) return rows_[i].closes;
  }
  return SoundKind::kTap;
}

bool PanelRegistry::CloseTop(platform::Screen& screen, bool over_map_only) const {
  const int top = TopShown(over_map_only);
  if (top < 0) return false;
  ui::Object* panel = panels_[top].Get();
  const std::string_view escape = rows_[top].escape;
  if (escape.empty() || !screen.RunOperation(std::string(escape))) panel->SetShown(false);
  return true;
}

float GoalScale(const ui::Object& card, float pixels) {
  return std::max(1.0f, LeastGoalScale(card, pixels));
}

float LeastGoalScale(const ui::Object& card, float pixels) {
  float text = 1e9f, target = 1e9f;
  Smallest(card, false, text, target);
  return std::max(kGoalTextPixels / (text * pixels), kGoalTapPixels / (target * pixels));
}

void PanelRegistry::FitCards(ui::Vec2 root, float room_high, float reference_room_high,
                             float pixels) const {
  // The margins around a card do not shrink with it.
  constexpr float kCardMargin = kMargin;
  const float reference = reference_room_high - 2 * kCardMargin;
  const float shrunk = reference > 0 ? (room_high - 2 * kCardMargin) / reference : 1;
  for (size_t i = 0; i < rows_.size(); ++i) {
    ui::Object* card = cards_[i].Get();
    if (!card || rows_[i].fit == CardFit::kNone) continue;
    ui::RectTransform& r = card->rect;
    if (r.anchor_min != r.anchor_max || r.size.x <= 0 || r.size.y <= 0) continue;
    const float wide = (root.x - 2 * kCardMargin) / r.size.x;
    float scale = 1;
    if (rows_[i].fit == CardFit::kShrink) {
      scale = std::min({1.0f, std::max(shrunk, 0.05f), wide});
    } else {
      const float high = (room_high - 2 * kCardMargin) / r.size.y;
      scale = std::min({GoalScale(*card, pixels), wide, high});
    }
    r.scale = {scale, scale};
  }
}

void PanelRegistry::FreeSpan(const ui::Scene& scene, float band_bottom, float& left,
                             float& right) const {
  left = 0;
  right = scene.root().rect.size.x;
  const ui::Transform& frame = scene.screen_mapping();
  for (size_t i = 0; i < rows_.size(); ++i) {
    const ui::Object* o = panels_[i].Get();
    if (!o || !rows_[i].beside_map || !o->ShownInHierarchy()) continue;
    const ui::Transform t = o->WorldTransform();
    const ui::Vec2 a = frame.Inverse(t.Apply({0, 0})), b = frame.Inverse(t.Apply(o->LocalSize()));
    if (std::min(a.y, b.y) >= band_bottom) continue;
    const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
    if (x1 <= left || x0 >= right) continue;
    if (x0 - left >= right - x1) {
      right = std::min(right, x0);
    } else {
      left = std::max(left, x1);
    }
  }
}

ui::Object* PanelRegistry::Sight(std::string_view name) const {
  for (size_t i = 0; i < rows_.size(); ++i) {
    ui::Object* panel = panels_[i].Get();
    if (!panel || !Listed(rows_[i].sights, name)) continue;
    if (panel->name == name) return panel;
    if (ui::Object* found = FindNamed(*panel, name)) return found;
  }
  return nullptr;
}

}  // namespace layout
