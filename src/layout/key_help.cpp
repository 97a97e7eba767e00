#include "layout/key_help.h"

#include <algorithm>
#include <string>
#include <vector>

#include "layout/card_room.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr const char* kLayerName = "KeyHelp_Layer";
constexpr const char* kClose = "KeyHelp_Close";
constexpr float kWidth = 1120;
constexpr float kKeysWidth = 420;
constexpr float kHelpPadding = 40;
constexpr float kTitle = 80;
constexpr float kRow = 72;
constexpr float kButton = 110;
constexpr float kHeight =
    kHelpPadding + kTitle + std::size(kKeyHelpRows) * kRow + 28 + kButton + kHelpPadding;
// Where the room is short the rows stand closer; upright, each key stands over its meaning.
constexpr float kShortRow = 60;
constexpr float kUprightWidth = 680;
constexpr float kUprightLine = 68;
constexpr float kUprightMeaning = 88;  // two lines of a long meaning
constexpr float kLowWidth = 1800, kCloseWidth = 508;
// The low card's edges, header, and each further line of a meaning that wraps.
constexpr float kLowPadding = 20, kLowHeader = 110, kLowLine = 36;

ui::Object* Layer(const platform::Screen& screen) {
  return const_cast<platform::Screen&>(screen).scene().root().FindOptionalChild(kLayerName);
}

ui::Object* Build(platform::Screen& screen) {
  ui::Scene& s = screen.scene();
  const platform::SettingsStore* store = screen.services().store;
  const bool russian = store && store->GetString("Language") == "RU";
  // The veil is one big button: a tap beside the card closes it too.
  ui::Button* veil = MakeButton(s, nullptr, kLayerName, kClose, "", palette::kVeil);
  Fill(veil);
  veil->corner_radius = 0;
  ui::Image* card = Card(s, veil, "KeyHelp_Card");
  Place(card, Pin(kCenter).Size(kWidth, kHeight));
  ui::Text* title = Label(s, card, "KeyHelp_Title", Say(Word::kKeysTitle, russian), 48);
  Place(title, Pin(kTop).At(0, kHelpPadding).Size(kWidth - 2 * kHelpPadding, kTitle));
  float y = kHelpPadding + kTitle;
  for (const KeyHelpRow& row : kKeyHelpRows) {
    ui::Image* plate = Plate(s, card, "KeyHelp_Keys", palette::kPlate, 12);
    Place(plate, Pin(kTopLeft).At(kHelpPadding, y + 6).Size(kKeysWidth, kRow - 12));
    Label(s, plate, "KeyHelp_KeysText", row.keys, 34, palette::kCream);
    ui::Text* what = Label(s, card, "KeyHelp_What", Say(row.what, russian), 34, palette::kInk);
    Place(what, Pin(kTopLeft)
                    .At(kHelpPadding + kKeysWidth + 30, y)
                    .Size(kWidth - 2 * kHelpPadding - kKeysWidth - 30, kRow));
    what->align = ui::TextAlign::kLeft;
    y += kRow;
  }
  ui::Button* close =
      MakeButton(s, card, "KeyHelp_CloseBut", kClose, Say(Word::kKeyHelpClose, russian));
  Place(close, Pin(kBottom).At(0, -kHelpPadding).Size(508, kButton));
  close->FindText()->font_size = 36;
  screen.AddOperation(kClose, [&screen] { ShowKeyHelp(screen, false); });
  return veil;
}

// The keys' rows at a window's shape: as drawn above on a landscape window with room; closer
// together where the room above the bar is short; on a window held upright each key over its
// meaning in a narrower card. Returns the card's size.
ui::Vec2 ArrangeCard(ui::Object& card, bool upright, bool short_room) {
  const float width = upright ? kUprightWidth : kWidth;
  if (ui::Object* heading = card.FindOptionalChild("KeyHelp_Title"))
    static_cast<ui::Text*>(heading)->align = ui::TextAlign::kCenter;
  const float row = upright ? kUprightLine + kUprightMeaning : short_room ? kShortRow : kRow;
  const float title = short_room && !upright ? kShortRow : kTitle;
  std::vector<ui::Object*> plates, whats;
  ui::Object* heading = nullptr;
  ui::Object* close = nullptr;
  for (const auto& child : card.children()) {
    if (child->name == "KeyHelp_Keys") plates.push_back(child.get());
    if (child->name == "KeyHelp_What") whats.push_back(child.get());
    if (child->name == "KeyHelp_Title") heading = child.get();
    if (child->name == "KeyHelp_CloseBut") close = child.get();
  }
  const float inner = width - 2 * kHelpPadding;
  if (heading) Place(heading, Pin(kTop).At(0, kHelpPadding).Size(inner, title));
  float y = kHelpPadding + title;
  for (size_t i = 0; i < plates.size() && i < whats.size(); ++i) {
    if (upright) {
      Place(plates[i], Pin(kTopLeft).At(kHelpPadding, y + 6).Size(inner, kUprightLine - 12));
      Place(whats[i],
            Pin(kTopLeft).At(kHelpPadding, y + kUprightLine).Size(inner, kUprightMeaning));
    } else {
      Place(plates[i], Pin(kTopLeft).At(kHelpPadding, y + 6).Size(kKeysWidth, row - 12));
      Place(whats[i],
            Pin(kTopLeft).At(kHelpPadding + kKeysWidth + 30, y).Size(inner - kKeysWidth - 30, row));
    }
    y += row;
  }
  const float high = y + (short_room && !upright ? 8 : 28) + kButton + kHelpPadding;
  if (close) Place(close, Pin(kBottom).At(0, -kHelpPadding).Size(508, kButton));
  card.rect.size = {width, high};
  return card.rect.size;
}

