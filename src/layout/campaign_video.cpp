#include "layout/campaign_video.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frontend/text_catalogue.h"
#include "layout/card_room.h"
#include "layout/panel_registry.h"
#include "layout/screens.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

// The video card.
constexpr float kCardWidth = 1318, kCardHeight = 900;
constexpr float kScreenWidth = 1260, kScreenHeight = 650;
constexpr float kRing = 128;
constexpr float kShieldPitch = 200;
constexpr float kRewardType = 40, kWhenType = 28;

constexpr ui::Color kChoiceFace{0.906f, 0.839f, 0.667f, 1};
constexpr ui::Color kChoiceEdge{0.604f, 0.502f, 0.345f, 1};
constexpr ui::Color kChosenFace{0.992f, 0.965f, 0.863f, 1};
constexpr ui::Color kLight{0.984f, 0.953f, 0.863f, 1};
constexpr ui::Color kGain{0.196f, 0.549f, 0.255f, 1};
constexpr ui::Color kHeart{0.753f, 0.224f, 0.165f, 1};
constexpr ui::Color kCardFrame{0.145f, 0.102f, 0.063f, 1};
constexpr ui::Color kTrack{0.302f, 0.247f, 0.188f, 1};

struct BonusCard {
  const char* operation;
  const char* picture;  // empty: the heart
  const char* amount;
  Word caption;
  Word reward;
};
// The heart's card supports the developer: its caption is a catalogue label of its own and the
// video card thanks the player instead of naming a reward.
constexpr BonusCard kChoices[4] = {
    {"ADs_Select_1", "icons_full/food", "+50", Word::kChoiceFood, Word::kRewardFood},
    {"ADs_Select_2", "icons_full/gold", "+150", Word::kChoiceGold, Word::kRewardGold},
    {"ADs_Select_3", "icons_full/recruit_sword", "+120", Word::kChoiceRecruits,
     Word::kRewardRecruits},
    {"ADs_Select_4", "", "", Word::kVideoThanks, Word::kVideoThanks},
};

std::vector<std::vector<ui::Vec2>> Heart() {
  std::vector<ui::Vec2> ring;
  // The classic heart curve, scaled into a 100 x 100 box.
  for (int i = 0; i < 48; ++i) {
    const float t = static_cast<float>(i) / 48 * 2 * 3.14159265f;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    ring.push_back({50 + x * 2.9f, 46 - y * 2.9f});
  }
  return {ring};
}

using Rings = std::vector<std::vector<ui::Vec2>>;

// A cross in a 40 x 40 box, for Close.
Rings Cross() {
  return {{{4, 8},
           {8, 4},
           {20, 16},
           {32, 4},
           {36, 8},
           {24, 20},
           {36, 32},
           {32, 36},
           {20, 24},
           {8, 36},
           {4, 32},
           {16, 20}}};
}

std::vector<std::vector<ui::Vec2>> Tick() {
  return {{{10, 24}, {17, 17}, {24, 24}, {38, 10}, {45, 17}, {24, 38}}};
}

std::vector<std::vector<ui::Vec2>> PlaySign(float size) {
  const float k = size / 56;
  auto p = [k](float x, float y) { return ui::Vec2{x * k, y * k}; };
  return {{p(4, 10), p(52, 10), p(52, 46), p(4, 46)},
          {p(9, 15), p(47, 15), p(47, 41), p(9, 41)},
          {p(22, 19), p(37, 28), p(22, 37)}};
}

std::vector<std::vector<ui::Vec2>> SkipSign() {
  return {{{0, 0}, {18, 14}, {0, 28}}, {{18, 0}, {36, 14}, {18, 28}}};
}

// A band around the centre of a `size` square, from twelve o'clock clockwise over `fraction`.
std::vector<std::vector<ui::Vec2>> Arc(float size, float outer, float inner, float fraction) {
  if (fraction <= 0) return {};
  const float c = size / 2;
  const int steps = std::max(2, static_cast<int>(64 * fraction));
  std::vector<ui::Vec2> ring;
  for (int i = 0; i <= steps; ++i) {
    const float a = -1.5707963f + 6.2831853f * fraction * static_cast<float>(i) / steps;
    ring.push_back({c + outer * std::cos(a), c + outer * std::sin(a)});
  }
  for (int i = steps; i >= 0; --i) {
    const float a = -1.5707963f + 6.2831853f * fraction * static_cast<float>(i) / steps;
    ring.push_back({c + inner * std::cos(a), c + inner * std::sin(a)});
  }
  return {ring};
}

// The text a label of this field will show once the catalogue is filled.
std::string_view Shown(std::string_view field, bool russian) {
  const GameText* text = FindGameText(field);
  if (!text) return {};
  return russian ? text->russian : text->english;
}

