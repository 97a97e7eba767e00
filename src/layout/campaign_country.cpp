// The country panel (the player's country, its figures, its relations and the levers over its
// whole economy) and the economy panel (this turn's buildings, trade and upkeep), opened from the
// bar, and the controller that opens and closes them.
//
// Each card is two sheets, its frame and the body that scrolls under it, written by one function
// for each of its arrangements: on a landscape window the wide picture shrunk to the room while
// it reads, else a card as wide as the window with its parts stacked, larger than the picture
// shrunk would be.
#include "layout/campaign_country.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

#include "frontend/text_catalogue.h"
#include "layout/campaign_parts.h"
#include "layout/card_room.h"
#include "layout/panel_registry.h"
#include "layout/screens.h"
#include "layout/scroll_area.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kPad = 36;
constexpr float kButtonHeight = 100;
constexpr float kRow = 96;  // a finger's height
constexpr float kRowGap = 10;
constexpr float kCaptionHeight = 34;
constexpr float kFirstRow = kCaptionHeight + 8;  // under a section's caption
constexpr int kRelationSlots = 5;                // every other country of a campaign fits

constexpr ui::Color kProfitInk{0.16f, 0.52f, 0.22f, 1};
constexpr ui::Color kCostInk{0.72f, 0.20f, 0.12f, 1};
constexpr ui::Color kProfitOnPlate{0.498f, 0.827f, 0.353f, 1};
constexpr ui::Color kCostOnPlate{1.0f, 0.478f, 0.392f, 1};
constexpr ui::Color kEmptySlot{0.86f, 0.78f, 0.58f, 0.55f};
constexpr std::string_view kGold = "icons_full/gold", kFood = "icons_full/food";
constexpr Inset kArms = {14, 10, 14, 20};  // a shield's arms inside its body

std::string_view Named(std::string_view stem, std::string_view suffix) {
  return KeptName(std::string(stem) + std::string(suffix));
}

// A framed cell of a table.
Part Cell(std::string_view name, std::string_view parent, Spot place) {
  return Part(name, parent, Style::kTray, place).Radius(12);
}
// A figure: a number on the left of its box, in its ink.
Part Number(std::string_view name, std::string_view parent, float x, float w, float font,
            const ui::Color& ink = palette::kInk, float y = 0) {
  return Part(name, parent, Style::kFigure, Pin(kLeft).At(x, y).Size(w, 60))
      .Text("0")
      .Font(font)
      .Tint(ink)
      .Left();
}
// An icon on the left of its row; full-colour icons keep their colours, silhouettes are inked.
Part Icon(std::string_view parent, std::string_view picture, float x, float size,
          const ui::Color& ink = palette::kInk, float y = 0) {
  const bool full = picture.rfind("icons_full/", 0) == 0;
  return Part("Icon", parent, Style::kPicture, Pin(kLeft).At(x, y).Size(size, size))
      .Picture(picture)
      .Tint(full ? ui::kWhite : ink);
}
// A spaced capital caption over a group of rows.
Part Caption(std::string_view name, std::string_view parent, Spot place) {
  return Part(name, parent, Style::kCaption, place).Left();
}
// Close on a card's header: parchment with an ink rim and cross.
Part CloseButton(std::string_view name, std::string_view parent, std::string_view op, Spot place) {
  return Part(name, parent, Style::kQuiet, place).Op(op).Key(name).CaptionWithin({12, 4, 12, 4});
}
void Append(std::vector<Node>& t, std::initializer_list<Node> nodes) {
  t.insert(t.end(), nodes.begin(), nodes.end());
}

// --- Country panel ---
//
// Three sections: the figures, the relations with the upkeep, and the levers. On a landscape
// window they stand side by side under the header, as drawn here; where that picture would have
// to shrink below readable type (a phone held upright, a small phone held sideways) the card
// takes the window's width instead, the sections stack (the figures beside the relations when
// the width allows, the levers one under another on a narrow one), and the body scrolls when the
// room above the bar is shorter than the sections.

constexpr float kCountryWidth = 1872;
constexpr float kCountryHeight = 904;
constexpr float kHeaderHeight = 176;
constexpr float kBodyY = kHeaderHeight + 20;
constexpr float kFiguresX = kPad, kFiguresW = 400;
constexpr float kRelationsX = kFiguresX + kFiguresW + kPad, kRelationsW = 540;
constexpr float kLeversX = kRelationsX + kRelationsW + kPad;
constexpr float kLeversW = kCountryWidth - kLeversX - kPad;
// The sections' heights, and the gap between stacked ones.
constexpr float kFiguresH = kFirstRow + 6 * (kRow + kRowGap) - kRowGap;
constexpr float kRelationsH = 638;
constexpr float kStackGap = 40;
// Upright, the figures stand beside the relations in a card this wide, shrunk to no less than
// this part of it (the type still reads at 14 pixels on the smallest screens).
constexpr float kTwoColumnWidth = kRelationsX + kRelationsW + kPad;
constexpr float kTwoColumnFloor = 0.9f;
// The levers one under another: a stop button's width, and the section's.
constexpr float kNarrowLeversW = 430;
constexpr float kStopW = 430;
constexpr float kLeverGap = 16;

// The header's shapes: as drawn on a landscape window; as wide as the two columns (the banner
// left out: the shield shows the same arms); lower, where the room above the bar is short; and
// on a narrow card, the name beside the shield and the Close button under both.
enum class HeaderShape { kLandscape, kWide, kShort, kNarrow };
constexpr float kShortRoom = 700;

// Where the body begins under each header.
float BodyTop(HeaderShape shape) {
  return shape == HeaderShape::kShort ? 130 : shape == HeaderShape::kNarrow ? 300 : kBodyY;
}

