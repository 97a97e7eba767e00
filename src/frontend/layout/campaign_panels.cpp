// The main bar, the shared region and army panel, the country and diplomacy panels, the event list
// and the loading and blocking layers of a campaign screen.
#include "frontend/layout/campaign_parts.h"
#include "frontend/layout/widgets.h"

namespace layout {
namespace {

// Gap between the screen's edge and the pieces placed against it.
constexpr float kMargin = 24;
// Height of the main bar; the right-hand group of buttons takes the same height.
constexpr float kBar = 128;
// Side of a round button. The buttons in a row step by this plus 20, so a new value moves the
// whole row.
constexpr float kRound = 96;

// Makes a button centred on the bar's height, with `x` as its left edge inside `bar`. It passes
// neither an operation name nor a caption. `inside` receives the link to the icon, and may be null
// when the caller keeps no such link, as for PauseButton.
ui::Button* RoundButton(ui::Scene& s, ui::Object* bar, const std::string& name, float x, const std::string& icon,
                        ui::Ref<ui::Image>* inside) {
  ui::Button* b = MakeButton(s, bar, name, "", "");
  Place(b, 0, 0.5f, 0, 0.5f, x, 0, kRound, kRound);
  // A radius of half the side turns the square into a circle: 96 / 2 = 48.
  b->corner_radius = kRound / 2;
  b->outline = {0.12f, 0.11f, 0.10f, 1};
  b->outline_width = 4;
  ui::Image* icon_image = Picture(s, b, name + "_Icon", icon);
  Place(icon_image, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 56, 56);
  if (inside) *inside = icon_image;
  return b;
}

// Makes an empty left-aligned line at a fixed x of 36; `y` is counted from the top of `parent`,
// here the garrison or troops slot rather than the panel.
ui::Text* Line(ui::Scene& s, ui::Object* parent, const std::string& name, float y, float size = 38) {
  ui::Text* t = Label(s, parent, name, "", size);
  Place(t, 0, 0, 0, 0, 36, y, 508, 48);
  t->align = ui::TextAlign::kLeft;
  return t;
}

// Gives `parent` a caption that follows the language: `fallback` shows at first, and the pair
// added to `labels` lets the catalogue text of `field` replace it.
ui::Text* Captioned(ui::Scene& s, ui::Object* parent, Labels& labels, const std::string& field,
                    const std::string& fallback) {
  ui::Text* t = parent->FindText();
  // An existing text object is reused, so a button never ends up with two captions lying on each
  // other. A new one is made only when there is none.
  if (!t) t = Label(s, parent, parent->name + "_Text", fallback, 30, palette::kCream);
  t->text = fallback;
  labels.emplace_back(field, t);
  return t;
}

}  // namespace

// Lays the bar from left to right: shield, gold and army plates, the round buttons, then the group
// held to the right edge. Positions inside the bar are counted from its left edge, and those of
// the right-hand group from that group's own left edge.
void LayMainBar(ui::Scene& s, GeneralScr& g, Labels& labels) {
  (void)labels;
  ui::Image* bar = Picture(s, nullptr, "MainBar", "ui/wood", palette::kWood);
  Place(bar, 0, 1, 0, 1, 0, 0, 0, kBar);
  // Place pins both anchors to the bottom left corner with a width of 0. Moving the far anchor to
  // the right edge afterwards makes the bar span the screen; without this line it would have no
  // width.
  bar->rect.anchor_max = {1, 1};
  bar->raycast_target = true;

  ui::Image* shield = Picture(s, bar, "MainShield_Color", "icons/region_shield");
  // The shield is taller than the bar on purpose of the layout: 160 high and raised by 8, it
  // reaches 168 above the screen's bottom, which is 40 above the top of the 128 high bar.
  Place(shield, 0, 1, 0, 1, kMargin, -8, 140, 160);
  g.MainShield_Color = shield;
  ui::Image* emblem = Picture(s, shield, "MainShield_Ico", "");
  Place(emblem, 0.5f, 0.45f, 0.5f, 0.5f, 0, 0, 96, 96);
  g.MainShield_Ico = emblem;

  // Holds both plates, so that hiding this one object hides the gold and the armies together. The
  // plates fill 0 to 230 and 246 to 476 of its 480.
  ui::Object* resources = s.Create(bar, "MainResources_Gob");
  Place(resources, 0, 0.5f, 0, 0.5f, 190, 0, 480, 96);
  g.MainResources_Gob = resources;
  ui::Image* gold_plate = s.Create<ui::Image>(resources, "GoldPlate");
  gold_plate->color = palette::kPlate;
  gold_plate->corner_radius = 14;
  Place(gold_plate, 0, 0.5f, 0, 0.5f, 0, 0, 230, 84);
  Place(Picture(s, gold_plate, "GoldIcon", "icons_full/gold"), 0, 0.5f, 0, 0.5f, 12, 0, 52, 52);
  ui::Text* gold = Label(s, gold_plate, "MainGoldText", "0", 46, palette::kCream);
  Fill(gold, 72, 0, 8, 0);
  g.MainGoldText = gold;
  ui::Image* army_plate = s.Create<ui::Image>(resources, "ArmyPlate");
  army_plate->color = palette::kPlate;
  army_plate->corner_radius = 14;
  Place(army_plate, 0, 0.5f, 0, 0.5f, 246, 0, 230, 84);
  // Two shields, shifted by 16 across and 16 down, overlap to form one icon from x = 10 to 64. The
  // number beside them starts at 72.
  g.MainArmyShield_1 = Picture(s, army_plate, "MainArmyShield_1", "icons/region_shield");
  Place(g.MainArmyShield_1.Get(), 0, 0.5f, 0, 0.5f, 10, -8, 38, 44);
  g.MainArmyShield_2 = Picture(s, army_plate, "MainArmyShield_2", "icons/region_shield");
  Place(g.MainArmyShield_2.Get(), 0, 0.5f, 0, 0.5f, 26, 8, 38, 44);
  ui::Text* armies = Label(s, army_plate, "MainArmyText", "0", 46, palette::kCream);
  Fill(armies, 72, 0, 8, 0);
  g.MainArmyText = armies;

  // Left edge of the next round button. Each call below advances it by 96 + 20 = 116 inside its
  // own argument, giving 700, 816, 932 and 1048, so the order of the calls is the order on screen.
  float x = 700;
  g.Mini_Country_But = RoundButton(s, bar, "Mini_Country_But", x, "", &g.Mini_Country_Inside);
  g.Mini_Eco_But = RoundButton(s, bar, "Mini_Eco_But", x += kRound + 20, "icons/trade", &g.Mini_Eco_Inside);
  g.Mini_Diplomacy_But =
      RoundButton(s, bar, "Mini_Diplomacy_But", x += kRound + 20, "icons/plea", &g.Mini_Diplomacy_Inside);
  g.DiploButton = RoundButton(s, bar, "DiploButton", x += kRound + 20, "icons/attitude", &g.DiploButton_Inside);

  // Anchored to the right edge, so these buttons keep their distance from it at every screen
  // width. Inside its 760, the two round buttons take 0 to 96 and 116 to 212, and the wide button
  // takes the last 500, from 260 on.
  ui::Object* right = s.Create(bar, "RightSide");
  Place(right, 1, 0.5f, 1, 0.5f, -kMargin, 0, 760, kBar);
  g.PauseButton = RoundButton(s, right, "PauseButton", 0, "icons/shield", nullptr);
  g.ADs_Button = RoundButton(s, right, "ADs_Button", kRound + 20, "icons/gold", nullptr);
  ui::Image* dot = s.Create<ui::Image>(g.ADs_Button.Get(), "ADs_AvaliablePoint");
  dot->color = palette::kReady;
  dot->corner_radius = 14;
  // Anchored at the button's top right corner but placed by its own centre, so the dot lies 12
  // inside both edges and partly over the rim. It starts hidden.
  Place(dot, 1, 0, 0.5f, 0.5f, -12, 12, 28, 28);
  dot->SetShown(false);
  g.ADs_AvaliablePoint = dot;

  ui::Button* next = MakeButton(s, right, "TheNextButton", "TheNext_Act", "", palette::kBrass);
  next->corner_radius = 18;
  Place(next, 1, 0.5f, 1, 0.5f, 0, 0, 500, 104);
  ui::Image* inside = Picture(s, next, "TheNextButton_Inside", "icons/swords");
  Place(inside, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 72, 72);
  g.TheNextButton = next;
  g.TheNextButton_Inside = inside;

  ui::Image* pill = s.Create<ui::Image>(nullptr, "WarningPill");
  pill->color = palette::kPlate;
  Place(pill, 0.5f, 0, 0.5f, 0, 0, kMargin, 900, 0);
  // Made as a child of the scene and not of the pill. Hiding the pill below would otherwise hide
  // the text with it.
  ui::Text* warning = Label(s, nullptr, "WarmingText", " ", 34, palette::kWarning);
  Place(warning, 0.5f, 0, 0.5f, 0, 0, kMargin, 900, 180);
  warning->halo = palette::kPlate;
  warning->halo_width = 6;
  g.WarmingText = warning;
  pill->SetShown(false);  // the line carries its own halo; the plate is for the window look
}

// Builds the panel that regions and armies share. Several controls are laid on the same spot
// because they belong to different states of the panel; only one set is left shown here, and code
// that switches the state must hide one control before it shows its neighbour. All links go to
// `shared`, none to `g`.
void LayRegionPanel(ui::Scene& s, GeneralScr& g, SharedLinks& shared, Labels& labels) {
  (void)g;
  ui::Image* panel = Card(s, nullptr, "CH_Panel");
  Place(panel, 1, 0, 1, 0, -kMargin, kMargin, 580, 900);
  panel->SetShown(false);
  shared.CH_Panel = panel;
  shared.CH_Panel_ShieldColor = Picture(s, panel, "CH_Panel_ShieldColor", "icons/region_shield");
  Place(shared.CH_Panel_ShieldColor.Get(), 0, 0, 0, 0, 36, 28, 112, 124);
  // The flag is a child of its shield and is hidden and moved with it. The same holds for the two
  // smaller shields below.
  shared.CH_Panel_Flag = Picture(s, shared.CH_Panel_ShieldColor.Get(), "CH_Panel_Flag", "");
  Fill(shared.CH_Panel_Flag.Get(), 18, 14, 18, 24);
  // The owner by right and the giver, shown when a region can be asked back or given back.
  shared.CH_Panel_ASKR_ShieldColor = Picture(s, panel, "CH_Panel_ASKR_ShieldColor", "icons/region_shield");
  Place(shared.CH_Panel_ASKR_ShieldColor.Get(), 0, 0, 0, 0, 170, 40, 60, 66);
  shared.CH_Panel_ASKR_Flag = Picture(s, shared.CH_Panel_ASKR_ShieldColor.Get(), "CH_Panel_ASKR_Flag", "");
  Fill(shared.CH_Panel_ASKR_Flag.Get(), 8, 6, 8, 12);
  shared.CH_Panel_GIVER_ShieldColor = Picture(s, panel, "CH_Panel_GIVER_ShieldColor", "icons/region_shield");
  Place(shared.CH_Panel_GIVER_ShieldColor.Get(), 0, 0, 0, 0, 240, 40, 60, 66);
  shared.CH_Panel_GIVER_Flag = Picture(s, shared.CH_Panel_GIVER_ShieldColor.Get(), "CH_Panel_GIVER_Flag", "");
  Fill(shared.CH_Panel_GIVER_Flag.Get(), 8, 6, 8, 12);

  ui::Object* garrison = s.Create(panel, "GarrisonSlot");
  Place(garrison, 0, 0, 0, 0, 36, 170, 508, 100);
  shared.GarrisonSlot = garrison;
  shared.CH_Panel_GarrisonTxt = Line(s, garrison, "CH_Panel_GarrisonTxt", 26);
  // Takes exactly the place of the garrison slot, so only one of the two may be shown at a time.
  // The troops slot is the one that starts hidden.
  ui::Object* troops = s.Create(panel, "TroopsSlot");
  Place(troops, 0, 0, 0, 0, 36, 170, 508, 100);
  troops->SetShown(false);
  shared.TroopsSlot = troops;
  shared.CH_Panel_TroopsTxt = Line(s, troops, "CH_Panel_TroopsTxt", 26);

  // Makes a button at a position counted from the top left of `parent`. `op` is the operation name
  // handed to MakeButton. With an empty `field` the caption stays as given in every language,
  // which suits "+" and "-"; otherwise it is registered in `labels`.
  auto button = [&](ui::Object* parent, const std::string& name, const std::string& op, const std::string& field,
                    const std::string& caption, float x, float y, float w, float h) {
    ui::Button* b = MakeButton(s, parent, name, op, caption);
    Place(b, 0, 0, 0, 0, x, y, w, h);
    if (!field.empty()) Captioned(s, b, labels, field, caption);
    return b;
  };
  shared.CH_Button_AddGarrison = button(garrison, "CH_Button_AddGarrison", "Garrison_Add", "", "+", 412, 2, 96, 96);
  shared.CH_Button_CallBackGarrison =
      button(garrison, "CH_Button_CallBackGarrison", "Garrison_CallBack", "", "-", 304, 2, 96, 96);
  shared.CH_Button_AddTroops = button(troops, "CH_Button_AddTroops", "Troops_Add", "", "+", 412, 2, 96, 96);
  shared.CH_Button_CallBackTroops =
      button(troops, "CH_Button_CallBackTroops", "Troops_CallBack", "", "-", 304, 2, 96, 96);

  // Pointers to the numbered links, so that one loop can fill them. Both arrays must keep the same
  // order, since slot k + 1 takes element k of each.
  ui::Ref<ui::Button>* builds[] = {&shared.CH_Button_Build_1, &shared.CH_Button_Build_2, &shared.CH_Button_Build_3};
  ui::Ref<ui::Image>* icons[] = {&shared.CH_Button_Build_1_Ico, &shared.CH_Button_Build_2_Ico,
                                 &shared.CH_Button_Build_3_Ico};
  // The numbers run from 1 in names and operations: k = 1 gives CH_Button_Build_2 and TabOnBuild_2
  // at x = 36 + 174 = 210. The third button ends at 384 + 160 = 544, level with the right end of
  // the 508 wide buttons below.
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    ui::Button* b = button(panel, "CH_Button_Build_" + n, "TabOnBuild_" + n, "Build_" + n, "Build",
                           36 + k * 174, 300, 160, 170);
    // Present for certain, because `button` was given a catalogue field and so went through
    // Captioned.
    ui::Text* caption = b->FindText();
    Place(caption, 0, 1, 0, 1, 0, -8, 160, 40);
    ui::Image* icon = Picture(s, b, "CH_Button_Build_" + n + "_Ico", "icons/hammer");
    Place(icon, 0.5f, 0, 0.5f, 0, 0, 16, 96, 96);
    *icons[k] = icon;
    *builds[k] = b;
  }
  // HireArmy and MoveArmy share one rectangle, and so do GotoArmy, GotoNoArmy and GotoRegion.
  // AskReg and GiveRegBack share another, which also runs under DestroyArmy, from x = 36 to 544
  // against 298 to 544.
  shared.CH_Button_HireArmy = button(panel, "CH_Button_HireArmy", "Army_Hire", "HireArmy", "Army", 36, 500, 246, 110);
  shared.CH_Button_MoveArmy = button(panel, "CH_Button_MoveArmy", "MoveArmy", "MoveArmy", "Move", 36, 500, 246, 110);
  shared.CH_Button_DestroyArmy =
      button(panel, "CH_Button_DestroyArmy", "Army_Destroy", "DestroyArmy", "Destroy", 298, 620, 246, 110);
  shared.CH_Button_GotoArmy = button(panel, "CH_Button_GotoArmy", "GotoArmy", "GoTO_Army", "Army", 298, 500, 246, 110);
  shared.CH_Button_GotoNoArmy =
      button(panel, "CH_Button_GotoNoArmy", "GotoNoArmy", "GoTO_NoArmy", "No army", 298, 500, 246, 110);
  shared.CH_Button_GotoRegion =
      button(panel, "CH_Button_GotoRegion", "GotoRegion", "GoTO_Region", "Region", 298, 500, 246, 110);
  shared.CH_Button_AskReg = button(panel, "CH_Button_AskReg", "AskReg", "CH_AskReg", "Ask region back", 36, 620, 508, 110);
  shared.CH_Button_GiveRegBack =
      button(panel, "CH_Button_GiveRegBack", "GiveRegBack", "CH_GiveRegBack", "Give region back", 36, 620, 508, 110);
  shared.CH_Button_ClosePanel =
      button(panel, "CH_Button_ClosePanel", "CH_ClosePanel", "ClosePanel", "Close", 36, 756, 508, 110);
  // Hides the alternatives, which leaves HireArmy and GotoArmy as the visible pair. A new button
  // laid on an occupied spot must be added to this list.
  for (auto* hidden : {&shared.CH_Button_MoveArmy, &shared.CH_Button_DestroyArmy, &shared.CH_Button_GotoRegion,
                       &shared.CH_Button_GotoNoArmy, &shared.CH_Button_AskReg, &shared.CH_Button_GiveRegBack}) {
    (*hidden)->SetShown(false);
  }