// The bonus panel and the switch-off question as sheets, one table of places per window shape.
// Wide: the four cards in a row, Watch, then Turn off beside Close. Narrow (a phone held
// upright): the cards two to a line and lower, Turn off over Close, larger captions. Low (a
// phone held sideways, where the wide panel shrunk to the room would not read): the cards on
// the left, Watch, Turn off and Close one under the other beside them, every caption at a
// finger's size.
struct BonusShape {
  ui::Vec2 panel;
  struct {
    float top, high, right, type, divider;  // the right: room left for Close beside it
  } title;
  struct {
    ui::Vec2 at, size;
    float gap;
    int columns;
  } cards;
  // A card's parts, from its top: the picture (the heart two higher), the amount, the caption;
  // the heart's card has its longer caption where the amount is.
  struct {
    float icon, icon_top, amount_top, amount_type, caption_top, caption_high, caption_type,
        heart_top, heart_high;
  } card;
  struct {
    Spot spot;
    ui::Vec2 size;
    float type;
  } watch;
  struct {
    Spot off, close;  // Turn ADs off and Close
    ui::Vec2 size;
    float type;
  } lower;
};

constexpr float kTitleSign = 64, kTitleGap = 24, kBigIcon = 112;
constexpr float kWatchSign = 60, kLowerSign = 40, kSignGap = 16;

constexpr BonusShape kWideBonus = {
    {1168, 782},
    {kPadding, 80, 0, 40, 140},
    {{kPadding, 172}, {256, 300}, 24, 4},
    {kBigIcon, 36, 160, 64, 238, 36, 24, 160, 110},
    {Pin(kTopLeft).At(kPadding, 512), {1096, 124}, 56},
    {Pin(kTopLeft).At(kPadding, 648), Pin(kTopRight).At(-kPadding, 648), {537, 98}, 32}};
constexpr BonusShape kNarrowBonus = {
    {608, 1146},
    {kPadding, 130, 0, 32, 190},
    {{kPadding, 222}, {256, 240}, 24, 2},
    {kBigIcon, 6, 115, 64, 178, 36, 30, 100, 110},
    {Pin(kTopLeft).At(kPadding, 766), {536, 124}, 56},
    {Pin(kTopLeft).At(kPadding, 902), Pin(kTopLeft).At(kPadding, 1012), {536, 98}, 32}};
// Low: the title beside Close along the top, the cards in a row under it, Watch over Turn off
// beside them.
constexpr float kLowEdge = 16;
constexpr BonusShape kLowBonus = {
    {1096, 252},
    {kLowEdge, 68, 252, 22, 87},
    {{kLowEdge, 92}, {196, 144}, 10, 4},
    {50, 6, 56, 32, 100, 34, 22, 56, 80},
    {Pin(kTopRight).At(-kLowEdge, 92), {236, 68}, 28},
    {Pin(kTopRight).At(-kLowEdge, 168), Pin(kTopRight).At(-kLowEdge, kLowEdge), {236, 68}, 22}};

struct SureShape {
  ui::Vec2 panel;
  float question_high, type;
  ui::Vec2 answer;
};
constexpr SureShape kWideSure = {{636, 380}, 180, 32, {274, 100}};

// The captions the panels draw in the screen's language, which place the signs beside them.
struct BonusWords {
  bool russian;
  std::string choice[3];
};

// A sign beside a button's caption: the two together in the button's middle.
Part SignNode(std::string_view name, std::string_view parent, float size, float type, float room,
              std::string_view shown, const ui::Color& ink, const Rings& shape) {
  // A caption wider than its room wraps: the sign stands at the room's edge.
  const float caption_width = std::min(TextWidth(shown, type), room);
  return Part(name, parent, Style::kInk,
              Pin(kCenter).At(-caption_width / 2 - size / 2, 0).Size(size, size))
      .Tint(ink)
      .Shape(shape);
}

// The pictures the panels draw from points, made once.
struct BonusSigns {
  Rings title = PlaySign(kTitleSign), watch = PlaySign(kWatchSign), lower = PlaySign(kLowerSign),
        tick = Tick(), heart = Heart(), small_heart = Heart(), cross = Cross();
  BonusSigns() {
    for (auto& ring : heart)
      for (auto& p : ring) p = {p.x * 1.12f, p.y * 1.12f};
    for (auto& ring : small_heart)
      for (auto& p : ring) p = {p.x / 2, p.y / 2};
  }
};
const BonusSigns& Signs() {
  static const BonusSigns signs;
  return signs;
}

constexpr const char* kChoiceNames[4] = {"ADs_Choice_1", "ADs_Choice_2", "ADs_Choice_3",
                                         "ADs_Choice_4"};
constexpr const char* kChoiceLinks[4] = {"ADs_Choice[0]", "ADs_Choice[1]", "ADs_Choice[2]",
                                         "ADs_Choice[3]"};
constexpr const char* kCheckLinks[4] = {"ADs_Check[0]", "ADs_Check[1]", "ADs_Check[2]",
                                        "ADs_Check[3]"};
constexpr float kCheck = 48, kHeartType = 30;

