// The shared region and army panel on the right of the map, with its build sub-panel, and the
// pre-attack panel that compares the two sides before the player's army attacks. The records fill
// them (which buttons show, what the lines say); this file lays them out and keeps the panel's
// title naming what it shows.
#include <algorithm>
#include <array>
#include <span>

#include "layout/campaign_parts.h"
#include "layout/panel_registry.h"
#include "layout/sheet.h"
#include "layout/widgets.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace layout {
namespace {

// The smallest type and tap target the panel may ever show, whatever it shows now: the panel
// keeps one size while its lines change from a region's to an army's.
float SmallestType(const ui::Object& o) {
  float smallest = 1e9f;
  if (const auto* t = dynamic_cast<const ui::Text*>(&o)) smallest = t->font_size;
  for (const auto& child : o.children()) smallest = std::min(smallest, SmallestType(*child));
  return smallest;
}

// The region panel is a column down the right of the map, above the bar. Its parts stand in
// groups that span the column (the header, the count line, the building slots, the army's rows),
// so that another arrangement moves a group and the group's parts keep their places in it.
constexpr float kColumnWidth = 580;
constexpr float kColumnHeight = 1080 - kBar - 2 * kMargin;
constexpr float kInner = kColumnWidth - 2 * kPadding;
constexpr float kHalf = (kInner - 16) / 2;
constexpr float kLineTop = 184, kLineHeight = 100;
constexpr float kSlotsTop = 312, kSlotSize = 160, kSlotPitch = 174;
constexpr float kRowA = 492, kRowB = 618, kRowHeight = 110;
constexpr float kRound = 96;
constexpr float kChoiceWidth = (kInner - 2 * 12) / 3, kChoiceHeight = 220;
// The wide panel: two of the column's widths side by side.
constexpr float kWideWidth = 2 * kPadding + 2 * kInner + 16;

// Where the parts stand in one arrangement.
struct Arrangement {
  ui::Vec2 panel;
  ui::Vec2 rows_at;  // the army's rows' offset from their place in the column
  Spot close, build, back;
  ui::Vec2 close_size, build_size, back_size;
  float floor = 0;  // the smallest type of a caption; 0: as the captions fit
};

constexpr Arrangement kColumn = {.panel = {kColumnWidth, kColumnHeight},
                                 .rows_at = {},
                                 .close = Pin(kBottom).At(0, -28),
                                 .build = Pin(kTopLeft).At(kPadding - 12, kSlotsTop - 12),
                                 .back = Pin(kTopLeft).At(12, 12 + kChoiceHeight + 16),
                                 .close_size = {kInner, 100},
                                 .build_size = {kInner + 24, 2 * kRowHeight + 3 * 16 + 170},
                                 .back_size = {kInner, kRowHeight},
                                 .floor = 0};
// For windows where the column would be too small to read: a bottom sheet as wide as an upright
// window, or a wide card down the right of a low one. The army's rows go up to the right, beside
// the count line; the close button up to the header's right; the build sub-panel takes all below
// the header, its back button beside the choices.
constexpr float kBackX = 12 + 3 * (kChoiceWidth + 12);
constexpr float kBuildWidth = kWideWidth - 2 * (kPadding - 12);
constexpr Arrangement Wide() {
  Arrangement a = kColumn;
  a.panel = {kWideWidth, 500};
  a.rows_at = {kWideWidth - kColumnWidth, kLineTop - kRowA};
  a.close = Pin(kTopRight).At(-kPadding, kPadding);
  a.close_size = {300, 100};
  a.build = Pin(kTopLeft).At(kPadding - 12, 176);
  a.build_size = {kBuildWidth, a.panel.y - 176 - kPadding + 12};
  a.back = Pin(kTopLeft).At(kBackX, 12);
  a.back_size = {kBuildWidth - kBackX - 12, kChoiceHeight};
  return a;
}
constexpr Arrangement kWide = Wide();
// A low window's (a phone held sideways): the wide panel drawn as small as the low room makes it,
// its smaller captions set larger to be read there.
constexpr Arrangement Low() {
  Arrangement a = kWide;
  a.floor = 30;
  return a;
}
constexpr Arrangement kLow = Low();

constexpr ui::Color kParchment = palette::kParchment, kBrassDeep = palette::kBrassDeep,
                    kIronRim = palette::kIronDark, kPale = palette::kPaleButton,
                    kSlotWood = palette::kWoodDark, kCreamInk = palette::kCream,
                    kBrassInk = palette::kBrassLight, kGreen = palette::kGiftGreen,
                    kRed = palette::kWarRed, kEdge = palette::kParchmentEdge;

// One-line makers of this file's nodes: a picture (filling its parent less `inset` where it
// has no size), a plain shape, a text, a button of the panel (an iron rim and a 32 px caption).
constexpr Node Shape(std::string_view name, std::string_view parent, Style style, Spot spot,
                     ui::Vec2 size, const ui::Color* tint = nullptr, float radius = 0) {
  return {.name = name,
          .parent = parent,
          .style = style,
          .spot = spot,
          .size = size,
          .tint = tint,
          .radius = radius};
}
constexpr Node Pic(std::string_view name, std::string_view parent, std::string_view picture,
                   Spot spot = {}, ui::Vec2 size = {}, const ui::Color* tint = nullptr,
                   std::string_view link = {}, Inset inset = {}) {
  Node n = Shape(name, parent, Style::kPicture, spot, size, tint);
  n.link = link;
  n.inset = inset;
  n.picture = picture;
  return n;
}
constexpr Node Words(std::string_view name, std::string_view parent, Style style, Spot spot,
                     ui::Vec2 size, float font, const ui::Color* tint = nullptr,
                     ui::TextAlign align = ui::TextAlign::kCenter) {
  Node n = Shape(name, parent, style, spot, size, tint);
  n.link = name;
  n.font = font;
  n.align = align;
  return n;
}
constexpr Node Button(std::string_view name, std::string_view parent, Style style,
                      std::string_view op, std::string_view key, Spot spot, ui::Vec2 size,
                      const ui::Color* face = nullptr, bool hidden = false) {
  Node n = Words(name, parent, style, spot, size, 32, face);
  n.op = op;
  n.key = key;
  n.rim = &kIronRim;
  n.hidden = hidden;
  return n;
}
constexpr Node Plain(std::string_view name, std::string_view parent, std::string_view op,
                     std::string_view key, Spot spot, ui::Vec2 size, bool hidden = false) {
  return Button(name, parent, Style::kQuiet, op, key, spot, size, &kPale, hidden);
}
constexpr Node Linked(Node n, std::string_view link) {
  n.link = link;
  return n;
}

// A shield as the map draws it: the body (in a country's colour), the country's arms on it
// `arms` inside its edge, the rim; each part named after the body, which is also its link.
struct ShieldNames {
  std::string_view body, arms, rim, arms_link;
};
#define ML_SHIELD(BODY, ARMS_LINK)            \
  ShieldNames {                               \
    BODY, BODY "_Ico", BODY "_Rim", ARMS_LINK \
  }
constexpr std::string_view kShield = "icons/region_shield", kShieldRim = "icons/region_shield_rim";
constexpr std::array<Node, 3> Shield(const ShieldNames& n, std::string_view parent, Spot spot,
                                     ui::Vec2 size, Inset arms) {
  return {{Pic(n.body, parent, kShield, spot, size, nullptr, n.body),
           Pic(n.arms, n.body, {}, {}, {}, nullptr, n.arms_link, arms),
           Pic(n.rim, n.body, kShieldRim)}};
}

// A group spanning the column, moved by `at`.
constexpr Node Part(std::string_view name, ui::Vec2 at) {
  return Shape(name, "CH_Panel", Style::kGroup, Pin(kTopLeft).At(at.x, at.y),
               {kColumnWidth, kColumnHeight});
}

// A garrison or troops line: its icon, its text (the figure against its limit, and under it why
// a step is greyed), and its round "+" and "−" buttons; each step's bar (and the plus's upright).
struct LineNames {
  std::string_view line, icon, text, text_link, plus, plus_op, minus, minus_op, picture;
};
constexpr float kStep = kRound + 12;
constexpr Node Step(std::string_view name, std::string_view parent, std::string_view op,
                    Spot spot) {
  Node n = Plain(name, parent, op, {}, spot, {kRound, kRound});
  n.rim_width = 3;
  n.radius = kRound / 2;
  return n;
}
constexpr std::array<Node, 8> CountLine(const LineNames& n, float text_font, float text_width,
                                        bool hidden) {
  Node line = Shape(n.line, "CH_Count", Style::kGroup, Pin(kTopLeft).At(kPadding, kLineTop),
                    {kInner, kLineHeight});
  line.link = n.line;
  line.hidden = hidden;
  return {{line, Pic(n.icon, n.line, n.picture, Pin(kLeft), {52, 52}, &palette::kInk),
           Linked(Words(n.text, n.line, Style::kBody, Pin(kLeft).At(60, 0),
                        {text_width, kLineHeight}, text_font, nullptr, ui::TextAlign::kLeft),
                  n.text_link),
           Step(n.plus, n.line, n.plus_op, Pin(kRight)),
           Shape("Bar", n.plus, Style::kInk, Pin(kCenter), {48, 12}, &kGreen, 4),
           Shape("Up", n.plus, Style::kInk, Pin(kCenter), {12, 48}, &kGreen, 4),
           Step(n.minus, n.line, n.minus_op, Pin(kRight).At(-kStep, 0)),
           Shape("Bar", n.minus, Style::kInk, Pin(kCenter), {48, 12}, &kRed, 4)}};
}
constexpr LineNames kGarrison = {"GarrisonSlot",
                                 "GarrisonSlot_Icon",
                                 "GarrisonSlot_Text",
                                 "CH_Panel_GarrisonTxt",
                                 "CH_Button_AddGarrison",
                                 "Garrison_Add",
                                 "CH_Button_CallBackGarrison",
                                 "Garrison_CallBack",
                                 "icons/garrison_shield"};
constexpr LineNames kTroops = {
    "TroopsSlot",          "TroopsSlot_Icon", "TroopsSlot_Text",          "CH_Panel_TroopsTxt",
    "CH_Button_AddTroops", "Troops_Add",      "CH_Button_CallBackTroops", "Troops_CallBack",
    "icons/sword"};

// A building slot: the hammer on an empty one, the building's picture on a built one (its
// caption and icon are fitted to the language by FitCaptions).
#define ML_SLOT(N) "CH_Button_Build_" N, "TabOnBuild_" N, "Build_" N, "CH_Button_Build_" N "_Ico"
constexpr std::array<Node, 2> Slot(int k, std::string_view name, std::string_view op,
                                   std::string_view key, std::string_view icon) {
  Node slot = Button(name, "CH_Slots", Style::kSecondary, op, key,
                     Pin(kTopLeft).At(kPadding + k * kSlotPitch, kSlotsTop), {kSlotSize, kSlotSize},
                     &kSlotWood);
  slot.rim = &kBrassDeep;
  slot.radius = 10;
  return {{slot, Pic(icon, name, "icons/hammer", {}, {}, &kCreamInk, icon)}};
}

// Asking a region back shows the player's shield on the button; giving one back, the rightful
// owner's.
constexpr std::array<Node, 4> Return(std::string_view name, std::string_view op,
                                     std::string_view key, const ShieldNames& shield) {
  Node button = Button(name, "CH_Rows", Style::kSecondary, op, key,
                       Pin(kTopLeft).At(kPadding, kRowB), {kInner, kRowHeight}, nullptr, true);
  button.caption_inset = {96, 0, 16, 0};
  const auto s = Shield(shield, name, Pin(kLeft).At(20, 0), {64, 72}, {10, 8, 10, 14});
  return {{button, s[0], s[1], s[2]}};
}

// A choice of the build sub-panel: the building's icon, its name, and its price with a coin.
#define ML_CHOICE(NAME) NAME, NAME "_Icon", NAME "_Coin"
constexpr std::array<Node, 4> Choice(int k, std::string_view name, std::string_view icon_name,
                                     std::string_view coin, std::string_view op,
                                     std::string_view key, std::string_view icon,
                                     std::string_view price) {
  Node choice =
      Button(name, "CHB_Panel", Style::kSecondary, op, key,
             Pin(kTopLeft).At(12 + k * (kChoiceWidth + 12), 12), {kChoiceWidth, kChoiceHeight});
  choice.font = 26;
  return {{choice, Pic(icon_name, name, icon, Pin(kTop).At(0, 14), {88, 88}, &kCreamInk),
           Pic(coin, name, "icons/gold", Pin(kBottom).At(-36, -12), {32, 32}, &kBrassInk),
           Words(price, name, Style::kFigure, Pin(kBottom).At(16, -10), {80, 36}, 30, &kBrassInk)}};
}

constexpr int kPanelNodes = 75;
constexpr std::array<Node, kPanelNodes> RegionPanel(const Arrangement& a) {
  std::array<Node, kPanelNodes> nodes{};
  int i = 0;
  auto add = [&](const auto& more) {
    for (const Node& n : more) nodes[i++] = n;
  };
  Node panel = Shape("CH_Panel", {}, Style::kCard, {}, a.panel);
  panel.link = "CH_Panel";
  panel.hidden = true;
  Node inner = Shape("Inner", "CH_Panel", Style::kWell, {}, {}, &kParchment);
  inner.inset = 10;
  // The owner's shield with its arms, the name of the region (or the army's country) and whose
  // it is.
  add(std::array{panel, inner, Part("CH_Head", {})});
  add(Shield(ML_SHIELD("CH_Panel_ShieldColor", "CH_Panel_Flag"), "CH_Head",
             Pin(kTopLeft).At(kPadding, 28), {112, 124}, {18, 14, 18, 26}));
  constexpr float kTextX = kPadding + 132;
  add(std::array{Words("CH_Panel_Title", "CH_Head", Style::kHeading, Pin(kTopLeft).At(kTextX, 34),
                       {kInner - 132, 64}, 0, nullptr, ui::TextAlign::kLeft),
                 Words("CH_Panel_Subtitle", "CH_Head", Style::kNote, Pin(kTopLeft).At(kTextX, 100),
                       {kInner - 132, 44}, 30, nullptr, ui::TextAlign::kLeft),
                 Shape("Divider", "CH_Head", Style::kDivider, Pin(kTop).At(0, 168), {kInner, 3}),
                 // The garrison line (a region) or the troops line (an army), in the same place.
                 Part("CH_Count", {})});
  // The garrison's text runs under its "−" button, which a region without troops to call back
  // hides.
  add(CountLine(kGarrison, 32, kInner - 60 - kStep, false));
  add(CountLine(kTroops, std::max(27.0f, a.floor), kInner - 60 - 2 * kStep, true));
  add(std::array{Shape("Divider", "CH_Count", Style::kDivider,
                       Pin(kTop).At(0, kLineTop + kLineHeight + 12), {kInner, 3}),
                 Part("CH_Slots", {})});
  add(Slot(0, ML_SLOT("1")));
  add(Slot(1, ML_SLOT("2")));
  add(Slot(2, ML_SLOT("3")));
  // On an own army without a move, in the build slots' place: why Move is missing.
  Node no_move = Words("CH_Panel_NoMoveTxt", "CH_Slots", Style::kCaption,
                       Pin(kTopLeft).At(kPadding, kSlotsTop), {kInner, kSlotSize}, 30);
  no_move.key = "CH_Panel_NoMove";
  no_move.hidden = true;
  const Spot left = Pin(kTopLeft).At(kPadding, kRowA),
             right = Pin(kTopLeft).At(kPadding + kHalf + 16, kRowA);
  const ui::Vec2 half = {kHalf, kRowHeight};
  const Node rows[] = {
      no_move,
      // Hire or go to the army (a region); move or go to the region (an army).
      Part("CH_Rows", a.rows_at),
      Button("CH_Button_HireArmy", "CH_Rows", Style::kSecondary, "Army_Hire", "HireArmy", left,
             half),
      Words("Price_Army_Txt", "CH_Button_HireArmy", Style::kFigure,
            Pin(kBottom).At(0, a.floor > 0 ? -2 : -10), {kHalf, 36}, std::max(26.0f, a.floor),
            &kBrassInk),
      Button("CH_Button_GotoArmy", "CH_Rows", Style::kSecondary, "CH_GotoArmy", "GoTO_Army", right,
             half),
      // Only a sign that there is no army to go to.
      Button("CH_Button_GotoNoArmy", "CH_Rows", Style::kSecondary, "", "GoTO_NoArmy", right, half,
             &kEdge, true),
      Button("CH_Button_MoveArmy", "CH_Rows", Style::kGift, "Army_Move", "MoveArmy", left, half,
             nullptr, true),
      Button("CH_Button_GotoRegion", "CH_Rows", Style::kSecondary, "CH_GotoRegion", "GoTO_Region",
             right, half, nullptr, true),
      Button("CH_Button_DestroyArmy", "CH_Rows", Style::kDanger, "Army_Destroy", "DestroyArmy",
             Pin(kTopLeft).At(kPadding, kRowB), {kInner, kRowHeight}, nullptr, true),
  };
  add(rows);
  add(Return("CH_Button_AskReg", "CH_Region_Ask", "CH_AskReg",
             ML_SHIELD("CH_Panel_ASKR_ShieldColor", "CH_Panel_ASKR_Flag")));
  add(Return("CH_Button_GiveRegBack", "CH_Region_Give", "CH_GiveRegBack",
             ML_SHIELD("CH_Panel_GIVER_ShieldColor", "CH_Panel_GIVER_Flag")));
  // The pictures the slot icons take: one hidden source per kind of building.
  Node sources = Shape("BuildIcons", "CH_Panel", Style::kGroup, {}, {});
  sources.hidden = true;
  // The build sub-panel: the three kinds with their prices, and back; or, on an occupied slot,
  // demolition and back.
  Node build = Shape("CHB_Panel", "CH_Panel", Style::kCard, a.build, a.build_size);
  build.link = "CHB_Panel";
  build.rim = &kBrassDeep;
  build.hidden = true;
  add(std::array{
      Plain("CH_Button_ClosePanel", "CH_Panel", "CH_ClosePanel", "ClosePanel", a.close,
            a.close_size),
      sources,
      Pic("CH_Build_Hammer_Ico", "BuildIcons", "icons/hammer", {}, {}, nullptr,
          "CH_Build_Hammer_Ico"),
      Pic("CH_Build_Bakery_Ico", "BuildIcons", "icons/bakery", {}, {}, nullptr,
          "CH_Build_Bakery_Ico"),
      Pic("CH_Build_Mine_Ico", "BuildIcons", "icons/mine", {}, {}, nullptr, "CH_Build_Mine_Ico"),
      Pic("CH_Build_Camp_Ico", "BuildIcons", "icons/camp", {}, {}, nullptr, "CH_Build_Camp_Ico"),
      build});
  add(Choice(0, ML_CHOICE("CHB_Button_Build_Bakery"), "Build_Bakery", "Bakery", "icons/bakery",
             "Price_Bakery_Txt"));
  add(Choice(1, ML_CHOICE("CHB_Button_Build_Mine"), "Build_Mine", "GoldMine", "icons/mine",
             "Price_Mine_Txt"));
  add(Choice(2, ML_CHOICE("CHB_Button_Build_Camp"), "Build_Camp", "Camp", "icons/camp",
             "Price_Camp_Txt"));
  // Demolition of an occupied slot: one big button, and back.
  Node destroy = Button("CHB_Button_Destroy", "CHB_Panel", Style::kDanger, "Build_Destroy",
                        "B_Destroy", Pin(kTopLeft).At(12, 12), {kInner, kChoiceHeight});
  destroy.caption_inset = {0, 120, 0, kChoiceHeight - 168};
  Node building =
      Words("B_DestroyBuilding", "CHB_Button_Destroy", Style::kHeading, Pin(kBottom).At(0, -12),
            {kInner, 36}, std::max(26.0f, a.floor), &kCreamInk);
  building.link = {};
  building.key = "B_DestroyBuilding";
  add(std::array{
      Plain("CHB_Button_Back", "CHB_Panel", "CHB_Back", "B_Back", a.back, a.back_size), destroy,
      Pic("CHB_Destroy_Icon", "CHB_Button_Destroy", "icons/hammer", Pin(kTop).At(0, 20), {88, 88},
          &kCreamInk),
      building,
      Plain("CHB_Button_Back2", "CHB_Panel", "CHB_Back", "B_Back_2", a.back, a.back_size)});
  return nodes;
}

constexpr auto kRegionColumn = RegionPanel(kColumn);
constexpr auto kRegionWide = RegionPanel(kWide);
constexpr auto kRegionLow = RegionPanel(kLow);
static_assert(kRegionColumn.back().name == "CHB_Button_Back2", "kPanelNodes counts the nodes");

// What the sheet cannot say: the captions whose type follows the language, and the close
// button's cross.
void FitCaptions(const Sheet& sheet, const Arrangement& a, bool russian) {
  const float floor = a.floor;
  // A built slot is named after its building, so the captions share the size at which the
  // longest name fits one line; where that would be too small (Russian «Золотой рудник») they
  // take two lines under a smaller icon instead of running out of the slot.
  const float largest = std::max(28.0f, floor), smallest_one_line = std::max(22.0f, floor);
  float slot_type = largest;
  for (const char* field : {"Build_1", "Bakery", "GoldMine", "Camp"})
    slot_type = std::min(slot_type, OneLineSize(kSlotSize - 16, field, largest, russian));
  const bool two_lines = slot_type < smallest_one_line;
  const float two_lines_type = std::max(24.0f, floor);
  for (const char* name : {"CH_Button_Build_1", "CH_Button_Build_2", "CH_Button_Build_3"}) {
    ui::Text* caption = sheet[name]->FindText();
    caption->font_size = two_lines ? two_lines_type : slot_type;
    const float caption_high = two_lines ? two_lines_type + 38 : 40;
    Place(caption, Pin(kBottom).At(0, two_lines ? -6 : -8).Size(kSlotSize - 12, caption_high));
    const float icon = std::min(two_lines ? 70.0f : 88.0f, kSlotSize - caption_high - 24);
    Place(sheet[std::string(name) + "_Ico"], Pin(kTop).At(0, 12).Size(icon, icon));
  }
  // One size for the row's captions, at which «Переместить» keeps to one line in a half-width
  // button.
  float half_size = 1000;
  for (const char* field : {"HireArmy", "GoTO_Army", "GoTO_NoArmy", "MoveArmy", "GoTO_Region"})
    half_size = std::min(half_size, OneLineSize(kHalf - 28, field, half_size, russian));
  for (const char* name : {"CH_Button_HireArmy", "CH_Button_GotoArmy", "CH_Button_GotoNoArmy",
                           "CH_Button_MoveArmy", "CH_Button_GotoRegion"}) {
    ui::Text* text = sheet[name]->FindText();
    text->font_size = std::max(std::min(text->font_size, half_size), floor);
  }
  // The hire caption over the price, small enough for «Нанять армию» on one line (two where the
  // captions are set larger).
  ui::Text* hire = sheet["CH_Button_HireArmy"]->FindText();
  hire->font_size = std::max(std::min(28.0f, hire->font_size), floor);
  Place(hire, floor > 0 ? Pin(kTop).At(0, 2).Size(kHalf - 12, 72)
                        : Pin(kTop).At(0, 12).Size(kHalf - 12, 50));
  // Each kind's name on one line above its price, shrunk a little if need be; a name longer than
  // that takes two lines between the icon and the price instead of running into the price.
  const float choice_type = std::max(26.0f, floor);
  for (const auto& [name, field] : {std::pair{"CHB_Button_Build_Bakery", "Bakery"},
                                    std::pair{"CHB_Button_Build_Mine", "GoldMine"},
                                    std::pair{"CHB_Button_Build_Camp", "Camp"}}) {
    ui::Text* caption = sheet[name]->FindText();
    const float one_line = OneLineSize(kChoiceWidth - 8, field, choice_type, russian);
    if (one_line >= smallest_one_line) {
      caption->font_size = one_line;
      Place(caption, Pin(kBottom).At(0, -52).Size(kChoiceWidth - 8, 36));
    } else {
      caption->font_size = choice_type;
      Place(caption, Pin(kTop).At(0, 104).Size(kChoiceWidth - 8, choice_type + 42));
    }
  }
  auto* close = dynamic_cast<ui::Button*>(sheet["CH_Button_ClosePanel"]);
  MarkClose(close->scene(), close, palette::kInk, "ClosePanel");
}

// Lays the panel out for a window: down the right of the map while the column reads at the
// phone's goals there, else wide (low on a low window); on an upright window as a bottom sheet
// above the bar, wide while that reads, else the column as wide as the window. `pixels` is the
// window's pixels per reference pixel; the panel grows until its smallest type reaches the
// goals, and shrinks to the room.
void ArrangeRegionPanel(const Sheet& sheet, ui::Vec2 root, float pixels, float smallest,
                        bool russian) {
  const bool upright = root.y > root.x;
  const float bar = ShapeOfBar(root).ScreenHeight();
  const ui::Vec2 room{root.x - 2 * kMargin, root.y - bar - 2 * kMargin};
  // The scale at which the smallest type and target just reach the goals; the panel grows to
  // it, and otherwise keeps its size where the room allows.
  auto need = [&](const Arrangement& a) {
    return std::max(kGoalTextPixels / (std::max(smallest, a.floor) * pixels),
                    kGoalTapPixels / (kRound * pixels));
  };
  auto fit = [&](const Arrangement& a) {
    return std::min({std::max(1.0f, need(a)), room.x / a.panel.x, room.y / a.panel.y});
  };
  // The first arrangement that reads, else the one drawn largest.
  const Arrangement* choices[] = {upright ? &kWide : &kColumn, upright ? &kColumn : &kWide,
                                  upright ? nullptr : &kLow};
  const Arrangement* chosen = nullptr;
  for (const Arrangement* a : choices) {
    if (a && fit(*a) >= need(*a)) {
      chosen = a;
      break;
    }
  }
  if (!chosen) {
    chosen = choices[0];
    for (const Arrangement* a : choices) {
      if (a && fit(*a) > fit(*chosen)) chosen = a;
    }
  }
  ArrangeSheet(sheet, chosen == &kColumn ? std::span<const Node>(kRegionColumn)
                      : chosen == &kWide ? std::span<const Node>(kRegionWide)
                                         : std::span<const Node>(kRegionLow));
  FitCaptions(sheet, *chosen, russian);
  ui::Object* panel = sheet["CH_Panel"];
  const ui::Vec2 size = chosen->panel;
  if (upright) {
    Place(panel, Pin(kBottom).At(0, -bar - kMargin).Size(size.x, size.y));
  } else {
    Place(panel, Pin(kTopRight).At(-kMargin, kMargin).Size(size.x, size.y));
  }
  const float scale = fit(*chosen);
  panel->rect.scale = {scale, scale};
}

}  // namespace