// The frame of a card `w` wide: the player's shield, name and banner, the divider and Close.
std::vector<Node> CountryFrame(HeaderShape shape, float w) {
  const bool short_header = shape == HeaderShape::kShort, narrow = shape == HeaderShape::kNarrow;
  const float name_w = shape == HeaderShape::kLandscape ? 560 : w - 2 * kPad - 140 - 300 - 16;
  Spot name = Pin(kTopLeft).At(kPad + 140, 44).Size(name_w, 90);
  if (short_header) name = Pin(kTopLeft).At(kPad + 104, 14).Size(name_w + 36, 90);
  if (narrow) name = Pin(kTopLeft).At(kPad + 140, 28).Size(w - 2 * kPad - 140, 126);
  Spot close = Pin(kTopRight).At(-kPad, 32).Size(300, kButtonHeight);
  if (short_header) close = Pin(kTopRight).At(-kPad, 14).Size(300, 90);
  if (narrow) close = Pin(kTopLeft).At(kPad, 176).Size(w - 2 * kPad, 84);
  const float divider_y = short_header ? 118 : narrow ? 280 : kHeaderHeight;
  std::vector<Node> t = {
      Part("CTR_Panel", "", Style::kCard,
           Pin(kTop).At(0, kMargin).Size(kCountryWidth, kCountryHeight))
          .Hidden(),
      Part("CTR_ShieldFrame", "CTR_Panel", Style::kPicture,
           short_header ? Pin(kTopLeft).At(kPad - 5, 9).Size(89, 100)
                        : Pin(kTopLeft).At(kPad - 6, 22).Size(124, 140))
          .Picture("icons/region_shield")
          .Tint(palette::kBrass),
  };
  AddShield(t, "CTR_ChosenShield_Color", "CTR_Panel",
            short_header ? Pin(kTopLeft).At(kPad, 13).Size(80, 90)
                         : Pin(kTopLeft).At(kPad, 28).Size(112, 126),
            kArms, "CTR_ChosenShield_Color", "CTR_ChosenShield_Ico");
  Append(t, {
                Part("CTR_Country_Name", "CTR_Panel", Style::kHeading, name)
                    .Link("CTR_Country_Name")
                    .Font(short_header ? 48
                          : narrow     ? 44
                                       : 56)
                    .Left(),
                // The country's banner on its pole, as its armies carry it.
                Part("CTR_FlagColor", "CTR_Panel", Style::kPicture,
                     Pin(kTopLeft).At(kPad + 720, 24).Size(130, 130))
                    .Link("CTR_FlagColor")
                    .Picture("icons/army_token"),
                Part("CTR_FlagIco", "CTR_FlagColor", Style::kPicture,
                     Pin({0.56f, 0.40f}).Pivot(kCenter).Size(58, 58))
                    .Link("CTR_FlagIco"),
                Part("Frame", "CTR_FlagColor", Style::kPicture).Picture("icons/army_token_frame"),
                Part("CTR_HeaderDivider", "CTR_Panel", Style::kDivider,
                     Pin(kTop).At(0, divider_y).Size(w - 2 * kPad, 2)),
                CloseButton("CTR_CloseBut", "CTR_Panel", "CTR_Close", close),
            });
  return t;
}

struct Figure {
  std::string_view name, icon;
  Word caption;
};
constexpr Figure kFigures[] = {
    {"CTR_Gold", kGold, Word::kFigureGold},
    {"CTR_Food", kFood, Word::kFigureFood},
    {"CTR_Regions", "icons/shield", Word::kFigureRegions},
    {"CTR_Armies", "", Word::kFigureArmies},
    {"CTR_Troops", "icons/sword", Word::kFigureTroops},
    {"CTR_Recruits", "icons/recruit_sword", Word::kFigureRecruits},
};

void AddFigures(std::vector<Node>& t, bool russian) {
  t.push_back(Part("CTR_Figures", "", Style::kGroup,
                   Pin(kTopLeft).At(kFiguresX, 0).Size(kFiguresW, kFiguresH)));
  t.push_back(
      Caption("CTR_FiguresCaption", "CTR_Figures", Pin(kTopLeft).Size(kFiguresW, kCaptionHeight))
          .Text(KeptName(Say(Word::kYourCountry, russian))));
  float y = kFirstRow;
  for (const Figure& f : kFigures) {
    const std::string_view row = Named(f.name, "_Row");
    t.push_back(Cell(row, "CTR_Figures", Pin(kTopLeft).At(0, y).Size(kFiguresW, kRow)));
    if (!f.icon.empty()) t.push_back(Icon(row, f.icon, 14, 58));
    t.push_back(Number(f.name, row, 88, 170, 46).Link(f.name));
    t.push_back(
        Part(Named(f.name, "_Caption"), row, Style::kCaption, Pin(kRight).At(-16, 0).Size(140, 40))
            .Text(KeptName(Say(f.caption, russian)))
            .Right());
    y += kRow + kRowGap;
  }
  // The army figure's two small shields, in the player's colour and arms.
  for (const auto& [name, x, dy] :
       {std::tuple{"CTR_Armies_shield_1", 10, -10}, std::tuple{"CTR_Armies_shield_2", 28, 10}}) {
    t.push_back(Part(name, "CTR_Armies_Row", Style::kPicture,
                     Pin(kLeft).At(static_cast<float>(x), static_cast<float>(dy)).Size(42, 48))
                    .Link(name)
                    .Picture("icons/region_shield"));
    t.push_back(Part("Rim", name, Style::kPicture).Picture("icons/region_shield_rim"));
  }
}