std::vector<Node> BonusPanel(const BonusShape& a, const BonusWords& w) {
  const BonusSigns& signs = Signs();
  const float edge = a.cards.at.x, inner = a.panel.x - 2 * edge;
  const float lower_room = a.lower.size.x - kLowerSign - kSignGap - 24;
  // The low panel's signs are all of the lower buttons' size.
  const bool small = a.card.icon < kBigIcon;
  const float title_sign = small ? kLowerSign : kTitleSign;
  const float watch_sign = small ? kLowerSign : kWatchSign;
  const float lead = title_sign + kTitleGap;
  std::vector<Node> nodes = {
      Part("ADs_Panel", "", Style::kFramedCard, Pin(kTopLeft).At(46, 86).Size(a.panel.x, a.panel.y))
          .Link("ADs_Panel")
          .Hidden(),
      Part("ADs_TitleSign", "ADs_Panel", Style::kInk,
           Pin(kTopLeft)
               .At(edge, a.title.top + (a.title.high - title_sign) / 2)
               .Size(title_sign, title_sign))
          .Shape(small ? signs.lower : signs.title),
      Part("ADs_Info", "ADs_Panel", Style::kHeading,
           Pin(kTopLeft)
               .At(edge + lead, a.title.top)
               .Size(inner - lead - a.title.right, a.title.high))
          .Key("ADs_Info")
          .Font(a.title.type)
          .Left(),
      Part("Divider", "ADs_Panel", Style::kDivider,
           Pin(kTopLeft).At(edge, a.title.divider).Size(inner, 2)),
  };
  const float card_w = a.cards.size.x;
  for (int i = 0; i < 4; ++i) {
    const int column = i % a.cards.columns, line = i / a.cards.columns;
    const std::string_view name = kChoiceNames[i];
    const ui::Vec2 at = {edge + column * (card_w + a.cards.gap),
                         a.cards.at.y + line * (a.cards.size.y + a.cards.gap)};
    nodes.push_back(Part(name, "ADs_Panel", Style::kQuiet,
                         Pin(kTopLeft).At(at.x, at.y).Size(card_w, a.cards.size.y))
                        .Link(kChoiceLinks[i])
                        .Op(kChoices[i].operation)
                        .Tint(kChoiceFace)
                        .Rim(kChoiceEdge));
    const Spot picture = Pin(kTop).Size(a.card.icon, a.card.icon);
    if (i < 3) {
      nodes.push_back(Part("Icon", name, Style::kPicture, picture.At(0, a.card.icon_top))
                          .Picture(kChoices[i].picture));
      nodes.push_back(
          Part("Amount", name, Style::kFigure,
               Pin(kTop).At(0, a.card.amount_top).Size(card_w - 16, a.card.amount_type * 1.2f))
              .Text(kChoices[i].amount)
              .Font(a.card.amount_type)
              .Tint(kGain));
      nodes.push_back(
          Part("Caption", name, Style::kCaption,
               Pin(kTop).At(0, a.card.caption_top).Size(card_w - 16, a.card.caption_high))
              .Text(w.choice[i])
              .Font(a.card.caption_type));
    } else {
      nodes.push_back(Part("Heart", name, Style::kInk, picture.At(0, a.card.icon_top - 2))
                          .Tint(kHeart)
                          .Shape(small ? signs.small_heart : signs.heart));
      // The heart's caption is the cards' longest: a little larger than theirs on the wide card.
      nodes.push_back(Part("Caption", name, Style::kBody,
                           Pin(kTop).At(0, a.card.heart_top).Size(card_w - 24, a.card.heart_high))
                          .Key("ADs_SupportDeveloper")
                          .Font(small ? a.card.caption_type : kHeartType));
    }
    nodes.push_back(Part("Check", name, Style::kEmblem,
                         Pin(kTopRight).Pivot(kCenter).At(-16, 16).Size(kCheck, kCheck))
                        .Link(kCheckLinks[i])
                        .Tint(palette::kReady)
                        .Rim(palette::kCream));
    nodes.push_back(Part("Tick", "Check", Style::kInk, Pin(kCenter).Size(kCheck, kCheck))
                        .Tint(palette::kCream)
                        .Shape(signs.tick));
  }
  const Part rest[] = {
      Part("ADs_WatchBut", "ADs_Panel", Style::kPrimary,
           a.watch.spot.Size(a.watch.size.x, a.watch.size.y))
          .Link("ADs_WatchBut")
          .Op("ADs_Watch")
          .Key("ADs_Watch")
          .Font(a.watch.type)
          .CaptionWithin({watch_sign + kSignGap, 0, 0, 0})
          .Rim(palette::kBrassDark, 4),
      Part("Gloss", "ADs_WatchBut", Style::kShine,
           Pin(kTop).At(0, 6).Size(a.watch.size.x - 16, std::min(40.0f, a.watch.size.y / 3))),
      SignNode("ADs_WatchBut_Sign", "ADs_WatchBut", watch_sign, a.watch.type,
               a.watch.size.x - watch_sign - kSignGap - 24, Shown("ADs_Watch", w.russian),
               palette::kInk, small ? signs.lower : signs.watch),
      Part("ADs_TurnOffBut", "ADs_Panel", Style::kSecondary, a.lower.off)
          .Size(a.lower.size)
          .Link("ADs_TurnOffBut")
          .Op("ADs_AskOff")
          .Key("ADs_TurnADsOff")
          .Font(a.lower.type)
          .CaptionWithin({kLowerSign + kSignGap, 0, 0, 0}),
      SignNode("ADs_TurnOffBut_Sign", "ADs_TurnOffBut", kLowerSign, a.lower.type, lower_room,
               Shown("ADs_TurnADsOff", w.russian), palette::kCream, signs.lower),
      Part("ADs_CloseBut", "ADs_Panel", Style::kQuiet, a.lower.close)
          .Size(a.lower.size)
          .Link("ADs_CloseBut")
          .Op("ADs_Close")
          .Key("ADs_Close")
          .Font(a.lower.type)
          .CaptionWithin({kLowerSign + kSignGap, 0, 0, 0})
          .Tint(kLight)
          .Rim(palette::kIronDark),
      SignNode("ADs_CloseBut_Sign", "ADs_CloseBut", kLowerSign, a.lower.type, lower_room,
               Shown("ADs_Close", w.russian), palette::kInk, signs.cross),
  };
  nodes.insert(nodes.end(), std::begin(rest), std::end(rest));
  return nodes;
}

