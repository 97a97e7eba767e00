// The diplomacy panel of a campaign screen: a parchment card over the dimmed map, the bar left
// free below it. On top the title, the row of the other countries and Close; on the left the
// chosen country's shield, name, attitude and relations; on the right the acts: war or peace
// and the treaties, gifts of gold, requests for gold and food, and the country's answer.
//
// The card is two sheets, its frame and the body that scrolls under it, each written by one
// function for every arrangement: the wide picture, the upright card (the acts under the chosen
// country), the low one of a phone held sideways (the row of countries beside Close, the acts
// first) and the narrow one (the countries and the acts two to a line).
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/text_catalogue.h"
#include "layout/campaign_parts.h"
#include "layout/card_room.h"
#include "layout/panel_registry.h"
#include "layout/scroll_area.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

// The answer's word grows back to its size over a fifth of a second, so that a second "Rejected"
// after another act is seen to be a new answer, not the last one left standing.
routines::Task PopAnswer(ui::Ref<ui::Text> label, float size) {
  constexpr int kSteps = 5;
  constexpr double kStep = 0.04;  // seconds
  for (int k = 0; k <= kSteps; ++k) {
    ui::Text* text = label.Get();
    if (!text) co_return;
    text->font_size = size * (0.7f + 0.3f * static_cast<float>(k) / kSteps);
    if (k < kSteps) co_await routines::Wait(kStep);
  }
}

constexpr float kWidth = 1608;
constexpr float kHeight = 856;
constexpr float kPad = 36;
constexpr float kBody = 224;  // where the chosen country and the acts begin
// Every act is a finger's tap, also on a 4:3 window, where the card is shrunk to fit.
constexpr float kTap = 112;
constexpr float kGap = 15;
constexpr float kActsLeft = 630;
constexpr float kActsWidth = kWidth - kPad - kActsLeft;
constexpr int kRowSlots = 5;
constexpr int kListSlots = 5;
constexpr float kSlotGap = 14;
// The chosen country's part and the acts are each this high; stacked, this far apart.
constexpr float kBodyHigh = kHeight - kBody - kPad;
constexpr float kStackGap = 40;
// Under this much room above the bar the card takes the low arrangement.
constexpr float kShortRoom = 700;
// A window too narrow for the acts' rows takes a card this wide, drawn larger than it would be
// shrunk: the acts two to a line (one where a caption needs the width), the countries two to one.
constexpr float kNarrowWidth = 640;
constexpr float kNarrowType = 28;  // the row's names and the requests, read at the goals there
constexpr float kAnswerHigh = 72;
constexpr float kAnswerType = 36;
constexpr float kCloseWidth = 220, kNarrowCloseWidth = 260;
constexpr float kCaptionRoom = 68 + 12;  // a wood act's icon and margins beside its caption
constexpr float kAskRoom = 50 + 8;       // a request's smaller icon and margins

constexpr ui::Color kPeaceGreen{0.165f, 0.400f, 0.196f, 1};
constexpr ui::Color kAskFace{0.984f, 0.953f, 0.871f, 1};
constexpr ui::Color kListFace{1, 1, 1, 0.35f};
constexpr ui::Color kCover{0.945f, 0.894f, 0.765f, 0.72f};

enum class Arrangement { kWide, kUpright, kLow, kNarrow };

// An act: the button, its icon on the left and its caption beside it (two lines at most). A
// caption of the catalogue has its key; a treaty's starts from its proposal's English and the
// rules keep it.
struct Act {
  std::string_view name, op, key, icon;
  Style style;
  const ui::Color* face = nullptr;
  // A treaty: the caption's link, the catalogue keys of its proposal and of its ending.
  std::string_view caption_link = {}, proposal = {}, ending = {};
};