  // The pictures the slot icons take: one hidden source per kind of building.
  ui::Object* sources = s.Create(panel, "BuildIcons");
  // The parent alone is hidden. The pictures under it keep their own shown state and are there
  // only for their images to be taken.
  sources->SetShown(false);
  shared.CH_Build_Hammer_Ico = Picture(s, sources, "CH_Build_Hammer_Ico", "icons/hammer");
  shared.CH_Build_Bakery_Ico = Picture(s, sources, "CH_Build_Bakery_Ico", "icons/bakery");
  shared.CH_Build_Mine_Ico = Picture(s, sources, "CH_Build_Mine_Ico", "icons/mine");
  shared.CH_Build_Camp_Ico = Picture(s, sources, "CH_Build_Camp_Ico", "icons/camp");

  // The build sub-panel, over the slot buttons.
  ui::Image* build = Card(s, panel, "CHB_Panel");
  // Spans y = 290 to 620 of the panel, and so covers the build slots (300 to 470) and the row of
  // army buttons (500 to 610) while it is open.
  Place(build, 0, 0, 0, 0, 24, 290, 532, 330);
  build->SetShown(false);
  shared.CHB_Panel = build;
  // One building on offer: where its button and price links go, the operation and catalogue field
  // of the button, and the fallback caption. Rows appear from left to right in table order.
  struct Choice {
    ui::Ref<ui::Button>* link;
    const char* name;
    const char* op;
    const char* field;
    const char* caption;
    const char* icon;
    ui::Ref<ui::Text>* price;
    const char* price_name;
  } choices[] = {
      {&shared.CHB_Button_Build_Bakery, "CHB_Button_Build_Bakery", "Build_Bakery", "Bakery", "Bakery", "icons/bakery",
       &shared.Price_Bakery_Txt, "Price_Bakery_Txt"},
      {&shared.CHB_Button_Build_Mine, "CHB_Button_Build_Mine", "Build_Mine", "GoldMine", "Gold mine", "icons/mine",
       &shared.Price_Mine_Txt, "Price_Mine_Txt"},
      {&shared.CHB_Button_Build_Camp, "CHB_Button_Build_Camp", "Build_Camp", "Camp", "Camp", "icons/camp",
       &shared.Price_Camp_Txt, "Price_Camp_Txt"},
  };
  // Buttons start at x = 12, 184 and 356, the last ending at 520 in a sub-panel 532 wide.
  for (int k = 0; k < 3; ++k) {
    const Choice& c = choices[k];
    ui::Button* b = button(build, c.name, c.op, c.field, c.caption, 12 + k * 172, 12, 164, 200);
    // Raised by 46 so that the price fits under it: in the 200 high button the caption takes 118
    // to 154 and the price 158 to 194.
    Place(b->FindText(), 0, 1, 0, 1, 0, -46, 164, 36);
    Place(Picture(s, b, std::string(c.name) + "_Icon", c.icon), 0.5f, 0, 0.5f, 0, 0, 10, 80, 80);
    ui::Text* price = Label(s, b, c.price_name, "", 30, palette::kBrass);
    Place(price, 0, 1, 0, 1, 0, -6, 164, 36);
    *c.price = price;
    *c.link = b;
  }
  // This set of choices and the destroy button below lie over each other, as do the two Back
  // buttons, which run the same operation. All start shown inside the hidden sub-panel, so
  // whatever opens it has to pick which ones stay visible.
  shared.CHB_Button_Back = button(build, "CHB_Button_Back", "CHB_Back", "B_Back", "Back", 12, 224, 508, 96);
  shared.CHB_Button_Destroy =
      button(build, "CHB_Button_Destroy", "Build_Destroy", "B_Destroy", "Destroy", 12, 60, 508, 120);
  shared.CHB_Button_Back2 = button(build, "CHB_Button_Back2", "CHB_Back", "B_Back_2", "Back", 12, 224, 508, 96);
  // A second text on the destroy button, along its lower edge. It is made and registered by hand,
  // because Captioned would find the button's own "Destroy" text and overwrite that.
  ui::Text* building_caption = Label(s, shared.CHB_Button_Destroy.Get(), "B_DestroyBuilding", "Building", 24,
                                     palette::kCream);
  Place(building_caption, 0, 1, 0, 1, 0, -4, 508, 30);
  labels.emplace_back("B_DestroyBuilding", building_caption);
  // Prices of the panel's own captions, filled as the sub-panel opens.
  shared.Price_Army_Txt = Label(s, shared.CH_Button_HireArmy.Get(), "Price_Army_Txt", "", 24, palette::kBrass);
  Place(shared.Price_Army_Txt.Get(), 0, 1, 0, 1, 0, -4, 246, 30);
  // These are second links to the same three text objects, so writing through either name changes
  // both. They are copied after the loop above, since before it the price links are not yet set.
  shared.CHB_Price_For_Bakery = shared.Price_Bakery_Txt;
  shared.CHB_Price_For_Mine = shared.Price_Mine_Txt;
  shared.CHB_Price_For_Camp = shared.Price_Camp_Txt;
}