// On a low landscape window under the campaign's warning line: the title beside Close, the rows
// in two columns below, so that the card is low enough to leave the warning line free.
ui::Vec2 ArrangeLowCard(ui::Object& card) {
  constexpr float kKeys = 380, kGapX = 24, kColumnGap = 40;
  constexpr size_t kLines = (std::size(kKeyHelpRows) + 1) / 2;
  const float inner = kLowWidth - 2 * kLowPadding;
  const float column = (inner - kColumnGap) / 2;
  std::vector<ui::Object*> plates, whats;
  for (const auto& child : card.children()) {
    if (child->name == "KeyHelp_Keys") plates.push_back(child.get());
    if (child->name == "KeyHelp_What") whats.push_back(child.get());
    if (child->name == "KeyHelp_Title") {
      Place(
          child.get(),
          Pin(kTopLeft).At(kLowPadding, kLowPadding).Size(inner - kCloseWidth - kGapX, kLowHeader));
      static_cast<ui::Text*>(child.get())->align = ui::TextAlign::kLeft;
    }
    if (child->name == "KeyHelp_CloseBut")
      Place(child.get(),
            Pin(kTopRight).At(-kLowPadding, kLowPadding).Size(kCloseWidth, kLowHeader));
  }
  // A meaning that wraps gets a taller row.
  const float top = kLowPadding + kLowHeader + 12;
  const float meaning = column - kKeys - kGapX;
  float lowest = top, y = top;
  for (size_t i = 0; i < plates.size() && i < whats.size(); ++i) {
    if (i % kLines == 0) y = top;  // a new column
    const auto* what = static_cast<const ui::Text*>(whats[i]);
    // Measured a little narrower than drawn: the renderer breaks a line before it is quite full.
    const int lines = WrappedLines(what->text, what->font_size, meaning * 0.9f);
    const float row = kShortRow + static_cast<float>(lines - 1) * kLowLine;
    const float x = kLowPadding + static_cast<float>(i / kLines) * (column + kColumnGap);
    Place(plates[i],
          Pin(kTopLeft).At(x, y + (row - kShortRow) / 2 + 6).Size(kKeys, kShortRow - 12));
    Place(whats[i], Pin(kTopLeft).At(x + kKeys + kGapX, y).Size(meaning, row));
    y += row;
    lowest = std::max(lowest, y);
  }
  card.rect.size = {kLowWidth, lowest + kLowPadding};
  return card.rect.size;
}

}  // namespace

void ShowKeyHelp(platform::Screen& screen, bool shown) {
  ui::Object* layer = Layer(screen);
  if (!layer) {
    if (!shown) return;
    layer = Build(screen);
  }
  // Topmost, and as large as the window's shape allows.
  layer->SetParent(&screen.scene().root());
  if (ui::Object* card = layer->FindChild("KeyHelp_Card")) {
    // Above the campaign's bar, when the screen has one.
    const ui::Object& root = screen.scene().root();
    const ui::Vec2 size = root.rect.size;
    float room = size.y;
    const ui::Object* bar = root.FindOptionalChild("MainBar");
    const bool has_bar = bar && bar->ShownInHierarchy();
    if (has_bar)
      room = bar->WorldTransform().Apply({0, 0}).y / screen.scene().screen_mapping().scale.y;
    const bool upright = size.x < size.y;
    const bool short_room = room - 2 * kMargin < kHeight;
    const ui::Vec2 card_size = ArrangeCard(*card, upright, short_room);
    const float scale =
        std::min({1.0f, (size.x - 2 * kMargin) / card_size.x, (room - 2 * kMargin) / card_size.y});
    // Centred in the window, raised as far as it must be to clear the bar.
    const float bottom = (size.y + card_size.y * scale) / 2;
    card->rect.position = {0, std::min(0.0f, room - kMargin - bottom)};
    card->rect.scale = {scale, scale};
    // On the campaign the card keeps below the warning line: a low window takes the low card
    // there.
    const float warning = CardTopUnderWarning(size);
    if (has_bar && !upright && bottom - card_size.y * scale + card->rect.position.y < warning) {
      const ui::Vec2 low = ArrangeLowCard(*card);
      const float s =
          std::min({1.0f, (size.x - 2 * kMargin) / low.x, (room - kMargin - warning) / low.y});
      card->rect.scale = {s, s};
      card->rect.position = {0, warning + low.y * s / 2 - size.y / 2};
    }
  }
  layer->SetShown(shown);
}

bool KeyHelpShown(const platform::Screen& screen) {
  const ui::Object* layer = Layer(screen);
  return layer && layer->shown();
}

}  // namespace layout
