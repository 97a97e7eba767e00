// The main bar, the event list and the loading and blocking layers of a campaign screen.
#include "layout/campaign_country.h"
#include "layout/campaign_parts.h"
#include "layout/panel_registry.h"
#include "layout/screens.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kRound = 96;
constexpr float kEndTurnHeight = 104;
// The coloured tab at the right end of the end-of-turn button, where the chevrons sit (narrower
// on narrow windows).
constexpr float kEndTurnTab = 84;
constexpr float kEndTurnTabNarrow = 66;
constexpr float kPlateHeight = 84;
// How often the bar looks at the window's width, the warning line and the turn being played;
// the same period as the map's watch, so that an idle screen wakes once for both.
constexpr double kBarPoll = 0.015;
// The smallest a word that is not a button's caption is drawn, in window pixels.
constexpr float kGoalWordPixels = 12;

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// A round button of the bar: an iron rim, the disc in the player's colour with a soft gloss, and
// its icon (tinted by the world state where it has a link, cream otherwise).
ui::Button* RoundButton(ui::Scene& s, ui::Object* parent, const std::string& name,
                        const std::string& op, const std::string& icon,
                        ui::Ref<ui::Image>* inside) {
  ui::Object* slot = s.Create(parent, name + "_Slot");
  Place(slot, Pin(kLeft).Size(kRound, kRound));
  ui::Image* rim = Plate(s, slot, "Rim", palette::kIron, (kRound + 8) / 2);
  Place(rim, Pin(kCenter).Size(kRound + 8, kRound + 8));
  rim->outline = palette::kIronDark;
  rim->outline_width = 3;
  ui::Button* b = MakeButton(s, slot, name, op, "");
  Fill(b);
  b->corner_radius = kRound / 2;
  b->outline = palette::kIronDark;
  b->outline_width = 3;
  ui::Image* gloss = Plate(s, b, "Gloss", {1, 1, 1, 0.16f}, 20);
  Place(gloss, Pin(kTop).At(0, 8).Size(kRound - 34, 38));
  ui::Image* icon_image = Picture(s, b, name + "_Icon", icon, palette::kCream);
  Place(icon_image, Pin(kCenter).Size(58, 58));
  if (inside) *inside = icon_image;
  return b;
}

// The word over a figure of the bar, so that a newcomer knows what the number counts. In the
// regular weight: the bold one ran past the end of the narrowest plate, and a smaller type would
// be unreadable on a small window.
ui::Text* FigureCaption(ui::Scene& s, ui::Object* plate, const std::string& name,
                        const std::string& text) {
  ui::Text* caption = Label(s, plate, name, text, 24, palette::kBrassLight);
  caption->bold = false;
  caption->align = ui::TextAlign::kLeft;
  return caption;
}

// Two chevrons pointing on, in a 56 x 56 box: the end-of-turn button's "next".
std::vector<std::vector<ui::Vec2>> Chevrons() {
  std::vector<std::vector<ui::Vec2>> rings;
  for (float dx : {2.0f, 22.0f}) {
    rings.push_back(
        {{dx + 2, 6}, {dx + 14, 6}, {dx + 32, 28}, {dx + 14, 50}, {dx + 2, 50}, {dx + 20, 28}});
  }
  return rings;
}

std::vector<std::vector<ui::Vec2>> PauseBars() {
  return {{{14, 10}, {24, 10}, {24, 46}, {14, 46}}, {{32, 10}, {42, 10}, {42, 46}, {32, 46}}};
}

std::vector<std::vector<ui::Vec2>> VideoSign() {
  // A screen with a play mark cut out of it.
  return {{{6, 12}, {50, 12}, {50, 44}, {6, 44}}, {{22, 19}, {37, 28}, {22, 37}}};
}