void AddRelations(std::vector<Node>& t, bool russian) {
  t.push_back(Part("CTR_Relations", "", Style::kGroup,
                   Pin(kTopLeft).At(kRelationsX, 0).Size(kRelationsW, kRelationsH)));
  struct Relation {
    std::string_view field, colors, icons;
  };
  constexpr Relation kRelations[] = {
      {"CTR_Allies", "CTR_Ally_Colors", "CTR_Ally_Ico"},
      {"CTR_Tradeings", "CTR_Trade_Colors", "CTR_Trade_Ico"},
      {"CTR_Wars", "CTR_War_Colors", "CTR_War_Ico"},
  };
  constexpr float kRelationRow = 112, kSlotW = 58, kSlotH = 68, kSlotGap = 6;
  constexpr float kFirstSlot =
      kRelationsW - 16 - kRelationSlots * kSlotW - (kRelationSlots - 1) * kSlotGap;
  float y = 0;
  for (const Relation& r : kRelations) {
    const std::string_view row = Named(r.field, "_Row");
    t.push_back(Cell(row, "CTR_Relations", Pin(kTopLeft).At(0, y).Size(kRelationsW, kRelationRow)));
    t.push_back(Part(r.field, row, Style::kBody, Pin(kLeft).At(16, 0).Size(180, 90))
                    .Key(r.field)
                    .Font(30)
                    .Left());
    for (int k = 0; k < kRelationSlots; ++k) {
      const Spot slot = Pin(kLeft).At(kFirstSlot + k * (kSlotW + kSlotGap), 0).Size(kSlotW, kSlotH);
      const std::string i = "[" + std::to_string(k) + "]";
      t.push_back(Part("EmptySlot", row, Style::kPicture, slot)
                      .Picture("icons/region_shield")
                      .Tint(kEmptySlot));
      AddShield(t, Named(r.field, "_Slot_" + std::to_string(k)), row, slot, kArms,
                Named(r.colors, i), Named(r.icons, i), true);
    }
    y += kRelationRow + 14;
  }
  // Upkeep: what the troops and the recruits cost each turn, in gold and in food.
  t.push_back(Caption("CTR_UpkeepCaption", "CTR_Relations",
                      Pin(kTopLeft).At(0, y + 6).Size(kRelationsW, kCaptionHeight))
                  .Text(KeptName(Say(Word::kUpkeepPerTurn, russian))));
  y += kCaptionHeight + 14;
  struct Upkeep {
    std::string_view field, gold, food;
  };
  constexpr Upkeep kUpkeep[] = {
      {"CTR_ArmyCosts", "Costs_gold_for_troopsTxt", "Costs_food_for_troopsTxt"},
      {"CTR_RecruitsCosts", "Costs_gold_for_recruitsTxt", "Costs_food_for_recruitsTxt"},
  };
  for (const Upkeep& u : kUpkeep) {
    const std::string_view row = Named(u.field, "_Row");
    // The minus stands clear of the figure after it (its glyph is wider than its box).
    Append(t, {Cell(row, "CTR_Relations", Pin(kTopLeft).At(0, y).Size(kRelationsW, kRow)),
               Part(u.field, row, Style::kBody, Pin(kLeft).At(16, 0).Size(200, 88))
                   .Key(u.field)
                   .Font(28)
                   .Left(),
               Icon(row, kGold, 226, 40), Number("Minus", row, 264, 30, 38, kCostInk).Text("−"),
               Number(u.gold, row, 294, 110, 38, kCostInk).Link(u.gold), Icon(row, kFood, 394, 40),
               Number("Minus", row, 432, 30, 38, kCostInk).Text("−"),
               Number(u.food, row, 462, 80, 38, kCostInk).Link(u.food)});
    y += kRow + kRowGap;
  }
}

struct Lever {
  std::string_view stop, work, destroy, destroy_key, icon;
};
constexpr Lever kLevers[] = {
    {"CTR_StartStop_Bake", "CTR_ch_BakerysWork", "CTR_DestroyAll_Bake", "CTR_ch_Destroy_Bakerys",
     "icons/bakery"},
    {"CTR_StartStop_Mine", "CTR_ch_MinesWork", "CTR_DestroyAll_Mine", "CTR_ch_Destroy_Mines",
     "icons/mine"},
    {"CTR_StartStop_Camp", "CTR_ch_CampsWork", "CTR_DestroyAll_Camp", "CTR_ch_Destroy_Camps",
     "icons/camp"},
};
constexpr std::string_view kDisbands[][2] = {{"CTR_Recruits_Minus10", "CTR_ch_Disband10"},
                                             {"CTR_Recruits_Minus50", "CTR_ch_Disband50"},
                                             {"CTR_Recruits_MinusALL", "CTR_ch_DisbandALL"}};

// One size for the three levers, at which the longest English one ("resume bakery's work") keeps
// to a line; the Russian ones take two.
float LeverType() {
  std::string longest;
  for (const char* verb : {"CTR_ch_Start", "CTR_ch_Stop"}) {
    for (const Lever& k : kLevers) {
      const std::string text = English(verb) + English(k.work);
      if (text.size() > longest.size()) longest = text;
    }
  }
  return OneLineSize(kStopW - 84 - 12, {longest}, 30);
}