std::vector<Node> SurePanel(const SureShape& a, bool russian) {
  constexpr float kYesSign = 44;
  const ui::Vec2 answer = a.answer;
  return {
      Part("ADs_SurePanel", "", Style::kFramedCard,
           Pin(kTopRight).At(-29, 334).Size(a.panel.x, a.panel.y))
          .Link("ADs_SurePanel")
          .Hidden(),
      Part("ADs_SureOffAds", "ADs_SurePanel", Style::kBody,
           Pin(kTop).At(0, kPadding).Size(a.panel.x - 2 * kPadding, a.question_high))
          .Key("ADs_SureOffAds")
          .Font(a.type)
          .Left(),
      Part("ADs_SureYes", "ADs_SurePanel", Style::kDanger, Pin(kBottomLeft).At(kPadding, -kPadding))
          .Size(answer)
          .Link("ADs_SureYes")
          .Op("ADs_OffForThisGame")
          .Key("ADs_SureYes")
          .Font(a.type)
          .CaptionWithin({kYesSign + kSignGap, 0, 0, 0}),
      SignNode("ADs_SureYes_Sign", "ADs_SureYes", kYesSign, a.type,
               answer.x - kYesSign - kSignGap - 24, Shown("ADs_SureYes", russian), palette::kCream,
               Signs().tick),
      Part("ADs_SureNo", "ADs_SurePanel", Style::kQuiet, Pin(kBottomRight).At(-kPadding, -kPadding))
          .Size(answer)
          .Link("ADs_SureNo")
          .Op("ADs_SureBack")
          .Key("ADs_SureNo")
          .Font(a.type)
          .Tint(kLight)
          .Rim(palette::kIronDark),
  };
}

struct BonusSheets {
  Sheet panel, sure;
  BonusWords words;
};

std::shared_ptr<BonusSheets> LayBonusPanel(ui::Scene& s, GeneralScr& g, CampaignVideo& v,
                                           Labels& labels, bool russian) {
  auto sheets = std::make_shared<BonusSheets>();
  BonusWords& w = sheets->words;
  w.russian = russian;
  for (int i = 0; i < 3; ++i) w.choice[i] = Say(kChoices[i].caption, russian);
  sheets->panel =
      BuildSheet(s, nullptr, BonusPanel(kWideBonus, w), {LinksOf(v), LinksOf(g)}, labels);
  sheets->sure = BuildSheet(s, nullptr, SurePanel(kWideSure, russian), {LinksOf(v)}, labels);
  return sheets;
}

// The bonus panel at a window's shape: as drawn wide, shrunk to the room as the cards' fitting
// used to; where that would not read, the upright or the low arrangement, under the warning
// line. The question beside it keeps its place where it stands whole in the room, else it is
// centred there at the goals' size.
void ArrangeBonusPanel(const BonusSheets& sheets, ui::Vec2 root, float room, float pixels) {
  ui::Object& panel = *sheets.panel["ADs_Panel"];
  ArrangeSheet(sheets.panel, BonusPanel(kWideBonus, sheets.words));
  const float reference = kReferenceHeight - kBar - 2 * kMargin;
  const float shrunk = std::max((room - 2 * kMargin) / reference, 0.05f);
  auto old_fit = [&](ui::Object& card) {
    const float scale = std::min({1.0f, shrunk, (root.x - 2 * kMargin) / card.rect.size.x});
    card.rect.scale = {scale, scale};
    return scale;
  };
  if (ui::Object* sure = sheets.sure["ADs_SurePanel"]) {
    if (GoalScale(*sure, pixels * old_fit(*sure)) > 1)
      FitCardInRoom(*sure, root, SurePanel(kWideSure, sheets.words.russian)[0].spot, pixels);
  }
  // Beside the bar's end, under the warning line: a warning raised while the panel is open is
  // read above it (and the panel no longer has to be moved out of its way).
  const float top = CardTopUnderWarning(root);
  panel.rect.position.y = top;
  if (GoalScale(panel, pixels * old_fit(panel)) <= 1) return;
  const bool upright = root.x < root.y;
  ArrangeSheet(sheets.panel, BonusPanel(upright ? kNarrowBonus : kLowBonus, sheets.words));
  const ui::Vec2 size = panel.rect.size;
  const float fit = std::min({upright ? 1.0f : GoalScale(panel, pixels),
                              (root.x - 2 * kMargin) / size.x, (room - top - kMargin) / size.y});
  Place(&panel, Pin(kTop).At(0, top).Size(size.x, size.y));
  panel.rect.scale = {fit, fit};
}

