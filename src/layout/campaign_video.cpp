#include "layout/campaign_video.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/text_catalogue.h"
#include "layout/card_room.h"
#include "layout/panel_registry.h"
#include "layout/screens.h"
#include "layout/widgets.h"

namespace layout {
namespace {

// The bonus panel, in reference pixels.
constexpr float kPanelWidth = 1168;
constexpr float kChoiceWidth = 256, kChoiceHeight = 300, kChoiceGap = 24;
constexpr float kTitleHeight = 80, kTitleType = 40, kNarrowTitleType = 32;
constexpr float kChoicesTop = kPadding + kTitleHeight + 56;
constexpr float kWatchTop = kChoicesTop + kChoiceHeight + 40, kWatchHeight = 124;
constexpr float kLowerTop = kWatchTop + kWatchHeight + 12, kLowerHeight = 98;
constexpr float kPanelHeight = kLowerTop + kLowerHeight + kPadding;
constexpr float kHalfWidth = (kPanelWidth - 2 * kPadding - 22) / 2;
// The switch-off confirmation beside it.
constexpr float kSureWidth = 636, kSureHeight = 380;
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

ui::Button* PanelButton(ui::Scene& s, ui::Object* parent, Labels& labels, const std::string& name,
                        const std::string& op, const std::string& field, const std::string& caption,
                        ui::Color face, ui::Color ink, float size) {
  ui::Button* b = MakeButton(s, parent, name, op, caption, face);
  b->outline = palette::kIronDark;
  b->outline_width = 2;
  ui::Text* text = b->FindText();
  text->font_size = size;
  text->color = ink;
  if (!field.empty()) labels.emplace_back(field, text);
  return b;
}

// A sign drawn before a button's caption (`shown`, in the language the label will carry); the
// two sit together in the button's middle.
void Sign(ui::Scene& s, ui::Button* b, std::vector<std::vector<ui::Vec2>> polygon, float size,
          std::string_view shown, ui::Color ink) {
  ui::Text* text = b->FindText();
  const float caption_width = TextWidth(shown, text ? text->font_size : 30);
  ui::Image* sign = Plate(s, b, b->name + "_Sign", ink, 0);
  Place(sign, Pin(kCenter).At(-caption_width / 2 - size / 2, 0).Size(size, size));
  sign->polygon = std::move(polygon);
  if (text) Fill(text, size + 16, 0, 0, 0);
}

void LayChoices(ui::Scene& s, ui::Object* panel, CampaignVideo& v, Labels& labels, bool russian) {
  for (int i = 0; i < 4; ++i) {
    const BonusCard& c = kChoices[i];
    ui::Button* b = MakeButton(s, panel, std::string("ADs_Choice_") + std::to_string(i + 1),
                               c.operation, "", kChoiceFace);
    Place(b, Pin(kTopLeft)
                 .At(kPadding + i * (kChoiceWidth + kChoiceGap), kChoicesTop)
                 .Size(kChoiceWidth, kChoiceHeight));
    b->outline = kChoiceEdge;
    b->outline_width = 2;
    if (*c.picture) {
      Place(Picture(s, b, "Icon", c.picture), Pin(kTop).At(0, 36).Size(112, 112));
      ui::Text* amount = Label(s, b, "Amount", c.amount, 64, kGain);
      Place(amount, Pin(kTop).At(0, 160).Size(kChoiceWidth - 16, 76));
      ui::Text* caption = Label(s, b, "Caption", Say(c.caption, russian), 24, palette::kCaption);
      Place(caption, Pin(kTop).At(0, 238).Size(kChoiceWidth - 16, 36));
    } else {
      ui::Image* heart = Plate(s, b, "Heart", kHeart, 0);
      Place(heart, Pin(kTop).At(0, 34).Size(112, 112));
      heart->polygon = Heart();
      for (auto& ring : heart->polygon)
        for (auto& p : ring) p = {p.x * 1.12f, p.y * 1.12f};
      ui::Text* caption =
          Label(s, b, "Caption", English("ADs_SupportDeveloper"), 30, palette::kInk);
      Place(caption, Pin(kTop).At(0, 160).Size(kChoiceWidth - 24, 110));
      labels.emplace_back("ADs_SupportDeveloper", caption);
    }
    ui::Image* check = Plate(s, b, "Check", palette::kReady, 24);
    check->outline = palette::kCream;
    check->outline_width = 3;
    Place(check, Pin(kTopRight).Pivot(kCenter).At(-16, 16).Size(48, 48));
    ui::Image* tick = Plate(s, check, "Tick", palette::kCream, 0);
    Place(tick, Pin(kCenter).Size(48, 48));
    tick->polygon = Tick();
    v.ADs_Choice[i] = b;
    v.ADs_Check[i] = check;
  }
}

void LayBonusPanel(ui::Scene& s, GeneralScr& g, CampaignVideo& v, Labels& labels, bool russian) {
  ui::Image* panel = Card(s, nullptr, "ADs_Panel");
  Place(panel, Pin(kTopLeft).At(46, 86).Size(kPanelWidth, kPanelHeight));
  ui::Image* inner = Plate(s, panel, "Inner", palette::kParchment, 14);
  inner->outline = palette::kParchmentEdge;
  inner->outline_width = 2;
  Fill(inner, 12, 12, 12, 12);
  panel->SetShown(false);
  v.ADs_Panel = panel;

  ui::Image* sign = Plate(s, panel, "ADs_TitleSign", palette::kInk, 0);
  Place(sign, Pin(kTopLeft).At(kPadding, kPadding + 8).Size(64, 64));
  sign->polygon = PlaySign(64);
  ui::Text* title = Label(s, panel, "ADs_Info", English("ADs_Info"), kTitleType);
  Place(title, Pin(kTopLeft)
                   .At(kPadding + 88, kPadding)
                   .Size(kPanelWidth - 2 * kPadding - 88, kTitleHeight));
  title->align = ui::TextAlign::kLeft;
  labels.emplace_back("ADs_Info", title);
  ui::Image* divider = Plate(s, panel, "Divider", palette::kDivider, 1);
  Place(
      divider,
      Pin(kTopLeft).At(kPadding, kPadding + kTitleHeight + 24).Size(kPanelWidth - 2 * kPadding, 2));

  LayChoices(s, panel, v, labels, russian);

  ui::Button* watch = PanelButton(s, panel, labels, "ADs_WatchBut", "ADs_Watch", "ADs_Watch",
                                  English("ADs_Watch"), palette::kBrass, palette::kInk, 56);
  watch->outline = palette::kBrassDark;
  watch->outline_width = 4;
  Place(watch,
        Pin(kTopLeft).At(kPadding, kWatchTop).Size(kPanelWidth - 2 * kPadding, kWatchHeight));
  ui::Image* gloss = Plate(s, watch, "Gloss", palette::kBrassLight, 10);
  Place(gloss, Pin(kTop).At(0, 6).Size(kPanelWidth - 2 * kPadding - 16, 40));
  gloss->color.a = 0.55f;
  // The caption is drawn over the gloss: it goes last.
  ui::Text* caption = watch->FindText();
  caption->SetParent(watch);
  Sign(s, watch, PlaySign(60), 60, Shown("ADs_Watch", russian), palette::kInk);
  g.ADs_WatchBut = watch;

  ui::Button* off =
      PanelButton(s, panel, labels, "ADs_TurnOffBut", "ADs_AskOff", "ADs_TurnADsOff",
                  English("ADs_TurnADsOff"), palette::kButtonWood, palette::kCream, 32);
  Place(off, Pin(kTopLeft).At(kPadding, kLowerTop).Size(kHalfWidth, kLowerHeight));
  Sign(s, off, PlaySign(40), 40, Shown("ADs_TurnADsOff", russian), palette::kCream);
  v.ADs_TurnOffBut = off;
  ui::Button* close = PanelButton(s, panel, labels, "ADs_CloseBut", "ADs_Close", "ADs_Close",
                                  English("ADs_Close"), kLight, palette::kInk, 32);
  Place(close, Pin(kTopRight).At(-kPadding, kLowerTop).Size(kHalfWidth, kLowerHeight));
  Sign(s, close,
       {{{4, 8},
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
         {16, 20}}},
       40, Shown("ADs_Close", russian), palette::kInk);
  v.ADs_CloseBut = close;

  ui::Image* sure = Card(s, nullptr, "ADs_SurePanel");
  Place(sure, Pin(kTopRight).At(-29, 334).Size(kSureWidth, kSureHeight));
  ui::Image* sure_inner = Plate(s, sure, "Inner", palette::kParchment, 14);
  sure_inner->outline = palette::kParchmentEdge;
  sure_inner->outline_width = 2;
  Fill(sure_inner, 12, 12, 12, 12);
  sure->SetShown(false);
  ui::Text* question = Label(s, sure, "ADs_SureOffAds", English("ADs_SureOffAds"), 32);
  Place(question, Pin(kTop).At(0, kPadding).Size(kSureWidth - 2 * kPadding, 180));
  question->align = ui::TextAlign::kLeft;
  labels.emplace_back("ADs_SureOffAds", question);
  const float half = (kSureWidth - 2 * kPadding - 16) / 2;
  ui::Button* yes = PanelButton(s, sure, labels, "ADs_SureYes", "ADs_OffForThisGame", "ADs_SureYes",
                                English("ADs_SureYes"), palette::kWarRed, palette::kCream, 32);
  Place(yes, Pin(kBottomLeft).At(kPadding, -kPadding).Size(half, 100));
  Sign(s, yes, Tick(), 44, Shown("ADs_SureYes", russian), palette::kCream);
  ui::Button* no = PanelButton(s, sure, labels, "ADs_SureNo", "ADs_SureBack", "ADs_SureNo",
                               English("ADs_SureNo"), kLight, palette::kInk, 32);
  Place(no, Pin(kBottomRight).At(-kPadding, -kPadding).Size(half, 100));
  v.ADs_SurePanel = sure;
  v.ADs_SureYesBut = yes;
  v.ADs_SureNoBut = no;
}

void LayCard(ui::Scene& s, CampaignVideo& v, Labels& labels, bool russian) {
  ui::Image* veil = Plate(s, nullptr, "ADs_Veil", {0.02f, 0.01f, 0.0f, 0.78f}, 0);
  Fill(veil);
  veil->raycast_target = true;
  veil->SetShown(false);
  v.ADs_Veil = veil;
  ui::Image* card = Plate(s, veil, "ADs_Card", kCardFrame, 20);
  card->outline = palette::kBrassDeep;
  card->outline_width = 3;
  card->raycast_target = true;
  Place(card, Pin(kCenter).At(0, -12).Size(kCardWidth, kCardHeight));
  v.ADs_Card = card;

  // The video: the campaign's own sea with its five countries' shields drifting across it.
  ui::Image* screen = Picture(s, card, "ADs_CardScreen", "ui/sea");
  screen->corner_radius = 10;
  screen->clip_children = true;
  Place(screen, Pin(kTop).At(0, 30).Size(kScreenWidth, kScreenHeight));
  ui::Text* name =
      Label(s, screen, "ADs_CardTitle", Say(Word::kGameName, russian), 96, palette::kCream);
  Place(name, Pin(kTop).At(0, 120).Size(kScreenWidth, 130));
  name->halo = palette::kWoodDark;
  name->halo_width = 8;
  for (int i = 0; i < 5; ++i) {
    ui::Image* shield = Picture(s, screen, "ADs_CardShield", "icons/region_shield");
    Place(shield, Pin(kLeft).At(0, 110).Size(150, 166));
    ui::Image* flag = Picture(s, shield, "Flag", "");
    Fill(flag, 24, 18, 24, 32);
    v.card_shields.push_back(shield);
  }
  ui::Image* tag = Plate(s, screen, "ADs_CardTag", palette::kPlateStrong, 8);
  Place(tag, Pin(kTopLeft).At(24, 22).Size(300, 50));
  Label(s, tag, "Text", Say(Word::kAdvertisement, russian), 26, palette::kCream);

  ui::Image* dial = Plate(s, screen, "ADs_CardDial", palette::kPlateStrong, kRing / 2);
  Place(dial, Pin(kTopRight).At(-24, 18).Size(kRing, kRing));
  ui::Image* ring = Plate(s, dial, "ADs_CardRing", palette::kBrassLight, 0);
  Fill(ring);
  v.ADs_CardRing = ring;
  ui::Text* count = Label(s, dial, "ADs_CardCount", "", 56, palette::kCream);
  v.ADs_CardCount = count;

  ui::Image* track = Plate(s, card, "ADs_CardTrack", kTrack, 7);
  Place(track, Pin(kTop).At(0, 30 + kScreenHeight + 30).Size(kScreenWidth, 14));
  ui::Image* progress = Plate(s, track, "ADs_CardProgress", palette::kBrass, 7);
  Place(progress, Pin(kLeft).Size(0, 14));
  v.ADs_CardProgress = progress;

  ui::Image* icon = Picture(s, card, "ADs_CardRewardIcon", "icons_full/gold");
  Place(icon, Pin(kBottomLeft).At(30, -70).Size(60, 60));
  v.ADs_CardRewardIcon = icon;
  ui::Text* reward = Label(s, card, "ADs_CardReward", "", kRewardType, palette::kCream);
  Place(reward, Pin(kBottomLeft).At(110, -92).Size(700, 56));
  reward->align = ui::TextAlign::kLeft;
  v.ADs_CardReward = reward;
  ui::Text* when = Label(s, card, "ADs_CardWhen", "", kWhenType, palette::kParchmentEdge);
  Place(when, Pin(kBottomLeft).At(110, -46).Size(700, 40));
  when->align = ui::TextAlign::kLeft;
  when->bold = false;
  v.ADs_CardWhen = when;

  // The caption shares the button with its sign: the type shrinks until the longer language fits.
  constexpr float kSkipWidth = 340, kSkipSign = 36, kSkipMargin = 24;
  const float skip_size =
      OneLineSize(kSkipWidth - kSkipSign - 16 - 2 * kSkipMargin,
                  {TextOf(Word::kSkip).english, TextOf(Word::kSkip).russian}, 44);
  ui::Button* skip =
      PanelButton(s, card, labels, "ADs_SkipBut", "ADs_Skip", "", Say(Word::kSkip, russian),
                  palette::kButtonWood, palette::kCream, skip_size);
  Place(skip, Pin(kBottomRight).At(-30, -30).Size(kSkipWidth, 110));
  skip->outline = palette::kParchmentEdge;
  Sign(s, skip, SkipSign(), kSkipSign, Say(Word::kSkip, russian), palette::kCream);
  v.ADs_SkipBut = skip;
}

// The bonus panel at a window's shape: as drawn here, shrunk to the room as the cards' fitting
// used to; on a narrow window (a phone held upright) where that would not read, a narrower panel
// under the warning line: the four cards two to a line and lower, Watch, then Turn off and Close
// one under the other, larger captions.
constexpr float kNarrowPanelWidth = 2 * kChoiceWidth + kChoiceGap + 2 * kPadding;
constexpr float kNarrowChoiceHigh = 240, kNarrowTitle = 130, kNarrowCaption = 30;

void PlaceBonusPanel(ui::Object& panel, bool narrow) {
  const float w = narrow ? kNarrowPanelWidth : kPanelWidth;
  const float inner = w - 2 * kPadding;
  const float title_high = narrow ? kNarrowTitle : kTitleHeight;
  const float choices_top = kPadding + title_high + 56;
  const float choice_high = narrow ? kNarrowChoiceHigh : kChoiceHeight;
  auto find = [&panel](const std::string& name) { return FindNamed(panel, name); };
  if (auto* title = dynamic_cast<ui::Text*>(find("ADs_Info"))) {
    Place(title, Pin(kTopLeft).At(kPadding + 88, kPadding).Size(inner - 88, title_high));
    title->font_size = narrow ? kNarrowTitleType : kTitleType;  // three lines there
  }
  if (ui::Object* divider = find("Divider"))
    Place(divider, Pin(kTopLeft).At(kPadding, kPadding + title_high + 24).Size(inner, 2));
  for (int i = 0; i < 4; ++i) {
    ui::Object* b = find("ADs_Choice_" + std::to_string(i + 1));
    if (!b) continue;
    const int column = narrow ? i % 2 : i, line = narrow ? i / 2 : 0;
    Place(b, Pin(kTopLeft)
                 .At(kPadding + static_cast<float>(column) * (kChoiceWidth + kChoiceGap),
                     choices_top + static_cast<float>(line) * (choice_high + kChoiceGap))
                 .Size(kChoiceWidth, choice_high));
    const float lift = narrow ? kChoiceHeight - kNarrowChoiceHigh : 0;  // the parts stand higher
    if (ui::Object* o = b->FindOptionalChild("Icon"))
      Place(o, Pin(kTop).At(0, 36 - lift / 2).Size(112, 112));
    if (ui::Object* o = b->FindOptionalChild("Heart"))
      Place(o, Pin(kTop).At(0, 34 - lift / 2).Size(112, 112));
    if (ui::Object* o = b->FindOptionalChild("Amount"))
      Place(o, Pin(kTop).At(0, 160 - lift * 0.75f).Size(kChoiceWidth - 16, 76));
    if (auto* caption = dynamic_cast<ui::Text*>(b->FindOptionalChild("Caption"))) {
      const bool heart = b->FindOptionalChild("Heart") != nullptr;
      if (heart)
        Place(caption, Pin(kTop).At(0, 160 - lift).Size(kChoiceWidth - 24, 110));
      else
        Place(caption, Pin(kTop).At(0, 238 - lift).Size(kChoiceWidth - 16, 36));
      caption->font_size = narrow ? kNarrowCaption : heart ? 30 : 24;
    }
  }
  const float lines = narrow ? 2 : 1;
  const float watch_top = choices_top + lines * choice_high + (lines - 1) * kChoiceGap + 40;
  if (ui::Object* watch = find("ADs_WatchBut")) {
    Place(watch, Pin(kTopLeft).At(kPadding, watch_top).Size(inner, kWatchHeight));
    if (ui::Object* gloss = watch->FindOptionalChild("Gloss"))
      Place(gloss, Pin(kTop).At(0, 6).Size(inner - 16, 40));
  }
  const float lower_top = watch_top + kWatchHeight + 12;
  const float half = narrow ? inner : kHalfWidth;
  if (ui::Object* off = find("ADs_TurnOffBut"))
    Place(off, Pin(kTopLeft).At(kPadding, lower_top).Size(half, kLowerHeight));
  if (ui::Object* close = find("ADs_CloseBut")) {
    if (narrow)
      Place(close,
            Pin(kTopLeft).At(kPadding, lower_top + kLowerHeight + 12).Size(half, kLowerHeight));
    else
      Place(close, Pin(kTopRight).At(-kPadding, lower_top).Size(half, kLowerHeight));
  }
  const float high = narrow ? lower_top + 2 * kLowerHeight + 12 + kPadding : kPanelHeight;
  panel.rect.size = {w, high};
}

void ArrangeBonusPanel(ui::Object& panel, ui::Vec2 root, float room, float pixels) {
  PlaceBonusPanel(panel, false);
  Place(&panel, Pin(kTopLeft).At(46, 86).Size(kPanelWidth, kPanelHeight));
  // The old fitting: the room above the bar against the reference window's, and the width.
  const float reference = kReferenceHeight - kBar - 2 * kMargin;
  const float shrunk = std::max((room - 2 * kMargin) / reference, 0.05f);
  const float scale = std::min({1.0f, shrunk, (root.x - 2 * kMargin) / kPanelWidth});
  panel.rect.scale = {scale, scale};
  if (root.x >= root.y || GoalScale(panel, pixels * scale) <= 1) return;
  PlaceBonusPanel(panel, true);
  const float top = CardTopUnderWarning(root);
  const ui::Vec2 size = panel.rect.size;
  const float fit =
      std::min({1.0f, (root.x - 2 * kMargin) / size.x, (room - top - kMargin) / size.y});
  Place(&panel, Pin(kTop).At(0, top).Size(size.x, size.y));
  panel.rect.scale = {fit, fit};
}

// The video card at a window's shape, in the room above the bar: the landscape picture shrunk to
// the room while it reads; else a narrow card drawn at the goals' size, its screen narrower and
// lower, the reward over a Skip as wide as the card.
constexpr float kNarrowCardWidth = 640;
constexpr float kNarrowScreenHigh = 480;
constexpr float kCardEdge = 30;
constexpr float kSkipHigh = 110;
constexpr float kRewardLines = 140;  // the reward and its time, over Skip on the narrow card

enum class CardShape { kLandscape, kNarrow, kShort };
// The short card (a phone held sideways): the screen on the left, the reward and Skip beside it;
// the game's name is left out of its low screen.
constexpr float kShortCardWidth = 1096, kShortCardHigh = 256;
constexpr float kShortScreenWidth = 520, kShortEdge = 20;

void PlaceCardParts(ui::Object& card, CardShape shape) {
  auto put = [&card](const char* name, const Spot& pin) {
    if (ui::Object* o = FindNamed(card, name)) Place(o, pin);
  };
  auto* title = dynamic_cast<ui::Text*>(FindNamed(card, "ADs_CardTitle"));
  if (title) title->SetShown(shape != CardShape::kShort);
  if (shape == CardShape::kShort) {
    card.rect.size = {kShortCardWidth, kShortCardHigh};
    const float screen_h = kShortCardHigh - 3 * kShortEdge - 14;
    put("ADs_CardScreen",
        Pin(kTopLeft).At(kShortEdge, kShortEdge).Size(kShortScreenWidth, screen_h));
    put("ADs_CardTrack", Pin(kBottomLeft).At(kShortEdge, -kShortEdge).Size(kShortScreenWidth, 14));
    const float x = kShortEdge + kShortScreenWidth + kCardEdge;
    const float line_w = kShortCardWidth - x - 80 - kShortEdge;
    put("ADs_CardRewardIcon", Pin(kTopLeft).At(x, kShortEdge).Size(60, 60));
    put("ADs_CardReward", Pin(kTopLeft).At(x + 80, kShortEdge).Size(line_w, 56));
    put("ADs_CardWhen", Pin(kTopLeft).At(x + 80, kShortEdge + 60).Size(line_w, 40));
    put("ADs_SkipBut", Pin(kBottomRight).At(-kShortEdge, -kShortEdge).Size(line_w + 80, kSkipHigh));
    return;
  }
  const bool narrow = shape == CardShape::kNarrow;
  const float w = narrow ? kNarrowCardWidth : kCardWidth;
  const float screen_w = w - (kCardWidth - kScreenWidth);
  const float screen_h = narrow ? kNarrowScreenHigh : kScreenHeight;
  const float lift = narrow ? kRewardLines : 0;  // the reward stands over Skip, not beside it
  card.rect.size = {w, narrow ? kCardEdge + kNarrowScreenHigh + kCardEdge + 14 + 40 + kRewardLines +
                                    kSkipHigh + kCardEdge
                              : kCardHeight};
  put("ADs_CardScreen", Pin(kTop).At(0, kCardEdge).Size(screen_w, screen_h));
  put("ADs_CardTitle", Pin(kTop).At(0, 120).Size(screen_w, 130));
  if (title) title->font_size = OneLineSize(screen_w - 2 * kCardEdge, {title->text}, 96);
  put("ADs_CardTrack", Pin(kTop).At(0, kCardEdge + screen_h + kCardEdge).Size(screen_w, 14));
  put("ADs_CardRewardIcon", Pin(kBottomLeft).At(kCardEdge, -70 - lift).Size(60, 60));
  const float line_w = narrow ? w - 110 - kCardEdge : 700;
  put("ADs_CardReward", Pin(kBottomLeft).At(110, -92 - lift).Size(line_w, 56));
  put("ADs_CardWhen", Pin(kBottomLeft).At(110, -46 - lift).Size(line_w, 40));
  if (narrow)
    put("ADs_SkipBut", Pin(kBottom).At(0, -kCardEdge).Size(w - 2 * kCardEdge, kSkipHigh));
  else
    put("ADs_SkipBut", Pin(kBottomRight).At(-kCardEdge, -kCardEdge).Size(340, kSkipHigh));
}

void ArrangeVideoCard(ui::Object& card, ui::Vec2 root, float room, float pixels) {
  // Under the warning line: a refused order's warning is read while the video plays.
  const float top = CardTopUnderWarning(root);
  const float wide = root.x - 2 * kMargin, high = room - top - kMargin;
  auto fitted = [&](CardShape shape, bool grow) {
    PlaceCardParts(card, shape);
    const ui::Vec2 size = card.rect.size;
    const float room_scale = std::min(wide / size.x, high / size.y);
    return std::min(grow ? GoalScale(card, pixels) : 1.0f, room_scale);
  };
  float scale = fitted(CardShape::kLandscape, false);
  if (GoalScale(card, pixels * scale) > 1) {
    scale = fitted(CardShape::kNarrow, true);
    if (GoalScale(card, pixels * scale) > 1) scale = fitted(CardShape::kShort, false);
  }
  card.rect.scale = {scale, scale};
  // Centred in the room between the warning line and the bar (pinned to the veil's middle).
  card.rect.position = {0, (top + room - kMargin - root.y) / 2};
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
  LayBonusPanel(s, g, *v, labels, russian);
  LayCard(s, *v, labels, russian);
  if (g.screen) {
    g.screen->OnShape([panel = v->ADs_Panel, &s](ui::Vec2 root) {
      if (ui::Object* p = panel.Get())
        ArrangeBonusPanel(*p, root, root.y - ShapeOfBar(root).ScreenHeight(),
                          s.screen_mapping().scale.y);
    });
    g.screen->OnShape([card = v->ADs_Card, &s](ui::Vec2 root) {
      if (ui::Object* c = card.Get())
        ArrangeVideoCard(*c, root, root.y - ShapeOfBar(root).ScreenHeight(),
                         s.screen_mapping().scale.y);
    });
  }
  v->ads = ads;
  if (ads) g.scheduler().Start(PlayCard(v.get()), routines::Kind::kEndless);
  return v;
}

}  // namespace layout
