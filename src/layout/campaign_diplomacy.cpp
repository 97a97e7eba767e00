// The diplomacy panel of a campaign screen: a parchment card over the dimmed map, the bar left
// free below it. On top the title, the row of the other countries and Close; on the left the
// chosen country's shield, name, attitude and relations; on the right the acts: war or peace
// and the treaties, gifts of gold, requests for gold and food, and the country's answer.
#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "frontend/text_catalogue.h"
#include "layout/campaign_parts.h"
#include "layout/card_room.h"
#include "layout/panel_registry.h"
#include "layout/scroll_area.h"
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
constexpr float kCardTop = 40;
constexpr float kPad = 36;
constexpr float kBody = 224;  // where the chosen country and the acts begin
// Every act is a finger's tap, also on a 4:3 window, where the card is shrunk to fit.
constexpr float kTap = 112;
constexpr float kGap = 15;
constexpr float kActsLeft = 630;
constexpr float kActsWidth = kWidth - kPad - kActsLeft;
constexpr float kRowCard = 184;
constexpr int kRowSlots = 5;
constexpr int kListSlots = 5;

// The chosen country's part and the acts are each this high; stacked, this far apart.
constexpr float kBodyHigh = kHeight - kBody - kPad;
constexpr float kStackGap = 40;
// Under this much room above the bar the card's header keeps to one line.
constexpr float kShortRoom = 700;
// A window too narrow for the acts' rows takes a card this wide, drawn larger than it would be
// shrunk: the acts two to a row (one where a caption needs the width), the countries two to a row.
constexpr float kNarrowWidth = 640;
constexpr float kNarrowInner = kNarrowWidth - 2 * kPad;
constexpr float kNarrowType = 28;  // the row's names and the requests, read at the goals there
constexpr float kNameType = 22;
constexpr float kAnswerHigh = 72;
constexpr float kCloseWidth = 220, kNarrowCloseWidth = 260;
constexpr float kCaptionRoom = 68 + 12;  // a wood act's icon and margins beside its caption

constexpr ui::Color kPeaceGreen{0.165f, 0.400f, 0.196f, 1};
constexpr ui::Color kAskFace{0.984f, 0.953f, 0.871f, 1};

// A shield as the map draws it, with its emblem and rim; the emblem is returned.
ui::Image* Shield(ui::Scene& s, ui::Object* parent, const std::string& name, ui::Image** emblem,
                  float inset_x, float inset_top, float inset_bottom) {
  ui::Image* body = Picture(s, parent, name, "icons/region_shield");
  ui::Image* arms = Picture(s, body, name + "_Ico", "");
  Fill(arms, inset_x, inset_top, inset_x, inset_bottom);
  *emblem = arms;
  Fill(Picture(s, body, name + "_Rim", "icons/region_shield_rim"));
  return body;
}

// A button of the acts: its icon on the left and its caption beside it (two lines at most).
ui::Button* Act(ui::Scene& s, ui::Object* parent, Labels& labels, const std::string& name,
                const std::string& op, const std::string& field, const std::string& caption,
                const std::string& icon, ui::Color face, ui::Color ink, ui::Color edge) {
  ui::Button* b = MakeButton(s, parent, name, op, "", face);
  b->outline = edge;
  b->outline_width = 2;
  ui::Image* picture =
      Picture(s, b, name + "_Icon", icon, icon.rfind("icons_full/", 0) == 0 ? ui::kWhite : ink);
  Place(picture, Pin(kLeft).At(16, 0).Size(44, 44));
  ui::Text* text = Label(s, b, name + "_Text", caption, 28, ink);
  Fill(text, 68, 4, 12, 4);
  if (!field.empty()) labels.emplace_back(field, text);
  return b;
}

ui::Button* WoodAct(ui::Scene& s, ui::Object* parent, Labels& labels, const std::string& name,
                    const std::string& op, const std::string& field, const std::string& caption,
                    const std::string& icon, ui::Color face = palette::kButtonWood) {
  return Act(s, parent, labels, name, op, field, caption, icon, face, palette::kCream,
             palette::kIronDark);
}