// The widths the bar is laid out for: one row from 4:3 (1440 wide at 1080 high) up; two rows, as
// on a phone held upright, from 960 up. Landscape windows between 1440 and `kSmallestRowScale` of
// it draw the single row smaller; upright and narrower ones get the two rows, drawn smaller only
// below 960. Such a window is a phone's, where a reference pixel is drawn at its smallest (0.68
// screen pixels): two rows drawn below `kSmallestTwoRowScale` would leave the round buttons under
// a finger's width, so the narrowest windows get the narrow two rows instead, laid out
// `kNarrowWidth` wide: a smaller shield, the five round buttons in the upper row and the figures
// with the end-of-turn button in the lower one.
constexpr float kOneRowWidth = 1440;
constexpr float kTwoRowWidth = 960;
constexpr float kNarrowWidth = 754;
constexpr float kSmallestRowScale = 0.75f;
constexpr float kSmallestTwoRowScale = 0.675f;
constexpr float kResourcesX = 198;
// The narrow rows' shield (of the big one's size), the plates' start right of it and the
// end-of-turn button's width.
constexpr float kNarrowShield = 0.72f, kNarrowResourcesX = 139, kNarrowEndTurn = 260;
// The narrow rows are lower than the bar's, no higher together than the two rows they stand
// for on those windows, so that the map and the cards over it keep their room; the end-of-turn
// button a finger high, its shadow inside the window.
constexpr float kNarrowRow = 100, kNarrowEndTurnHigh = 93;
// Where the shield and the goal's tab over it stand, from the bar's bottom left.
constexpr Spot kShieldSpot = Pin(kBottomLeft).At(kMargin - 7, -1);
constexpr ui::Vec2 kShieldFrame = {154, 176};

}  // namespace

BarShape ShapeOfBar(ui::Vec2 root) {
  const float width = std::max(root.x, 1.0f);
  BarShape shape;
  shape.width = width;
  if (width < kOneRowWidth) {
    if (width >= root.y && width / kOneRowWidth >= kSmallestRowScale) {
      shape.scale = width / kOneRowWidth;
      shape.width = kOneRowWidth;
    } else {
      shape.rows = 2;
      if (width < kSmallestTwoRowScale * kTwoRowWidth) {
        shape.narrow = true;
        shape.scale = width / kNarrowWidth;
        shape.width = kNarrowWidth;
      } else if (width < kTwoRowWidth) {
        shape.scale = width / kTwoRowWidth;
        shape.width = kTwoRowWidth;
      }
    }
  }
  shape.height = shape.narrow ? 2 * kNarrowRow : shape.rows * kBar;
  return shape;
}

