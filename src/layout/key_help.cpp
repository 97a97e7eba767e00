#include "layout/key_help.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "layout/card_room.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr const char* kLayerName = "KeyHelp_Layer";
constexpr const char* kClose = "KeyHelp_Close";
constexpr size_t kRows = std::size(kKeyHelpRows);

// The card's arrangements: as drawn on a landscape window with room; closer together where the
// room above the bar is short; on a window held upright each key over its meaning in a narrower
// card; on a low landscape window under the campaign's warning line the title beside Close and
// the rows in two columns below, so that the card is low enough to leave the warning line free.
enum class KeyCard { kWide, kShort, kUpright, kLow };

constexpr float kEdge = 40, kKeys = 420, kKeysGap = 30, kCloseWidth = 508, kButton = 110;
constexpr float kType = 34, kRow = 72, kShortRow = 60;
constexpr float kWidth = 1120, kTitle = 80;
constexpr float kHeight = kEdge + kTitle + kRows * kRow + 28 + kButton + kEdge;
constexpr float kUprightWidth = 680, kUprightLine = 68, kUprightMeaning = 88;  // two lines
// The low card's edges and each further line of a meaning that wraps.
constexpr float kLowWidth = 1800, kLowEdge = 20, kLowKeys = 380, kLowGap = 24, kLowLine = 36;
constexpr float kColumnGap = 40;

// What the card says in the screen's language.
struct KeyWords {
  std::string title, close;
  std::array<std::string, kRows> what;
};

std::vector<Node> KeyHelpCard(KeyCard shape, const KeyWords& words) {
  const bool low = shape == KeyCard::kLow, upright = shape == KeyCard::kUpright;
  const float width = low ? kLowWidth : upright ? kUprightWidth : kWidth;
  const float edge = low ? kLowEdge : kEdge, inner = width - 2 * edge;
  const float title = shape == KeyCard::kShort ? kShortRow : kTitle;
  std::vector<Node> nodes = {
      // The veil is one big button: a tap beside the card closes it too.
      Part(kLayerName, "", Style::kVeil).Op(kClose),
      Part("KeyHelp_Card", kLayerName, Style::kCard, Pin(kCenter)),
      low ? Part("KeyHelp_Title", "KeyHelp_Card", Style::kHeading,
                 Pin(kTopLeft).At(edge, edge).Size(inner - kCloseWidth - kLowGap, kButton))
                .Text(words.title)
                .Left()
          : Part("KeyHelp_Title", "KeyHelp_Card", Style::kHeading,
                 Pin(kTop).At(0, edge).Size(inner, title))
                .Text(words.title),
  };
  // The rows, from the top of the first: a low card's meaning that wraps gets a taller row.
  const float top = low ? edge + kButton + 12 : edge + title;
  const float column = (inner - kColumnGap) / 2, meaning = column - kLowKeys - kLowGap;
  const float row = upright                    ? kUprightLine + kUprightMeaning
                    : shape == KeyCard::kShort ? kShortRow
                                               : kRow;
  constexpr size_t kLines = (kRows + 1) / 2;  // a low card's rows in each column
  float y = top, lowest = top;
  for (size_t i = 0; i < kRows; ++i) {
    Spot plate, what;
    float high = row;
    if (low) {
      if (i % kLines == 0) y = top;
      // Measured a little narrower than drawn: the renderer breaks a line before it is full.
      const int lines = WrappedLines(words.what[i], kType, meaning * 0.9f);
      high = kShortRow + static_cast<float>(lines - 1) * kLowLine;
      const float x = edge + static_cast<float>(i / kLines) * (column + kColumnGap);
      plate = Pin(kTopLeft).At(x, y + (high - kShortRow) / 2 + 6).Size(kLowKeys, kShortRow - 12);
      what = Pin(kTopLeft).At(x + kLowKeys + kLowGap, y).Size(meaning, high);
    } else if (upright) {
      plate = Pin(kTopLeft).At(edge, y + 6).Size(inner, kUprightLine - 12);
      what = Pin(kTopLeft).At(edge, y + kUprightLine).Size(inner, kUprightMeaning);
    } else {
      plate = Pin(kTopLeft).At(edge, y + 6).Size(kKeys, row - 12);
      what = Pin(kTopLeft).At(edge + kKeys + kKeysGap, y).Size(inner - kKeys - kKeysGap, row);
    }
    nodes.push_back(Part("KeyHelp_Keys", "KeyHelp_Card", Style::kPlate, plate)
                        .Tint(palette::kPlate)
                        .Radius(12));
    nodes.push_back(Part("KeyHelp_KeysText", "KeyHelp_Keys", Style::kBody)
                        .Text(kKeyHelpRows[i].keys)
                        .Font(kType)
                        .Tint(palette::kCream));
    nodes.push_back(Part("KeyHelp_What", "KeyHelp_Card", Style::kBody, what)
                        .Text(words.what[i])
                        .Font(kType)
                        .Left());
    y += high;
    lowest = std::max(lowest, y);
  }
  const float high =
      low ? lowest + kLowEdge : y + (shape == KeyCard::kShort ? 8 : 28) + kButton + kEdge;
  nodes[1].size = {width, high};
  // A plain wood button: no rim.
  constexpr static ui::Color kNoRim{0, 0, 0, 0};
  nodes.push_back(Part("KeyHelp_CloseBut", "KeyHelp_Card", Style::kSecondary,
                       low ? Pin(kTopRight).At(-edge, edge).Size(kCloseWidth, kButton)
                           : Pin(kBottom).At(0, -edge).Size(kCloseWidth, kButton))
                      .Op(kClose)
                      .Text(words.close)
                      .Font(36)
                      .Rim(kNoRim));
  return nodes;
}

