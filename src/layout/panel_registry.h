// One table per screen of every panel on it: in drawing order, with what Escape runs to put it
// away, who owns it, the sounds it opens and closes with, how its card takes the window's shape
// and the nodes the tutorial may point at on it. Escape, the panel sounds, the fitting of cards to
// the window and the tutorial's sights all read this table, so a new panel is one sheet and one
// row here.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "frontend/sound_kind.h"
#include "platform/screen.h"
#include "platform/ui.h"

namespace layout {

// How a panel's card takes the window's shape.
enum class CardFit {
  kNone,    // laid out by its own code (it follows something else on the screen)
  kShrink,  // shrinks about its pin as the room above the bar shrinks against the reference's
  kGoals,   // grows until its smallest caption and tap target reach the phone's goals, and
            // shrinks to the room above the bar
};

struct PanelRow {
  std::string_view panel;      // its link, or its object's name
  std::string_view owner;      // the record or controller whose operations open and close it
  std::string_view escape;     // what Escape runs; empty: Escape just hides it
  bool escapes = true;         // whether Escape and a tap beside it put it away at all
  std::string_view card = {};  // the card that fits, when not the panel itself
  CardFit fit = CardFit::kShrink;
  bool beside_map = false;       // the map stays in play while it is open (a tap on it goes on)
  std::string_view sights = {};  // nodes the tutorial points at, by name, separated by spaces
  SoundKind opens = SoundKind::kPanelOpen;
  SoundKind closes = SoundKind::kPanelClose;
};

// The campaign screen's panels, bottom first.
std::span<const PanelRow> CampaignPanels();

// A screen's table with its rows' objects found.
class PanelRegistry {
 public:
  PanelRegistry() = default;
  explicit PanelRegistry(std::span<const PanelRow> rows) : rows_(rows) {}
  // Finds each row's panel (by link, else by name anywhere in the scene) and card.
  void Resolve(platform::Screen& screen);

  std::span<const PanelRow> rows() const { return rows_; }
  ui::Object* Panel(size_t row) const { return panels_[row].Get(); }
  ui::Object* Card(size_t row) const { return cards_[row].Get(); }
  // The row of the panel drawn over every other shown one (skipping those beside the map when
  // asked); -1 when none is shown.
  int TopShown(bool over_map_only = false) const;
  // Which rows are shown now, one flag per row.
  std::vector<bool> Shown() const;
  // The sound a change between two `Shown()` sets makes: a panel that came plays its opening
  // sound, else one that went its closing sound; kTap when none came or went.
  SoundKind SoundOfChange(const std::vector<bool>& before, const std::vector<bool>& after) const;
  // Puts the topmost shown panel away by its row's Escape (hiding it when the screen lacks the
  // operation); false when none is shown.
  bool CloseTop(platform::Screen& screen, bool over_map_only = false) const;
  // Takes every card's fit to a window: the root's size, the room above the bar (both reference
  // pixels) and the screen pixels per reference pixel.
  void FitCards(ui::Vec2 root, float room_high, float reference_room_high, float pixels) const;
  // The stretch of the screen's width, in reference pixels, that no shown panel beside the map
  // covers between the top and `band_bottom`: the larger side of each such panel is kept.
  void FreeSpan(const ui::Scene& scene, float band_bottom, float& left, float& right) const;
  // A node the tutorial may point at, by name, among those the rows list; null when none is.
  ui::Object* Sight(std::string_view name) const;

 private:
  std::span<const PanelRow> rows_;
  std::vector<ui::Ref<ui::Object>> panels_, cards_;
};

// The goals a card's captions and targets reach on a phone, in screen pixels.
inline constexpr float kGoalTextPixels = 14;
inline constexpr float kGoalTapPixels = 44;

// How much a card must grow for its smallest caption and tap target to reach the goals at this
// many screen pixels per reference pixel (1 when they already do).
float GoalScale(const ui::Object& card, float pixels);
// The smallest scale at which they reach them (under 1 when the card may shrink that far).
float LeastGoalScale(const ui::Object& card, float pixels);

}  // namespace layout
