// The country panel (the player's country, its figures, its relations and the levers over its
// whole economy) and the economy panel (this turn's buildings, trade and upkeep), opened from the
// bar, and the controller that opens and closes them.
#include "layout/campaign_country.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "frontend/text_catalogue.h"
#include "layout/campaign_parts.h"
#include "layout/card_room.h"
#include "layout/panel_registry.h"
#include "layout/screens.h"
#include "layout/scroll_area.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kPad = 36;
constexpr float kButtonHeight = 100;
constexpr float kRow = 96;  // a finger's height
constexpr float kRowGap = 10;
constexpr float kHeaderHeight = 176;
constexpr float kBodyY = kHeaderHeight + 20;
constexpr float kCaptionHeight = 34;
constexpr float kFirstRowY = kBodyY + kCaptionHeight + 8;
constexpr int kRelationSlots = 5;  // every other country of a campaign fits

constexpr ui::Color kCell{0.42f, 0.31f, 0.19f, 0.08f};
constexpr ui::Color kProfitInk{0.16f, 0.52f, 0.22f, 1};
constexpr ui::Color kCostInk{0.72f, 0.20f, 0.12f, 1};
constexpr ui::Color kProfitOnPlate{0.498f, 0.827f, 0.353f, 1};
constexpr ui::Color kCostOnPlate{1.0f, 0.478f, 0.392f, 1};

// A spaced capital caption over a group of rows.
ui::Text* Caption(ui::Scene& s, ui::Object* parent, const std::string& name,
                  const std::string& text, float x, float y, float w) {
  ui::Text* t = Label(s, parent, name, text, 24, palette::kCaption);
  Place(t, Pin(kTopLeft).At(x, y).Size(w, kCaptionHeight));
  t->align = ui::TextAlign::kLeft;
  return t;
}

// A framed cell of a table.
ui::Image* Cell(ui::Scene& s, ui::Object* parent, const std::string& name, float x, float y,
                float w, float h) {
  ui::Image* cell = Plate(s, parent, name, kCell, 12);
  cell->outline = palette::kParchmentEdge;
  cell->outline_width = 2;
  Place(cell, Pin(kTopLeft).At(x, y).Size(w, h));
  return cell;
}

ui::Text* Number(ui::Scene& s, ui::Object* parent, const std::string& name, float x, float w,
                 float size, ui::Color colour = palette::kInk) {
  ui::Text* t = Label(s, parent, name, "0", size, colour);
  Place(t, Pin(kLeft).At(x, 0).Size(w, 60));
  t->align = ui::TextAlign::kLeft;
  return t;
}

ui::Image* Icon(ui::Scene& s, ui::Object* parent, const std::string& picture, float x, float size,
                ui::Color colour = ui::kWhite) {
  ui::Image* icon = Picture(s, parent, "Icon", picture, colour);
  Place(icon, Pin(kLeft).At(x, 0).Size(size, size));
  return icon;
}

ui::Button* PanelButton(ui::Scene& s, ui::Object* parent, Labels& labels, const std::string& name,
                        const std::string& op, const std::string& field, const std::string& caption,
                        ui::Color colour, ui::Color ink = palette::kCream) {
  ui::Button* b = MakeButton(s, parent, name, op, caption, colour);
  b->outline = palette::kIronDark;
  b->outline_width = 2;
  if (ui::Text* text = b->FindText()) {
    text->color = ink;
    Fill(text, 12, 4, 12, 4);
    if (!field.empty()) labels.emplace_back(field, text);
  }
  return b;
}

ui::Button* CloseButton(ui::Scene& s, ui::Object* panel, Labels& labels, const std::string& name,
                        const std::string& op, const std::string& field) {
  ui::Button* close = PanelButton(s, panel, labels, name, op, field, English(field),
                                  palette::kParchment, palette::kInk);
  close->outline = palette::kInk;
  Place(close, Pin(kTopRight).At(-kPad, 32).Size(300, kButtonHeight));
  MarkClose(s, close, palette::kInk, field);
  return close;
}

