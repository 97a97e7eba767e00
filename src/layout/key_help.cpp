#include "layout/key_help.h"

#include <algorithm>
#include <string>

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
    const ui::Vec2 root = screen.scene().root().rect.size;
    const float scale =
        std::min({1.0f, (root.x - 2 * kMargin) / kWidth, (root.y - 2 * kMargin) / kHeight});
    card->rect.scale = {scale, scale};
  }
  layer->SetShown(shown);
}

bool KeyHelpShown(const platform::Screen& screen) {
  const ui::Object* layer = Layer(screen);
  return layer && layer->shown();
}

}  // namespace layout