void AddAct(std::vector<Node>& t, const Act& a, std::string_view parent, ui::Vec2 size, bool ask,
            float ask_type) {
  const ui::Color& ink = ask ? palette::kInk : palette::kCream;
  Part button = Part(a.name, parent, a.style).Size(size).Link(a.name).Op(a.op);
  if (a.face) button.Tint(*a.face);
  if (ask) button.Rim(palette::kDivider);
  if (a.style == Style::kGift) button.Rim(palette::kWoodDark);
  t.push_back(button);
  const bool full = a.icon.rfind("icons_full/", 0) == 0;
  const float icon = ask ? 36 : 44;
  t.push_back(Part(KeptName(std::string(a.name) + "_Icon"), a.name, Style::kPicture,
                   Pin(kLeft).At(ask ? 10 : 16, 0).Size(icon, icon))
                  .Picture(a.icon)
                  .Tint(full ? ui::kWhite : ink));
  t.push_back(Part(KeptName(std::string(a.name) + "_Text"), a.name, Style::kBody)
                  .Link(a.caption_link)
                  .Key(a.key)
                  .Text(a.proposal.empty() ? std::string_view{} : KeptName(English(a.proposal)))
                  .Font(ask ? ask_type : 28)
                  .Within(ask ? Inset{kAskRoom - 8, 4, 8, 4} : Inset{68, 4, 12, 4})
                  .Tint(ink));
}

// The acts by row, in the order the rows stand.
struct ActRow {
  std::string_view name, group;
  std::vector<Act> acts;
  float before;  // above the row, after the previous one
  bool ask = false;
};

constexpr std::string_view kGold = "icons_full/gold", kFood = "icons_full/food";

// A treaty's act: its caption, linked for the rules, proposes the treaty or ends it.
Act Treaty(std::string_view name, std::string_view op, std::string_view icon,
           std::string_view caption, std::string_view proposal, std::string_view ending) {
  return {name, op, {}, icon, Style::kSecondary, nullptr, caption, proposal, ending};
}
Act Ask(std::string_view name, std::string_view op, std::string_view key, std::string_view icon) {
  return {name, op, key, icon, Style::kQuiet, &kAskFace};
}

const std::vector<ActRow>& ActRows() {
  static const std::vector<ActRow> rows = {
      {"DIP_TreatyRow",
       "DIP_Actions_N",
       {{"DIP_But_War_B", "DIP_But_WarPeace", "DIP_war_But", "icons/swords", Style::kDanger},
        Treaty("DIP_But_Allies_B", "DIP_But_Alliance", "icons/shield", "DIP_But_Allies_T",
               "DIP_alliance", "DIP_alliance_Break"),
        Treaty("DIP_But_Trade_B", "DIP_But_Trade", "icons/trade", "DIP_But_Trade_T", "DIP_trade",
               "DIP_trade_Break")},
       0},
      {"DIP_PactRow",
       "DIP_Actions_N",
       {Treaty("DIP_But_Pact_B", "DIP_But_Pact", "icons/plea", "DIP_But_Pact_T", "DIP_pact",
               "DIP_pact_Break"),
        Treaty("DIP_But_ArmyPass_B", "DIP_But_ArmyPass", "icons/army_pass", "DIP_But_ArmyPass_T",
               "DIP_armypass", "DIP_armypass_Break")},
       kGap},
      {"DIP_GiftRow",
       "DIP_Actions_Gifts",
       {{"DIP_But_Gift50_B", "DIP_But_Send_50_Gold", "DIP_send50gold_But", kGold, Style::kGift},
        {"DIP_But_Gift200_B", "DIP_But_Send_200_Gold", "DIP_send200gold_But", kGold, Style::kGift},
        {"DIP_But_Gift500_B", "DIP_But_Send_500_Gold", "DIP_send500gold_But", kGold, Style::kGift}},
       kGap + 12},
      {"DIP_AskRow",
       "DIP_Actions_N",
       {Ask("DIP_But_AskGold50_B", "DIP_But_Ask_50_Gold", "DIP_ask50gold_But", kGold),
        Ask("DIP_But_AskGold200_B", "DIP_But_Ask_200_Gold", "DIP_ask200gold_But", kGold),
        Ask("DIP_But_AskFood20_B", "DIP_But_Ask_20_Food", "DIP_ask20food_But", kFood),
        Ask("DIP_But_AskFood50_B", "DIP_But_Ask_50_Food", "DIP_ask50food_But", kFood)},
       kGap,
       true},
  };
  return rows;
}