namespace {

// The figures' parts inside their plates: the icon left of the figure under the word (narrow
// rows: a smaller icon and figure under a word across the plate's top).
void PlaceFigures(const BarParts& p, bool narrow) {
  const float icon = narrow ? 40 : 58, figure = narrow ? 34 : 46;
  const float top = narrow ? 32 : 26, word_x = narrow ? 10 : 72;
  Place(p.gold_icon.Get(), Pin(kLeft).At(narrow ? 8 : 12, narrow ? 14 : 0).Size(icon, icon));
  const float shield_w = narrow ? 30 : 42, shield_h = narrow ? 34 : 48;
  Place(p.army_back.Get(),
        Pin(kLeft).At(narrow ? 6 : 10, narrow ? 8 : -9).Size(shield_w, shield_h));
  Place(p.army_front.Get(),
        Pin(kLeft).At(narrow ? 20 : 30, narrow ? 20 : 9).Size(shield_w, shield_h));
  for (const ui::Ref<ui::Text>* text : {&p.gold, &p.armies}) {
    Fill(text->Get(), narrow ? 54 : 82 + (text == &p.armies ? 4 : 0), top, narrow ? 6 : 10, 0);
    text->Get()->font_size = figure;
  }
  for (const ui::Ref<ui::Text>* word : {&p.gold_caption, &p.army_caption}) {
    Fill(word->Get(), word_x, narrow ? 2 : 4, narrow ? 6 : 4, 0);  // a strip along the top
    word->Get()->rect.anchor_max.y = 0;
    word->Get()->rect.size.y = narrow ? 32 : 30;
  }
}

// The bar follows the window's width: from 4:3 to the reference 16:9 its plates, gaps and the
// end-of-turn button narrow so that nothing overlaps; wider windows leave room in the middle.
// On narrower windows the resources and the panel buttons take the upper row and the pause,
// video and end-of-turn buttons the lower one; on the narrowest the five round buttons take the
// upper row and the figures with the end-of-turn button the lower one. `pixels`: the window's
// pixels per reference pixel.
void ArrangeBar(const BarParts& p, ui::Vec2 root, float pixels) {
  const float root_width = root.x;
  const BarShape shape = ShapeOfBar(root);
  const float width = shape.width;
  const bool one_row = shape.rows == 1, narrow = shape.narrow;
  const float t = one_row ? std::clamp((width - 1440) / 480, 0.0f, 1.0f) : 1.0f;
  const float gap = narrow ? 10 : Lerp(12, 20, t);
  const float group_gap = narrow ? 20 : Lerp(12, 28, t);
  const float resources_x = one_row  ? Lerp(174, kResourcesX, t)
                            : narrow ? kNarrowResourcesX
                                     : kResourcesX;
  const float end_turn = narrow ? kNarrowEndTurn : Lerp(300, 500, t);
  // Two rows: the plates share what the upper row leaves beside the panel buttons (the lower
  // one beside the end-of-turn button when narrow); the end-of-turn button takes its full width.
  const float beside = narrow ? group_gap + end_turn : group_gap + 3 * kRound + 2 * gap;
  const float plate = one_row ? Lerp(188, 230, t)
                              : std::clamp((width - kMargin - resources_x - 12 - beside) / 2,
                                           narrow ? 150.0f : 188.0f, 230.0f);
  // The rows' middles from the bar's: the plates' and the panel buttons', the others'.
  const float upper = one_row ? 0 : narrow ? -kNarrowRow / 2 : -kBar / 2, lower = -upper;
  const float plates_row = narrow ? lower : upper, pause_row = narrow ? upper : lower;
  if (ui::Object* bar = p.bar.Get()) {
    Place(bar, Pin(kBottomLeft).Size(width - root_width, shape.height));
    bar->rect.anchor_max = {1, 1};
    bar->rect.scale = {shape.scale, shape.scale};
  }
  const float shield = narrow ? kNarrowShield : 1;
  // The frame, the shield inside it and the tap over both, at the frame's scale.
  for (const ui::Ref<ui::Object>& part : p.shield) {
    ui::Object* o = part.Get();
    if (!o) continue;
    const float inside = o == p.shield[1].Get() ? 1 : 0;
    Place(o, kShieldSpot
                 .At(kShieldSpot.offset.x + 7 * inside * shield,
                     kShieldSpot.offset.y - 7 * inside * shield)
                 .Size(kShieldFrame.x - 14 * inside, kShieldFrame.y - 16 * inside));
    o->rect.scale = {shield, shield};
  }
  // The goal's tab (laid out with the ledger) on the shield's frame.
  if (ui::Object* tab = p.bar ? p.bar->FindOptionalChild("Bar_Goal") : nullptr)
    tab->rect.position.y = -kShieldFrame.y * shield - 1;
  PlaceFigures(p, narrow);
  if (ui::Object* o = p.resources.Get())
    Place(o, Pin(kLeft).At(resources_x, plates_row).Size(2 * plate + 12, kPlateHeight));
  if (ui::Object* o = p.gold_plate.Get()) Place(o, Pin(kLeft).Size(plate, kPlateHeight));
  if (ui::Object* o = p.army_plate.Get())
    Place(o, Pin(kLeft).At(plate + 12, 0).Size(plate, kPlateHeight));
  const float buttons_x = narrow ? kResourcesX - 8 : resources_x + 2 * plate + 12 + group_gap;
  if (ui::Object* o = p.left_divider.Get()) {
    Place(o, Pin(kLeft).Pivot(kCenter).At(buttons_x - group_gap / 2, upper).Size(3, 88));
    o->SetShown(!narrow);
  }
  for (size_t i = 0; i < p.left_buttons.size(); ++i) {
    if (ui::Object* o = p.left_buttons[i].Get()) {
      Place(o, Pin(kLeft).At(buttons_x + i * (kRound + gap), upper).Size(kRound, kRound));
    }
  }
  float x = -kMargin;
  if (ui::Object* o = p.end_turn_slot.Get()) {
    const float high = narrow ? kNarrowEndTurnHigh : kEndTurnHeight;
    Place(o, Pin(kRight).At(x, lower - (kEndTurnHeight - high) / 2).Size(end_turn, high));
  }
  if (!narrow) x -= end_turn + group_gap;
  for (size_t i = p.right_buttons.size(); i-- > 0;) {
    if (ui::Object* o = p.right_buttons[i].Get())
      Place(o, Pin(kRight).At(x, pause_row).Size(kRound, kRound));
    x -= kRound + gap;
  }
  if (ui::Object* o = p.right_divider.Get())
    Place(o, Pin(kRight).Pivot(kCenter).At(x + gap - group_gap / 2, pause_row).Size(3, 88));
  // Words drawn no smaller than the goals on the window: the figures' words as a text, the
  // end-of-turn words as a caption.
  const float drawn = std::max(pixels * shape.scale, 1e-3f);
  for (const ui::Ref<ui::Text>* caption : {&p.gold_caption, &p.army_caption}) {
    if (ui::Text* text = caption->Get()) text->font_size = std::max(24.0f, kGoalWordPixels / drawn);
  }
  const float tab = Lerp(kEndTurnTabNarrow, kEndTurnTab, t);
  if (ui::Image* face = p.end_turn_face.Get()) Fill(face, 7, 7, tab, 7);
  if (ui::Image* chevrons = p.end_turn_chevrons.Get()) {
    Place(chevrons, Pin(kRight).Pivot(kCenter).At(-tab / 2 + 2, 0).Size(56, 56));
    chevrons->rect.scale = {tab / kEndTurnTab, tab / kEndTurnTab};
  }
  if (ui::Text* text = p.end_turn_text.Get()) {
    // On one line, measured by the type's own widths: a guess per letter let the Russian words
    // wrap onto a second line that filled the face to its edges.
    // Where that would be under the goals, the words are set at the goals' size and take two
    // lines.
    const float face = end_turn - tab - 12;
    text->font_size =
        std::max({OneLineSize(face - 32, {text->text}, 44), 24.0f, kGoalTextPixels / drawn});
  }
  // The blocking layer is not inside the bar: its veil and the turn sign follow the bar's size
  // and scale by hand.
  const float k = shape.scale;
  if (ui::Object* veil = p.veil.Get()) {
    Place(veil, Pin(kBottomLeft).At(180 * k, 0).Size(-180 * k, shape.height * k));
    veil->rect.anchor_max = {1, 1};
  }
  if (ui::Object* o = p.turn_sign.Get()) {
    Place(o, Pin(kBottomLeft)
                 .Pivot(kLeft)
                 .At(resources_x * k, -(shape.height / 2 - plates_row) * k)
                 .Size(2 * plate + 12, kPlateHeight));
    o->rect.scale = {k, k};
  }
}

// The warning line sits in an amber-edged pill that is as wide as its longest line and hidden
// while the line is blank.
constexpr float kWarningSize = 34;

// The warning's lines that show anything.
std::vector<std::string> ShownLines(const std::string& text) {
  std::vector<std::string> shown;
  for (size_t at = 0; at <= text.size();) {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string line = text.substr(at, end - at);
    if (line.find_first_not_of(' ') != std::string::npos) shown.push_back(std::move(line));
    at = end + 1;
  }
  return shown;
}

void FitWarning(const BarParts& p) {
  ui::Image* pill = p.warning_pill.Get();
  const ui::Text* text = p.warning.Get();
  if (!pill || !text) return;
  const std::vector<std::string> shown = ShownLines(text->text);
  pill->SetShown(!shown.empty());
  if (shown.empty()) return;
  float longest = 0;  // the widest line at the warning's size
  for (const std::string& line : shown) longest = std::max(longest, TextWidth(line, kWarningSize));
  float height = shown.size() * 44.0f + 22;
  float width = longest + 80;
  // The warning runs in the middle of what the panels beside the map leave free of it; a line
  // longer than that room is drawn smaller, pill and words alike, but never too small to read:
  // then it wraps into lines as wide as the room.
  const ui::Scene& scene = pill->scene();
  float left = 0, right = scene.root().rect.size.x;
  if (p.panels) p.panels->FreeSpan(scene, kMargin + height, left, right);
  const float room = std::max(right - left - 2 * kMargin, 1.0f);
  const float pixels = std::abs(scene.screen_mapping().scale.y);
  const float readable = std::min(1.0f, kGoalTextPixels / (kWarningSize * pixels));
  float scale = std::min(1.0f, room / width);
  if (scale < readable) {
    scale = readable;
    width = room / scale;
    int lines = 0;
    for (const std::string& line : shown) lines += WrappedLines(line, kWarningSize, width - 80);
    height = lines * 44.0f + 22;
  }
  pill->corner_radius = std::min(height / 2, 34.0f);
  const float middle = (left + right - scene.root().rect.size.x) / 2;
  Place(pill, Pin(kTop).At(middle, kMargin).Size(width, height));
  pill->rect.scale = {scale, scale};
  // The text is centred in its box: the box is the pill's.
  if (ui::Text* line = p.warning.Get()) {
    Place(line, Pin(kTop).At(middle, kMargin).Size(width, height));
    line->rect.scale = {scale, scale};
  }
}

// Where the panels beside the map leave the warning its room, to tell when it must fit again.
float WarningRoom(const BarParts& p) {
  const ui::Text* text = p.warning.Get();
  if (!text || !p.panels) return 0;
  float left = 0, right = 0;
  p.panels->FreeSpan(text->scene(), kReferenceHeight, left, right);
  return left * 1e4f + right;
}

// The sign that the computer is playing: the acting country's shield and name, and three dots
// that light in turn for as long as the turn runs.
// The widest name among the campaign's countries, in type sizes, worked out again only when the
// names change: the bar's poll asks for it many times a second during the computer's turn.
struct LongestName {
  // What it was measured on: the world state's names, the map data's standing in for blank ones.
  std::vector<std::string> names;
  const ScenarioData* scenario = nullptr;
  size_t countries = 0;
  float ems = 1;
};

void ShowTurn(const GeneralScr& g, const BarParts& p, double now, LongestName& longest) {
  const int32_t c = g.TheNext_SelectedCountry;
  ui::Image* sign = p.turn_sign.Get();
  // Until a computer-run country is acting (the player's own accounts come first), the sign stays
  // hidden: it never shows the country that acted before, nor an empty shield.
  const bool acting =
      c >= 0 && c < static_cast<int32_t>(g.Countries_Colors.size()) && !g.PlayedByHand(c);
  if (sign) sign->SetShown(acting);
  if (!acting) return;
  if (ui::Image* shield = p.turn_shield.Get()) shield->color = g.Countries_Colors[c];
  if (ui::Image* arms = p.turn_arms.Get()) {
    if (c < static_cast<int32_t>(g.Countries_FlagsColors.size()))
      arms->color = g.Countries_FlagsColors[c];
    if (c < static_cast<int32_t>(g.Countries_Flags.size())) arms->picture = g.Countries_Flags[c];
  }
  if (ui::Text* name = p.turn_name.Get()) {
    // A store without a language fills no names; the map data's own stand in for them.
    const auto name_of = [&g](int32_t k) {
      std::string text =
          k < static_cast<int32_t>(g.Countries_Names.size()) ? g.Countries_Names[k] : "";
      if (text.empty() && g.scenario && k < static_cast<int32_t>(g.scenario->countries.size()))
        text = g.scenario->countries[k].name_en;
      return text;
    };
    name->text = name_of(c);
    // One size for every country of the campaign, the one at which the longest name fits on a
    // line: the sign does not change size from one country to the next, nor wrap a long name.
    if (g.Countries_Names != longest.names || g.scenario != longest.scenario ||
        g.Countries_Colors.size() != longest.countries) {
      float widest = 1;  // in type sizes
      for (int32_t k = 0; k < static_cast<int32_t>(g.Countries_Colors.size()); ++k)
        widest = std::max(widest, TextWidth(name_of(k), 1));
      longest = {g.Countries_Names, g.scenario, g.Countries_Colors.size(), widest};
    }
    name->font_size = std::clamp(name->LocalSize().x / longest.ems, 22.0f, 34.0f);
  }
  const int lit = static_cast<int>(now / 0.3) % 3;
  for (int i = 0; i < 3; ++i) {
    if (ui::Image* dot = p.turn_dots[i].Get()) dot->color.a = i == lit ? 1.0f : 0.3f;
  }
}

routines::Task WatchBar(GeneralScr* g, BarParts parts) {
  // The warning's pill is fitted again only when its words or the window's width changed.
  std::string warned;
  float warned_width = -1, warned_room = -1;
  LongestName longest;
  for (;;) {
    co_await routines::Poll(kBarPoll);
    if (const ui::Text* warning = parts.warning.Get()) {
      const float width = warning->scene().root().rect.size.x;
      const float room = WarningRoom(parts);
      if (warning->text != warned || width != warned_width || room != warned_room) {
        FitWarning(parts);
        warned = warning->text;
        warned_width = width;
        warned_room = room;
      }
    }
    for (const auto& [rim, button] : parts.rims) {
      if (rim.Get() && button.Get() && rim->shown() != button->shown())
        rim->SetShown(button->shown());
    }
    const ui::Image* blocker = g->BlockingPanel.Get();
    if (blocker && blocker->ShownInHierarchy()) {
      ShowTurn(*g, parts, g->scheduler().now(), longest);
    } else if (ui::Image* sign = parts.turn_sign.Get()) {
      sign->SetShown(false);  // filled afresh before it is seen again
    }
  }
}

// The end-of-turn button: the player's colour (the button's own image, which the world state
// tints) shows as a trim and as the tab of the chevrons; a brass face carries the words.
ui::Object* LayEndTurn(ui::Scene& s, GeneralScr& g, ui::Object* bar, BarParts& parts,
                       bool russian) {
  ui::Object* slot = s.Create(bar, "TheNextButton_Slot");
  ui::Image* shadow = Plate(s, slot, "Shadow", {0, 0, 0, 0.35f}, 20);
  Fill(shadow, 2, 5, -2, -5);
  ui::Button* next = MakeButton(s, slot, "TheNextButton", "TheNext_Act", "", palette::kWarRed);
  Fill(next);
  next->corner_radius = 18;
  next->outline = palette::kIronDark;
  next->outline_width = 2;
  ui::Image* face = Plate(s, next, "Face", palette::kBrass, 13);
  Fill(face, 7, 7, kEndTurnTab, 7);
  face->outline = palette::kBrassDark;
  face->outline_width = 2;
  ui::Image* shine =
      Plate(s, face, "Shine",
            {palette::kBrassLight.r, palette::kBrassLight.g, palette::kBrassLight.b, 0.6f}, 10);
  Fill(shine, 4, 3, 4, 0);
  shine->rect.anchor_max.y = 0.48f;
  ui::Image* shade =
      Plate(s, face, "Shade",
            {palette::kBrassDeep.r, palette::kBrassDeep.g, palette::kBrassDeep.b, 0.5f}, 10);
  Fill(shade, 4, 0, 4, 3);
  shade->rect.anchor_min.y = 0.72f;
  ui::Text* words =
      Label(s, face, "TheNextButton_Text", Say(Word::kEndTurn, russian), 44, palette::kInk);
  words->halo = {palette::kBrassLight.r, palette::kBrassLight.g, palette::kBrassLight.b, 0.5f};
  words->halo_width = 1.5f;
  ui::Image* inside = s.Create<ui::Image>(next, "TheNextButton_Inside");
  Place(inside, Pin(kRight).Pivot(kCenter).At(-kEndTurnTab / 2 + 2, 0).Size(56, 56));
  inside->polygon = Chevrons();
  inside->color = palette::kCream;
  g.TheNextButton = next;
  g.TheNextButton_Inside = inside;
  parts.end_turn_text = words;
  parts.end_turn_face = face;
  parts.end_turn_chevrons = inside;
  return slot;
}

}  // namespace