ui::Object* Layer(const platform::Screen& screen) {
  return const_cast<platform::Screen&>(screen).scene().root().FindOptionalChild(kLayerName);
}

}  // namespace

void ShowKeyHelp(platform::Screen& screen, bool shown) {
  ui::Scene& scene = screen.scene();
  if (ui::Object* layer = Layer(screen)) {
    if (!shown) return layer->SetShown(false);
    // Laid anew for the window's shape as it opens, topmost.
    scene.Destroy(layer);
  }
  if (!shown) return;
  const platform::SettingsStore* store = screen.services().store;
  const bool russian = store && store->GetString("Language") == "RU";
  KeyWords words{Say(Word::kKeysTitle, russian), Say(Word::kKeyHelpClose, russian), {}};
  for (size_t i = 0; i < kRows; ++i) words.what[i] = Say(kKeyHelpRows[i].what, russian);
  // Above the campaign's bar, when the screen has one.
  const ui::Vec2 size = scene.root().rect.size;
  float room = size.y;
  const ui::Object* bar = scene.root().FindOptionalChild("MainBar");
  const bool has_bar = bar && bar->ShownInHierarchy();
  if (has_bar) room = bar->WorldTransform().Apply({0, 0}).y / scene.screen_mapping().scale.y;
  const bool upright = size.x < size.y;
  KeyCard shape = upright                        ? KeyCard::kUpright
                  : room - 2 * kMargin < kHeight ? KeyCard::kShort
                                                 : KeyCard::kWide;
  auto card_size = [&](KeyCard s) { return KeyHelpCard(s, words)[1].size; };
  ui::Vec2 card = card_size(shape);
  float scale = std::min({1.0f, (size.x - 2 * kMargin) / card.x, (room - 2 * kMargin) / card.y});
  // Centred in the window, raised as far as it must be to clear the bar.
  const float bottom = (size.y + card.y * scale) / 2;
  ui::Vec2 at = {0, std::min(0.0f, room - kMargin - bottom)};
  // On the campaign the card keeps below the warning line: a low window takes the low card there.
  const float warning = CardTopUnderWarning(size);
  if (has_bar && !upright && bottom - card.y * scale + at.y < warning) {
    shape = KeyCard::kLow;
    card = card_size(shape);
    scale = std::min({1.0f, (size.x - 2 * kMargin) / card.x, (room - kMargin - warning) / card.y});
    at = {0, warning + card.y * scale / 2 - size.y / 2};
  }
  Labels unused;
  const Sheet sheet = BuildSheet(scene, nullptr, KeyHelpCard(shape, words), {}, unused);
  ui::Object* placed = sheet["KeyHelp_Card"];
  placed->rect.position = at;
  placed->rect.scale = {scale, scale};
  screen.AddOperation(kClose, [&screen] { ShowKeyHelp(screen, false); });
}

bool KeyHelpShown(const platform::Screen& screen) {
  const ui::Object* layer = Layer(screen);
  return layer && layer->shown();
}

}  // namespace layout