// Whether every text of a field keeps to two lines `room` wide, no word wider than the room.
bool KeepsToTwoLines(std::string_view field, float size, float room) {
  const GameText* t = FindGameText(field);
  if (!t) return true;
  for (std::string_view text : {t->english, t->russian}) {
    if (WrappedLines(text, size, room) > 2) return false;
    for (size_t at = 0; at < text.size();) {
      const size_t end = std::min(text.find(' ', at), text.size());
      if (TextWidth(text.substr(at, end - at), size) > room) return false;
      at = end + 1;
    }
  }
  return true;
}

// The requests' one type size on the wide card: each English one keeps to a line and «Попросить
// 200 золота» to two, four to a row.
float AskSize() {
  const float room = (kActsWidth - 3 * kGap) / 4 - kAskRoom;
  return OneLineSize(room,
                     {English("DIP_ask50gold_But"), English("DIP_ask200gold_But"),
                      English("DIP_ask20food_But"), English("DIP_ask50food_But")},
                     24);
}

// Where the card's parts stand in one arrangement.
struct Shape {
  Arrangement kind = Arrangement::kWide;
  float width = kWidth;    // the card's
  int others = kRowSlots;  // the countries the row shows (a narrow card keeps no empty lines)
  bool russian = false;

  bool narrow() const { return kind == Arrangement::kNarrow; }
  float inner() const { return width - 2 * kPad; }
  float acts_width() const { return kind == Arrangement::kWide ? kActsWidth : inner(); }
  float close_width() const { return narrow() ? kNarrowCloseWidth : kCloseWidth; }
  // The row of countries: one line of cards, or two to a line on a narrow card; on a low card
  // smaller cards beside Close.
  int row_lines() const { return narrow() ? (std::max(others, 1) + 1) / 2 : 1; }
  ui::Vec2 slot() const {
    if (narrow()) return {kStretch, 160};
    if (kind == Arrangement::kLow)
      return {std::min(184.0f, (inner() - close_width() - 24 - 4 * 10) / kRowSlots), 96};
    return {184, 160};
  }
  float slot_gap() const { return kind == Arrangement::kLow ? 10 : kSlotGap; }
  ui::Vec2 row_size() const {
    if (narrow()) return {inner(), row_lines() * (160 + kSlotGap) - kSlotGap};
    return {kRowSlots * slot().x + (kRowSlots - 1) * slot_gap(), slot().y};
  }
};

// The frame: the card, its title, the row of countries, Close and the divider under them.
std::vector<Node> CardSheet(const Shape& a) {
  const bool low = a.kind == Arrangement::kLow;
  const ui::Vec2 slot = a.slot();
  std::vector<Node> t = {
      Part("DIP_Panel", "", Style::kFramedCard, Pin(kTop).At(0, 40).Size(a.width, kHeight))
          .Link("DIP_Panel")
          .Rim(palette::kWoodDark, 6)
          .Hidden(),
      Part("DIP_Title", "DIP_Panel", Style::kHeading, Pin(kTopLeft).At(kPad + 4, 52).Size(304, 64))
          .Key("PreMANBut_Diplomacy")
          .Font(40)
          .Left(),
      Part("DIP_CountryRow", "DIP_Panel", Style::kGroup,
           Pin(kTopLeft).At(low ? kPad : 352, low ? 16 : 24))
          .Size(a.row_size())
          .Flows(a.narrow() ? Grid(0, kSlotGap, 2) : Row(0, a.slot_gap())),
  };
  // A narrow card's slots are half its width, as the grid makes them.
  const float slot_w = a.narrow() ? (a.inner() - kSlotGap) / 2 : slot.x;
  for (int k = 0; k < kRowSlots; ++k) {
    const std::string n = std::to_string(k + 1), i = "[" + std::to_string(k) + "]";
    const std::string_view main = KeptName("DIP_CountryFlags_Main_" + n);
    t.push_back(Part(main, "DIP_CountryRow", Style::kQuiet)
                    .Size(slot)
                    .Link(KeptName("DIP_CountryFlags_Main" + i))
                    .Op(KeptName("Dip_TabOnOnCountry_" + n))
                    .Rim(palette::kBrass)
                    .Radius(12));
    AddShield(t, KeptName("DIP_CountryFlags_Color_" + n), main,
              low ? Pin(kTop).At(0, 6).Size(44, 50) : Pin(kTop).At(0, 10).Size(68, 76),
              low ? Inset{6, 5, 6, 9} : Inset{10, 8, 10, 14},
              KeptName("DIP_CountryFlags_Color" + i), KeptName("DIP_CountryFlags_Icons" + i));
    t.push_back(Part(KeptName("DIP_CountryFlags_Names_" + n), main, Style::kBody,
                     Pin(kBottom).At(0, low ? -2 : -6).Size(slot_w - 12, low ? 40 : 64))
                    .Link(KeptName("DIP_CountryFlags_Names" + i))
                    .Font(a.narrow() ? kNarrowType : 22));
  }
  const float close_w = a.close_width();
  const float caption = OneLineSize(close_w - kCaptionRoom - 12, "DIP_CloseTxt", 28);
  const Node rest[] = {
      Part("DIP_Close_B", "DIP_Panel", Style::kSecondary,
           Pin(kTopRight).At(-kPad, low ? 16 : 44).Size(close_w, low ? 96 : kTap))
          .Link("DIP_Close_B")
          .Op("DIP_Close"),
      Part("DIP_Close_B_Icon", "DIP_Close_B", Style::kPicture, Pin(kLeft).At(16, 0).Size(44, 44))
          .Tint(palette::kCream),
      Part("DIP_Close_B_Text", "DIP_Close_B", Style::kBody)
          .Key("DIP_CloseTxt")
          .Font(caption)
          .Within({68, 4, 12, 4})
          .Tint(palette::kCream),
      Part("DIP_Divider", "DIP_Panel", Style::kDivider,
           Pin(kTopLeft).At(kPad, low ? 124 : 196).Size(a.inner(), 3)),
  };
  t.insert(t.end(), std::begin(rest), std::end(rest));
  return t;
}