bool Russian(const GeneralScr& g) {
  return g.screen && g.screen->services().store &&
         g.screen->services().store->GetString("Language") == "RU";
}

BarParts LayMainBar(ui::Scene& s, GeneralScr& g, Labels& labels) {
  (void)labels;
  BarParts parts;
  const bool russian = Russian(g);
  ui::Image* bar = s.Create<ui::Image>(nullptr, "MainBar");
  Place(bar, Pin(kBottomLeft).Size(0, kBar));
  bar->rect.anchor_max = {1, 1};
  bar->color = palette::kWoodDark;
  bar->raycast_target = true;
  // The wood tiles along the bar (its iron trim with rivets runs along the top of the picture).
  ui::Object* wood = Group(s, bar, "Wood");
  wood->clip_children = true;
  for (int k = 0; k * 512 < 2560; ++k)
    Place(Picture(s, wood, "WoodTile", "ui/wood"), Pin(kTopLeft).At(k * 512, 0).Size(512, kBar));
  parts.bar = bar;

  // The acting country's big shield stands up out of the bar, framed in brass.
  ui::Image* frame = Picture(s, bar, "MainShield_Frame", "icons/region_shield", palette::kBrass);
  ui::Image* shield = Picture(s, bar, "MainShield_Color", "icons/region_shield");
  g.MainShield_Color = shield;
  ui::Image* emblem = Picture(s, shield, "MainShield_Ico", "");
  Place(emblem, Pin({0.5f, 0.46f}).Pivot(kCenter).Size(104, 104));
  g.MainShield_Ico = emblem;
  ui::Image* rim = Picture(s, shield, "MainShield_Rim", "icons/region_shield_rim");
  Fill(rim);
  // The shield is the player's country: a tap on it opens the country panel.
  ui::Button* tap = MakeButton(s, bar, "MainShield_But", "CTR_Open", "", {0, 0, 0, 0});
  parts.shield[0] = frame;
  parts.shield[1] = shield;
  parts.shield[2] = tap;

  ui::Object* resources = s.Create(bar, "MainResources_Gob");
  g.MainResources_Gob = resources;
  parts.resources = resources;
  ui::Image* gold_plate = Plate(s, resources, "GoldPlate", palette::kPlate, 14);
  parts.gold_plate = gold_plate;
  parts.gold_icon = Picture(s, gold_plate, "GoldIcon", "icons_full/gold");
  ui::Text* gold = Label(s, gold_plate, "MainGoldText", "0", 46, palette::kCream);
  parts.gold = gold;
  parts.gold_caption =
      FigureCaption(s, gold_plate, "GoldCaption", Say(Word::kGoldCaption, russian));
  gold->align = ui::TextAlign::kLeft;
  g.MainGoldText = gold;
  ui::Image* army_plate = Plate(s, resources, "ArmyPlate", palette::kPlate, 14);
  parts.army_plate = army_plate;
  parts.army_back = g.MainArmyShield_1 = Shield(s, army_plate, "MainArmyShield_1", nullptr);
  parts.army_front = g.MainArmyShield_2 = Shield(s, army_plate, "MainArmyShield_2", nullptr);
  ui::Text* armies = Label(s, army_plate, "MainArmyText", "0", 46, palette::kCream);
  parts.armies = armies;
  parts.army_caption =
      FigureCaption(s, army_plate, "ArmyCaption", Say(Word::kArmiesCaption, russian));
  armies->align = ui::TextAlign::kLeft;
  g.MainArmyText = armies;

  ui::Image* left_divider = Plate(s, bar, "Divider", {0, 0, 0, 0.45f}, 1);
  parts.left_divider = left_divider;
  g.Mini_Country_But =
      RoundButton(s, bar, "Mini_Country_But", "CTR_Open", "", &g.Mini_Country_Inside);
  g.Mini_Eco_But = RoundButton(s, bar, "Mini_Eco_But", "ECO_Open", "", &g.Mini_Eco_Inside);
  CoinStack(s, g.Mini_Eco_Inside.Get(), 58);
  g.Mini_Diplomacy_But = RoundButton(s, bar, "Mini_Diplomacy_But", "Dip_TabOnOpen", "icons/plea",
                                     &g.Mini_Diplomacy_Inside);
  parts.left_buttons = {g.Mini_Country_But->parent(), g.Mini_Eco_But->parent(),
                        g.Mini_Diplomacy_But->parent()};
  // The diplomacy panel opens from the round button; this second link, which the world state
  // colours like the others, has no place of its own on the bar.
  g.DiploButton =
      RoundButton(s, bar, "DiploButton", "Dip_TabOnOpen", "icons/attitude", &g.DiploButton_Inside);
  g.DiploButton->parent()->SetShown(false);

  ui::Image* right_divider = Plate(s, bar, "Divider", {0, 0, 0, 0.45f}, 1);
  parts.right_divider = right_divider;
  ui::Button* pause = RoundButton(s, bar, "PauseButton", "Pause_Open", "", nullptr);
  if (ui::Image* icon = dynamic_cast<ui::Image*>(pause->FindChild("PauseButton_Icon")))
    icon->polygon = PauseBars();
  g.PauseButton = pause;
  ui::Button* ads = RoundButton(s, bar, "ADs_Button", "ADs_Open", "", nullptr);
  if (ui::Image* icon = dynamic_cast<ui::Image*>(ads->FindChild("ADs_Button_Icon")))
    icon->polygon = VideoSign();
  g.ADs_Button = ads;
  ui::Image* dot = Plate(s, ads, "ADs_AvaliablePoint", palette::kReady, 14);
  dot->outline = palette::kIronDark;
  dot->outline_width = 3;
  Place(dot, Pin(kTopRight).Pivot(kCenter).At(-12, 12).Size(28, 28));
  dot->SetShown(false);
  g.ADs_AvaliablePoint = dot;
  parts.right_buttons = {pause->parent(), ads->parent()};
  for (ui::Button* b :
       {g.Mini_Country_But.Get(), g.Mini_Eco_But.Get(), g.Mini_Diplomacy_But.Get(), pause, ads}) {
    parts.rims.emplace_back(dynamic_cast<ui::Image*>(b->parent()->FindChild("Rim")), b);
  }
  parts.end_turn_slot = LayEndTurn(s, g, bar, parts, russian);

  ui::Image* pill = Plate(s, nullptr, "WarningPill", palette::kPlateStrong, 30);
  pill->outline = palette::kWarningEdge;
  pill->outline_width = 3;
  pill->SetShown(false);
  parts.warning_pill = pill;
  ui::Text* warning = Label(s, nullptr, "WarmingText", " ", kWarningSize, palette::kWarning);
  Place(warning, Pin(kTop).At(0, kMargin).Size(1400, 200));
  g.WarmingText = warning;
  parts.warning = warning;
  return parts;
}