// Close at the header's right, its caption on one line.
void PlaceClose(ui::Object& close, float width) {
  Place(&close, Pin(kTopRight).At(-kPad, 44).Size(width, kTap));
  if (ui::Text* text = close.FindText())
    text->font_size = OneLineSize(width - kCaptionRoom - 12, "DIP_CloseTxt", 28);
}

// The row's slots side by side, or on a narrow card `columns` to a line as wide as `width`
// allows, their names larger, the `used` ones only. Gives the row its size.
void PlaceCountryRow(ui::Object& row, int columns, float width, int used = kRowSlots) {
  const bool narrow = columns < kRowSlots;
  const float slot_w = narrow ? (width - (columns - 1) * 14) / columns : kRowCard;
  int lines = 0;
  for (int k = 0; k < kRowSlots; ++k) {
    const std::string n = std::to_string(k + 1);
    ui::Object* slot = FindNamed(row, "DIP_CountryFlags_Main_" + n);
    if (!slot) continue;
    const int column = k % columns, line = k / columns;
    // A slot no country takes keeps no line of its own on a narrow card.
    if (narrow && k >= used) {
      Place(slot, Pin(kTopLeft).Size(0, 0));
      continue;
    }
    lines = line + 1;
    Place(slot, Pin(kTopLeft).At(column * (slot_w + 14), line * (160 + 14)).Size(slot_w, 160));
    if (auto* name = dynamic_cast<ui::Text*>(FindNamed(*slot, "DIP_CountryFlags_Names_" + n))) {
      Place(name, Pin(kBottom).At(0, -6).Size(slot_w - 12, 64));
      name->font_size = narrow ? kNarrowType : kNameType;
    }
  }
  row.rect.size = {narrow ? width : kRowSlots * kRowCard + (kRowSlots - 1) * 14,
                   lines * 160.0f + (lines - 1) * 14.0f};
}

// The row of the other countries: one card per slot, tapped to choose the country shown on it.
void LayCountryRow(ui::Scene& s, GeneralScr& g, ui::Object* card) {
  ui::Object* row = s.Create(card, "DIP_CountryRow");
  const float width = kRowSlots * kRowCard + (kRowSlots - 1) * 14;
  Place(row, Pin(kTopLeft).At(352, 24).Size(width, 160));
  for (int k = 0; k < kRowSlots; ++k) {
    const std::string n = std::to_string(k + 1);
    ui::Button* slot = MakeButton(s, row, "DIP_CountryFlags_Main_" + n, "Dip_TabOnOnCountry_" + n,
                                  "", palette::kParchment);
    Place(slot, Pin(kTopLeft).At(k * (kRowCard + 14), 0).Size(kRowCard, 160));
    slot->corner_radius = 12;
    slot->outline = palette::kBrass;
    slot->outline_width = 2;
    ui::Image* emblem = nullptr;
    ui::Image* shield = Shield(s, slot, "DIP_CountryFlags_Color_" + n, &emblem, 10, 8, 14);
    Place(shield, Pin(kTop).At(0, 10).Size(68, 76));
    ui::Text* name = Label(s, slot, "DIP_CountryFlags_Names_" + n, "", 22);
    Place(name, Pin(kBottom).At(0, -6).Size(kRowCard - 12, 64));
    g.DIP_CountryFlags_Main.push_back(slot);
    g.DIP_CountryFlags_Color.push_back(shield);
    g.DIP_CountryFlags_Icons.push_back(emblem);
    g.DIP_CountryFlags_Names.push_back(name);
  }
}