// The body: the chosen country (its shield, name, attitude and relations) and the acts.
// `whole` adds what only the first laying out sets (the attitude's meter keeps its own anchors).
// The chosen country's parts and the acts are hidden until a country is chosen.
std::vector<Node> BodySheet(const Shape& a, bool whole) {
  constexpr float kAttitudeW = kActsLeft - 236 - 24;
  std::vector<Node> t = {
      Part("DIP_Left", "").Size({kActsLeft, kBodyHigh}),
      Part("DIP_ChosenShield_Main", "DIP_Left", Style::kGroup,
           Pin(kTopLeft).At(kPad, 0).Size(180, 208))
          .Link("DIP_ChosenShield_Main")
          .Hidden(),
      Part("DIP_ChosenShield_Frame", "DIP_ChosenShield_Main", Style::kPicture)
          .Picture("icons/region_shield")
          .Tint(palette::kBrass),
  };
  AddShield(t, "DIP_ChosenShield_Color", "DIP_ChosenShield_Main", {}, {30, 24, 30, 44},
            "DIP_ChosenShield_Color", "DIP_ChosenShield_Ico");
  t[t.size() - 3].inset = {8, 8, 8, 10};  // the body inside the brass frame
  const Node attitude[] = {
      Part("DIP_Attitude_P", "DIP_Left", Style::kGroup,
           Pin(kTopLeft).At(236, 0).Size(kAttitudeW, 208))
          .Link("DIP_Attitude_P")
          .Hidden(),
      Part("DIP_ChosenName_T", "DIP_Attitude_P", Style::kBody, Pin(kTopLeft).Size(kAttitudeW, 104))
          .Link("DIP_ChosenName_T")
          .Font(40)
          .Left(),
      Part("DIP_Attitude_T", "DIP_Attitude_P", Style::kBody,
           Pin(kTopLeft).At(0, 110).Size(kAttitudeW, 48))
          .Link("DIP_Attitude_T")
          .Font(36)
          .Left(),
      // From hostile on the left to friendly on the right; the fill starts at the middle mark.
      Part("DIP_Attitude_Track", "DIP_Attitude_P", Style::kTray,
           Pin(kTopLeft).At(0, 172).Size(330, 18))
          .Tint(palette::kParchmentEdge)
          .Rim(palette::kDivider)
          .Radius(9),
  };
  t.insert(t.end(), std::begin(attitude), std::end(attitude));
  if (whole) {
    t.push_back(Part("DIP_Attitude_Meter", "DIP_Attitude_Track", Style::kDivider)
                    .Link("DIP_Attitude_Meter")
                    .Tint(palette::kWarRed)
                    .Radius(6));
  }
  t.push_back(
      Part("DIP_Attitude_Middle", "DIP_Attitude_Track", Style::kDivider, Pin(kCenter).Size(4, 30))
          .Tint(palette::kInk));
  struct List {
    std::string_view name, key, colors, icons;
  };
  constexpr List kLists[] = {
      {"DIP_Allies_P", "DIP_AlliancesTxt", "DIP_Ally_Colors", "DIP_Ally_Ico"},
      {"DIP_Tradeings_P", "DIP_TradeingsTxt", "DIP_Trade_Colors", "DIP_Trade_Ico"},
      {"DIP_AtWarWith_P", "DIP_WarsTxt", "DIP_War_Colors", "DIP_War_Ico"},
  };
  // The three lists end level with the answer under the acts.
  float y = kBodyHigh - 3 * 104 - 2 * 12;
  for (const List& l : kLists) {
    t.push_back(Part(l.name, "DIP_Left", Style::kWell,
                     Pin(kTopLeft).At(kPad, y).Size(kActsLeft - kPad - 24, 104))
                    .Link(l.name)
                    .Hidden()
                    .Tint(kListFace)
                    .Radius(12));
    t.push_back(Part(KeptName(std::string(l.name) + "_Caption"), l.name, Style::kCaption,
                     Pin(kLeft).At(20, 0).Size(200, 80))
                    .Key(l.key)
                    .Font(28)
                    .Left());
    for (int k = 0; k < kListSlots; ++k) {
      const std::string i = "[" + std::to_string(k) + "]";
      AddShield(t, KeptName(std::string(l.name) + "_Slot_" + std::to_string(k + 1)), l.name,
                Pin(kLeft).At(230 + k * 66, 0).Size(56, 62), {8, 6, 8, 12},
                KeptName(std::string(l.colors) + i), KeptName(std::string(l.icons) + i), true);
    }
    y += 116;
  }

  // The acts: at peace the treaties and the requests, at war peace; the gifts always.
  const float w = a.acts_width();
  const size_t acts = t.size();
  const Node groups[] = {
      Part("DIP_Acts", "", Style::kGroup, Pin(kTopLeft).At(kActsLeft, 0)).Link("DIP_Acts").Hidden(),
      Part("DIP_Actions_N", "DIP_Acts").Link("DIP_Actions_N"),
      Part("DIP_Actions_War", "DIP_Acts").Link("DIP_Actions_War").Hidden(),
      Part("DIP_Actions_Gifts", "DIP_Acts"),
  };
  t.insert(t.end(), std::begin(groups), std::end(groups));
  const float ask_type = a.narrow() ? kNarrowType : AskSize();
  y = 0;
  for (const ActRow& row : ActRows()) {
    y += row.before;
    // A narrow card keeps two to a line where every caption of the row keeps to two lines.
    int columns = static_cast<int>(row.acts.size());
    if (a.narrow()) {
      const float half = (w - kGap) / 2 - (row.ask ? kAskRoom : kCaptionRoom);
      columns = 2;
      for (const Act& act : row.acts) {
        for (std::string_view field : {act.key, act.proposal, act.ending}) {
          if (!field.empty() && !KeepsToTwoLines(field, row.ask ? ask_type : kNarrowType, half))
            columns = 1;
        }
      }
    }
    const int lines = (static_cast<int>(row.acts.size()) + columns - 1) / columns;
    const Spot place = Pin(kTopLeft).At(0, y).Size(w, lines * kTap + (lines - 1) * kGap);
    t.push_back(Part(row.name, row.group, Style::kGroup, place)
                    .Flows(a.narrow() ? Grid(0, kGap, columns) : Row(0, kGap)));
    for (const Act& act : row.acts)
      AddAct(t, act, row.name, {kStretch, a.narrow() ? kTap : kStretch}, row.ask, ask_type);
    if (row.name == "DIP_PactRow") {
      // Where an ally grants the pact and the pass, a line says so in their place.
      t.push_back(Part("DIP_AllyGrants", "DIP_Actions_N", Style::kTray, place).Hidden());
      t.push_back(Part("DIP_AllyGrants_Text", "DIP_AllyGrants", Style::kNote)
                      .Text(KeptName(Say(Word::kAllyGrants, a.russian)))
                      .Within({24, 4, 24, 4}));
    }
    y += place.size.y;
  }
  t[acts].size = {w, a.narrow() ? y + kGap + kAnswerHigh : kBodyHigh};
  const Node rest[] = {
      Part("DIP_But_Peace_B", "DIP_Actions_War", Style::kSecondary, Pin(kTopLeft).Size(w, kTap))
          .Link("DIP_But_Peace_B")
          .Op("DIP_But_WarPeace")
          .Tint(kPeaceGreen),
      Part("DIP_But_Peace_B_Icon", "DIP_But_Peace_B", Style::kPicture,
           Pin(kLeft).At(16, 0).Size(44, 44))
          .Picture("icons/plea")
          .Tint(palette::kCream),
      Part("DIP_But_Peace_B_Text", "DIP_But_Peace_B", Style::kBody)
          .Key("DIP_peace_But")
          .Font(28)
          .Within({68, 4, 12, 4})
          .Tint(palette::kCream),
      // The country's answer to the player's last act: "Accepted" or "Rejected".
      Part("DIP_TheirDecidesion_P", "DIP_Acts", Style::kPlate,
           Pin(kBottomLeft).Size(w, kAnswerHigh))
          .Link("DIP_TheirDecidesion_P")
          .Radius(12)
          .Hidden(),
      Part("DIP_TheirDecidesion_T", "DIP_TheirDecidesion_P", Style::kBody)
          .Link("DIP_TheirDecidesion_T")
          .Font(kAnswerType)
          .Tint(palette::kCream),
      // After a defeat the acts are covered and cannot be tapped; the row still shows the others.
      Part("DIP_BlockActins", "DIP_Acts", Style::kVeil)
          .Link("DIP_BlockActins")
          .Within(-8)
          .Tint(kCover)
          .Radius(12)
          .Hidden(),
  };
  t.insert(t.end(), std::begin(rest), std::end(rest));
  return t;
}