// Builds the country panel hidden, with placeholder figures and an empty country name to be
// written before it is shown. Fixed captions are registered in `labels`, while the figures are
// reached through the links in `g`.
void LayCountryPanel(ui::Scene& s, GeneralScr& g, Labels& labels) {
  ui::Image* panel = Card(s, nullptr, "CTR_Panel");
  Place(panel, 0.5f, 0, 0.5f, 0, 0, kMargin, 1100, 880);
  panel->SetShown(false);
  g.CTR_ChosenShield_Color = Picture(s, panel, "CTR_ChosenShield_Color", "icons/region_shield");
  Place(g.CTR_ChosenShield_Color.Get(), 0, 0, 0, 0, 36, 36, 120, 134);
  g.CTR_ChosenShield_Ico = Picture(s, g.CTR_ChosenShield_Color.Get(), "CTR_ChosenShield_Ico", "");
  Fill(g.CTR_ChosenShield_Ico.Get(), 18, 14, 18, 26);
  g.CTR_Country_Name = Label(s, panel, "CTR_Country_Name", "", 48);
  Place(g.CTR_Country_Name.Get(), 0, 0, 0, 0, 180, 50, 880, 60);
  g.CTR_Country_Name->align = ui::TextAlign::kLeft;
  g.CTR_FlagColor = Picture(s, panel, "CTR_FlagColor", "icons/region_shield");
  Place(g.CTR_FlagColor.Get(), 1, 0, 1, 0, -36, 36, 80, 90);
  g.CTR_FlagIco = Picture(s, g.CTR_FlagColor.Get(), "CTR_FlagIco", "");
  Fill(g.CTR_FlagIco.Get(), 12, 10, 12, 18);

  // `link` points at the member of `g` that receives the text object, so one loop can fill six
  // different links.
  struct Figure {
    ui::Ref<ui::Text>* link;
    const char* name;
    const char* icon;
  } figures[] = {
      {&g.CTR_Gold, "CTR_Gold", "icons_full/gold"},         {&g.CTR_Food, "CTR_Food", "icons_full/food"},
      {&g.CTR_Recruits, "CTR_Recruits", "icons/recruit_sword"}, {&g.CTR_Regions, "CTR_Regions", "icons/shield"},
      {&g.CTR_Armies, "CTR_Armies", ""},                    {&g.CTR_Troops, "CTR_Troops", "icons/sword"},
  };
  for (int i = 0; i < 6; ++i) {
    ui::Object* cell = s.Create(panel, std::string(figures[i].name) + "_Cell");
    // Column i % 3 and row i / 3: troops, i = 5, get x = 36 + 700 = 736 and y = 290, and end at
    // 1066 within the 1100 wide panel.
    Place(cell, 0, 0, 0, 0, 36 + (i % 3) * 350, 200 + (i / 3) * 90, 330, 80);
    // Tests the first character, so the armies row with its empty name gets no picture here.
    if (*figures[i].icon) Place(Picture(s, cell, "Icon", figures[i].icon, palette::kInk), 0, 0.5f, 0, 0.5f, 0, 0, 56, 56);
    ui::Text* value = Label(s, cell, figures[i].name, "0", 38);
    Fill(value, 70, 0, 0, 0);
    value->align = ui::TextAlign::kLeft;
    *figures[i].link = value;
  }
  // Needs the armies link set by the loop above; the two shields then stand where the other cells
  // have their icon, ending at x = 54, short of the number at 70.
  ui::Object* armies_cell = g.CTR_Armies->parent();
  g.CTR_Armies_shield_1 = Picture(s, armies_cell, "CTR_Armies_shield_1", "icons/region_shield");
  Place(g.CTR_Armies_shield_1.Get(), 0, 0.5f, 0, 0.5f, 0, -8, 38, 44);
  g.CTR_Armies_shield_2 = Picture(s, armies_cell, "CTR_Armies_shield_2", "icons/region_shield");
  Place(g.CTR_Armies_shield_2.Get(), 0, 0.5f, 0, 0.5f, 16, 8, 38, 44);

  // Upkeep: what the troops and the recruits cost each turn, in gold and in food.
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
      {"CTR_RecruitsCosts", "Recruits costs", &g.Costs_gold_for_recruitsTxt, "Costs_gold_for_recruitsTxt",
       &g.Costs_food_for_recruitsTxt, "Costs_food_for_recruitsTxt"},
  };
  for (int i = 0; i < 2; ++i) {
    const Upkeep& u = upkeep[i];
    ui::Object* row = s.Create(panel, std::string(u.caption_field) + "_Row");
    // The second row starts at 400 + 80 = 480 and ends at 550, well above the close button, whose
    // top is at 880 - 36 - 110 = 734.
    Place(row, 0, 0, 0, 0, 36, 400 + i * 80, 1028, 70);
    ui::Text* caption = Label(s, row, u.caption_field, u.caption, 34, palette::kCaption);
    Place(caption, 0, 0.5f, 0, 0.5f, 0, 0, 420, 60);
    caption->align = ui::TextAlign::kLeft;
    labels.emplace_back(u.caption_field, caption);
    Place(Picture(s, row, "GoldIcon", "icons_full/gold"), 0, 0.5f, 0, 0.5f, 440, 0, 48, 48);
    ui::Text* gold = Label(s, row, u.gold_name, "0", 38);
    Place(gold, 0, 0.5f, 0, 0.5f, 500, 0, 200, 60);
    gold->align = ui::TextAlign::kLeft;
    *u.gold = gold;
    Place(Picture(s, row, "FoodIcon", "icons_full/food"), 0, 0.5f, 0, 0.5f, 720, 0, 48, 48);
    ui::Text* food = Label(s, row, u.food_name, "0", 38);
    Place(food, 0, 0.5f, 0, 0.5f, 780, 0, 200, 60);
    food->align = ui::TextAlign::kLeft;
    *u.food = food;
  }

  ui::Button* close = MakeButton(s, panel, "CTR_CloseBut", "CTR_Close", "Close");
  Place(close, 0.5f, 1, 0.5f, 1, 0, -36, 508, 110);
  labels.emplace_back("CTR_CloseBut", close->FindText());
}

