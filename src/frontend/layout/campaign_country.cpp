// The country panel: the player's country, its figures, its relations and the levers over its
// whole economy; and the economy panel beside it.
#include "frontend/layout/campaign_parts.h"
#include "frontend/layout/widgets.h"

namespace layout {
namespace {

constexpr float kMargin = 24;

}  // namespace

// Builds the panel hidden and stores links to its parts in `g` as it goes. The figures start as
// "0" and the country name as an empty text, so they must be written before the panel is shown.
// Each fixed caption goes into `labels` with its catalogue field, by which its English text is
// replaced later.
void LayCountryPanel(ui::Scene& s, GeneralScr& g, Labels& labels) {
  ui::Image* panel = Card(s, nullptr, "CTR_Panel");
  Place(panel, Pin(kTop).At(0, kMargin).Size(1100, 880));
  panel->SetShown(false);
  g.CTR_ChosenShield_Color = Picture(s, panel, "CTR_ChosenShield_Color", "icons/region_shield");
  Place(g.CTR_ChosenShield_Color.Get(), Pin(kTopLeft).At(36, 36).Size(120, 134));
  g.CTR_ChosenShield_Ico = Picture(s, g.CTR_ChosenShield_Color.Get(), "CTR_ChosenShield_Ico", "");
  // The insets run left, top, right, bottom, so the emblem takes 84 by 94 of the 120 by 134 shield
  // and sits a little above its middle.
  Fill(g.CTR_ChosenShield_Ico.Get(), 18, 14, 18, 26);
  g.CTR_Country_Name = Label(s, panel, "CTR_Country_Name", "", 48);
  Place(g.CTR_Country_Name.Get(), Pin(kTopLeft).At(180, 50).Size(880, 60));
  g.CTR_Country_Name->align = ui::TextAlign::kLeft;
  g.CTR_FlagColor = Picture(s, panel, "CTR_FlagColor", "icons/region_shield");
  Place(g.CTR_FlagColor.Get(), Pin(kTopRight).At(-36, 36).Size(80, 90));
  g.CTR_FlagIco = Picture(s, g.CTR_FlagColor.Get(), "CTR_FlagIco", "");
  Fill(g.CTR_FlagIco.Get(), 12, 10, 12, 18);

  struct Figure {
    ui::Ref<ui::Text>* link;
    const char* name;
    const char* icon;
  } figures[] = {
      {&g.CTR_Gold, "CTR_Gold", "icons_full/gold"},
      {&g.CTR_Food, "CTR_Food", "icons_full/food"},
      {&g.CTR_Recruits, "CTR_Recruits", "icons/recruit_sword"},
      {&g.CTR_Regions, "CTR_Regions", "icons/shield"},
      {&g.CTR_Armies, "CTR_Armies", ""},
      {&g.CTR_Troops, "CTR_Troops", "icons/sword"},
  };
  // Three cells to a row: i = 4, the armies, lands at x = 36 + 1 * 350 = 386 and y = 200 + 1 * 90
  // = 290. The table's order is therefore the order on screen.
  for (int i = 0; i < 6; ++i) {
    ui::Object* cell = s.Create(panel, std::string(figures[i].name) + "_Cell");
    Place(cell, Pin(kTopLeft).At(36 + (i % 3) * 350, 200 + (i / 3) * 90).Size(330, 80));
    // An empty icon name makes no picture; the armies cell gets its two shields after the loop
    // instead.
    if (*figures[i].icon)
      Place(Picture(s, cell, "Icon", figures[i].icon, palette::kInk), Pin(kLeft).Size(56, 56));
    ui::Text* value = Label(s, cell, figures[i].name, "0", 38);
    Fill(value, 70, 0, 0, 0);
    value->align = ui::TextAlign::kLeft;
    *figures[i].link = value;
  }
  // Reached through the link the loop has just stored, so this must stay after the loop.
  ui::Object* armies_cell = g.CTR_Armies->parent();
  g.CTR_Armies_shield_1 = Picture(s, armies_cell, "CTR_Armies_shield_1", "icons/region_shield");
  Place(g.CTR_Armies_shield_1.Get(), Pin(kLeft).At(0, -8).Size(38, 44));
  g.CTR_Armies_shield_2 = Picture(s, armies_cell, "CTR_Armies_shield_2", "icons/region_shield");
  Place(g.CTR_Armies_shield_2.Get(), Pin(kLeft).At(16, 8).Size(38, 44));

  // Upkeep: what the troops and the recruits cost each turn, in gold and in food.
  struct Upkeep {
    // The caption's catalogue field also names its text object and, with "_Row" added, its row.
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
  // Rows start at y = 400 and 480, each 70 high, which leaves a gap of 10 between them.
  for (int i = 0; i < 2; ++i) {
    const Upkeep& u = upkeep[i];
    ui::Object* row = s.Create(panel, std::string(u.caption_field) + "_Row");
    Place(row, Pin(kTopLeft).At(36, 400 + i * 80).Size(1028, 70));
    ui::Text* caption = Label(s, row, u.caption_field, u.caption, 34, palette::kCaption);
    Place(caption, Pin(kLeft).Size(420, 60));
    caption->align = ui::TextAlign::kLeft;
    labels.emplace_back(u.caption_field, caption);
    Place(Picture(s, row, "GoldIcon", "icons_full/gold"), Pin(kLeft).At(440, 0).Size(48, 48));
    ui::Text* gold = Label(s, row, u.gold_name, "0", 38);
    Place(gold, Pin(kLeft).At(500, 0).Size(200, 60));
    gold->align = ui::TextAlign::kLeft;
    *u.gold = gold;
    Place(Picture(s, row, "FoodIcon", "icons_full/food"), Pin(kLeft).At(720, 0).Size(48, 48));
    ui::Text* food = Label(s, row, u.food_name, "0", 38);
    Place(food, Pin(kLeft).At(780, 0).Size(200, 60));
    food->align = ui::TextAlign::kLeft;
    *u.food = food;
  }

  ui::Button* close = MakeButton(s, panel, "CTR_CloseBut", "CTR_Close", "Close");
  Place(close, Pin(kBottom).At(0, -36).Size(508, 110));
  // The button's own text object is registered, so the catalogue replaces "Close" in place.
  labels.emplace_back("CTR_CloseBut", close->FindText());
}

}  // namespace layout