// The card's two sheets, kept for its arrangements.
struct DiplomacyCard {
  Sheet frame, body;
  bool russian = false;
};

// Places the card's parts as `a` has them, the card's top at `top`.
void Arrange(const DiplomacyCard& c, const Shape& a, float top) {
  ArrangeSheet(c.frame, CardSheet(a));
  if (ui::Object* card = c.frame["DIP_Panel"]) card->rect.position.y = top;
  c.frame["DIP_CountryRow"]->rect.scale = {1, 1};
  ArrangeSheet(c.body, BodySheet(a, false));
  if (auto* close = c.frame.Get<ui::Button>("DIP_Close_B"))
    MarkClose(close->scene(), close, palette::kCream, "DIP_CloseTxt");
  if (ui::Object* title = c.frame["DIP_Title"]) title->SetShown(a.kind != Arrangement::kLow);
}

void Put(ui::Object* o, float x, float y, float scale = 1) {
  o->rect.position = {x, y};
  o->rect.scale = {scale, scale};
}

// The card at a window's shape: on a landscape window as drawn here, shrunk to the room while it
// stays readable; on a low one the row of countries beside Close and the acts first in the body;
// on an upright one the acts under the chosen country and the row under the title, the card as
// wide as the window; on a window too narrow for the acts' rows, the narrow card. The body
// scrolls where the room is short, and says so.
void ArrangeDiplomacy(const DiplomacyCard& c, ui::Vec2 root, float room, float pixels, int others) {
  ui::Object *card = c.frame["DIP_Panel"], *row = c.frame["DIP_CountryRow"],
             *divider = c.frame["DIP_Divider"], *left = c.body["DIP_Left"],
             *acts = c.body["DIP_Acts"];
  ui::Object* body = card ? FindNamed(*card, "DIP_Body") : nullptr;
  if (!body || !row || !divider || !left || !acts) return;
  const float top = CardTopUnderWarning(root);
  const float wide = root.x - 2 * kMargin, high = room - top - kMargin;
  const float landscape = std::min({1.0f, std::max(high / kHeight, 0.05f), wide / kWidth});
  card->rect.scale = {1, 1};
  const bool upright = root.x < root.y;
  ui::Object* content = ScrollContent(*body);
  if (row->parent() != card) row->SetParent(card);
  Shape a{.russian = c.russian};
  Arrange(c, a, top);
  // Where even the upright card, shrunk to the window's width, would not read, the narrow one.
  const float w = kActsWidth + 2 * kPad;
  if (wide < w && GoalScale(*card, pixels * wide / w) > 1) {
    a = {.kind = Arrangement::kNarrow,
         .width = kNarrowWidth,
         .others = others,
         .russian = c.russian};
    Arrange(c, a, top);
    const float fit = std::min(1.0f, wide / kNarrowWidth);
    row->SetParent(content);
    Put(row, kPad, 0);
    for (int k = std::max(others, 0); k < kRowSlots; ++k) {
      // A slot no country takes keeps no line of its own.
      Place(c.frame[KeptName("DIP_CountryFlags_Main_" + std::to_string(k + 1))],
            Pin(kTopLeft).Size(0, 0));
    }
    constexpr float kDividerY = 176;
    Place(divider, Pin(kTopLeft).At(kPad, kDividerY).Size(a.inner(), 3));
    float y = row->rect.size.y + kStackGap;
    Put(left, 0, y);
    y += kBodyHigh + kStackGap;
    Put(acts, kPad, y);
    FitScrollingCard(*card, *body, kNarrowWidth, high / fit, kDividerY + 20,
                     y + acts->rect.size.y + kPad, fit);
    return;
  }
  if (!upright && (GoalScale(*card, pixels * landscape) <= 1 || wide >= kWidth)) {
    card->rect.size = {kWidth, kHeight};
    Place(body, Pin(kTopLeft).At(0, kBody).Size(kWidth, kHeight - kBody));
    Put(left, 0, 0);
    SetScrollHeight(*body, kHeight - kBody);
    body->clip_children = false;  // nothing to cut: drawn as before the body could scroll
    card->rect.scale = {landscape, landscape};
    return;
  }
  const float fit = std::min(1.0f, wide / w);
  if (high / fit < kShortRoom) {
    // Low: the row of countries beside Close, then the acts, then the chosen country.
    const float width = std::clamp(wide, w, kWidth);
    const float scale = std::min(1.0f, wide / width);
    a = {.kind = Arrangement::kLow, .width = width, .russian = c.russian};
    Arrange(c, a, top);
    constexpr float kLowBody = 134;
    Put(acts, kPad, 0);
    Put(left, 0, kBodyHigh + kStackGap);
    FitScrollingCard(*card, *body, width, high / scale, kLowBody, 2 * kBodyHigh + kStackGap + kPad,
                     scale);
    return;
  }
  const float row_w = row->rect.size.x, row_scale = std::min(1.0f, (w - 2 * kPad) / row_w);
  const float row_high = row->rect.size.y * row_scale;
  Put(row, kPad + (w - 2 * kPad - row_w * row_scale) / 2, 160, row_scale);
  const float divider_y = 160 + row_high + 16;
  Place(divider, Pin(kTopLeft).At(kPad, divider_y).Size(w - 2 * kPad, 3));
  Put(left, 0, 0);
  Put(acts, kPad, kBodyHigh + kStackGap);
  FitScrollingCard(*card, *body, w, high / fit, divider_y + 20, 2 * kBodyHigh + kStackGap + kPad,
                   fit);
}

}  // namespace