// The chosen country: shield, name, attitude and its meter, and its three relation lists.
void LayChosenCountry(ui::Scene& s, GeneralScr& g, ui::Object* card, Labels& labels) {
  ui::Object* main = s.Create(card, "DIP_ChosenShield_Main");
  Place(main, Pin(kTopLeft).At(kPad, 0).Size(180, 208));
  g.DIP_ChosenShield_Main = main;
  Fill(Picture(s, main, "DIP_ChosenShield_Frame", "icons/region_shield", palette::kBrass));
  ui::Image* emblem = nullptr;
  ui::Image* shield = Shield(s, main, "DIP_ChosenShield_Color", &emblem, 30, 24, 44);
  Fill(shield, 8, 8, 8, 10);
  g.DIP_ChosenShield_Color = shield;
  g.DIP_ChosenShield_Ico = emblem;

  ui::Object* attitude = s.Create(card, "DIP_Attitude_P");
  Place(attitude, Pin(kTopLeft).At(236, 0).Size(kActsLeft - 236 - 24, 208));
  g.DIP_Attitude_P = attitude;
  ui::Text* name = Label(s, attitude, "DIP_ChosenName_T", "", 40);
  Place(name, Pin(kTopLeft).Size(kActsLeft - 236 - 24, 104));
  name->align = ui::TextAlign::kLeft;
  g.DIP_ChosenName_T = name;
  ui::Text* value = Label(s, attitude, "DIP_Attitude_T", "", 36);
  Place(value, Pin(kTopLeft).At(0, 110).Size(kActsLeft - 236 - 24, 48));
  value->align = ui::TextAlign::kLeft;
  g.DIP_Attitude_T = value;
  // From hostile on the left to friendly on the right; the fill starts at the middle mark.
  ui::Image* track = Plate(s, attitude, "DIP_Attitude_Track", palette::kParchmentEdge, 9);
  Place(track, Pin(kTopLeft).At(0, 172).Size(330, 18));
  track->outline = palette::kDivider;
  track->outline_width = 2;
  ui::Image* meter = Plate(s, track, "DIP_Attitude_Meter", palette::kWarRed, 6);
  meter->rect.anchor_min = {0.5f, 0};
  meter->rect.anchor_max = {0.5f, 1};
  meter->rect.position = {0, 3};
  meter->rect.size = {0, -6};
  g.DIP_Attitude_Meter = meter;
  Place(Plate(s, track, "DIP_Attitude_Middle", palette::kInk, 1), Pin(kCenter).Size(4, 30));

  struct List {
    ui::Ref<ui::Object>* group;
    const char* name;
    const char* field;
    std::vector<ui::Ref<ui::Image>>* colors;
    std::vector<ui::Ref<ui::Image>>* icons;
  } lists[] = {
      {&g.DIP_Allies_P, "DIP_Allies_P", "DIP_AlliancesTxt", &g.DIP_Ally_Colors, &g.DIP_Ally_Ico},
      {&g.DIP_Tradeings_P, "DIP_Tradeings_P", "DIP_TradeingsTxt", &g.DIP_Trade_Colors,
       &g.DIP_Trade_Ico},
      {&g.DIP_AtWarWith_P, "DIP_AtWarWith_P", "DIP_WarsTxt", &g.DIP_War_Colors, &g.DIP_War_Ico},
  };
  // The three lists end level with the answer under the acts.
  float y = kHeight - kPad - 3 * 104 - 2 * 12 - kBody;
  for (const List& l : lists) {
    ui::Image* row = Plate(s, card, l.name, {1, 1, 1, 0.35f}, 12);
    Place(row, Pin(kTopLeft).At(kPad, y).Size(kActsLeft - kPad - 24, 104));
    row->outline = palette::kParchmentEdge;
    row->outline_width = 2;
    *l.group = row;
    ui::Text* caption =
        Label(s, row, std::string(l.name) + "_Caption", English(l.field), 28, palette::kCaption);
    Place(caption, Pin(kLeft).At(20, 0).Size(200, 80));
    caption->align = ui::TextAlign::kLeft;
    labels.emplace_back(l.field, caption);
    for (int k = 0; k < kListSlots; ++k) {
      ui::Image* arms = nullptr;
      ui::Image* slot =
          Shield(s, row, std::string(l.name) + "_Slot_" + std::to_string(k + 1), &arms, 8, 6, 12);
      Place(slot, Pin(kLeft).At(230 + k * 66, 0).Size(56, 62));
      slot->SetShown(false);
      l.colors->push_back(slot);
      l.icons->push_back(arms);
    }
    y += 116;
  }
}