// The levers side by side as drawn on a landscape window, or one under another (stop buttons,
// then destroy buttons, then the disband buttons) on a narrow one.
float AddLevers(std::vector<Node>& t, bool narrow, bool russian) {
  const float width = narrow ? kNarrowLeversW : kLeversW;
  const size_t section = t.size();
  t.push_back(Part("CTR_Levers", "", Style::kGroup, Pin(kTopLeft).At(kLeversX, 0).Size(width, 0)));
  t.push_back(Caption("CTR_ch_Buildings", "CTR_Levers", Pin(kTopLeft).Size(width, kCaptionHeight))
                  .Key("CTR_ch_Buildings"));
  const float destroy_w = narrow ? width : kLeversW - kStopW - kLeverGap;
  const float type = LeverType();
  float y = kFirstRow;
  for (size_t i = 0; i < std::size(kLevers); ++i) {
    const Lever& k = kLevers[i];
    const float destroy_y = narrow ? y + 3 * (kRow + kRowGap) : y;
    const std::string_view stop = Named(k.stop, "_But");
    Append(t,
           {Part(stop, "CTR_Levers", Style::kSecondary, Pin(kTopLeft).At(0, y).Size(kStopW, kRow))
                .Op(k.stop),
            Icon(stop, k.icon, 14, 60, palette::kCream),
            Part(k.work, stop, Style::kBody)
                .Link(k.work)
                .Font(type)
                .Tint(palette::kCream)
                .Within({84, 4, 12, 4}),
            Part(Named(k.destroy, "_But"), "CTR_Levers", Style::kDanger,
                 Pin(kTopLeft).At(narrow ? 0 : kStopW + kLeverGap, destroy_y).Size(destroy_w, kRow))
                .Op(k.destroy)
                .Key(k.destroy_key)
                .CaptionWithin({12, 4, 12, 4})});
    y += kRow + kRowGap;
  }
  if (narrow) y += 3 * (kRow + kRowGap);
  t.push_back(Caption("CTR_ch_Recruits", "CTR_Levers",
                      Pin(kTopLeft).At(0, y + 14).Size(width, kCaptionHeight))
                  .Key("CTR_ch_Recruits"));
  y += kCaptionHeight + 22;
  const float disband_w = narrow ? width : (kLeversW - 2 * kLeverGap) / 3;
  for (int i = 0; i < 3; ++i) {
    const Spot place = narrow ? Pin(kTopLeft).At(0, y + i * (kRow + kRowGap))
                              : Pin(kTopLeft).At(i * (disband_w + kLeverGap), y);
    t.push_back(Part(Named(kDisbands[i][0], "_But"), "CTR_Levers", Style::kSecondary,
                     place.Size(disband_w, kRow))
                    .Op(kDisbands[i][0])
                    .Key(kDisbands[i][1])
                    .CaptionWithin({12, 4, 12, 4}));
  }
  y += narrow ? 3 * (kRow + kRowGap) + 10 : kRow + 20;
  const float note_high = narrow ? 2 * 80 : 80;
  t.push_back(Part("CTR_LeversNote", "CTR_Levers", Style::kNote,
                   Pin(kTopLeft).At(0, y).Size(width, note_high))
                  .Text(KeptName(Say(Word::kLeversNote, russian)))
                  .Font(26)
                  .Left());
  t[section].size.y = y + note_high;
  return y + note_high;
}

// The body's sections, the levers side by side or (narrow) one under another; and the two
// dividers between the sections as drawn wide.
std::vector<Node> CountryBody(bool narrow, bool russian) {
  std::vector<Node> t;
  AddFigures(t, russian);
  AddRelations(t, russian);
  AddLevers(t, narrow, russian);
  const float split_high = kCountryHeight - kBodyY - kPad;
  for (const auto& [name, x] :
       {std::pair{"CTR_Split_1", kRelationsX}, std::pair{"CTR_Split_2", kLeversX}})
    t.push_back(
        Part(name, "", Style::kDivider, Pin(kTopLeft).At(x - kPad / 2, 0).Size(2, split_high)));
  return t;
}

// A card's two sheets, kept for its arrangements.
struct CardSheets {
  Sheet frame, body;
  bool russian = false;
};

void Put(ui::Object* o, float x, float y, float scale = 1) {
  o->rect.position = {x, y};
  o->rect.scale = {scale, scale};
}

// The country card at a window's shape. `room` is the height above the bar, `pixels` the screen
// pixels per reference pixel, both as the registry's card fitting takes them.
// The chronicle's chart: in the header beside the banner as drawn for landscape; on any other
// card, where the header has no room for it, under the levers at the foot of the scrolling body.
constexpr ui::Vec2 kHeaderChart{600, 148};
constexpr float kHeaderChartX = kPad + 870, kHeaderChartY = 16, kBodyChartHigh = 320;