void LayLoadingAndBlocking(ui::Scene& s, GeneralScr& g, BarParts& parts) {
  ui::Image* blocker = s.Create<ui::Image>(nullptr, "BlockingPanel");
  Fill(blocker);
  blocker->color = {0, 0, 0, 0};
  blocker->raycast_target = true;
  blocker->SetShown(false);
  g.BlockingPanel = blocker;
  // While the computer plays, the bar beside the acting country's shield is dimmed and carries
  // the sign of whose turn it is.
  parts.veil = Plate(s, blocker, "BarVeil", {0.05f, 0.03f, 0.02f, 0.45f}, 0);
  ui::Image* sign = Plate(s, blocker, "TurnSign", palette::kPlateStrong, 14);
  sign->outline = palette::kBrassDark;
  sign->outline_width = 2;
  sign->SetShown(false);  // shown by the bar once a computer-run country acts
  parts.turn_sign = sign;
  ui::Ref<ui::Image> arms;
  ui::Image* shield = Shield(s, sign, "TurnSign_Shield", &arms);
  Place(shield, Pin(kLeft).At(12, 0).Size(60, 66));
  parts.turn_shield = shield;
  parts.turn_arms = arms;
  ui::Text* name = Label(s, sign, "TurnSign_Name", "", 34, palette::kCream);
  Fill(name, 84, 0, 70, 0);
  name->align = ui::TextAlign::kLeft;
  parts.turn_name = name;
  for (int i = 0; i < 3; ++i) {
    ui::Image* dot = Plate(s, sign, "TurnSign_Dot", palette::kBrassLight, 7);
    Place(dot, Pin(kRight).Pivot(kCenter).At(-52 + i * 20, 0).Size(14, 14));
    parts.turn_dots[i] = dot;
  }

  ui::Image* loading = s.Create<ui::Image>(nullptr, "Panel_Load");
  Fill(loading);
  loading->color = palette::kWoodDark;
  loading->raycast_target = true;
  g.Panel_Load = loading;
  // One picture per campaign; the screen shows its own.
  struct Art {
    ui::Ref<ui::Object>* link;
    const char* name;
    const char* picture;
  } arts[] = {{&g.Panel_Load_V, "Panel_Load_V", "flags_full/V_0"},
              {&g.Panel_Load_F1180, "Panel_Load_F1180", "flags_full/F1180_0"},
              {&g.Panel_Load_R, "Panel_Load_R", "flags_full/R_0"}};
  for (const Art& a : arts) {
    ui::Image* art = Picture(s, loading, a.name, a.picture);
    Place(art, Pin(kCenter).Size(256, 256));
    art->SetShown(g.screen_scenario == std::string(a.name).substr(11));
    *a.link = art;
  }
  // What follows the window's shape: the bar, the event list's height above it, the cards.
  ui::Object* events = s.root().FindChild("EventsViewport");
  const float events_high = events ? events->rect.size.y : 0;
  auto arrange = [&s, parts, events = ui::Ref<ui::Object>(events), events_high](ui::Vec2 root) {
    ArrangeBar(parts, root, std::abs(s.screen_mapping().scale.y));
    const float bar = ShapeOfBar(root).ScreenHeight();
    if (ui::Object* list = events.Get()) {
      list->rect.size.y =
          std::clamp(root.y - bar - (kReferenceHeight - kBar - events_high), 0.0f, events_high);
    }
    FitWarning(parts);
  };
  if (g.screen) {
    g.screen->OnShape(arrange);
  } else {
    arrange(s.root().rect.size);
  }
  g.OnActingCountry = [gp = &g, parts, longest = LongestName{}]() mutable {
    ShowTurn(*gp, parts, gp->scheduler().now(), longest);
  };
  if (!g.screen || g.screen->services().watched)
    g.scheduler().Start(WatchBar(&g, parts), routines::Kind::kEndless);
}

}  // namespace layout
