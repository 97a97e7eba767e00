// The country panel (the player's country, its figures, its relations and the levers over its
// whole economy) and the economy panel (this turn's buildings, trade and upkeep), opened from the
// bar, and the controller that opens and closes them.
#include "layout/campaign_country.h"

#include "frontend/text_catalogue.h"
#include "layout/campaign_parts.h"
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

constexpr float kCountryWidth = 1872;
constexpr float kCountryHeight = 904;
constexpr float kFiguresX = kPad, kFiguresW = 400;
constexpr float kRelationsX = kFiguresX + kFiguresW + kPad, kRelationsW = 540;
constexpr float kLeversX = kRelationsX + kRelationsW + kPad;
constexpr float kLeversW = kCountryWidth - kLeversX - kPad;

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
  ui::Image* divider = Plate(s, panel, "Divider", palette::kDivider, 1);
  Place(divider, Pin(kTop).At(0, kHeaderHeight).Size(kCountryWidth - 2 * kPad, 2));
}

void LayFigures(ui::Scene& s, GeneralScr& g, ui::Object* panel, bool russian) {
  Caption(s, panel, "CTR_FiguresCaption", Say(Word::kYourCountry, russian), kFiguresX, kBodyY,
          kFiguresW);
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
  float y = kFirstRowY;
  for (const Figure& f : figures) {
    ui::Image* cell = Cell(s, panel, std::string(f.name) + "_Cell", kFiguresX, y, kFiguresW, kRow);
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

void LayRelations(ui::Scene& s, GeneralScr& g, ui::Object* panel, Labels& labels, bool russian) {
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
  float y = kFirstRowY - kCaptionHeight - 8;
  for (const Row& r : rows) {
    ui::Image* cell =
        Cell(s, panel, std::string(r.field) + "_Row", kRelationsX, y, kRelationsW, kRelationRow);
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
  Caption(s, panel, "CTR_UpkeepCaption", Say(Word::kUpkeepPerTurn, russian), kRelationsX, y + 6,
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
        Cell(s, panel, std::string(u.caption_field) + "_Row", kRelationsX, y, kRelationsW, kRow);
    ui::Text* caption = Label(s, row, u.caption_field, u.caption, 28);
    Place(caption, Pin(kLeft).At(16, 0).Size(200, 88));
    caption->align = ui::TextAlign::kLeft;
    labels.emplace_back(u.caption_field, caption);
    Icon(s, row, "icons_full/gold", 226, 40);
    Number(s, row, "Minus", 270, 30, 38, kCostInk)->text = "−";
    *u.gold = Number(s, row, u.gold_name, 294, 110, 38, kCostInk);
    Icon(s, row, "icons_full/food", 394, 40);
    Number(s, row, "Minus", 438, 30, 38, kCostInk)->text = "−";
    *u.food = Number(s, row, u.food_name, 462, 80, 38, kCostInk);
    y += kRow + kRowGap;
  }
}

void LayLevers(ui::Scene& s, GeneralScr& g, ui::Object* panel, Labels& labels, bool russian) {
  ui::Text* buildings = Caption(s, panel, "CTR_ch_Buildings", English("CTR_ch_Buildings"), kLeversX,
                                kBodyY, kLeversW);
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
  constexpr float kStopW = 430;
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
  const float destroy_w = kLeversW - kStopW - 16;
  float y = kFirstRowY;
  for (const Kind& k : kinds) {
    ui::Button* stop = PanelButton(s, panel, labels, std::string(k.stop_op) + "_But", k.stop_op, "",
                                   "", palette::kButtonWood);
    Place(stop, Pin(kTopLeft).At(kLeversX, y).Size(kStopW, kRow));
    Icon(s, stop, k.icon, 14, 60, palette::kCream);
    ui::Text* work = Label(s, stop, k.work_name, "", lever_size, palette::kCream);
    Fill(work, 84, 4, 12, 4);
    *k.work = work;
    ui::Button* destroy =
        PanelButton(s, panel, labels, std::string(k.destroy_op) + "_But", k.destroy_op,
                    k.destroy_field, English(k.destroy_field), palette::kWarRed);
    Place(destroy, Pin(kTopLeft).At(kLeversX + kStopW + 16, y).Size(destroy_w, kRow));
    y += kRow + kRowGap;
  }

  ui::Text* recruits =
      Caption(s, panel, "CTR_ch_Recruits", English("CTR_ch_Recruits"), kLeversX, y + 14, kLeversW);
  labels.emplace_back("CTR_ch_Recruits", recruits);
  y += kCaptionHeight + 22;
  struct Disband {
    const char* op;
    const char* field;
  } disbands[] = {
      {"CTR_Recruits_Minus10", "CTR_ch_Disband10"},
      {"CTR_Recruits_Minus50", "CTR_ch_Disband50"},
      {"CTR_Recruits_MinusALL", "CTR_ch_DisbandALL"},
  };
  const float disband_w = (kLeversW - 2 * 16) / 3;
  for (int i = 0; i < 3; ++i) {
    const Disband& d = disbands[i];
    ui::Button* b = PanelButton(s, panel, labels, std::string(d.op) + "_But", d.op, d.field,
                                English(d.field), palette::kButtonWood);
    Place(b, Pin(kTopLeft).At(kLeversX + i * (disband_w + 16), y).Size(disband_w, kRow));
  }
  y += kRow + 20;
  ui::Text* note =
      Label(s, panel, "CTR_LeversNote", Say(Word::kLeversNote, russian), 26, palette::kCaption);
  Place(note, Pin(kTopLeft).At(kLeversX, y).Size(kLeversW, 80));
  note->align = ui::TextAlign::kLeft;
  note->bold = false;
}

ui::Image* LayCountry(ui::Scene& s, GeneralScr& g, Labels& labels, bool russian) {
  ui::Image* panel = Card(s, nullptr, "CTR_Panel");
  Place(panel, Pin(kTop).At(0, kMargin).Size(kCountryWidth, kCountryHeight));
  panel->SetShown(false);
  LayCountryHeader(s, g, panel);
  LayFigures(s, g, panel, russian);
  LayRelations(s, g, panel, labels, russian);
  LayLevers(s, g, panel, labels, russian);
  ui::Image* split = Plate(s, panel, "Divider", palette::kDivider, 1);
  Place(split,
        Pin(kTopLeft).At(kRelationsX - kPad / 2, kBodyY).Size(2, kCountryHeight - kBodyY - kPad));
  ui::Image* split2 = Plate(s, panel, "Divider", palette::kDivider, 1);
  Place(split2,
        Pin(kTopLeft).At(kLeversX - kPad / 2, kBodyY).Size(2, kCountryHeight - kBodyY - kPad));
  CloseButton(s, panel, labels, "CTR_CloseBut", "CTR_Close", "CTR_CloseBut");
  return panel;
}

// --- Economy panel ---

constexpr float kEcoWidth = 1320;
constexpr float kEcoHeight = 904;
constexpr float kEcoRow = 92;
constexpr float kEcoInner = kEcoWidth - 2 * kPad;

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
  Number(s, row, "Plus", 976, 30, 46, kProfitInk)->text = "+";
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
  Number(s, figures, "Sign", 94, 34, 50, ink)->text = sign;
  gold = Number(s, figures, gold_name, 126, 170, 50, ink);
  Icon(s, figures, "icons_full/food", w / 2 + 10, 60);
  Number(s, figures, "Sign", w / 2 + 80, 34, 50, ink)->text = sign;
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

  auto heading = [&](const char* field, float y) {
    ui::Text* t = Label(s, panel, field, English(field), 36);
    Place(t, Pin(kTopLeft).At(kPad, y).Size(kEcoInner, 52));
    t->align = ui::TextAlign::kLeft;
    labels.emplace_back(field, t);
  };
  heading("ECO_BuldingsIncomings", 164);
  float y = 220;
  EcoBuildingRow(s, panel, labels, y, "icons/bakery", "Bakery", "ECO_BuiltTxt_1",
                 g.ECO_Bake_Count_Txt, "ECO_Bake_Count_Txt", "ECO_ProfitTxt_1",
                 g.ECO_Bake_Profit_Txt, "ECO_Bake_Profit_Txt", "icons_full/food");
  y += kEcoRow + 8;
  EcoBuildingRow(s, panel, labels, y, "icons/mine", "GoldMine", "ECO_BuiltTxt_2",
                 g.ECO_Mine_Count_Txt, "ECO_Mine_Count_Txt", "ECO_ProfitTxt_2",
                 g.ECO_Mone_Profit_Txt, "ECO_Mone_Profit_Txt", "icons_full/gold");
  y += kEcoRow + 8;
  EcoBuildingRow(s, panel, labels, y, "icons/camp", "Camp", "ECO_BuiltTxt_3", g.ECO_Camp_Count_Txt,
                 "ECO_Camp_Count_Txt", "ECO_ProfitTxt_3", g.ECO_Camp_Profit_Txt,
                 "ECO_Camp_Profit_Txt", "icons_full/recruit_sword");
  y += kEcoRow + 12;
  heading("ECO_TradeIncomings", y);
  y += 56;

  ui::Image* trade = Cell(s, panel, "ECO_Trade_Row", kPad, y, kEcoInner, kEcoRow);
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
    Number(s, trade, "Plus", p.x + 166, 30, 46, kProfitInk)->text = "+";
    *p.link = Number(s, trade, p.name, p.x + 194, 120, 46, kProfitInk);
    Icon(s, trade, p.icon, p.x + 316, 44);
  }
  y += kEcoRow + 16;
  ui::Image* divider2 = Plate(s, panel, "Divider", palette::kDivider, 1);
  Place(divider2, Pin(kTop).At(0, y).Size(kEcoInner, 2));
  y += 16;

  const float half = (kEcoInner - 24) / 2;
  Totals(s, panel, labels, kPad, y, half, "ECO_GeneralProfit", "+", kProfitOnPlate,
         g.ECO_General_Gold_Profit, "ECO_General_Gold_Profit", g.ECO_General_Food_Profit,
         "ECO_General_Food_Profit");
  Totals(s, panel, labels, kPad + half + 24, y, half, "ECO_GeneralCosts", "−", kCostOnPlate,
         g.ECO_General_Gold_Costs, "ECO_General_Gold_Costs", g.ECO_General_Food_Costs,
         "ECO_General_Food_Costs");
  return panel;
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
  panels->CTR_Panel = LayCountry(s, g, labels, russian);
  panels->ECO_Panel = LayEconomy(s, g, labels, russian);
  // The close buttons are links too, so that a script presses them as a finger does.
  panels->CTR_CloseBut = dynamic_cast<ui::Button*>(panels->CTR_Panel->FindChild("CTR_CloseBut"));
  panels->ECO_CloseBut = dynamic_cast<ui::Button*>(panels->ECO_Panel->FindChild("ECO_CloseBut"));
  return panels;
}

}  // namespace layout