// The acts, row by row, each with the catalogue texts its caption may show (a treaty's caption
// turns into its breaking when the treaty holds). A narrow card keeps two to a row where both
// captions keep to two lines in both languages.
struct ActPlace {
  const char* name;
  std::vector<const char*> fields;
};
struct ActRow {
  std::vector<ActPlace> acts;
  float gap_before;  // above the row, after the previous one
};
constexpr float kAskRoom = 50 + 8;  // a request's smaller icon and margins
const ActRow kAtPeace[] = {
    {{{"DIP_But_War_B", {"DIP_war_But"}},
      {"DIP_But_Allies_B", {"DIP_alliance", "DIP_alliance_Break"}},
      {"DIP_But_Trade_B", {"DIP_trade", "DIP_trade_Break"}}},
     0},
    {{{"DIP_But_Pact_B", {"DIP_pact", "DIP_pact_Break"}},
      {"DIP_But_ArmyPass_B", {"DIP_armypass", "DIP_armypass_Break"}}},
     kGap},
};
const ActRow kGifts[] = {
    {{{"DIP_But_Gift50_B", {"DIP_send50gold_But"}},
      {"DIP_But_Gift200_B", {"DIP_send200gold_But"}},
      {"DIP_But_Gift500_B", {"DIP_send500gold_But"}}},
     kGap + 12},
};
const ActRow kAsks[] = {
    {{{"DIP_But_AskGold50_B", {"DIP_ask50gold_But"}},
      {"DIP_But_AskGold200_B", {"DIP_ask200gold_But"}},
      {"DIP_But_AskFood20_B", {"DIP_ask20food_But"}},
      {"DIP_But_AskFood50_B", {"DIP_ask50food_But"}}},
     kGap},
};