// The card on which the desktop's advert service plays its "video": the campaign's own sea with
// its five countries' shields drifting across it, the countdown, the progress bar, the reward
// line and Skip. Wide: as drawn on a landscape window, shrunk to the room while it reads; narrow:
// drawn at the goals' size, its screen narrower and lower, the reward over a Skip as wide as the
// card; short (a phone held sideways): the screen on the left, the reward and Skip beside it,
// the game's name left out of its low screen.
enum class CardShape { kLandscape, kNarrow, kShort };

struct VideoCardShape {
  ui::Vec2 card;
  Spot screen, title, track, icon, reward, when, skip;
};
constexpr float kCardEdge = 30, kShortEdge = 20, kTrackHigh = 14, kSkipHigh = 110;
constexpr float kSkipWidth = 340, kSkipSign = 36, kRewardIcon = 60, kRewardLines = 140;
constexpr float kReward = 56, kWhen = 40, kLineLead = 110;

constexpr VideoCardShape kLandscapeCard = {
    {kCardWidth, kCardHeight},
    Pin(kTop).At(0, kCardEdge).Size(kScreenWidth, kScreenHeight),
    Pin(kTop).At(0, 120).Size(kScreenWidth, 130),
    Pin(kTop).At(0, 2 * kCardEdge + kScreenHeight).Size(kScreenWidth, kTrackHigh),
    Pin(kBottomLeft).At(kCardEdge, -70).Size(kRewardIcon, kRewardIcon),
    Pin(kBottomLeft).At(kLineLead, -92).Size(700, kReward),
    Pin(kBottomLeft).At(kLineLead, -46).Size(700, kWhen),
    Pin(kBottomRight).At(-kCardEdge, -kCardEdge).Size(kSkipWidth, kSkipHigh)};
constexpr float kNarrowCard = 640, kNarrowScreen = kNarrowCard - 2 * 29, kNarrowScreenHigh = 480;
constexpr VideoCardShape kNarrowVideoCard = {
    {kNarrowCard, 3 * kCardEdge + kNarrowScreenHigh + kTrackHigh + 40 + kRewardLines + kSkipHigh},
    Pin(kTop).At(0, kCardEdge).Size(kNarrowScreen, kNarrowScreenHigh),
    Pin(kTop).At(0, 120).Size(kNarrowScreen, 130),
    Pin(kTop).At(0, 2 * kCardEdge + kNarrowScreenHigh).Size(kNarrowScreen, kTrackHigh),
    Pin(kBottomLeft).At(kCardEdge, -70 - kRewardLines).Size(kRewardIcon, kRewardIcon),
    Pin(kBottomLeft)
        .At(kLineLead, -92 - kRewardLines)
        .Size(kNarrowCard - kLineLead - kCardEdge, kReward),
    Pin(kBottomLeft)
        .At(kLineLead, -46 - kRewardLines)
        .Size(kNarrowCard - kLineLead - kCardEdge, kWhen),
    Pin(kBottom).At(0, -kCardEdge).Size(kNarrowCard - 2 * kCardEdge, kSkipHigh)};
constexpr float kShortCard = 1096, kShortCardHigh = 256, kShortScreen = 520;
constexpr float kShortLine = kShortCard - kShortEdge - kShortScreen - kCardEdge - 80 - kShortEdge;
constexpr float kShortLines = kShortEdge + kShortScreen + kCardEdge;
constexpr VideoCardShape kShortVideoCard = {
    {kShortCard, kShortCardHigh},
    Pin(kTopLeft)
        .At(kShortEdge, kShortEdge)
        .Size(kShortScreen, kShortCardHigh - 3 * kShortEdge - kTrackHigh),
    Pin(kTop).At(0, 120).Size(kShortScreen, 130),
    Pin(kBottomLeft).At(kShortEdge, -kShortEdge).Size(kShortScreen, kTrackHigh),
    Pin(kTopLeft).At(kShortLines, kShortEdge).Size(kRewardIcon, kRewardIcon),
    Pin(kTopLeft).At(kShortLines + 80, kShortEdge).Size(kShortLine, kReward),
    Pin(kTopLeft).At(kShortLines + 80, kShortEdge + 60).Size(kShortLine, kWhen),
    Pin(kBottomRight).At(-kShortEdge, -kShortEdge).Size(kShortLine + 80, kSkipHigh)};

constexpr ui::Color kVideoVeil{0.02f, 0.01f, 0.0f, 0.78f};

struct CardWords {
  std::string title, advert, skip;
  float skip_type;
};