void ArrangeCountry(const CardSheets& c, ChronicleChart& chart, ui::Vec2 root, float room,
                    float pixels) {
  ui::Object* panel = c.frame["CTR_Panel"];
  ui::Object* body = panel ? FindNamed(*panel, "CTR_Body") : nullptr;
  if (!body) return;
  // The card keeps clear of the warning line above it: a refused lever's warning must be read
  // while the card is open.
  const float top = CardTopUnderWarning(root);
  const float wide = root.x - 2 * kMargin, high = room - top - kMargin;
  auto arrange = [&](HeaderShape shape, float w, bool narrow) {
    ArrangeSheet(c.frame, CountryFrame(shape, w));
    ArrangeSheet(c.body, CountryBody(narrow, c.russian));
    panel->rect.position.y = top;
    // The banner has room only as drawn for landscape.
    if (ui::Object* o = FindNamed(*panel, "CTR_FlagColor"))
      o->SetShown(shape == HeaderShape::kLandscape);
    if (shape == HeaderShape::kLandscape) {
      if (chart.root()->parent() != panel) chart.root()->SetParent(panel);
      chart.Resize(kHeaderChart);
      Place(chart.root(),
            Pin(kTopLeft).At(kHeaderChartX, kHeaderChartY).Size(kHeaderChart.x, kHeaderChart.y));
    }
    for (const char* section : {"CTR_Figures", "CTR_Relations", "CTR_Levers"})
      c.body[section]->rect.scale = {1, 1};
    MarkClose(panel->scene(), c.frame.Get<ui::Button>("CTR_CloseBut"), palette::kInk,
              "CTR_CloseBut");
    c.body["CTR_Split_1"]->SetShown(!narrow);
    c.body["CTR_Split_2"]->SetShown(shape == HeaderShape::kLandscape);
  };
  // The landscape picture, shrunk to the room, as long as its type and buttons stay readable.
  const float landscape =
      std::min({1.0f, std::max(high / kCountryHeight, 0.05f), wide / kCountryWidth});
  arrange(HeaderShape::kLandscape, kCountryWidth, false);
  panel->rect.scale = {1, 1};
  // A window held upright always takes the upright card, which is as wide as the window.
  const bool upright = root.x < root.y;
  if (!upright && (GoalScale(*panel, pixels * landscape) <= 1 || wide >= kCountryWidth)) {
    Place(body, Pin(kTopLeft).At(0, kBodyY).Size(kCountryWidth, kCountryHeight - kBodyY));
    SetScrollHeight(*body, kCountryHeight - kBodyY);
    // Nothing to cut: drawn exactly as before the body could scroll.
    body->clip_children = false;
    panel->rect.scale = {landscape, landscape};
    return;
  }
  // Upright or small: the card is as wide as the window lets it be (no wider than the figures
  // beside the relations), at full size, and its body scrolls when it is taller than the room.
  // A window a little narrower than the two columns takes them a little smaller.
  const float fit =
      wide >= kTwoColumnFloor * kTwoColumnWidth ? std::min(1.0f, wide / kTwoColumnWidth) : 1;
  const float w = std::min(wide / fit, kTwoColumnWidth);
  const float column = w - 2 * kPad;
  ui::Object *figures = c.body["CTR_Figures"], *relations = c.body["CTR_Relations"],
             *levers = c.body["CTR_Levers"];
  float y = 0;
  HeaderShape shape = HeaderShape::kNarrow;
  if (w >= kTwoColumnWidth) {
    shape = high / fit < kShortRoom ? HeaderShape::kShort : HeaderShape::kWide;
    arrange(shape, w, false);
    y = std::max(kFiguresH, kRelationsH) + kStackGap;
    Put(levers, kPad, y);
    y += levers->rect.size.y;
  } else {
    arrange(shape, w, true);
    const float fs = std::min(1.0f, column / kFiguresW);
    Put(figures, kPad, 0, fs);
    y = kFiguresH * fs + kStackGap;
    const float rs = std::min(1.0f, column / kRelationsW);
    Put(relations, kPad, y, rs);
    y += kRelationsH * rs + kStackGap;
    const float ls = std::min(1.0f, column / kNarrowLeversW);
    Put(levers, kPad, y, ls);
    y += levers->rect.size.y * ls;
  }
  ui::Object* content = ScrollContent(*body);
  if (chart.root()->parent() != content) chart.root()->SetParent(content);
  y += kStackGap;
  chart.Resize({column, kBodyChartHigh});
  Place(chart.root(), Pin(kTopLeft).At(kPad, y).Size(column, kBodyChartHigh));
  y += kBodyChartHigh;
  FitScrollingCard(*panel, *body, w, high / fit, BodyTop(shape), y + kPad, fit);
}

// --- Economy panel ---
//
// The title and Close; the buildings' incomes, the trade's, and the totals. A narrow card puts a
// row's parts on lines (a building's name over its figures, the trade's count over its gold and
// over its food) and the totals' plates one under the other; it is drawn this wide, larger than
// the whole card shrunk would be.

constexpr float kEcoWidth = 1320;
constexpr float kEcoHeight = 904;
constexpr float kEcoRow = 92;
constexpr float kEcoBodyTop = 160;  // under the title and its divider
constexpr float kEcoNarrowWidth = 640;
constexpr float kEcoLine = 66;  // between a row's lines
constexpr float kTotalsHigh = 172, kTotalsGap = 24;

// Where one part of a row stands: its left edge, width and height, and its line from the top.
struct RowSpot {
  float x, w, h;
  int line;
};
constexpr RowSpot kBuildingWide[] = {{16, 60, 60, 0},    {92, 400, 60, 0},  {480, 180, 40, 0},
                                     {680, 120, 60, 0},  {800, 160, 40, 0}, {970, 30, 60, 0},
                                     {1004, 120, 60, 0}, {1130, 44, 44, 0}};
constexpr RowSpot kBuildingNarrow[] = {{16, 60, 60, 0},   {92, 460, 60, 0},  {16, 150, 40, 1},
                                       {176, 80, 60, 1},  {262, 110, 40, 1}, {380, 30, 60, 1},
                                       {412, 100, 60, 1}, {512, 44, 44, 1}};
constexpr RowSpot kTradeWide[] = {{16, 60, 60, 0},   {90, 170, 40, 0},  {270, 100, 60, 0},
                                  {380, 150, 40, 0}, {540, 30, 60, 0},  {574, 120, 60, 0},
                                  {696, 44, 44, 0},  {780, 150, 40, 0}, {940, 30, 60, 0},
                                  {974, 120, 60, 0}, {1096, 44, 44, 0}};
constexpr RowSpot kTradeNarrow[] = {{16, 60, 60, 0},   {90, 200, 40, 0}, {300, 100, 60, 0},
                                    {16, 150, 40, 1},  {176, 30, 60, 1}, {210, 120, 60, 1},
                                    {340, 44, 44, 1},  {16, 150, 40, 2}, {176, 30, 60, 2},
                                    {210, 120, 60, 2}, {340, 44, 44, 2}};