// Whether every text of a field keeps to two lines `room` wide, no word wider than the room.
bool KeepsToTwoLines(const char* field, float size, float room) {
  const GameText* t = FindGameText(field);
  if (!t) return false;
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

// The requests' one type size: each English one keeps to a line and «Попросить 200 золота» to
// two, four to a row.
float AskSize() {
  const float room = (kActsWidth - 3 * kGap) / 4 - kAskRoom;
  return OneLineSize(room,
                     {English("DIP_ask50gold_But"), English("DIP_ask200gold_But"),
                      English("DIP_ask20food_But"), English("DIP_ask50food_But")},
                     24);
}

// Places the acts' rows from `y` down across `width`; on a narrow card a row splits into pairs
// (or single buttons). Returns where the last row ends.
float PlaceActRows(ui::Object& acts, std::span<const ActRow> rows, float y, float width,
                   bool narrow, float size, float caption_room) {
  for (const ActRow& row : rows) {
    y += row.gap_before;
    std::vector<std::vector<const ActPlace*>> lines;
    bool pairs = false;  // the last line holds one act that may take a second
    const float half = (width - kGap) / 2 - caption_room;
    for (const ActPlace& a : row.acts) {
      bool fits = narrow;
      for (const char* f : a.fields) fits = fits && KeepsToTwoLines(f, size, half);
      if (!narrow && !lines.empty()) {
        lines.back().push_back(&a);
      } else if (pairs && fits) {
        lines.back().push_back(&a);
        pairs = false;
      } else {
        lines.push_back({&a});
        pairs = fits;
      }
    }
    for (size_t l = 0; l < lines.size(); ++l) {
      std::vector<ui::Object*> buttons;
      for (const ActPlace* a : lines[l]) {
        if (ui::Object* b = FindNamed(acts, a->name)) buttons.push_back(b);
      }
      if (l > 0) y += kGap;
      const float n = static_cast<float>(buttons.size());
      const float w = (width - (n - 1) * kGap) / n;
      for (size_t i = 0; i < buttons.size(); ++i)
        Place(buttons[i], Pin(kTopLeft).At(i * (w + kGap), y).Size(w, kTap));
      y += kTap;
    }
  }
  return y;
}

// Places every act across `width`; the requests take `ask_size`. Returns the acts' height.
float PlaceActs(ui::Object& acts, float width, bool narrow, float ask_size) {
  float y = PlaceActRows(acts, kAtPeace, 0, width, narrow, kNarrowType, kCaptionRoom);
  if (ui::Object* peace = FindNamed(acts, "DIP_But_Peace_B"))
    Place(peace, Pin(kTopLeft).Size(width, kTap));
  y = PlaceActRows(acts, kGifts, y, width, narrow, kNarrowType, kCaptionRoom);
  for (const ActRow& row : kAsks) {
    for (const ActPlace& a : row.acts) {
      if (ui::Object* b = FindNamed(acts, a.name))
        if (ui::Text* text = b->FindText()) text->font_size = ask_size;
    }
  }
  y = PlaceActRows(acts, kAsks, y, width, narrow, ask_size, kAskRoom);
  if (ui::Object* answer = FindNamed(acts, "DIP_TheirDecidesion_P"))
    Place(answer, Pin(kBottomLeft).Size(width, kAnswerHigh));
  return narrow ? y + kGap + kAnswerHigh : kHeight - kBody - kPad;
}

void LayActs(ui::Scene& s, GeneralScr& g, ui::Object* card, Labels& labels) {
  ui::Object* acts = s.Create(card, "DIP_Acts");
  Place(acts, Pin(kTopLeft).At(kActsLeft, 0).Size(kActsWidth, kHeight - kBody - kPad));
  g.DIP_Acts = acts;
  ui::Object* at_peace = Group(s, acts, "DIP_Actions_N");
  g.DIP_Actions_N = at_peace;
  ui::Object* at_war = Group(s, acts, "DIP_Actions_War");
  g.DIP_Actions_War = at_war;
  at_war->SetShown(false);
  ui::Object* gifts = Group(s, acts, "DIP_Actions_Gifts");

  // Treaties, with the label the world state keeps up to date (laid out with the catalogue string
  // it starts from).
  auto treaty = [&](const char* name, const char* op, const char* string, const char* icon,
                    ui::Ref<ui::Button>& button, ui::Ref<ui::Text>& text) {
    ui::Button* b = WoodAct(s, at_peace, labels, name, op, "", English(string), icon);
    button = b;
    text = b->FindText();
    return b;
  };
  ui::Button* war = WoodAct(s, at_peace, labels, "DIP_But_War_B", "DIP_But_WarPeace", "DIP_war_But",
                            English("DIP_war_But"), "icons/swords", palette::kWarRed);
  g.DIP_But_War_B = war;
  treaty("DIP_But_Allies_B", "DIP_But_Alliance", "DIP_alliance", "icons/shield", g.DIP_But_Allies_B,
         g.DIP_But_Allies_T);
  treaty("DIP_But_Trade_B", "DIP_But_Trade", "DIP_trade", "icons/trade", g.DIP_But_Trade_B,
         g.DIP_But_Trade_T);
  treaty("DIP_But_Pact_B", "DIP_But_Pact", "DIP_pact", "icons/plea", g.DIP_But_Pact_B,
         g.DIP_But_Pact_T);
  treaty("DIP_But_ArmyPass_B", "DIP_But_ArmyPass", "DIP_armypass", "icons/army_pass",
         g.DIP_But_ArmyPass_B, g.DIP_But_ArmyPass_T);
  ui::Button* peace = WoodAct(s, at_war, labels, "DIP_But_Peace_B", "DIP_But_WarPeace",
                              "DIP_peace_But", English("DIP_peace_But"), "icons/plea", kPeaceGreen);
  g.DIP_But_Peace_B = peace;

  const ButtonRow sends[] = {
      {&g.DIP_But_Gift50_B, "DIP_But_Gift50_B", "DIP_But_Send_50_Gold", "DIP_send50gold_But",
       "icons_full/gold"},
      {&g.DIP_But_Gift200_B, "DIP_But_Gift200_B", "DIP_But_Send_200_Gold", "DIP_send200gold_But",
       "icons_full/gold"},
      {&g.DIP_But_Gift500_B, "DIP_But_Gift500_B", "DIP_But_Send_500_Gold", "DIP_send500gold_But",
       "icons_full/gold"},
  };
  const ButtonRow asks[] = {
      {&g.DIP_But_AskGold50_B, "DIP_But_AskGold50_B", "DIP_But_Ask_50_Gold", "DIP_ask50gold_But",
       "icons_full/gold"},
      {&g.DIP_But_AskGold200_B, "DIP_But_AskGold200_B", "DIP_But_Ask_200_Gold",
       "DIP_ask200gold_But", "icons_full/gold"},
      {&g.DIP_But_AskFood20_B, "DIP_But_AskFood20_B", "DIP_But_Ask_20_Food", "DIP_ask20food_But",
       "icons_full/food"},
      {&g.DIP_But_AskFood50_B, "DIP_But_AskFood50_B", "DIP_But_Ask_50_Food", "DIP_ask50food_But",
       "icons_full/food"},
  };
  for (const ButtonRow& c : sends) {
    *c.link = Act(s, gifts, labels, c.name, c.op, c.field, English(c.field), c.icon,
                  palette::kGiftGreen, palette::kCream, palette::kWoodDark);
  }
  for (const ButtonRow& c : asks) {
    ui::Button* b = Act(s, at_peace, labels, c.name, c.op, c.field, English(c.field), c.icon,
                        kAskFace, palette::kInk, palette::kDivider);
    Place(b->FindChild(std::string(c.name) + "_Icon"), Pin(kLeft).At(10, 0).Size(36, 36));
    if (ui::Text* text = b->FindText()) Fill(text, kAskRoom - 8, 4, 8, 4);
    *c.link = b;
  }
  PlaceActs(*acts, kActsWidth, false, AskSize());

  // The country's answer to the player's last act: "Accepted" or "Rejected".
  ui::Image* answer = Plate(s, acts, "DIP_TheirDecidesion_P", palette::kPlateStrong, 12);
  Place(answer, Pin(kBottomLeft).Size(kActsWidth, kAnswerHigh));
  answer->SetShown(false);
  g.DIP_TheirDecidesion_P = answer;
  constexpr float kAnswerSize = 36;
  ui::Text* word = Label(s, answer, "DIP_TheirDecidesion_T", "", kAnswerSize, palette::kCream);
  g.DIP_TheirDecidesion_T = word;
  g.OnAnswerShown = [gp = &g, link = ui::Ref<ui::Text>(word)] {
    if (gp->screen) gp->scheduler().Start(PopAnswer(link, kAnswerSize), routines::Kind::kFinite);
  };

  // After a defeat the acts are covered and cannot be tapped; the row still shows the others.
  ui::Image* blocker = Plate(s, acts, "DIP_BlockActins", {0.945f, 0.894f, 0.765f, 0.72f}, 12);
  Fill(blocker, -8, -8, -8, -8);
  blocker->raycast_target = true;
  blocker->SetShown(false);
  g.DIP_BlockActins = blocker;
}

// The card on a window too narrow for the acts' rows: the countries two to a line, the chosen
// country, then the acts two to a line, all in the body, which scrolls.
void ArrangeNarrowDiplomacy(ui::Object& card, ui::Object& body, ui::Object& row, ui::Object& left,
                            ui::Object& acts, ui::Object& divider, float wide, float high,
                            int others) {
  const float fit = std::min(1.0f, wide / kNarrowWidth);
  row.SetParent(ScrollContent(body));
  PlaceCountryRow(row, 2, kNarrowInner, others);
  row.rect.position = {kPad, 0};
  row.rect.scale = {1, 1};
  constexpr float kDividerY = 176;
  Place(&divider, Pin(kTopLeft).At(kPad, kDividerY).Size(kNarrowInner, 3));
  float y = row.rect.size.y + kStackGap;
  left.rect.position = {0, y};
  left.rect.scale = {1, 1};
  y += kBodyHigh + kStackGap;
  const float acts_high = PlaceActs(acts, kNarrowInner, true, kNarrowType);
  acts.rect.size = {kNarrowInner, acts_high};
  acts.rect.position = {kPad, y};
  acts.rect.scale = {1, 1};
  FitScrollingCard(card, body, kNarrowWidth, high / fit, kDividerY + 20, y + acts_high + kPad, fit);
}

// The card at a window's shape: on a landscape window as drawn here, shrunk to the room while it
// stays readable; else the acts go under the chosen country, the row of countries under the title,
// the card takes the window's width and its body scrolls where the room is short.
void ArrangeDiplomacy(ui::Object& card, ui::Vec2 root, float room, float pixels, int others) {
  auto part = [&card](const char* name) { return FindNamed(card, name); };
  ui::Object *body = part("DIP_Body"), *left = part("DIP_Left"), *acts = part("DIP_Acts"),
             *row = part("DIP_CountryRow"), *divider = part("DIP_Divider");
  if (!body || !left || !acts || !row || !divider) return;
  const float top = CardTopUnderWarning(root);
  card.rect.position.y = top;
  const float wide = root.x - 2 * kMargin, high = room - top - kMargin;
  const float landscape = std::min({1.0f, std::max(high / kHeight, 0.05f), wide / kWidth});
  card.rect.scale = {1, 1};
  const bool upright = root.x < root.y;
  auto put = [](ui::Object* o, float x, float y, float scale = 1) {
    o->rect.position = {x, y};
    o->rect.scale = {scale, scale};
  };
  ui::Object* content = ScrollContent(*body);
  if (row->parent() != &card) row->SetParent(&card);
  PlaceCountryRow(*row, kRowSlots, 0);
  if (ui::Object* close = part("DIP_Close_B")) PlaceClose(*close, kCloseWidth);
  acts->rect.size = {kActsWidth, PlaceActs(*acts, kActsWidth, false, AskSize())};
  // Where even the upright card, shrunk to the window's width, would not read, the narrow one.
  const float w = kActsWidth + 2 * kPad;
  if (wide < w && GoalScale(card, pixels * wide / w) > 1) {
    if (ui::Object* close = part("DIP_Close_B")) PlaceClose(*close, kNarrowCloseWidth);
    ArrangeNarrowDiplomacy(card, *body, *row, *left, *acts, *divider, wide, high, others);
    return;
  }
  if (!upright && (GoalScale(card, pixels * landscape) <= 1 || wide >= kWidth)) {
    card.rect.size = {kWidth, kHeight};
    put(row, 352, 24);
    Place(divider, Pin(kTopLeft).At(kPad, 196).Size(kWidth - 2 * kPad, 3));
    Place(body, Pin(kTopLeft).At(0, kBody).Size(kWidth, kHeight - kBody));
    put(left, 0, 0);
    put(acts, kActsLeft, 0);
    SetScrollHeight(*body, kHeight - kBody);
    body->clip_children = false;  // nothing to cut: drawn as before the body could scroll
    card.rect.scale = {landscape, landscape};
    return;
  }
  const float fit = std::min(1.0f, wide / w);
  const float row_w = row->rect.size.x, row_scale = std::min(1.0f, (w - 2 * kPad) / row_w);
  const float row_x = kPad + (w - 2 * kPad - row_w * row_scale) / 2;
  const float row_high = row->rect.size.y * row_scale;
  // Where the room is short the row of countries scrolls with the body, at its top.
  const bool short_room = high / fit < kShortRoom;
  float divider_y = 160 + row_high + 16, above = 0;
  if (short_room) {
    row->SetParent(content);
    put(row, row_x, 0, row_scale);
    divider_y = 160;
    above = row_high + kStackGap;
  } else {
    put(row, row_x, 160, row_scale);
  }
  Place(divider, Pin(kTopLeft).At(kPad, divider_y).Size(w - 2 * kPad, 3));
  const float body_top = divider_y + 20;
  put(left, 0, above);
  put(acts, kPad, above + kBodyHigh + kStackGap);
  FitScrollingCard(card, *body, w, high / fit, body_top, above + 2 * kBodyHigh + kStackGap + kPad,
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
  // The card is pinned to the top; on windows with less room it shrinks about that pin.
  ui::Image* card = Card(s, nullptr, "DIP_Panel");
  Place(card, Pin(kTop).At(0, kCardTop).Size(kWidth, kHeight));
  card->SetShown(false);
  g.DIP_Panel = card;
  card->outline = palette::kWoodDark;
  card->outline_width = 6;
  ui::Image* inner = Plate(s, card, "Inner", palette::kParchment, 14);
  inner->outline = palette::kParchmentEdge;
  inner->outline_width = 2;
  Fill(inner, 12, 12, 12, 12);

  ui::Text* title = Label(s, card, "DIP_Title", English("PreMANBut_Diplomacy"), 40);
  Place(title, Pin(kTopLeft).At(kPad + 4, 52).Size(304, 64));
  title->align = ui::TextAlign::kLeft;
  labels.emplace_back("PreMANBut_Diplomacy", title);
  LayCountryRow(s, g, card);
  ui::Button* close = WoodAct(s, card, labels, "DIP_Close_B", "DIP_Close", "DIP_CloseTxt",
                              English("DIP_CloseTxt"), "");
  PlaceClose(*close, kCloseWidth);
  g.DIP_Close_B = close;
  MarkClose(s, close, palette::kCream, "DIP_CloseTxt");
  ui::Image* divider = Plate(s, card, "DIP_Divider", palette::kDivider, 1);
  Place(divider, Pin(kTopLeft).At(kPad, 196).Size(kWidth - 2 * kPad, 3));

  // The chosen country and the acts lie in the body, which scrolls where the room is short.
  ui::Object* body = MakeScrollArea(s, card, "DIP_Body");
  Place(body, Pin(kTopLeft).At(0, kBody).Size(kWidth, kHeight - kBody));
  ui::Object* content = ScrollContent(*body);
  SetScrollHeight(*body, kHeight - kBody);
  ui::Object* left = s.Create(content, "DIP_Left");
  Place(left, Pin(kTopLeft).Size(kActsLeft, kBodyHigh));
  LayChosenCountry(s, g, left, labels);
  LayActs(s, g, content, labels);
  if (g.screen) {
    g.screen->OnShape([card = ui::Ref<ui::Object>(card), &s, &g](ui::Vec2 root) {
      // The row shows every country but the players' (at least one, before the game marks it).
      const auto players =
          std::count(g.Countries_Players.begin(), g.Countries_Players.end(), "YES");
      const auto others = static_cast<int>(g.Countries_Players.size()) -
                          static_cast<int>(std::max<std::ptrdiff_t>(1, players));
      if (ui::Object* panel = card.Get()) {
        ArrangeDiplomacy(*panel, root, root.y - ShapeOfBar(root).ScreenHeight(),
                         s.screen_mapping().scale.y, others);
      }
    });
  }
  for (ui::Object* part :
       {g.DIP_ChosenShield_Main.Get(), g.DIP_Attitude_P.Get(), g.DIP_Allies_P.Get(),
        g.DIP_Tradeings_P.Get(), g.DIP_AtWarWith_P.Get(), g.DIP_Acts.Get()}) {
    part->SetShown(false);
  }
}

}  // namespace layout