std::vector<Node> VideoCard(const VideoCardShape& a, const CardWords& w) {
  static const Rings skip_sign = SkipSign();
  const float title_type = OneLineSize(a.title.size.x - 2 * kCardEdge, {w.title}, 96);
  std::vector<Node> nodes = {
      Part("ADs_Veil", "", Style::kVeil).Link("ADs_Veil").Tint(kVideoVeil).Hidden(),
      Part("ADs_Card", "ADs_Veil", Style::kCard, Pin(kCenter).At(0, -12).Size(a.card.x, a.card.y))
          .Link("ADs_Card")
          .Tint(kCardFrame)
          .Rim(palette::kBrassDeep, 3),
      Part("ADs_CardScreen", "ADs_Card", Style::kPicture, a.screen).Picture("ui/sea"),
      Part("ADs_CardTitle", "ADs_CardScreen", Style::kHeading, a.title)
          .Text(w.title)
          .Font(title_type)
          .Tint(palette::kCream),
  };
  for (int i = 0; i < 5; ++i) {
    nodes.push_back(Part("ADs_CardShield", "ADs_CardScreen", Style::kPicture,
                         Pin(kLeft).At(0, 110).Size(150, 166))
                        .Picture("icons/region_shield"));
    nodes.push_back(Part("Flag", "ADs_CardShield", Style::kPicture).Within({24, 18, 24, 32}));
  }
  const Node rest[] = {
      Part("ADs_CardTag", "ADs_CardScreen", Style::kPlate, Pin(kTopLeft).At(24, 22).Size(300, 50))
          .Radius(8),
      Part("Text", "ADs_CardTag", Style::kBody).Text(w.advert).Font(26).Tint(palette::kCream),
      Part("ADs_CardDial", "ADs_CardScreen", Style::kPlate,
           Pin(kTopRight).At(-24, 18).Size(kRing, kRing))
          .Radius(kRing / 2),
      Part("ADs_CardRing", "ADs_CardDial", Style::kPlate).Tint(palette::kBrassLight).Radius(0),
      Part("ADs_CardCount", "ADs_CardDial", Style::kBody)
          .Link("ADs_CardCount")
          .Font(56)
          .Tint(palette::kCream),
      Part("ADs_CardTrack", "ADs_Card", Style::kPlate, a.track).Tint(kTrack).Radius(7),
      Part("ADs_CardProgress", "ADs_CardTrack", Style::kPlate, Pin(kLeft).Size(0, kTrackHigh))
          .Tint(palette::kBrass)
          .Radius(7),
      Part("ADs_CardRewardIcon", "ADs_Card", Style::kPicture, a.icon).Picture("icons_full/gold"),
      Part("ADs_CardReward", "ADs_Card", Style::kBody, a.reward)
          .Link("ADs_CardReward")
          .Font(kRewardType)
          .Tint(palette::kCream)
          .Left(),
      Part("ADs_CardWhen", "ADs_Card", Style::kNote, a.when)
          .Font(kWhenType)
          .Tint(palette::kParchmentEdge)
          .Left(),
      Part("ADs_SkipBut", "ADs_Card", Style::kSecondary, a.skip)
          .Link("ADs_SkipBut")
          .Op("ADs_Skip")
          .Text(w.skip)
          .Font(w.skip_type)
          .CaptionWithin({kSkipSign + kSignGap, 0, 0, 0})
          .Rim(palette::kParchmentEdge),
      SignNode("ADs_SkipBut_Sign", "ADs_SkipBut", kSkipSign, w.skip_type, kSkipWidth, w.skip,
               palette::kCream, skip_sign),
  };
  nodes.insert(nodes.end(), std::begin(rest), std::end(rest));
  return nodes;
}

struct CardSheet {
  Sheet sheet;
  CardWords words;
};

std::shared_ptr<CardSheet> LayCard(ui::Scene& s, CampaignVideo& v, bool russian) {
  auto card = std::make_shared<CardSheet>();
  // The caption shares the button with its sign: the type shrinks until the longer language fits.
  constexpr float kSkipMargin = 24;
  card->words = {Say(Word::kGameName, russian), Say(Word::kAdvertisement, russian),
                 Say(Word::kSkip, russian),
                 OneLineSize(kSkipWidth - kSkipSign - 16 - 2 * kSkipMargin,
                             {TextOf(Word::kSkip).english, TextOf(Word::kSkip).russian}, 44)};
  Labels unused;
  card->sheet =
      BuildSheet(s, nullptr, VideoCard(kLandscapeCard, card->words), {LinksOf(v)}, unused);
  const Sheet& sheet = card->sheet;
  auto* screen = sheet.Get<ui::Image>("ADs_CardScreen");
  screen->corner_radius = 10;
  screen->clip_children = true;
  auto* title = sheet.Get<ui::Text>("ADs_CardTitle");
  title->halo = palette::kWoodDark;
  title->halo_width = 8;
  sheet.Get<ui::Text>("ADs_CardWhen")->bold = false;
  v.ADs_CardRing = sheet.Get<ui::Image>("ADs_CardRing");
  v.ADs_CardProgress = sheet.Get<ui::Image>("ADs_CardProgress");
  v.ADs_CardRewardIcon = sheet.Get<ui::Image>("ADs_CardRewardIcon");
  v.ADs_CardWhen = sheet.Get<ui::Text>("ADs_CardWhen");
  for (const auto& [name, object] : sheet.objects())
    if (name == "ADs_CardShield") v.card_shields.emplace_back(dynamic_cast<ui::Image*>(object));
  return card;
}