void LayRegionPanel(ui::Scene& s, GeneralScr& g, SharedLinks& shared, Labels& labels) {
  const bool russian = Russian(g);
  const Sheet sheet = BuildSheet(s, nullptr, kRegionColumn, {LinksOf(shared)}, labels);
  FitCaptions(sheet, kColumn, russian);
  if (ui::Button* none = shared.CH_Button_GotoNoArmy.Get()) {
    none->interactable = false;
    none->disabled_tint = ui::kWhite;
    none->FindText()->color = palette::kCaption;
  }
  shared.CHB_Price_For_Bakery = shared.Price_Bakery_Txt;
  shared.CHB_Price_For_Mine = shared.Price_Mine_Txt;
  shared.CHB_Price_For_Camp = shared.Price_Camp_Txt;
  const float smallest = SmallestType(*sheet["CH_Panel"]);
  auto arrange = [&s, sheet, smallest, russian](ui::Vec2 root) {
    ArrangeRegionPanel(sheet, root, std::abs(s.screen_mapping().scale.y), smallest, russian);
  };
  if (g.screen) {
    g.screen->OnShape(arrange);
  } else {
    arrange(s.root().rect.size);
  }
}

namespace {

// The pre-attack card: the attacked region's name over the two sides, each in its box (the
// country's shield, its name, its troops on a plate), the crossed swords between them, and
// Cancel and Attack along the foot. Where the parts stand in one arrangement:
struct Attack {
  ui::Vec2 card;
  ui::Vec2 box;              // each side's
  float box_edge;            // between a box and the card's padding
  Spot shield, name, plate;  // inside a box
  ui::Vec2 name_size;
  Spot seal;
  float seal_size, swords;
  float name_type = 44;
};

constexpr float kAttackTap = 120;
constexpr float kSidesTop = kPadding + 96;

// The picture of the wide windows; a low window (a phone held sideways) has each side's shield
// beside its name and a lower card; an upright one narrower boxes and a smaller seal between them.
constexpr Attack kAttackWide = {.card = {1240, 760},
                                .box = {480, 400},
                                .box_edge = 24,
                                .shield = Pin(kTop).At(0, 20),
                                .name = Pin(kTop).At(0, 170),
                                .plate = Pin(kTop).At(0, 290),
                                .name_size = {456, 112},
                                .seal = Pin(kTop).At(0, kSidesTop + 120),
                                .seal_size = 128,
                                .swords = 84};
constexpr Attack LowAttack() {
  Attack a = kAttackWide;
  a.card.y = 572;
  a.box.y = 260;
  a.shield = Pin(kLeft).At(24, 0);
  a.name = Pin(kTopLeft).At(172, 24);
  a.plate = Pin(kTopLeft).At(172, 150);
  a.name_size.x = 284;
  a.seal = Pin(kTop).At(0, kSidesTop + 66);
  return a;
}
constexpr Attack UprightAttack() {
  Attack a = kAttackWide;
  a.card = {640, 712};
  a.box.x = 274;
  a.box_edge = 0;
  // In the narrow boxes a kingdom's name takes up to three lines («Caliphate of / Cordoba»), and
  // «Королевство» must keep to one, clear of the other side's name.
  a.name_size = {250, 126};
  a.name_type = 34;
  a.plate = Pin(kTop).At(0, 302);
  a.seal = Pin(kTop).At(0, kSidesTop + 60);
  a.seal_size = 72;
  a.swords = 48;
  return a;
}
constexpr Attack kAttackLow = LowAttack(), kAttackUpright = UprightAttack();

// The names of one side's nodes, which are the links the records fill.
struct SideNames {
  std::string_view box;
  ShieldNames shield;
  std::string_view name, plate, back, back_rim, front, front_rim, count;
};
#define ML_SIDE(P)                                                                           \
  SideNames {                                                                                \
    P "_Box", ML_SHIELD(P "_Shield_Color", P "_Shield_ICO"), P "_CName_Text", P "_Troops",   \
        P "_TroopsShield_Color_1", P "_TroopsShield_Color_1_Rim", P "_TroopsShield_Color_2", \
        P "_TroopsShield_Color_2_Rim", P "_TroopsCount_Text"                                 \
  }
constexpr SideNames kAttacker = ML_SIDE("PRE_Attacker"), kDefender = ML_SIDE("PRE_Defender");

constexpr ui::Color kSideBox{1, 1, 1, 0.18f};

constexpr int kSideNodes = 11;
// `left`: the attacker's box, at the card's left; the defender's is at its right.
constexpr std::array<Node, kSideNodes> Side(const Attack& a, const SideNames& n, bool left) {
  const float x = left ? kPadding + a.box_edge : a.card.x - kPadding - a.box_edge - a.box.x;
  // The shield leaves room under it for a country's name on two lines («Графство Португалия»)
  // clear of the troops' plate.
  const auto shield = Shield(n.shield, n.box, a.shield, {128, 142}, {21, 16, 21, 30});
  return {
      {Shape(n.box, "PRA_Panel", Style::kWell, Pin(kTopLeft).At(x, kSidesTop), a.box, &kSideBox),
       shield[0], shield[1], shield[2],
       Words(n.name, n.box, Style::kHeading, a.name, a.name_size, a.name_type),
       Shape(n.plate, n.box, Style::kPlate, a.plate, {250, 84}, nullptr, 12),
       Pic(n.back, n.plate, kShield, Pin(kLeft).At(14, -8), {40, 44}, nullptr, n.back),
       Pic(n.back_rim, n.back, kShieldRim),
       Pic(n.front, n.plate, kShield, Pin(kLeft).At(32, 8), {40, 44}, nullptr, n.front),
       Pic(n.front_rim, n.front, kShieldRim),
       Words(n.count, n.plate, Style::kFigure, Pin(kLeft).At(84, 0), {150, 84}, 0, &kCreamInk)}};
}

constexpr std::array<Node, 7 + 2 * kSideNodes> PreAttack(const Attack& a) {
  const float inside = a.card.x - 2 * kPadding;
  const ui::Vec2 button = {(inside - 24) / 2, kAttackTap};
  std::array<Node, 7 + 2 * kSideNodes> nodes{};
  int i = 0;
  auto add = [&](const auto& more) {
    for (const Node& n : more) nodes[i++] = n;
  };
  Node card = Shape("PRA_Panel", {}, Style::kFramedCard, Pin(kCenter), a.card);
  card.link = "PRA_Panel";
  card.hidden = true;
  // The attacked region's name, over a divider.
  add(std::array{
      card,
      Words("PRA_Title", "PRA_Panel", Style::kHeading, Pin(kTop).At(0, kPadding), {inside, 64}, 0),
      Shape("Divider", "PRA_Panel", Style::kDivider, Pin(kTop).At(0, kPadding + 76), {inside, 3})});
  add(Side(a, kAttacker, true));
  add(Side(a, kDefender, false));
  // Crossed swords between the two sides.
  Node seal = Shape("Seal", "PRA_Panel", Style::kEmblem, a.seal, {a.seal_size, a.seal_size}, &kRed);
  seal.rim = &kIronRim;
  Node cancel = Plain("PRA_But_Cancel", "PRA_Panel", "PreAttack_Cancel", "PreAttack_Cancel",
                      Pin(kBottomLeft).At(kPadding, -kPadding), button);
  Node attack = Button("PRA_But_Attack", "PRA_Panel", Style::kDanger, "PreAttack_Attack",
                       "PreAttack_Attack", Pin(kBottomRight).At(-kPadding, -kPadding), button);
  cancel.font = attack.font = 38;
  attack.rim = nullptr;
  add(std::array{
      seal, Pic("Swords", "Seal", "icons/swords", Pin(kCenter), {a.swords, a.swords}, &kCreamInk),
      cancel, attack});
  return nodes;
}

constexpr auto kPreAttackWide = PreAttack(kAttackWide);
constexpr auto kPreAttackLow = PreAttack(kAttackLow);
constexpr auto kPreAttackUpright = PreAttack(kAttackUpright);

// The pre-attack card opens while the army panel is up: it takes the room the panel leaves
// beside or above it, in the middle of the map there, where it reads at the phone's goals; where
// it cannot, it lies over a panel at the right, clear of the warning line beside the panel, and
// else over the whole room above the bar. A low room takes the low card, an upright window the
// narrow one.
void ArrangePreAttack(const Sheet& sheet, const ui::Object* beside, ui::Vec2 root, float pixels,
                      float smallest) {
  const float bar = ShapeOfBar(root).ScreenHeight();
  const float room_high = root.y - bar - 2 * kMargin;
  std::span<const Node> table = kPreAttackWide;
  if (root.y > root.x) {
    table = kPreAttackUpright;
  } else if (room_high < kAttackWide.card.y * 3 / 4) {
    table = kPreAttackLow;
  }
  ArrangeSheet(sheet, table);
  const ui::Vec2 size = table[0].size;
  float right = 0, bottom = 0;
  if (beside) PanelInsets(*beside, right, bottom);
  const float need =
      std::max(kGoalTextPixels / (smallest * pixels), kGoalTapPixels / (kAttackTap * pixels));
  // The card's scale in a room `wide` across and `high` tall, and where its middle is.
  auto fit = [&](float wide, float high) {
    return std::min({std::max(1.0f, need), wide / size.x, high / size.y});
  };
  float x = -right / 2, y = -(bar + bottom) / 2;
  float scale = fit(root.x - right - 2 * kMargin, room_high - bottom);
  if (scale < need && right > 0 && fit(right - kMargin, room_high) >= need) {
    scale = fit(right - kMargin, room_high);
    x = (root.x - right - kMargin) / 2;
    y = -bar / 2;
  } else if (scale < need) {
    scale = fit(root.x - 2 * kMargin, room_high);
    x = 0;
    y = -bar / 2;
  }
  ui::Object* card = sheet["PRA_Panel"];
  Place(card, Pin(kCenter).At(x, y).Size(size.x, size.y));
  card->rect.scale = {scale, scale};
}

}  // namespace

void LayPreAttackPanel(ui::Scene& s, GeneralScr& g, SharedLinks& shared, Labels& labels) {
  const Sheet card = BuildSheet(s, nullptr, kPreAttackWide, {LinksOf(shared)}, labels);
  // After the army panel has taken the window's shape.
  const float smallest = SmallestType(*card["PRA_Panel"]);
  auto arrange = [&s, card, beside = ui::Ref<ui::Object>(shared.CH_Panel.Get()),
                  smallest](ui::Vec2 root) {
    ArrangePreAttack(card, beside.Get(), root, std::abs(s.screen_mapping().scale.y), smallest);
  };
  if (g.screen) {
    g.screen->OnShape(arrange);
  } else {
    arrange(s.root().rect.size);
  }
}

}  // namespace layout