void LayDiplomacyPanel(ui::Scene& s, GeneralScr& g, Labels& labels) {
  // The veil dims the map and keeps taps from it (a tap on it closes the panel); the bar below
  // stays free, however high the window's shape makes it.
  ui::Button* veil = MakeButton(s, nullptr, "DIP_Veil", "DIP_Close", "", palette::kVeil);
  veil->corner_radius = 0;
  veil->SetShown(false);
  g.DIP_Veil = veil;
  if (g.screen) {
    g.screen->OnShape([veil = ui::Ref<ui::Button>(veil)](ui::Vec2 root) {
      if (ui::Button* v = veil.Get()) Fill(v, 0, 0, 0, ShapeOfBar(root).ScreenHeight());
    });
  } else {
    Fill(veil, 0, 0, 0, kBar);
  }
  // The row's and the lists' slots are links the sheets set, one per slot.
  g.DIP_CountryFlags_Main.resize(kRowSlots);
  g.DIP_CountryFlags_Names.resize(kRowSlots);
  for (auto* slots : {&g.DIP_CountryFlags_Color, &g.DIP_CountryFlags_Icons})
    slots->resize(kRowSlots);
  for (auto* slots : {&g.DIP_Ally_Colors, &g.DIP_Trade_Colors, &g.DIP_War_Colors, &g.DIP_Ally_Ico,
                      &g.DIP_Trade_Ico, &g.DIP_War_Ico})
    slots->resize(kListSlots);

  auto c = std::make_shared<DiplomacyCard>();
  c->russian = Russian(g);
  const Shape wide{.russian = c->russian};
  c->frame = BuildSheet(s, nullptr, CardSheet(wide), {LinksOf(g)}, labels);
  ui::Object* card = c->frame["DIP_Panel"];
  // The chosen country and the acts lie in the body, which scrolls where the room is short.
  ui::Object* body = MakeScrollArea(s, card, "DIP_Body");
  Place(body, Pin(kTopLeft).At(0, kBody).Size(kWidth, kHeight - kBody));
  SetScrollHeight(*body, kHeight - kBody);
  c->body = BuildSheet(s, ScrollContent(*body), BodySheet(wide, true), {LinksOf(g)}, labels);
  AddScrollSign(s, *body);
  if (ui::Image* meter = g.DIP_Attitude_Meter.Get()) {
    meter->rect.anchor_min = {0.5f, 0};
    meter->rect.anchor_max = {0.5f, 1};
    meter->rect.position = {0, 3};
    meter->rect.size = {0, -6};
  }
  MarkClose(s, g.DIP_Close_B.Get(), palette::kCream, "DIP_CloseTxt");
  g.OnAnswerShown = [gp = &g] {
    if (gp->screen)
      gp->scheduler().Start(PopAnswer(gp->DIP_TheirDecidesion_T, kAnswerType),
                            routines::Kind::kFinite);
  };
  // An ally grants the pact and the pass, which cannot be ended on their own: a line says so
  // where their buttons would stand.
  // At war only peace stands where the treaties' rows were: the gifts follow it, so that no
  // empty rows lie between them (on a low card they were a whole view of nothing).
  auto close_ranks = [gp = &g, gifts = ui::Ref<ui::Object>(c->body["DIP_Actions_Gifts"]),
                      row = ui::Ref<ui::Object>(c->body["DIP_GiftRow"])] {
    ui::Object *group = gifts.Get(), *first = row.Get();
    if (!group || !first) return;
    const ui::Object* war = gp->DIP_Actions_War.Get();
    const bool at_war = war && war->shown();
    constexpr float kUnderPeace = kTap + kGap + 12;
    group->rect.position.y = at_war ? std::min(0.0f, kUnderPeace - first->rect.position.y) : 0;
  };
  g.OnTreatiesShown = [gp = &g, note = ui::Ref<ui::Object>(c->body["DIP_AllyGrants"]),
                       close_ranks] {
    const ui::Button* pact = gp->DIP_But_Pact_B.Get();
    const bool granted = pact && !pact->interactable;
    ui::SetShown(gp->DIP_But_Pact_B, !granted);
    ui::SetShown(gp->DIP_But_ArmyPass_B, !granted);
    ui::SetShown(note, granted);
    close_ranks();
  };
  if (g.screen) {
    g.screen->OnShape([c, &s, &g, close_ranks](ui::Vec2 root) {
      // The row shows every country but the players' (at least one, before the game marks it).
      const auto players =
          std::count(g.Countries_Players.begin(), g.Countries_Players.end(), "YES");
      const auto others = static_cast<int>(g.Countries_Players.size()) -
                          static_cast<int>(std::max<std::ptrdiff_t>(1, players));
      ArrangeDiplomacy(*c, root, root.y - ShapeOfBar(root).ScreenHeight(),
                       s.screen_mapping().scale.y, others);
      close_ranks();
    });
  }
}

}  // namespace layout