// A row's parts on their spots, each on its line's middle; returns the row's height.
float PlaceRow(std::span<Node> parts, std::span<const RowSpot> spots) {
  int lines = 1;
  for (const RowSpot& spot : spots) lines = std::max(lines, spot.line + 1);
  const float high = kEcoRow + static_cast<float>(lines - 1) * kEcoLine;
  for (size_t i = 0; i < parts.size() && i < spots.size(); ++i) {
    const RowSpot& s = spots[i];
    const float middle = kEcoRow / 2 + static_cast<float>(s.line) * kEcoLine - high / 2;
    parts[i].spot = Pin(kLeft).At(s.x, middle);
    parts[i].size = {s.w, s.h};
  }
  return high;
}

std::vector<Node> EconomyFrame(bool narrow, bool russian) {
  const float w = narrow ? kEcoNarrowWidth : kEcoWidth, close_w = narrow ? 240 : 300;
  return {
      Part("ECO_Panel", "", Style::kCard, Pin(kTop).At(0, kMargin).Size(kEcoWidth, kEcoHeight))
          .Hidden(),
      Part("ECO_TitleIcon", "ECO_Panel", Style::kInk, Pin(kTopLeft).At(kPad, 40).Size(76, 76)),
      Part("ECO_Title", "ECO_Panel", Style::kHeading,
           narrow ? Pin(kTopLeft).At(kPad, 36).Size(w - 2 * kPad - close_w - 16, 84)
                  : Pin(kTopLeft).At(kPad + 100, 36).Size(600, 84))
          .Text(KeptName(Say(Word::kEconomy, russian)))
          .Font(narrow ? 44 : 48)
          .Left(),
      CloseButton("ECO_CloseBut", "ECO_Panel", "ECO_Close",
                  Pin(kTopRight).At(-kPad, 32).Size(close_w, kButtonHeight)),
      Part("Divider", "ECO_Panel", Style::kDivider, Pin(kTop).At(0, 152).Size(w - 2 * kPad, 2)),
  };
}

// The body's headings, rows and totals, as drawn wide or on a narrow card, and the height of
// what it holds.
std::vector<Node> EconomyBody(bool narrow, float* content_high = nullptr) {
  const float inner = (narrow ? kEcoNarrowWidth : kEcoWidth) - 2 * kPad;
  std::vector<Node> t;
  auto heading = [&](std::string_view key, float y) {
    t.push_back(Part(key, "", Style::kBody, Pin(kTopLeft).At(kPad, y).Size(inner, 52))
                    .Key(key)
                    .Font(36)
                    .Left());
  };
  heading("ECO_BuldingsIncomings", 4);
  struct Building {
    std::string_view icon, name, built, count, profit_key, profit, yield;
  };
  constexpr Building kBuildings[] = {
      {"icons/bakery", "Bakery", "ECO_BuiltTxt_1", "ECO_Bake_Count_Txt", "ECO_ProfitTxt_1",
       "ECO_Bake_Profit_Txt", kFood},
      {"icons/mine", "GoldMine", "ECO_BuiltTxt_2", "ECO_Mine_Count_Txt", "ECO_ProfitTxt_2",
       "ECO_Mone_Profit_Txt", kGold},
      {"icons/camp", "Camp", "ECO_BuiltTxt_3", "ECO_Camp_Count_Txt", "ECO_ProfitTxt_3",
       "ECO_Camp_Profit_Txt", "icons_full/recruit_sword"},
  };
  auto note = [](std::string_view key, std::string_view row) {
    return Part(key, row, Style::kNote).Key(key).Font(26).Right();
  };
  float y = 60;
  for (const Building& b : kBuildings) {
    const std::string_view row = Named(b.name, "_Row");
    t.push_back(Cell(row, "", Pin(kTopLeft).At(kPad, y)));
    const size_t first = t.size();
    // The signs stand clear of the figures after them (the glyphs are wider than their boxes).
    Append(t,
           {Icon(row, b.icon, 0, 0),
            Part(Named(b.name, "_Name"), row, Style::kBody).Key(b.name).Font(38).Left(),
            note(b.built, row), Number(b.count, row, 0, 0, 46).Link(b.count),
            note(b.profit_key, row), Number("Plus", row, 0, 0, 46, kProfitInk).Text("+"),
            Number(b.profit, row, 0, 0, 46, kProfitInk).Link(b.profit), Icon(row, b.yield, 0, 0)});
    const float high = PlaceRow(std::span(t).subspan(first),
                                narrow ? std::span(kBuildingNarrow) : std::span(kBuildingWide));
    t[first - 1].size = {inner, high};
    y += high + (b.name == "Camp" ? 12 : 8);
  }
  heading("ECO_TradeIncomings", y);
  y += 56;
  t.push_back(Cell("ECO_Trade_Row", "", Pin(kTopLeft).At(kPad, y)));
  const size_t first = t.size();
  Append(t, {Icon("ECO_Trade_Row", "icons_full/trade", 0, 0),
             Part("ECO_Trade_Counts", "ECO_Trade_Row", Style::kNote)
                 .Key("ECO_Trade_Counts")
                 .Font(26)
                 .Left(),
             Number("ECO_Trade_Count_Txt", "ECO_Trade_Row", 0, 0, 46).Link("ECO_Trade_Count_Txt")});
  for (const auto& [key, link, icon] :
       {std::tuple{"ECO_Trade_Profit_1", "ECO_Trade_Gold_Profit_Txt", kGold},
        std::tuple{"ECO_Trade_Profit_2", "ECO_Trade_Food_Profit_Txt", kFood}}) {
    Append(t, {note(key, "ECO_Trade_Row"),
               Number("Plus", "ECO_Trade_Row", 0, 0, 46, kProfitInk).Text("+"),
               Number(link, "ECO_Trade_Row", 0, 0, 46, kProfitInk).Link(link),
               Icon("ECO_Trade_Row", icon, 0, 0)});
  }
  const float trade_high = PlaceRow(std::span(t).subspan(first),
                                    narrow ? std::span(kTradeNarrow) : std::span(kTradeWide));
  t[first - 1].size = {inner, trade_high};
  y += trade_high + 16;
  t.push_back(Part("Divider", "", Style::kDivider, Pin(kTop).At(0, y).Size(inner, 2)));
  y += 16;

  // The totals' dark plates: a caption, then the gold and food figures with their signs; side
  // by side, or one under the other on a narrow card.
  const float plate_w = narrow ? inner : (inner - kTotalsGap) / 2;
  struct Totals {
    std::string_view key, sign;
    const ui::Color& ink;
    std::string_view gold, food;
  };
  const Totals kTotals[] = {
      {"ECO_GeneralProfit", "+", kProfitOnPlate, "ECO_General_Gold_Profit",
       "ECO_General_Food_Profit"},
      {"ECO_GeneralCosts", "−", kCostOnPlate, "ECO_General_Gold_Costs", "ECO_General_Food_Costs"},
  };
  for (int i = 0; i < 2; ++i) {
    const Totals& s = kTotals[i];
    const std::string_view plate = Named(s.key, "_Plate");
    const float x = narrow ? kPad : kPad + i * (plate_w + kTotalsGap);
    const float py = narrow ? y + i * (kTotalsHigh + kTotalsGap) : y;
    const float half = plate_w / 2;
    Append(t, {Part(plate, "", Style::kPlate, Pin(kTopLeft).At(x, py).Size(plate_w, kTotalsHigh)),
               Part(s.key, plate, Style::kBody, Pin(kTopLeft).At(24, 14).Size(plate_w - 48, 44))
                   .Key(s.key)
                   .Font(32)
                   .Tint(palette::kCream)
                   .Left(),
               Part("Figures", plate, Style::kGroup, Pin(kTopLeft).At(0, 70).Size(plate_w, 90)),
               Icon("Figures", kGold, 24, 60),
               Number("Sign", "Figures", 90, 34, 50, s.ink).Text(s.sign),
               Number(s.gold, "Figures", 126, 170, 50, s.ink).Link(s.gold),
               Icon("Figures", kFood, half + 10, 60),
               Number("Sign", "Figures", half + 76, 34, 50, s.ink).Text(s.sign),
               Number(s.food, "Figures", half + 112, 170, 50, s.ink).Link(s.food)});
  }
  if (content_high)
    *content_high = narrow ? y + 2 * kTotalsHigh + kTotalsGap + kPad : kEcoHeight - kEcoBodyTop;
  return t;
}