// The video card at a window's shape, in the room above the bar under the warning line (a
// refused order's warning is read while the video plays), centred there.
void ArrangeVideoCard(const CardSheet& card, ui::Vec2 root, float room, float pixels) {
  const float top = CardTopUnderWarning(root);
  const float wide = root.x - 2 * kMargin, high = room - top - kMargin;
  ui::Object& shown = *card.sheet["ADs_Card"];
  auto fitted = [&](const VideoCardShape& shape, bool grow) {
    ArrangeSheet(card.sheet, VideoCard(shape, card.words));
    card.sheet["ADs_CardTitle"]->SetShown(&shape != &kShortVideoCard);
    const float room_scale = std::min(wide / shape.card.x, high / shape.card.y);
    return std::min(grow ? GoalScale(shown, pixels) : 1.0f, room_scale);
  };
  float scale = fitted(kLandscapeCard, false);
  if (GoalScale(shown, pixels * scale) > 1) {
    scale = fitted(kNarrowVideoCard, true);
    if (GoalScale(shown, pixels * scale) > 1) scale = fitted(kShortVideoCard, false);
  }
  shown.rect.scale = {scale, scale};
  // Centred in the room between the warning line and the bar (pinned to the veil's middle).
  shown.rect.position = {0, (top + room - kMargin - root.y) / 2};
}

// Draws the card while the service shows a video, and hides it once the video has closed.
routines::Task PlayCard(CampaignVideo* v) {
  bool dressed = false;
  for (;;) {
    platform::AdService* ads = v->ads;
    if (!ads || !ads->showing()) {
      ui::SetShown(v->ADs_Veil, false);
      v->card_left = 0;
      dressed = false;
      // Only a tap starts a video: until then the card just looks whether one is showing.
      co_await routines::Poll(0.1);
      continue;
    }
    if (!dressed) {
      v->DressCard();
      dressed = true;
    }
    v->DrawCard(ads->elapsed(), ads->length());
    ui::SetShown(v->ADs_Veil, true);
    co_await routines::Wait(0);
  }
}

}  // namespace

void CampaignVideo::VisitLinks(ui::LinkVisitor& v) {
  v("ADs_Panel", ADs_Panel);
  v("ADs_SurePanel", ADs_SurePanel);
  v("ADs_Veil", ADs_Veil);
  v("ADs_Card", ADs_Card);
  for (int i = 0; i < 4; ++i) v("ADs_Choice[" + std::to_string(i) + "]", ADs_Choice[i]);
  for (int i = 0; i < 4; ++i) v("ADs_Check[" + std::to_string(i) + "]", ADs_Check[i]);
  v("ADs_TurnOffBut", ADs_TurnOffBut);
  v("ADs_CloseBut", ADs_CloseBut);
  v("ADs_SureYes", ADs_SureYesBut);
  v("ADs_SureNo", ADs_SureNoBut);
  v("ADs_SkipBut", ADs_SkipBut);
  v("ADs_CardCount", ADs_CardCount);
  v("ADs_CardReward", ADs_CardReward);
}

void CampaignVideo::VisitFields(platform::FieldVisitor& v) {
  v.Field("ADs_CardLeft", card_left);
}

void CampaignVideo::RegisterOperations(std::map<std::string, platform::Operation>& ops) {
  ops["ADs_Open"] = [this] { ADs_Open(); };
  ops["ADs_Close"] = [this] { ADs_Close(); };
  ops["ADs_AskOff"] = [this] { ADs_AskOff(); };
  ops["ADs_SureBack"] = [this] { ADs_SureBack(); };
  ops["ADs_Skip"] = [this] { ADs_Skip(); };
  // The world state's own operations keep their names; what the panels show follows them.
  for (const char* choice : {"ADs_Select_1", "ADs_Select_2", "ADs_Select_3", "ADs_Select_4"}) {
    platform::Operation select = ops[choice];
    ops[choice] = [this, select] {
      if (select) select();
      ShowChoice();
    };
  }
  platform::Operation watch = ops["ADs_Watch"];
  ops["ADs_Watch"] = [this, watch] {
    // Hidden until the re-show routine brings it back: one press, one video.
    ui::SetShown(g_.ADs_WatchBut, false);
    if (watch) watch();
  };
  platform::Operation off = ops["ADs_OffForThisGame"];
  ops["ADs_OffForThisGame"] = [this, off] {
    if (off) off();
    // Nothing is offered any more in this game.
    if (ui::Button* b = g_.ADs_WatchBut.Get()) b->interactable = false;
    ui::SetShown(g_.ADs_AvaliablePoint, false);
    ADs_Close();
  };
}

void CampaignVideo::ADs_Open() {
  ui::SetShown(ADs_Panel, true);
  ui::SetShown(ADs_SurePanel, false);
  ShowChoice();
}

void CampaignVideo::ADs_Close() {
  ui::SetShown(ADs_SurePanel, false);
  ui::SetShown(ADs_Panel, false);
}

void CampaignVideo::ADs_AskOff() {
  ui::SetShown(ADs_SurePanel, true);
}

void CampaignVideo::ADs_SureBack() {
  ui::SetShown(ADs_SurePanel, false);
}

void CampaignVideo::ADs_Skip() {
  if (ads) ads->Skip();
}