// A shield as the map draws it, in a country's colour, with its emblem.
ui::Image* Shield(ui::Scene& s, ui::Object* parent, const std::string& name,
                  ui::Ref<ui::Image>& body, ui::Ref<ui::Image>& emblem) {
  ui::Image* b = Picture(s, parent, name, "icons/region_shield");
  ui::Image* e = Picture(s, b, name + "_Ico", "");
  Fill(e, 14, 10, 14, 20);
  Fill(Picture(s, b, "Rim", "icons/region_shield_rim"));
  body = b;
  emblem = e;
  return b;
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
constexpr float kFiguresX = kPad, kFiguresW = 400;
constexpr float kRelationsX = kFiguresX + kFiguresW + kPad, kRelationsW = 540;
constexpr float kLeversX = kRelationsX + kRelationsW + kPad;
constexpr float kLeversW = kCountryWidth - kLeversX - kPad;
// The sections' heights, and the gap between stacked ones.
constexpr float kFiguresH = kFirstRowY - kBodyY + 6 * (kRow + kRowGap) - kRowGap;
constexpr float kRelationsH = 638;
constexpr float kLeversH = 612;
constexpr float kStackGap = 40;
// Upright, the figures stand beside the relations in a card this wide, shrunk to no less than
// this part of it (the type still reads at 14 pixels on the smallest screens).
constexpr float kTwoColumnWidth = kRelationsX + kRelationsW + kPad;
constexpr float kTwoColumnFloor = 0.9f;
// The levers one under another: a stop button's width, and the section's height.
constexpr float kNarrowLeversW = 430;
constexpr float kStopW = 430;
constexpr float kLeverGap = 16;

struct LeverNames {
  const char* stop;
  const char* destroy;
};
constexpr LeverNames kLeverButtons[] = {
    {"CTR_StartStop_Bake_But", "CTR_DestroyAll_Bake_But"},
    {"CTR_StartStop_Mine_But", "CTR_DestroyAll_Mine_But"},
    {"CTR_StartStop_Camp_But", "CTR_DestroyAll_Camp_But"},
};
constexpr const char* kDisbandButtons[] = {"CTR_Recruits_Minus10_But", "CTR_Recruits_Minus50_But",
                                           "CTR_Recruits_MinusALL_But"};

void LayCountryHeader(ui::Scene& s, GeneralScr& g, ui::Object* panel) {
  ui::Image* frame = Picture(s, panel, "CTR_ShieldFrame", "icons/region_shield", palette::kBrass);
  Place(frame, Pin(kTopLeft).At(kPad - 6, 22).Size(124, 140));
  ui::Image* shield =
      Shield(s, panel, "CTR_ChosenShield_Color", g.CTR_ChosenShield_Color, g.CTR_ChosenShield_Ico);
  Place(shield, Pin(kTopLeft).At(kPad, 28).Size(112, 126));
  ui::Text* name = Label(s, panel, "CTR_Country_Name", "", 56);
  Place(name, Pin(kTopLeft).At(kPad + 140, 44).Size(560, 90));
  name->align = ui::TextAlign::kLeft;
  g.CTR_Country_Name = name;
  // The country's banner on its pole, as its armies carry it.
  ui::Image* banner = Picture(s, panel, "CTR_FlagColor", "icons/army_token");
  Place(banner, Pin(kTopLeft).At(kPad + 720, 24).Size(130, 130));
  g.CTR_FlagColor = banner;
  ui::Image* arms = Picture(s, banner, "CTR_FlagIco", "");
  Place(arms, Pin({0.56f, 0.40f}).Pivot(kCenter).Size(58, 58));
  g.CTR_FlagIco = arms;
  Fill(Picture(s, banner, "Frame", "icons/army_token_frame"));
  ui::Image* divider = Plate(s, panel, "CTR_HeaderDivider", palette::kDivider, 1);
  Place(divider, Pin(kTop).At(0, kHeaderHeight).Size(kCountryWidth - 2 * kPad, 2));
}

// The sections are laid out from their own top-left corner: the body's top in the reference.
constexpr float kSectionTop = kBodyY;

void LayFigures(ui::Scene& s, GeneralScr& g, ui::Object* section, bool russian) {
  Caption(s, section, "CTR_FiguresCaption", Say(Word::kYourCountry, russian), 0, 0, kFiguresW);
  struct Figure {
    ui::Ref<ui::Text>* link;
    const char* name;
    const char* icon;
    Word caption;
  } figures[] = {
      {&g.CTR_Gold, "CTR_Gold", "icons_full/gold", Word::kFigureGold},
      {&g.CTR_Food, "CTR_Food", "icons_full/food", Word::kFigureFood},
      {&g.CTR_Regions, "CTR_Regions", "icons/shield", Word::kFigureRegions},
      {&g.CTR_Armies, "CTR_Armies", "", Word::kFigureArmies},
      {&g.CTR_Troops, "CTR_Troops", "icons/sword", Word::kFigureTroops},
      {&g.CTR_Recruits, "CTR_Recruits", "icons/recruit_sword", Word::kFigureRecruits},
  };
  float y = kFirstRowY - kSectionTop;
  for (const Figure& f : figures) {
    ui::Image* cell = Cell(s, section, std::string(f.name) + "_Row", 0, y, kFiguresW, kRow);
    // Full-colour icons keep their colours; silhouettes are inked.
    const bool full = std::string(f.icon).rfind("icons_full/", 0) == 0;
    if (*f.icon) Icon(s, cell, f.icon, 14, 58, full ? ui::kWhite : palette::kInk);
    *f.link = Number(s, cell, f.name, 88, 170, 46);
    ui::Text* what = Label(s, cell, std::string(f.name) + "_Caption", Say(f.caption, russian), 24,
                           palette::kCaption);
    Place(what, Pin(kRight).At(-16, 0).Size(140, 40));
    what->align = ui::TextAlign::kRight;
    y += kRow + kRowGap;
  }
  // The army figure's two small shields, in the player's colour and arms.
  ui::Object* armies = g.CTR_Armies->parent();
  ui::Image* back = Picture(s, armies, "CTR_Armies_shield_1", "icons/region_shield");
  Place(back, Pin(kLeft).At(10, -10).Size(42, 48));
  Fill(Picture(s, back, "Rim", "icons/region_shield_rim"));
  g.CTR_Armies_shield_1 = back;
  ui::Image* front = Picture(s, armies, "CTR_Armies_shield_2", "icons/region_shield");
  Place(front, Pin(kLeft).At(28, 10).Size(42, 48));
  Fill(Picture(s, front, "Rim", "icons/region_shield_rim"));
  g.CTR_Armies_shield_2 = front;
}

void LayRelations(ui::Scene& s, GeneralScr& g, ui::Object* section, Labels& labels, bool russian) {
  struct Row {
    const char* field;
    const char* caption;
    std::vector<ui::Ref<ui::Image>>* colors;
    std::vector<ui::Ref<ui::Image>>* icons;
  } rows[] = {
      {"CTR_Allies", "Alliance", &g.CTR_Ally_Colors, &g.CTR_Ally_Ico},
      {"CTR_Tradeings", "Tradeing", &g.CTR_Trade_Colors, &g.CTR_Trade_Ico},
      {"CTR_Wars", "War", &g.CTR_War_Colors, &g.CTR_War_Ico},
  };
  constexpr float kRelationRow = 112, kSlotW = 58, kSlotH = 68, kSlotGap = 6;
  float y = 0;
  for (const Row& r : rows) {
    ui::Image* cell =
        Cell(s, section, std::string(r.field) + "_Row", 0, y, kRelationsW, kRelationRow);
    ui::Text* caption = Label(s, cell, r.field, r.caption, 30);
    Place(caption, Pin(kLeft).At(16, 0).Size(180, 90));
    caption->align = ui::TextAlign::kLeft;
    labels.emplace_back(r.field, caption);
    const float first =
        kRelationsW - 16 - kRelationSlots * kSlotW - (kRelationSlots - 1) * kSlotGap;
    for (int k = 0; k < kRelationSlots; ++k) {
      const float x = first + k * (kSlotW + kSlotGap);
      ui::Image* empty =
          Picture(s, cell, "EmptySlot", "icons/region_shield", {0.86f, 0.78f, 0.58f, 0.55f});
      Place(empty, Pin(kLeft).At(x, 0).Size(kSlotW, kSlotH));
      ui::Ref<ui::Image> body, emblem;
      Place(Shield(s, cell, std::string(r.field) + "_Slot_" + std::to_string(k), body, emblem),
            Pin(kLeft).At(x, 0).Size(kSlotW, kSlotH));
      body->SetShown(false);
      r.colors->push_back(body);
      r.icons->push_back(emblem);
    }
    y += kRelationRow + 14;
  }

  // Upkeep: what the troops and the recruits cost each turn, in gold and in food.
  Caption(s, section, "CTR_UpkeepCaption", Say(Word::kUpkeepPerTurn, russian), 0, y + 6,
          kRelationsW);
  y += kCaptionHeight + 14;
  struct Upkeep {
    const char* caption_field;
    const char* caption;
    ui::Ref<ui::Text>* gold;
    const char* gold_name;
    ui::Ref<ui::Text>* food;
    const char* food_name;
  } upkeep[] = {
      {"CTR_ArmyCosts", "Troops costs", &g.Costs_gold_for_troopsTxt, "Costs_gold_for_troopsTxt",
       &g.Costs_food_for_troopsTxt, "Costs_food_for_troopsTxt"},
      {"CTR_RecruitsCosts", "Recruits costs", &g.Costs_gold_for_recruitsTxt,
       "Costs_gold_for_recruitsTxt", &g.Costs_food_for_recruitsTxt, "Costs_food_for_recruitsTxt"},
  };
  for (const Upkeep& u : upkeep) {
    ui::Image* row =
        Cell(s, section, std::string(u.caption_field) + "_Row", 0, y, kRelationsW, kRow);
    ui::Text* caption = Label(s, row, u.caption_field, u.caption, 28);
    Place(caption, Pin(kLeft).At(16, 0).Size(200, 88));
    caption->align = ui::TextAlign::kLeft;
    labels.emplace_back(u.caption_field, caption);
    // The minus stands clear of the figure after it (its glyph is wider than its box).
    Icon(s, row, "icons_full/gold", 226, 40);
    Number(s, row, "Minus", 264, 30, 38, kCostInk)->text = "−";
    *u.gold = Number(s, row, u.gold_name, 294, 110, 38, kCostInk);
    Icon(s, row, "icons_full/food", 394, 40);
    Number(s, row, "Minus", 432, 30, 38, kCostInk)->text = "−";
    *u.food = Number(s, row, u.food_name, 462, 80, 38, kCostInk);
    y += kRow + kRowGap;
  }
}

// Where the levers stand in their section: side by side as drawn on a landscape window, or one
// under another (stop buttons, then destroy buttons, then the disband buttons) on a narrow one.
// Returns the section's height.
float PlaceLevers(ui::Object& section, bool narrow) {
  const float width = narrow ? kNarrowLeversW : kLeversW;
  auto put = [&section](const char* name, float x, float y, float w, float h) {
    if (ui::Object* o = section.FindChild(name)) Place(o, Pin(kTopLeft).At(x, y).Size(w, h));
  };
  put("CTR_ch_Buildings", 0, 0, width, kCaptionHeight);
  float y = kFirstRowY - kSectionTop;
  const float destroy_w = narrow ? width : kLeversW - kStopW - kLeverGap;
  for (const LeverNames& lever : kLeverButtons) {
    put(lever.stop, 0, y, kStopW, kRow);
    if (!narrow) put(lever.destroy, kStopW + kLeverGap, y, destroy_w, kRow);
    y += kRow + kRowGap;
  }
  if (narrow) {
    for (const LeverNames& lever : kLeverButtons) {
      put(lever.destroy, 0, y, destroy_w, kRow);
      y += kRow + kRowGap;
    }
  }
  put("CTR_ch_Recruits", 0, y + 14, width, kCaptionHeight);
  y += kCaptionHeight + 22;
  const float disband_w = narrow ? width : (kLeversW - 2 * kLeverGap) / 3;
  for (int i = 0; i < 3; ++i) {
    if (narrow) {
      put(kDisbandButtons[i], 0, y, disband_w, kRow);
      y += kRow + kRowGap;
    } else {
      put(kDisbandButtons[i], i * (disband_w + kLeverGap), y, disband_w, kRow);
    }
  }
  y += narrow ? 10 : kRow + 20;
  const float note_high = narrow ? 2 * 80 : 80;
  put("CTR_LeversNote", 0, y, width, note_high);
  return y + note_high;
}

void LayLevers(ui::Scene& s, GeneralScr& g, ui::Object* section, Labels& labels, bool russian) {
  ui::Text* buildings =
      Label(s, section, "CTR_ch_Buildings", English("CTR_ch_Buildings"), 24, palette::kCaption);
  buildings->align = ui::TextAlign::kLeft;
  labels.emplace_back("CTR_ch_Buildings", buildings);
  struct Kind {
    const char* stop_op;
    ui::Ref<ui::Text>* work;
    const char* work_name;
    const char* destroy_op;
    const char* destroy_field;
    const char* icon;
  } kinds[] = {
      {"CTR_StartStop_Bake", &g.CTR_ch_BakerysWork, "CTR_ch_BakerysWork", "CTR_DestroyAll_Bake",
       "CTR_ch_Destroy_Bakerys", "icons/bakery"},
      {"CTR_StartStop_Mine", &g.CTR_ch_MinesWork, "CTR_ch_MinesWork", "CTR_DestroyAll_Mine",
       "CTR_ch_Destroy_Mines", "icons/mine"},
      {"CTR_StartStop_Camp", &g.CTR_ch_CampsWork, "CTR_ch_CampsWork", "CTR_DestroyAll_Camp",
       "CTR_ch_Destroy_Camps", "icons/camp"},
  };
  g.LeverWorkingFace = palette::kButtonWood;
  g.LeverStoppedFace = palette::kGiftGreen;
  // One size for the three levers, at which the longest English one ("resume bakery's work")
  // keeps to a line; the Russian ones take two.
  std::string longest;
  for (const char* verb : {"CTR_ch_Start", "CTR_ch_Stop"}) {
    for (const Kind& k : kinds) {
      const GameText *v = FindGameText(verb), *work = FindGameText(k.work_name);
      if (!v || !work) continue;
      const std::string text = std::string(v->english) + std::string(work->english);
      if (text.size() > longest.size()) longest = text;
    }
  }
  const float lever_size = OneLineSize(kStopW - 84 - 12, {longest}, 30);
  for (const Kind& k : kinds) {
    ui::Button* stop = PanelButton(s, section, labels, std::string(k.stop_op) + "_But", k.stop_op,
                                   "", "", palette::kButtonWood);
    Icon(s, stop, k.icon, 14, 60, palette::kCream);
    ui::Text* work = Label(s, stop, k.work_name, "", lever_size, palette::kCream);
    Fill(work, 84, 4, 12, 4);
    *k.work = work;
    PanelButton(s, section, labels, std::string(k.destroy_op) + "_But", k.destroy_op,
                k.destroy_field, English(k.destroy_field), palette::kWarRed);
  }

  ui::Text* recruits =
      Label(s, section, "CTR_ch_Recruits", English("CTR_ch_Recruits"), 24, palette::kCaption);
  recruits->align = ui::TextAlign::kLeft;
  labels.emplace_back("CTR_ch_Recruits", recruits);
  struct Disband {
    const char* op;
    const char* field;
  } disbands[] = {
      {"CTR_Recruits_Minus10", "CTR_ch_Disband10"},
      {"CTR_Recruits_Minus50", "CTR_ch_Disband50"},
      {"CTR_Recruits_MinusALL", "CTR_ch_DisbandALL"},
  };
  for (const Disband& d : disbands) {
    PanelButton(s, section, labels, std::string(d.op) + "_But", d.op, d.field, English(d.field),
                palette::kButtonWood);
  }
  ui::Text* note =
      Label(s, section, "CTR_LeversNote", Say(Word::kLeversNote, russian), 26, palette::kCaption);
  note->align = ui::TextAlign::kLeft;
  note->bold = false;
  PlaceLevers(*section, false);
}

ui::Object* Section(ui::Scene& s, ui::Object* body, const char* name, float x, float w, float h) {
  ui::Object* section = s.Create(body, name);
  Place(section, Pin(kTopLeft).At(x, 0).Size(w, h));
  return section;
}

ui::Image* LayCountry(ui::Scene& s, GeneralScr& g, Labels& labels, bool russian) {
  ui::Image* panel = Card(s, nullptr, "CTR_Panel");
  Place(panel, Pin(kTop).At(0, kMargin).Size(kCountryWidth, kCountryHeight));
  panel->SetShown(false);
  LayCountryHeader(s, g, panel);
  ui::Object* body = MakeScrollArea(s, panel, "CTR_Body");
  Place(body, Pin(kTopLeft).At(0, kBodyY).Size(kCountryWidth, kCountryHeight - kBodyY));
  ui::Object* content = ScrollContent(*body);
  SetScrollHeight(*body, kCountryHeight - kBodyY);
  LayFigures(s, g, Section(s, content, "CTR_Figures", kFiguresX, kFiguresW, kFiguresH), russian);
  LayRelations(s, g, Section(s, content, "CTR_Relations", kRelationsX, kRelationsW, kRelationsH),
               labels, russian);
  LayLevers(s, g, Section(s, content, "CTR_Levers", kLeversX, kLeversW, kLeversH), labels, russian);
  const float split_high = kCountryHeight - kBodyY - kPad;
  ui::Image* split = Plate(s, content, "CTR_Split_1", palette::kDivider, 1);
  Place(split, Pin(kTopLeft).At(kRelationsX - kPad / 2, 0).Size(2, split_high));
  ui::Image* split2 = Plate(s, content, "CTR_Split_2", palette::kDivider, 1);
  Place(split2, Pin(kTopLeft).At(kLeversX - kPad / 2, 0).Size(2, split_high));
  CloseButton(s, panel, labels, "CTR_CloseBut", "CTR_Close", "CTR_CloseBut");
  return panel;
}

// The header's shapes: as drawn on a landscape window; as wide as the two columns (the banner
// left out: the shield shows the same arms); lower, where the room above the bar is short; and
// on a narrow card, the name beside the shield and the Close button under both.
enum class HeaderShape { kLandscape, kWide, kShort, kNarrow };
constexpr float kShortRoom = 700;

// Places the header for a card `w` wide; returns where the body begins.
float PlaceCountryHeader(ui::Object& panel, float w, HeaderShape shape) {
  auto put = [&panel](const char* name, const Spot& spot) {
    if (ui::Object* o = FindNamed(panel, name)) Place(o, spot);
  };
  ui::Object* banner = FindNamed(panel, "CTR_FlagColor");
  auto* name = dynamic_cast<ui::Text*>(FindNamed(panel, "CTR_Country_Name"));
  auto* close = dynamic_cast<ui::Button*>(FindNamed(panel, "CTR_CloseBut"));
  if (!banner || !name || !close) return kBodyY;
  banner->SetShown(shape == HeaderShape::kLandscape);
  // The chronicle's chart has room between the banner and Close only as drawn for landscape.
  if (ui::Object* chart = FindNamed(panel, "CTR_Chronicle"))
    chart->SetShown(shape == HeaderShape::kLandscape);
  const float name_w = shape == HeaderShape::kLandscape ? 560 : w - 2 * kPad - 140 - 300 - 16;
  float body_top = kBodyY;
  switch (shape) {
    case HeaderShape::kLandscape:
    case HeaderShape::kWide:
      put("CTR_ShieldFrame", Pin(kTopLeft).At(kPad - 6, 22).Size(124, 140));
      put("CTR_ChosenShield_Color", Pin(kTopLeft).At(kPad, 28).Size(112, 126));
      put("CTR_Country_Name", Pin(kTopLeft).At(kPad + 140, 44).Size(name_w, 90));
      name->font_size = 56;
      put("CTR_CloseBut", Pin(kTopRight).At(-kPad, 32).Size(300, kButtonHeight));
      put("CTR_HeaderDivider", Pin(kTop).At(0, kHeaderHeight).Size(w - 2 * kPad, 2));
      break;
    case HeaderShape::kShort:
      put("CTR_ShieldFrame", Pin(kTopLeft).At(kPad - 5, 9).Size(89, 100));
      put("CTR_ChosenShield_Color", Pin(kTopLeft).At(kPad, 13).Size(80, 90));
      put("CTR_Country_Name", Pin(kTopLeft).At(kPad + 104, 14).Size(name_w + 36, 90));
      name->font_size = 48;
      put("CTR_CloseBut", Pin(kTopRight).At(-kPad, 14).Size(300, 90));
      put("CTR_HeaderDivider", Pin(kTop).At(0, 118).Size(w - 2 * kPad, 2));
      body_top = 130;
      break;
    case HeaderShape::kNarrow:
      put("CTR_ShieldFrame", Pin(kTopLeft).At(kPad - 6, 22).Size(124, 140));
      put("CTR_ChosenShield_Color", Pin(kTopLeft).At(kPad, 28).Size(112, 126));
      put("CTR_Country_Name", Pin(kTopLeft).At(kPad + 140, 28).Size(w - 2 * kPad - 140, 126));
      name->font_size = 44;
      put("CTR_CloseBut", Pin(kTopLeft).At(kPad, 176).Size(w - 2 * kPad, 84));
      put("CTR_HeaderDivider", Pin(kTop).At(0, 280).Size(w - 2 * kPad, 2));
      body_top = 300;
      break;
  }
  MarkClose(panel.scene(), close, palette::kInk, "CTR_CloseBut");
  return body_top;
}

// The country card at a window's shape. `room` is the height above the bar, `pixels` the screen
// pixels per reference pixel, both as the registry's card fitting takes them.
void ArrangeCountry(ui::Object& panel, ui::Vec2 root, float room, float pixels) {
  auto part = [&panel](const char* name) { return FindNamed(panel, name); };
  ui::Object* body = part("CTR_Body");
  ui::Object* content = body ? ScrollContent(*body) : nullptr;
  ui::Object *figures = part("CTR_Figures"), *relations = part("CTR_Relations"),
             *levers = part("CTR_Levers");
  if (!content || !figures || !relations || !levers) return;
  // The card keeps clear of the warning line above it: a refused lever's warning must be read
  // while the card is open.
  const float top = CardTopUnderWarning(root);
  panel.rect.position.y = top;
  const float wide = root.x - 2 * kMargin, high = room - top - kMargin;

  // The landscape picture, shrunk to the room, as long as its type and buttons stay readable.
  const float landscape =
      std::min({1.0f, std::max(high / kCountryHeight, 0.05f), wide / kCountryWidth});
  auto put = [](ui::Object* o, float x, float y, float scale) {
    o->rect.position = {x, y};
    o->rect.scale = {scale, scale};
  };
  ui::Object *split = part("CTR_Split_1"), *split2 = part("CTR_Split_2");

  PlaceLevers(*levers, false);
  levers->rect.size = {kLeversW, kLeversH};
  panel.rect.scale = {1, 1};
  // A window held upright always takes the upright card, which is as wide as the window.
  const bool upright = root.x < root.y;
  if (!upright && (GoalScale(panel, pixels * landscape) <= 1 || wide >= kCountryWidth)) {
    const float body_top = PlaceCountryHeader(panel, kCountryWidth, HeaderShape::kLandscape);
    panel.rect.size = {kCountryWidth, kCountryHeight};
    Place(body, Pin(kTopLeft).At(0, body_top).Size(kCountryWidth, kCountryHeight - body_top));
    put(figures, kFiguresX, 0, 1);
    put(relations, kRelationsX, 0, 1);
    put(levers, kLeversX, 0, 1);
    split->SetShown(true);
    split2->SetShown(true);
    SetScrollHeight(*body, kCountryHeight - body_top);
    // Nothing to cut: drawn exactly as before the body could scroll.
    body->clip_children = false;
    panel.rect.scale = {landscape, landscape};
    return;
  }
  // Upright or small: the card is as wide as the window lets it be (no wider than the figures
  // beside the relations), at full size, and its body scrolls when it is taller than the room.
  // A window a little narrower than the two columns takes them a little smaller.
  const float fit =
      wide >= kTwoColumnFloor * kTwoColumnWidth ? std::min(1.0f, wide / kTwoColumnWidth) : 1;
  const float w = std::min(wide / fit, kTwoColumnWidth);
  const float column = w - 2 * kPad;
  float y = 0;
  HeaderShape shape = HeaderShape::kNarrow;
  if (w >= kTwoColumnWidth) {
    shape = high / fit < kShortRoom ? HeaderShape::kShort : HeaderShape::kWide;
    put(figures, kFiguresX, 0, 1);
    put(relations, kRelationsX, 0, 1);
    split->SetShown(true);
    y = std::max(kFiguresH, kRelationsH) + kStackGap;
    put(levers, kPad, y, 1);
    y += kLeversH;
  } else {
    split->SetShown(false);
    const float fs = std::min(1.0f, column / kFiguresW);
    put(figures, kPad, 0, fs);
    y = kFiguresH * fs + kStackGap;
    const float rs = std::min(1.0f, column / kRelationsW);
    put(relations, kPad, y, rs);
    y += kRelationsH * rs + kStackGap;
    const float lever_high = PlaceLevers(*levers, true);
    levers->rect.size = {kNarrowLeversW, lever_high};
    const float ls = std::min(1.0f, column / kNarrowLeversW);
    put(levers, kPad, y, ls);
    y += lever_high * ls;
  }
  split2->SetShown(false);
  const float body_top = PlaceCountryHeader(panel, w, shape);
  FitScrollingCard(panel, *body, w, high / fit, body_top, y + kPad, fit);
}

// --- Economy panel ---

constexpr float kEcoWidth = 1320;
constexpr float kEcoHeight = 904;
constexpr float kEcoRow = 92;
constexpr float kEcoInner = kEcoWidth - 2 * kPad;
constexpr float kEcoBodyTop = 160;  // under the title and its divider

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

namespace {

void EcoBuildingRow(ui::Scene& s, ui::Object* panel, Labels& labels, float y, const char* icon,
                    const char* name_field, const char* built_field, ui::Ref<ui::Text>& count,
                    const char* count_name, const char* profit_field, ui::Ref<ui::Text>& profit,
                    const char* profit_name, const char* yield) {
  ui::Image* row = Cell(s, panel, std::string(name_field) + "_Row", kPad, y, kEcoInner, kEcoRow);
  Icon(s, row, icon, 16, 60, palette::kInk);
  ui::Text* title = Label(s, row, std::string(name_field) + "_Name", English(name_field), 38);
  Place(title, Pin(kLeft).At(92, 0).Size(400, 60));
  title->align = ui::TextAlign::kLeft;
  labels.emplace_back(name_field, title);
  ui::Text* built = Label(s, row, built_field, English(built_field), 26, palette::kCaption);
  Place(built, Pin(kLeft).At(480, 0).Size(180, 40));
  built->align = ui::TextAlign::kRight;
  built->bold = false;
  labels.emplace_back(built_field, built);
  count = Number(s, row, count_name, 680, 120, 46);
  ui::Text* profit_caption =
      Label(s, row, profit_field, English(profit_field), 26, palette::kCaption);
  Place(profit_caption, Pin(kLeft).At(800, 0).Size(160, 40));
  profit_caption->align = ui::TextAlign::kRight;
  profit_caption->bold = false;
  labels.emplace_back(profit_field, profit_caption);
  // The signs stand clear of the figures after them (the glyphs are wider than their boxes).
  Number(s, row, "Plus", 970, 30, 46, kProfitInk)->text = "+";
  profit = Number(s, row, profit_name, 1004, 120, 46, kProfitInk);
  Icon(s, row, yield, 1130, 44);
}

// One dark plate of the totals: its caption, then the gold and food figures with their signs.
void Totals(ui::Scene& s, ui::Object* panel, Labels& labels, float x, float y, float w,
            const char* field, const char* sign, ui::Color ink, ui::Ref<ui::Text>& gold,
            const char* gold_name, ui::Ref<ui::Text>& food, const char* food_name) {
  ui::Image* plate = Plate(s, panel, std::string(field) + "_Plate", palette::kPlateStrong, 14);
  Place(plate, Pin(kTopLeft).At(x, y).Size(w, 172));
  ui::Text* title = Label(s, plate, field, English(field), 32, palette::kCream);
  Place(title, Pin(kTopLeft).At(24, 14).Size(w - 48, 44));
  title->align = ui::TextAlign::kLeft;
  labels.emplace_back(field, title);
  ui::Object* figures = s.Create(plate, "Figures");
  Place(figures, Pin(kTopLeft).At(0, 70).Size(w, 90));
  Icon(s, figures, "icons_full/gold", 24, 60);
  Number(s, figures, "Sign", 90, 34, 50, ink)->text = sign;
  gold = Number(s, figures, gold_name, 126, 170, 50, ink);
  Icon(s, figures, "icons_full/food", w / 2 + 10, 60);
  Number(s, figures, "Sign", w / 2 + 76, 34, 50, ink)->text = sign;
  food = Number(s, figures, food_name, w / 2 + 112, 170, 50, ink);
}

ui::Image* LayEconomy(ui::Scene& s, GeneralScr& g, Labels& labels, bool russian) {
  ui::Image* panel = Card(s, nullptr, "ECO_Panel");
  Place(panel, Pin(kTop).At(0, kMargin).Size(kEcoWidth, kEcoHeight));
  panel->SetShown(false);
  ui::Image* stack = Plate(s, panel, "ECO_TitleIcon", palette::kInk, 0);
  Place(stack, Pin(kTopLeft).At(kPad, 40).Size(76, 76));
  CoinStack(s, stack, 76);
  ui::Text* title = Label(s, panel, "ECO_Title", Say(Word::kEconomy, russian), 48);
  Place(title, Pin(kTopLeft).At(kPad + 100, 36).Size(600, 84));
  title->align = ui::TextAlign::kLeft;
  CloseButton(s, panel, labels, "ECO_CloseBut", "ECO_Close", "ECO_CloseBut");
  ui::Image* divider = Plate(s, panel, "Divider", palette::kDivider, 1);
  Place(divider, Pin(kTop).At(0, 152).Size(kEcoInner, 2));

  // Under the title the body, which scrolls where the room above the bar is short.
  ui::Object* body = MakeScrollArea(s, panel, "ECO_Body");
  Place(body, Pin(kTopLeft).At(0, kEcoBodyTop).Size(kEcoWidth, kEcoHeight - kEcoBodyTop));
  ui::Object* content = ScrollContent(*body);
  SetScrollHeight(*body, kEcoHeight - kEcoBodyTop);
  body->clip_children = false;

  auto heading = [&](const char* field, float y) {
    ui::Text* t = Label(s, content, field, English(field), 36);
    Place(t, Pin(kTopLeft).At(kPad, y).Size(kEcoInner, 52));
    t->align = ui::TextAlign::kLeft;
    labels.emplace_back(field, t);
  };
  heading("ECO_BuldingsIncomings", 164 - kEcoBodyTop);
  float y = 220 - kEcoBodyTop;
  EcoBuildingRow(s, content, labels, y, "icons/bakery", "Bakery", "ECO_BuiltTxt_1",
                 g.ECO_Bake_Count_Txt, "ECO_Bake_Count_Txt", "ECO_ProfitTxt_1",
                 g.ECO_Bake_Profit_Txt, "ECO_Bake_Profit_Txt", "icons_full/food");
  y += kEcoRow + 8;
  EcoBuildingRow(s, content, labels, y, "icons/mine", "GoldMine", "ECO_BuiltTxt_2",
                 g.ECO_Mine_Count_Txt, "ECO_Mine_Count_Txt", "ECO_ProfitTxt_2",
                 g.ECO_Mone_Profit_Txt, "ECO_Mone_Profit_Txt", "icons_full/gold");
  y += kEcoRow + 8;
  EcoBuildingRow(s, content, labels, y, "icons/camp", "Camp", "ECO_BuiltTxt_3",
                 g.ECO_Camp_Count_Txt, "ECO_Camp_Count_Txt", "ECO_ProfitTxt_3",
                 g.ECO_Camp_Profit_Txt, "ECO_Camp_Profit_Txt", "icons_full/recruit_sword");
  y += kEcoRow + 12;
  heading("ECO_TradeIncomings", y);
  y += 56;

  ui::Image* trade = Cell(s, content, "ECO_Trade_Row", kPad, y, kEcoInner, kEcoRow);
  Icon(s, trade, "icons_full/trade", 16, 60);
  ui::Text* count_caption =
      Label(s, trade, "ECO_Trade_Counts", English("ECO_Trade_Counts"), 26, palette::kCaption);
  Place(count_caption, Pin(kLeft).At(90, 0).Size(170, 40));
  count_caption->align = ui::TextAlign::kLeft;
  count_caption->bold = false;
  labels.emplace_back("ECO_Trade_Counts", count_caption);
  g.ECO_Trade_Count_Txt = Number(s, trade, "ECO_Trade_Count_Txt", 270, 100, 46);
  struct TradeProfit {
    const char* field;
    float x;
    ui::Ref<ui::Text>* link;
    const char* name;
    const char* icon;
  } profits[] = {
      {"ECO_Trade_Profit_1", 380, &g.ECO_Trade_Gold_Profit_Txt, "ECO_Trade_Gold_Profit_Txt",
       "icons_full/gold"},
      {"ECO_Trade_Profit_2", 780, &g.ECO_Trade_Food_Profit_Txt, "ECO_Trade_Food_Profit_Txt",
       "icons_full/food"},
  };
  for (const TradeProfit& p : profits) {
    ui::Text* caption = Label(s, trade, p.field, English(p.field), 26, palette::kCaption);
    Place(caption, Pin(kLeft).At(p.x, 0).Size(150, 40));
    caption->align = ui::TextAlign::kRight;
    caption->bold = false;
    labels.emplace_back(p.field, caption);
    Number(s, trade, "Plus", p.x + 160, 30, 46, kProfitInk)->text = "+";
    *p.link = Number(s, trade, p.name, p.x + 194, 120, 46, kProfitInk);
    Icon(s, trade, p.icon, p.x + 316, 44);
  }
  y += kEcoRow + 16;
  ui::Image* divider2 = Plate(s, content, "Divider", palette::kDivider, 1);
  Place(divider2, Pin(kTop).At(0, y).Size(kEcoInner, 2));
  y += 16;

  const float half = (kEcoInner - 24) / 2;
  Totals(s, content, labels, kPad, y, half, "ECO_GeneralProfit", "+", kProfitOnPlate,
         g.ECO_General_Gold_Profit, "ECO_General_Gold_Profit", g.ECO_General_Food_Profit,
         "ECO_General_Food_Profit");
  Totals(s, content, labels, kPad + half + 24, y, half, "ECO_GeneralCosts", "−", kCostOnPlate,
         g.ECO_General_Gold_Costs, "ECO_General_Gold_Costs", g.ECO_General_Food_Costs,
         "ECO_General_Food_Costs");
  return panel;
}

// --- The economy card on a narrow phone ---
// Each row keeps its parts (in the order they are made) but puts them on lines: a building's name
// over its figures, the trade's count over its gold and over its food; the totals' plates go one
// under the other. The card is drawn this wide, larger than the whole card shrunk would be.
constexpr float kEcoNarrowWidth = 640;
constexpr float kEcoNarrowInner = kEcoNarrowWidth - 2 * kPad;
constexpr float kEcoLine = 66;  // between a row's lines
constexpr float kTotalsHigh = 172, kTotalsGap = 24;
constexpr float kEcoCloseWidth = 300, kEcoNarrowCloseWidth = 240;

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

// Places a row `w` wide at (x, y) and its parts on their spots; returns the row's height.
float PlaceRow(ui::Object& row, std::span<const RowSpot> spots, float x, float y, float w) {
  int lines = 1;
  for (const RowSpot& spot : spots) lines = std::max(lines, spot.line + 1);
  const float high = kEcoRow + static_cast<float>(lines - 1) * kEcoLine;
  Place(&row, Pin(kTopLeft).At(x, y).Size(w, high));
  size_t i = 0;
  for (const auto& child : row.children()) {
    if (i == spots.size()) break;
    const RowSpot& spot = spots[i++];
    // The parts stand on their line's middle; a one-line row's is the row's.
    const float middle = kEcoRow / 2 + static_cast<float>(spot.line) * kEcoLine - high / 2;
    Place(child.get(), Pin(kLeft).At(spot.x, middle).Size(spot.w, spot.h));
  }
  return high;
}

// One plate of the totals `w` wide: the gold on the left, the food from its middle.
void PlaceTotals(ui::Object& plate, std::string_view field, float x, float y, float w) {
  Place(&plate, Pin(kTopLeft).At(x, y).Size(w, kTotalsHigh));
  if (ui::Object* title = FindNamed(plate, field))
    Place(title, Pin(kTopLeft).At(24, 14).Size(w - 48, 44));
  ui::Object* figures = FindNamed(plate, "Figures");
  if (!figures) return;
  Place(figures, Pin(kTopLeft).At(0, 70).Size(w, 90));
  const RowSpot spots[] = {{24, 60, 60, 0},         {90, 34, 60, 0},
                           {126, 170, 60, 0},       {w / 2 + 10, 60, 60, 0},
                           {w / 2 + 76, 34, 60, 0}, {w / 2 + 112, 170, 60, 0}};
  size_t i = 0;
  for (const auto& child : figures->children()) {
    if (i == std::size(spots)) break;
    const RowSpot& spot = spots[i++];
    Place(child.get(), Pin(kLeft).At(spot.x, 0).Size(spot.w, spot.h));
  }
}

// The body's headings, rows and totals, as drawn wide or on a narrow card; returns the height of
// what it holds.
float PlaceEconomyBody(ui::Object& content, bool narrow) {
  const float inner = narrow ? kEcoNarrowInner : kEcoInner;
  auto find = [&content](const char* name) { return FindNamed(content, name); };
  auto heading = [&](const char* name, float y) {
    if (ui::Object* t = find(name)) Place(t, Pin(kTopLeft).At(kPad, y).Size(inner, 52));
  };
  heading("ECO_BuldingsIncomings", 164 - kEcoBodyTop);
  float y = 220 - kEcoBodyTop;
  const char* buildings[] = {"Bakery_Row", "GoldMine_Row", "Camp_Row"};
  for (const char* name : buildings) {
    ui::Object* row = find(name);
    if (!row) continue;
    y += PlaceRow(*row, narrow ? std::span(kBuildingNarrow) : std::span(kBuildingWide), kPad, y,
                  inner);
    y += name == buildings[2] ? 12 : 8;
  }
  heading("ECO_TradeIncomings", y);
  y += 56;
  if (ui::Object* trade = find("ECO_Trade_Row"))
    y += PlaceRow(*trade, narrow ? std::span(kTradeNarrow) : std::span(kTradeWide), kPad, y, inner);
  y += 16;
  if (ui::Object* divider = find("Divider")) Place(divider, Pin(kTop).At(0, y).Size(inner, 2));
  y += 16;
  ui::Object* profit = find("ECO_GeneralProfit_Plate");
  ui::Object* costs = find("ECO_GeneralCosts_Plate");
  if (!profit || !costs) return y;
  if (narrow) {
    PlaceTotals(*profit, "ECO_GeneralProfit", kPad, y, inner);
    PlaceTotals(*costs, "ECO_GeneralCosts", kPad, y + kTotalsHigh + kTotalsGap, inner);
    return y + 2 * kTotalsHigh + kTotalsGap + kPad;
  }
  const float half = (inner - kTotalsGap) / 2;
  PlaceTotals(*profit, "ECO_GeneralProfit", kPad, y, half);
  PlaceTotals(*costs, "ECO_GeneralCosts", kPad + half + kTotalsGap, y, half);
  return kEcoHeight - kEcoBodyTop;
}

// The title and Close: on a narrow card the coins' sign is left out to give the title room.
void PlaceEconomyHeader(ui::Object& panel, bool narrow) {
  const float w = narrow ? kEcoNarrowWidth : kEcoWidth;
  const float close_w = narrow ? kEcoNarrowCloseWidth : kEcoCloseWidth;
  if (ui::Object* sign = FindNamed(panel, "ECO_TitleIcon")) sign->SetShown(!narrow);
  if (auto* title = dynamic_cast<ui::Text*>(FindNamed(panel, "ECO_Title"))) {
    if (narrow)
      Place(title, Pin(kTopLeft).At(kPad, 36).Size(w - 2 * kPad - close_w - 16, 84));
    else
      Place(title, Pin(kTopLeft).At(kPad + 100, 36).Size(600, 84));
    title->font_size = narrow ? 44 : 48;
  }
  if (auto* close = dynamic_cast<ui::Button*>(FindNamed(panel, "ECO_CloseBut"))) {
    Place(close, Pin(kTopRight).At(-kPad, 32).Size(close_w, kButtonHeight));
    MarkClose(panel.scene(), close, palette::kInk, "ECO_CloseBut");
  }
  for (const auto& child : panel.children()) {
    if (child->name == "Divider") Place(child.get(), Pin(kTop).At(0, 152).Size(w - 2 * kPad, 2));
  }
}

// The economy card at a window's shape: under the warning line's band, as drawn here and shrunk
// to the room while it stays readable; else as wide as it may be read, its body scrolling under
// the title; on a window too narrow to read it so, the narrow card.
void ArrangeEconomy(ui::Object& panel, ui::Vec2 root, float room, float pixels) {
  ui::Object* body = FindNamed(panel, "ECO_Body");
  if (!body) return;
  ui::Object& content = *ScrollContent(*body);
  const float top = CardTopUnderWarning(root);
  panel.rect.position.y = top;
  const float wide = root.x - 2 * kMargin, high = room - top - kMargin;
  const float whole = std::min({1.0f, std::max(high / kEcoHeight, 0.05f), wide / kEcoWidth});
  panel.rect.scale = {1, 1};
  PlaceEconomyHeader(panel, false);
  PlaceEconomyBody(content, false);
  panel.rect.size = {kEcoWidth, kEcoHeight};
  Place(body, Pin(kTopLeft).At(0, kEcoBodyTop).Size(kEcoWidth, kEcoHeight - kEcoBodyTop));
  SetScrollHeight(*body, kEcoHeight - kEcoBodyTop);
  if (GoalScale(panel, pixels * whole) <= 1) {
    body->clip_children = false;
    panel.rect.scale = {whole, whole};
    return;
  }
  const float fit = std::min(1.0f, wide / kEcoWidth);
  if (GoalScale(panel, pixels * fit) > 1 && wide < kEcoWidth) {
    const float narrow = std::min(1.0f, wide / kEcoNarrowWidth);
    PlaceEconomyHeader(panel, true);
    const float content_high = PlaceEconomyBody(content, true);
    FitScrollingCard(panel, *body, kEcoNarrowWidth, high / narrow, kEcoBodyTop, content_high,
                     narrow);
    return;
  }
  FitScrollingCard(panel, *body, kEcoWidth, high / fit, kEcoBodyTop, kEcoHeight - kEcoBodyTop, fit);
}

}  // namespace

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
  ui::Image* country = LayCountry(s, g, labels, russian);
  panels->CTR_Panel = country;
  // The country card arranges itself for the window's shape (its row in the panel table leaves
  // it to this), and its body follows a finger that drags it.
  if (g.screen) {
    g.screen->OnShape([card = ui::Ref<ui::Object>(country), &s](ui::Vec2 root) {
      if (ui::Object* panel = card.Get()) {
        ArrangeCountry(*panel, root, root.y - ShapeOfBar(root).ScreenHeight(),
                       s.screen_mapping().scale.y);
      }
    });
    if (const platform::TouchState* touch = g.screen->services().touch)
      g.scheduler().Start(DragScrollAreas(&s, touch), routines::Kind::kEndless);
  }
  ui::Image* economy = LayEconomy(s, g, labels, russian);
  panels->ECO_Panel = economy;
  if (g.screen) {
    g.screen->OnShape([card = ui::Ref<ui::Object>(economy), &s](ui::Vec2 root) {
      if (ui::Object* panel = card.Get()) {
        ArrangeEconomy(*panel, root, root.y - ShapeOfBar(root).ScreenHeight(),
                       s.screen_mapping().scale.y);
      }
    });
  }
  // The close buttons are links too, so that a script presses them as a finger does.
  panels->CTR_CloseBut = dynamic_cast<ui::Button*>(panels->CTR_Panel->FindChild("CTR_CloseBut"));
  panels->ECO_CloseBut = dynamic_cast<ui::Button*>(panels->ECO_Panel->FindChild("ECO_CloseBut"));
  // The chronicle's chart in the header, between the banner and Close.
  constexpr ui::Vec2 kChart{600, 148};
  panels->chart = std::make_unique<ChronicleChart>(s, panels->CTR_Panel.Get(), "CTR_Chronicle",
                                                   kChart, russian);
  Place(panels->chart->root(), Pin(kTopLeft).At(kPad + 870, 16).Size(kChart.x, kChart.y));
  return panels;
}

}  // namespace layout