// The economy card at a window's shape: under the warning line's band, as drawn here and shrunk
// to the room while it stays readable; else as wide as it may be read, its body scrolling under
// the title; on a window too narrow to read it so, the narrow card.
void ArrangeEconomy(const CardSheets& c, ui::Vec2 root, float room, float pixels) {
  ui::Object* panel = c.frame["ECO_Panel"];
  ui::Object* body = panel ? FindNamed(*panel, "ECO_Body") : nullptr;
  if (!body) return;
  const float top = CardTopUnderWarning(root);
  const float wide = root.x - 2 * kMargin, high = room - top - kMargin;
  auto arrange = [&](bool narrow) {
    ArrangeSheet(c.frame, EconomyFrame(narrow, c.russian));
    float content_high = 0;
    ArrangeSheet(c.body, EconomyBody(narrow, &content_high));
    panel->rect.position.y = top;
    // On a narrow card the coins' sign is left out to give the title room.
    c.frame["ECO_TitleIcon"]->SetShown(!narrow);
    MarkClose(panel->scene(), c.frame.Get<ui::Button>("ECO_CloseBut"), palette::kInk,
              "ECO_CloseBut");
    return content_high;
  };
  const float whole = std::min({1.0f, std::max(high / kEcoHeight, 0.05f), wide / kEcoWidth});
  panel->rect.scale = {1, 1};
  arrange(false);
  Place(body, Pin(kTopLeft).At(0, kEcoBodyTop).Size(kEcoWidth, kEcoHeight - kEcoBodyTop));
  SetScrollHeight(*body, kEcoHeight - kEcoBodyTop);
  if (GoalScale(*panel, pixels * whole) <= 1) {
    body->clip_children = false;
    panel->rect.scale = {whole, whole};
    return;
  }
  const float fit = std::min(1.0f, wide / kEcoWidth);
  if (GoalScale(*panel, pixels * fit) > 1 && wide < kEcoWidth) {
    const float narrow = std::min(1.0f, wide / kEcoNarrowWidth);
    const float content_high = arrange(true);
    FitScrollingCard(*panel, *body, kEcoNarrowWidth, high / narrow, kEcoBodyTop, content_high,
                     narrow);
    return;
  }
  FitScrollingCard(*panel, *body, kEcoWidth, high / fit, kEcoBodyTop, kEcoHeight - kEcoBodyTop,
                   fit);
}

// Builds a card's frame, its body (a scroll area named `body` under the frame's card, whose
// content the body's sheet fills) and the scroll bar that says the body goes on.
CardSheets LayCard(ui::Scene& s, GeneralScr& g, Labels& labels, std::span<const Node> frame,
                   std::string_view body, float body_top, std::span<const Node> content) {
  CardSheets c;
  c.russian = Russian(g);
  c.frame = BuildSheet(s, nullptr, frame, {LinksOf(g)}, labels);
  ui::Object* panel = c.frame[frame[0].name];
  ui::Object* area = MakeScrollArea(s, panel, std::string(body));
  Place(area,
        Pin(kTopLeft).At(0, body_top).Size(panel->rect.size.x, panel->rect.size.y - body_top));
  SetScrollHeight(*area, panel->rect.size.y - body_top);
  area->clip_children = false;
  // The body's nodes name the area's content as their parent.
  c.body = BuildSheet(s, ScrollContent(*area), content, {LinksOf(g)}, labels);
  AddScrollSign(s, *area);
  return c;
}

}  // namespace