void CampaignVideo::ShowChoice() {
  for (int i = 0; i < 4; ++i) {
    const bool chosen = g_.ADs_SelectedBonus == i + 1;
    if (ui::Button* b = ADs_Choice[i].Get()) {
      b->color = chosen ? kChosenFace : kChoiceFace;
      b->outline = chosen ? palette::kBrass : kChoiceEdge;
      b->outline_width = chosen ? 6 : 2;
    }
    ui::SetShown(ADs_Check[i], chosen);
  }
}

void CampaignVideo::DressCard() {
  const int chosen = std::clamp(g_.ADs_SelectedBonus, 1, 4) - 1;
  const BonusCard& c = kChoices[chosen];
  if (ui::Text* t = ADs_CardReward.Get()) {
    t->text = chosen == 3 ? Say(c.reward, russian)
                          : Say(Word::kVideoReward, russian) + " " + Say(c.reward, russian);
    t->font_size = OneLineSize(t->rect.size.x, {t->text}, kRewardType);
  }
  if (ui::Image* icon = ADs_CardRewardIcon.Get()) {
    icon->picture = chosen == 3 ? "" : c.picture;
    icon->polygon = chosen == 3 ? Heart() : std::vector<std::vector<ui::Vec2>>{};
    if (chosen == 3)
      for (auto& ring : icon->polygon)
        for (auto& p : ring) p = {p.x * 0.6f, p.y * 0.6f};
    icon->color = chosen == 3 ? kHeart : ui::kWhite;
  }
  for (size_t i = 0; i < card_shields.size(); ++i) {
    ui::Image* shield = card_shields[i].Get();
    if (!shield) continue;
    const bool has = static_cast<int32_t>(i) < g_.CountryCount() && i < g_.Countries_Colors.size();
    shield->SetShown(has);
    if (!has) continue;
    shield->color = g_.Countries_Colors[i];
    if (auto* flag = dynamic_cast<ui::Image*>(shield->FindChild("Flag"))) {
      flag->picture = i < g_.Countries_Flags.size() ? g_.Countries_Flags[i] : "";
      flag->color = i < g_.Countries_FlagsColors.size() ? g_.Countries_FlagsColors[i] : ui::kWhite;
    }
  }
}

void CampaignVideo::DrawCard(double elapsed, double length) {
  const double fraction = length > 0 ? std::clamp(elapsed / length, 0.0, 1.0) : 1.0;
  const double left = std::max(0.0, length - elapsed);
  card_left = static_cast<float>(left);
  const int seconds = static_cast<int>(std::ceil(left));
  if (ui::Text* t = ADs_CardCount.Get()) t->text = std::to_string(seconds);
  if (ui::Text* t = ADs_CardWhen.Get()) {
    t->text = Say(Word::kVideoIn, russian) + " " + std::to_string(seconds) + " " +
              Say(Word::kVideoSeconds, russian) + ", " + Say(Word::kVideoWhenEnds, russian);
    t->font_size = OneLineSize(t->rect.size.x, {t->text}, kWhenType);
  }
  if (ui::Image* ring = ADs_CardRing.Get())
    ring->polygon = Arc(kRing, kRing / 2 - 6, kRing / 2 - 18, static_cast<float>(1 - fraction));
  if (ui::Image* bar = ADs_CardProgress.Get()) {
    const float track = bar->parent() ? bar->parent()->rect.size.x : kScreenWidth;
    bar->rect.size.x = static_cast<float>(track * fraction);
  }
  // The shields stand in a row across the screen and drift along it, as banners carried past.
  for (size_t i = 0; i < card_shields.size(); ++i) {
    if (ui::Image* shield = card_shields[i].Get()) {
      const float x =
          90 + kShieldPitch * static_cast<float>(i) + 160 * static_cast<float>(fraction);
      const float bob = 10 * std::sin(static_cast<float>(elapsed) * 3 + static_cast<float>(i));
      shield->rect.position = {x, 110 + bob};
    }
  }
}

std::unique_ptr<CampaignVideo> LayVideoPanels(ui::Scene& s, GeneralScr& g, Labels& labels,
                                              platform::AdService* ads, bool russian) {
  auto v = std::make_unique<CampaignVideo>(g);
  v->russian = russian;
  std::shared_ptr<BonusSheets> bonus = LayBonusPanel(s, g, *v, labels, russian);
  std::shared_ptr<CardSheet> card = LayCard(s, *v, russian);
  if (g.screen) {
    g.screen->OnShape([bonus, &s](ui::Vec2 root) {
      ArrangeBonusPanel(*bonus, root, root.y - ShapeOfBar(root).ScreenHeight(),
                        s.screen_mapping().scale.y);
    });
    g.screen->OnShape([card, video = v.get(), &s](ui::Vec2 root) {
      ArrangeVideoCard(*card, root, root.y - ShapeOfBar(root).ScreenHeight(),
                       s.screen_mapping().scale.y);
      // The reward line is fitted to its new width while a video shows.
      if (video->card_left > 0) video->DressCard();
    });
  }
  v->ads = ads;
  if (ads) g.scheduler().Start(PlayCard(v.get()), routines::Kind::kEndless);
  return v;
}

}  // namespace layout