// Only the parts are linked into `g` here, not the card itself. Nothing is added to `labels`,
// since neither text has a fixed caption.
void LayDiplomacyPanel(ui::Scene& s, GeneralScr& g, Labels& labels) {
  (void)labels;
  ui::Image* panel = Card(s, nullptr, "DIP_Panel");
  Place(panel, 0.5f, 0, 0.5f, 0, 0, kMargin, 1400, 900);
  panel->SetShown(false);
  ui::Object* attitude = s.Create(panel, "DIP_Attitude_P");
  Place(attitude, 0, 0, 0, 0, 36, 200, 600, 60);
  g.DIP_Attitude_P = attitude;
  g.DIP_Attitude_T = Label(s, attitude, "DIP_Attitude_T", "", 38);
  g.DIP_Attitude_T->align = ui::TextAlign::kLeft;
  // The country's answer to the player's last proposal: "Accepted" or "Rejected".
  ui::Object* decision = s.Create(panel, "DIP_TheirDecidesion_P");
  // Pinned to the right edge: it covers x = 764 to 1364 of the 1400, clear of the attitude line,
  // which ends at 636.
  Place(decision, 1, 0, 1, 0, -36, 200, 600, 60);
  decision->SetShown(false);
  g.DIP_TheirDecidesion_P = decision;
  g.DIP_TheirDecidesion_T = Label(s, decision, "DIP_TheirDecidesion_T", "", 38);
  // While shown, it catches the pointer over the whole panel and keeps the controls beneath from
  // being pressed. Being created last places it above them.
  ui::Object* blocker = s.Create(panel, "DIP_BlockActins");
  Fill(blocker);
  blocker->raycast_target = true;
  blocker->SetShown(false);
  g.DIP_BlockActins = blocker;
}

// Creates two full-screen layers. The blocking one starts hidden, while the loading one is left
// shown, so the screen stays covered until something hides it. `g.screen_scenario` must be set
// before this runs, as it selects the loading picture.
void LayLoadingAndBlocking(ui::Scene& s, GeneralScr& g) {
  ui::Image* blocker = s.Create<ui::Image>(nullptr, "BlockingPanel");
  Fill(blocker);
  // Fully transparent: the player still sees the screen, but the raycast target below takes the
  // input.
  blocker->color = {0, 0, 0, 0};
  blocker->raycast_target = true;
  blocker->SetShown(false);
  g.BlockingPanel = blocker;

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
    Place(art, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 256, 256);
    // Drops the 11 characters of "Panel_Load_" and compares the rest, so "Panel_Load_F1180" shows
    // for the scenario "F1180". A new row must keep that prefix; a scenario that matches no row
    // leaves all the pictures hidden.
    art->SetShown(g.screen_scenario == std::string(a.name).substr(11));
    *a.link = art;
  }
}

}  // namespace layout