void CoinStack(ui::Scene& s, ui::Image* stack, float size) {
  const float u = size / 58;
  std::vector<std::vector<ui::Vec2>> bars;
  for (int k = 0; k < 3; ++k) {
    const float top = (14 + k * 12) * u, h = 9 * u, l = 3 * u, r = 33 * u, c = 3 * u;
    bars.push_back({{l + c, top},
                    {r - c, top},
                    {r, top + h / 2},
                    {r - c, top + h},
                    {l + c, top + h},
                    {l, top + h / 2}});
  }
  stack->polygon = bars;
  ui::Image* coin = Picture(s, stack, "Coin", "icons_full/gold");
  Place(coin, Pin(kTopLeft).At(24 * u, 24 * u).Size(34 * u, 34 * u));
}

void CountryPanels::RegisterOperations(std::map<std::string, platform::Operation>& ops) {
  ops["CTR_Open"] = [this] { CTR_Open(); };
  ops["CTR_Close"] = [this] { CTR_Close(); };
  ops["ECO_Open"] = [this] { ECO_Open(); };
  ops["ECO_Close"] = [this] { ECO_Close(); };
}

void CountryPanels::VisitLinks(ui::LinkVisitor& v) {
  v("CTR_Panel", CTR_Panel);
  v("ECO_Panel", ECO_Panel);
  v("CTR_CloseBut", CTR_CloseBut);
  v("ECO_CloseBut", ECO_CloseBut);
}

void CountryPanels::CTR_Open() {
  ui::SetShown(ECO_Panel, false);
  ui::SetShown(CTR_Panel, true);
  g_.RefreshResources_Player();
  // The upkeep lines show what the player's troops and recruits cost now.
  g_.RecheckResources_ForCosts();
  g_.Ctr_TabOnOpen();
  if (chart) chart->Draw(g_);
}

void CountryPanels::CTR_Close() {
  ui::SetShown(CTR_Panel, false);
}

void CountryPanels::ECO_Open() {
  ui::SetShown(CTR_Panel, false);
  ui::SetShown(ECO_Panel, true);
  g_.ECO_TabOnOpen();
}

void CountryPanels::ECO_Close() {
  ui::SetShown(ECO_Panel, false);
}

std::unique_ptr<CountryPanels> LayCountryPanels(ui::Scene& s, GeneralScr& g, Labels& labels) {
  auto panels = std::make_unique<CountryPanels>(g);
  const bool russian = Russian(g);
  // The relation rows' slots are links the sheet sets, one per slot.
  for (auto* slots : {&g.CTR_Ally_Colors, &g.CTR_Trade_Colors, &g.CTR_War_Colors, &g.CTR_Ally_Ico,
                      &g.CTR_Trade_Ico, &g.CTR_War_Ico})
    slots->resize(kRelationSlots);
  g.LeverWorkingFace = palette::kButtonWood;
  g.LeverStoppedFace = palette::kGiftGreen;
  auto country = std::make_shared<CardSheets>(
      LayCard(s, g, labels, CountryFrame(HeaderShape::kLandscape, kCountryWidth), "CTR_Body",
              kBodyY, CountryBody(false, russian)));
  auto economy = std::make_shared<CardSheets>(LayCard(s, g, labels, EconomyFrame(false, russian),
                                                      "ECO_Body", kEcoBodyTop, EconomyBody(false)));
  CoinStack(s, economy->frame.Get<ui::Image>("ECO_TitleIcon"), 76);
  panels->CTR_Panel = country->frame["CTR_Panel"];
  panels->ECO_Panel = economy->frame["ECO_Panel"];
  panels->CTR_CloseBut = country->frame.Get<ui::Button>("CTR_CloseBut");
  panels->ECO_CloseBut = economy->frame.Get<ui::Button>("ECO_CloseBut");
  MarkClose(s, panels->CTR_CloseBut.Get(), palette::kInk, "CTR_CloseBut");
  MarkClose(s, panels->ECO_CloseBut.Get(), palette::kInk, "ECO_CloseBut");
  // The chronicle's chart: the card's arrangement places it.
  panels->chart = std::make_unique<ChronicleChart>(s, panels->CTR_Panel.Get(), "CTR_Chronicle",
                                                   kHeaderChart, russian);
  Place(panels->chart->root(),
        Pin(kTopLeft).At(kHeaderChartX, kHeaderChartY).Size(kHeaderChart.x, kHeaderChart.y));
  // The cards arrange themselves for the window's shape (their rows in the panel table leave it
  // to them), and their bodies follow a finger that drags them.
  if (g.screen) {
    g.screen->OnShape([country, economy, chart = panels->chart.get(), &s, &g](ui::Vec2 root) {
      const float room = root.y - ShapeOfBar(root).ScreenHeight();
      ArrangeCountry(*country, *chart, root, room, s.screen_mapping().scale.y);
      // A window turned while the card is open: the chart is drawn again at its new size.
      if (chart->root()->ShownInHierarchy()) chart->Draw(g);
      ArrangeEconomy(*economy, root, room, s.screen_mapping().scale.y);
    });
    if (const platform::TouchState* touch = g.screen->services().touch)
      g.scheduler().Start(DragScrollAreas(&s, touch), routines::Kind::kEndless);
  }
  return panels;
}

}  // namespace layout
