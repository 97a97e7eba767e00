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

// The region panel: a card down the right of the map, above the bar.
constexpr float kPanelWidth = 580;
constexpr float kPanelHeight = 1080 - kBar - 2 * kMargin;
constexpr float kInner = kPanelWidth - 2 * kPadding;
constexpr float kShieldWidth = 112, kShieldHeight = 124;
constexpr float kHeaderBottom = 168;
constexpr float kLineTop = 184, kLineHeight = 100;
constexpr float kSlotsTop = 312, kSlotSize = 160, kSlotPitch = 174;
constexpr float kRowA = 492, kRowB = 618, kRowHeight = 110;
constexpr float kHalf = (kInner - 16) / 2;
constexpr float kRound = 96;
constexpr float kBuildHeight = 2 * kRowHeight + 3 * 16 + 170;
constexpr float kChoiceWidth = (kInner - 2 * 12) / 3, kChoiceHeight = 220;

// The panel's wide arrangement, for windows where the column would be too small to read: a bottom
// sheet as wide as an upright window, or a wide card down the right of a low one. The header, the
// count line and the building slots keep their places down the left; the army's rows go up to
// the right, beside the count line; the close button goes up to the header's right. (Two of the
// column's widths side by side: an upright window draws it a little smaller than the column.)
constexpr float kWideWidth = 2 * kPadding + 2 * kInner + 16;
constexpr float kWideHeight = 500;
constexpr float kWideRowsTop = kLineTop;
constexpr float kWideCloseWidth = 300;
// Over the wide panel the build sub-panel takes all below the header, its back button beside the
// choices.
constexpr float kWideBuildTop = kHeaderBottom + 8;

// The parts the two arrangements move.
struct RegionPanelParts {
  ui::Ref<ui::Object> panel, head, count, slots, rows, build, close, back, back2;
};

ui::Image* Divider(ui::Scene& s, ui::Object* parent, float y, float width) {
  ui::Image* d = Plate(s, parent, "Divider", palette::kDivider, 1);
  Place(d, Pin(kTop).At(0, y).Size(width, 3));
  return d;
}

ui::Button* PanelButton(ui::Scene& s, ui::Object* parent, Labels& labels, const std::string& name,
                        const std::string& op, const std::string& field,
                        ui::Color colour = palette::kButtonWood, ui::Color ink = palette::kCream) {
  ui::Button* b = MakeButton(s, parent, name, op, English(field), colour);
  b->outline = palette::kIronDark;
  b->outline_width = 2;
  if (ui::Text* text = b->FindText()) {
    text->font_size = 32;
    text->color = ink;
    if (!field.empty()) labels.emplace_back(field, text);
  }
  return b;
}

// A round "+" or "−" button of a garrison or troops line.
ui::Button* RoundStep(ui::Scene& s, ui::Object* line, const std::string& name,
                      const std::string& op, bool plus, float right) {
  ui::Button* b = MakeButton(s, line, name, op, "", palette::kPaleButton);
  Place(b, Pin(kRight).At(-right, 0).Size(kRound, kRound));
  b->corner_radius = kRound / 2;
  b->outline = palette::kIronDark;
  b->outline_width = 3;
  ui::Image* bar = Plate(s, b, "Bar", plus ? palette::kGiftGreen : palette::kWarRed, 4);
  Place(bar, Pin(kCenter).Size(48, 12));
  if (plus) {
    ui::Image* up = Plate(s, b, "Up", palette::kGiftGreen, 4);
    Place(up, Pin(kCenter).Size(12, 48));
  }
  return b;
}

// A garrison or troops line: its icon, its text, and its round buttons.
ui::Object* CountLine(ui::Scene& s, ui::Object* panel, const std::string& name,
                      const std::string& icon, int buttons, ui::Ref<ui::Text>& text) {
  ui::Object* line = s.Create(panel, name);
  Place(line, Pin(kTopLeft).At(kPadding, kLineTop).Size(kInner, kLineHeight));
  ui::Image* picture = Picture(s, line, name + "_Icon", icon, palette::kInk);
  Place(picture, Pin(kLeft).Size(52, 52));
  // Two lines: the figure against its limit, and under it why a step is greyed.
  ui::Text* label = Label(s, line, name + "_Text", "", buttons > 1 ? 27 : 32);
  label->align = ui::TextAlign::kLeft;
  Place(label, Pin(kLeft).At(60, 0).Size(kInner - 60 - buttons * (kRound + 12), kLineHeight));
  text = label;
  return line;
}

void LayBuildSubPanel(ui::Scene& s, ui::Object* panel, SharedLinks& shared, Labels& labels,
                      bool russian) {
  ui::Image* build = Card(s, panel, "CHB_Panel");
  build->outline = palette::kBrassDeep;
  build->SetShown(false);
  shared.CHB_Panel = build;
  struct Building {
    ButtonRow button;
    ui::Ref<ui::Text>* price;
    const char* price_name;
  } choices[] = {
      {{&shared.CHB_Button_Build_Bakery, "CHB_Button_Build_Bakery", "Build_Bakery", "Bakery",
        "icons/bakery"},
       &shared.Price_Bakery_Txt,
       "Price_Bakery_Txt"},
      {{&shared.CHB_Button_Build_Mine, "CHB_Button_Build_Mine", "Build_Mine", "GoldMine",
        "icons/mine"},
       &shared.Price_Mine_Txt,
       "Price_Mine_Txt"},
      {{&shared.CHB_Button_Build_Camp, "CHB_Button_Build_Camp", "Build_Camp", "Camp", "icons/camp"},
       &shared.Price_Camp_Txt,
       "Price_Camp_Txt"},
  };
  const float w = kChoiceWidth;
  for (int k = 0; k < 3; ++k) {
    const Building& building = choices[k];
    const ButtonRow& c = building.button;
    ui::Button* b = PanelButton(s, build, labels, c.name, c.op, c.field);
    Place(b, Pin(kTopLeft).At(12 + k * (w + 12), 12).Size(w, kChoiceHeight));
    // The kind's name on one line above its price, shrunk a little if need be; a name longer
    // than that (Russian «Золотой рудник») takes two lines between the icon and the price
    // instead of running into the price.
    constexpr float kCaption = 26, kSmallestOneLine = 22;
    ui::Text* caption = b->FindText();
    const float one_line = OneLineSize(w - 8, c.field, kCaption, russian);
    if (one_line >= kSmallestOneLine) {
      caption->font_size = one_line;
      Place(caption, Pin(kBottom).At(0, -52).Size(w - 8, 36));
    } else {
      caption->font_size = kCaption;
      Place(caption, Pin(kTop).At(0, 104).Size(w - 8, 68));
    }
    Place(Picture(s, b, std::string(c.name) + "_Icon", c.icon, palette::kCream),
          Pin(kTop).At(0, 14).Size(88, 88));
    // The price with a coin before it.
    ui::Image* coin =
        Picture(s, b, std::string(c.name) + "_Coin", "icons/gold", palette::kBrassLight);
    Place(coin, Pin(kBottom).At(-36, -12).Size(32, 32));
    ui::Text* price = Label(s, b, building.price_name, "", 30, palette::kBrassLight);
    Place(price, Pin(kBottom).At(16, -10).Size(80, 36));
    *building.price = price;
    *c.link = b;
  }
  shared.CHB_Button_Back = PanelButton(s, build, labels, "CHB_Button_Back", "CHB_Back", "B_Back",
                                       palette::kPaleButton, palette::kInk);
  // Demolition of an occupied slot: one big button, and back.
  ui::Button* destroy = PanelButton(s, build, labels, "CHB_Button_Destroy", "Build_Destroy",
                                    "B_Destroy", palette::kWarRed);
  Place(destroy, Pin(kTopLeft).At(12, 12).Size(kInner, kChoiceHeight));
  Place(destroy->FindText(), Pin(kTop).At(0, 120).Size(kInner, 48));
  Place(Picture(s, destroy, "CHB_Destroy_Icon", "icons/hammer", palette::kCream),
        Pin(kTop).At(0, 20).Size(88, 88));
  ui::Text* building_caption =
      Label(s, destroy, "B_DestroyBuilding", English("B_DestroyBuilding"), 26, palette::kCream);
  Place(building_caption, Pin(kBottom).At(0, -12).Size(kInner, 36));
  labels.emplace_back("B_DestroyBuilding", building_caption);
  shared.CHB_Button_Destroy = destroy;
  shared.CHB_Button_Back2 = PanelButton(s, build, labels, "CHB_Button_Back2", "CHB_Back",
                                        "B_Back_2", palette::kPaleButton, palette::kInk);
  shared.CHB_Price_For_Bakery = shared.Price_Bakery_Txt;
  shared.CHB_Price_For_Mine = shared.Price_Mine_Txt;
  shared.CHB_Price_For_Camp = shared.Price_Camp_Txt;
}

// The smallest type and tap target the panel may ever show, whatever it shows now: the panel
// keeps one size while its lines change from a region's to an army's.
float SmallestType(const ui::Object& o) {
  float smallest = 1e9f;
  if (const auto* t = dynamic_cast<const ui::Text*>(&o)) smallest = t->font_size;
  for (const auto& child : o.children()) smallest = std::min(smallest, SmallestType(*child));
  return smallest;
}

// Lays the panel out for a window: down the right of the map while the column reads at the
// phone's goals there, else wide; on an upright window as a bottom sheet above the bar, wide
// while that reads, else the column as wide as the window. `pixels` is the window's pixels per
// reference pixel; the panel grows until its smallest type reaches the goals, and shrinks to the
// room.
void ArrangeRegionPanel(const RegionPanelParts& p, ui::Vec2 root, float pixels, float smallest) {
  ui::Object* panel = p.panel.Get();
  if (!panel) return;
  const bool upright = root.y > root.x;
  const float bar = ShapeOfBar(root).ScreenHeight();
  const ui::Vec2 room{root.x - 2 * kMargin, root.y - bar - 2 * kMargin};
  // The scale at which the smallest type and target just reach the goals; the panel grows to
  // it, and otherwise keeps its size where the room allows.
  const float need =
      std::max(kGoalTextPixels / (smallest * pixels), kGoalTapPixels / (kRound * pixels));
  const float goal = std::max(1.0f, need);
  auto fit = [&](ui::Vec2 size) { return std::min({goal, room.x / size.x, room.y / size.y}); };
  const ui::Vec2 column{kPanelWidth, kPanelHeight}, wide{kWideWidth, kWideHeight};
  const ui::Vec2 first = upright ? wide : column, second = upright ? column : wide;
  const bool first_chosen = fit(first) >= need || fit(first) >= fit(second);
  const bool wide_chosen = first_chosen == upright;
  const ui::Vec2 size = wide_chosen ? wide : column;
  const float scale = fit(size);
  if (upright) {
    Place(panel, Pin(kBottom).At(0, -bar - kMargin).Size(size.x, size.y));
  } else {
    Place(panel, Pin(kTopRight).At(-kMargin, kMargin).Size(size.x, size.y));
  }
  panel->rect.scale = {scale, scale};
  ui::Object* close = p.close.Get();
  ui::Object* build = p.build.Get();
  for (const ui::Ref<ui::Object>* group : {&p.head, &p.count, &p.slots, &p.rows}) {
    if (ui::Object* g = group->Get()) {
      Place(g, Pin(kTopLeft).Size(kPanelWidth, kPanelHeight));
    }
  }
  if (!wide_chosen) {
    Place(close, Pin(kBottom).At(0, -28).Size(kInner, 100));
    Place(build, Pin(kTopLeft).At(kPadding - 12, kSlotsTop - 12).Size(kInner + 24, kBuildHeight));
    for (const ui::Ref<ui::Object>* back : {&p.back, &p.back2})
      Place(back->Get(), Pin(kTopLeft).At(12, 12 + kChoiceHeight + 16).Size(kInner, kRowHeight));
  } else {
    Place(p.rows.Get(), Pin(kTopLeft)
                            .At(kWideWidth - kPanelWidth, kWideRowsTop - kRowA)
                            .Size(kPanelWidth, kPanelHeight));
    Place(close, Pin(kTopRight).At(-kPadding, kPadding).Size(kWideCloseWidth, 100));
    const float build_width = kWideWidth - 2 * (kPadding - 12);
    Place(build, Pin(kTopLeft)
                     .At(kPadding - 12, kWideBuildTop)
                     .Size(build_width, kWideHeight - kWideBuildTop - kPadding + 12));
    const float back_x = 12 + 3 * (kChoiceWidth + 12);
    for (const ui::Ref<ui::Object>* back : {&p.back, &p.back2})
      Place(back->Get(),
            Pin(kTopLeft).At(back_x, 12).Size(build_width - back_x - 12, kChoiceHeight));
  }
  if (auto* b = dynamic_cast<ui::Button*>(close))
    MarkClose(b->scene(), b, palette::kInk, "ClosePanel");
}

}  // namespace

void LayRegionPanel(ui::Scene& s, GeneralScr& g, SharedLinks& shared, Labels& labels) {
  ui::Image* panel = BorderedCard(s, nullptr, "CH_Panel", 10);
  panel->SetShown(false);
  shared.CH_Panel = panel;
  RegionPanelParts parts;
  parts.panel = panel;
  // Each group spans the column: its parts keep their places in it as the group moves.
  ui::Object* head = Group(s, panel, "CH_Head");
  parts.head = head;

  // Header: the owner's shield with its arms, the name of the region (or the army's country) and
  // whose it is.
  ui::Image* shield = Shield(s, head, "CH_Panel_ShieldColor", &shared.CH_Panel_Flag);
  Place(shield, Pin(kTopLeft).At(kPadding, 28).Size(kShieldWidth, kShieldHeight));
  Fill(shared.CH_Panel_Flag.Get(), 18, 14, 18, 26);
  shared.CH_Panel_ShieldColor = shield;
  const float text_x = kPadding + kShieldWidth + 20;
  ui::Text* heading = Label(s, head, "CH_Panel_Title", "", 48);
  heading->align = ui::TextAlign::kLeft;
  Place(heading, Pin(kTopLeft).At(text_x, 34).Size(kPanelWidth - text_x - kPadding, 64));
  shared.CH_Panel_Title = heading;
  ui::Text* under = Label(s, head, "CH_Panel_Subtitle", "", 30, palette::kCaption);
  under->align = ui::TextAlign::kLeft;
  under->bold = false;
  Place(under, Pin(kTopLeft).At(text_x, 100).Size(kPanelWidth - text_x - kPadding, 44));
  shared.CH_Panel_Subtitle = under;
  Divider(s, head, kHeaderBottom, kInner);

  // The garrison line (a region) or the troops line (an army), in the same place.
  ui::Object* count = Group(s, panel, "CH_Count");
  parts.count = count;
  ui::Object* garrison =
      CountLine(s, count, "GarrisonSlot", "icons/garrison_shield", 1, shared.CH_Panel_GarrisonTxt);
  shared.GarrisonSlot = garrison;
  shared.CH_Button_AddGarrison =
      RoundStep(s, garrison, "CH_Button_AddGarrison", "Garrison_Add", true, 0);
  shared.CH_Button_CallBackGarrison =
      RoundStep(s, garrison, "CH_Button_CallBackGarrison", "Garrison_CallBack", false, kRound + 12);
  ui::Object* troops =
      CountLine(s, count, "TroopsSlot", "icons/sword", 2, shared.CH_Panel_TroopsTxt);
  troops->SetShown(false);
  shared.TroopsSlot = troops;
  shared.CH_Button_AddTroops = RoundStep(s, troops, "CH_Button_AddTroops", "Troops_Add", true, 0);
  shared.CH_Button_CallBackTroops =
      RoundStep(s, troops, "CH_Button_CallBackTroops", "Troops_CallBack", false, kRound + 12);
  Divider(s, count, kLineTop + kLineHeight + 12, kInner);
  ui::Object* slots = Group(s, panel, "CH_Slots");
  parts.slots = slots;

  // Building slots: the hammer on an empty one, the building's picture on a built one.
  ui::Ref<ui::Button>* builds[] = {&shared.CH_Button_Build_1, &shared.CH_Button_Build_2,
                                   &shared.CH_Button_Build_3};
  ui::Ref<ui::Image>* icons[] = {&shared.CH_Button_Build_1_Ico, &shared.CH_Button_Build_2_Ico,
                                 &shared.CH_Button_Build_3_Ico};
  // A built slot is named after its building, so the captions share the size at which the
  // longest name fits one line; where that would be too small (Russian «Золотой рудник») they
  // take two lines under a smaller icon instead of running out of the slot.
  const bool russian = Russian(g);
  float slot_type = 28;
  for (const char* field : {"Build_1", "Bakery", "GoldMine", "Camp"})
    slot_type = std::min(slot_type, OneLineSize(kSlotSize - 16, field, 28, russian));
  const bool two_lines = slot_type < 22;
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    ui::Button* b = PanelButton(s, slots, labels, "CH_Button_Build_" + n, "TabOnBuild_" + n,
                                "Build_" + n, palette::kWoodDark);
    Place(b, Pin(kTopLeft).At(kPadding + k * kSlotPitch, kSlotsTop).Size(kSlotSize, kSlotSize));
    b->corner_radius = 10;
    b->outline = palette::kBrassDeep;
    ui::Text* caption = b->FindText();
    caption->font_size = two_lines ? 24 : slot_type;
    Place(caption, two_lines ? Pin(kBottom).At(0, -6).Size(kSlotSize - 12, 62)
                             : Pin(kBottom).At(0, -8).Size(kSlotSize - 12, 40));
    ui::Image* icon =
        Picture(s, b, "CH_Button_Build_" + n + "_Ico", "icons/hammer", palette::kCream);
    const float icon_size = two_lines ? 70 : 88;
    Place(icon, Pin(kTop).At(0, 12).Size(icon_size, icon_size));
    *icons[k] = icon;
    *builds[k] = b;
  }

  // On an own army without a move, in the build slots' place: why Move is missing.
  ui::Text* no_move =
      Label(s, slots, "CH_Panel_NoMoveTxt", English("CH_Panel_NoMove"), 30, palette::kCaption);
  Place(no_move, Pin(kTopLeft).At(kPadding, kSlotsTop).Size(kInner, kSlotSize));
  no_move->SetShown(false);
  labels.emplace_back("CH_Panel_NoMove", no_move);
  shared.CH_Panel_NoMoveTxt = no_move;

  // Army row: hire or go to the army (a region); move or go to the region (an army). One size for
  // the row's captions, at which «Переместить» keeps to one line in a half-width button.
  ui::Object* rows = Group(s, panel, "CH_Rows");
  parts.rows = rows;
  float half_size = 1000;
  for (const char* field : {"HireArmy", "GoTO_Army", "GoTO_NoArmy", "MoveArmy", "GoTO_Region"})
    half_size = std::min(half_size, OneLineSize(kHalf - 28, field, half_size, Russian(g)));
  auto half = [&](ui::Ref<ui::Button>& link, const char* name, const char* op, const char* field,
                  int column, float y, ui::Color colour = palette::kButtonWood) {
    ui::Button* b = PanelButton(s, rows, labels, name, op, field, colour);
    Place(b, Pin(kTopLeft).At(kPadding + column * (kHalf + 16), y).Size(kHalf, kRowHeight));
    ui::Text* text = b->FindText();
    text->font_size = std::min(text->font_size, half_size);
    link = b;
    return b;
  };
  ui::Button* hire =
      half(shared.CH_Button_HireArmy, "CH_Button_HireArmy", "Army_Hire", "HireArmy", 0, kRowA);
  // The caption over the price, small enough for «Нанять армию» on one line.
  hire->FindText()->font_size = std::min(28.0f, hire->FindText()->font_size);
  Place(hire->FindText(), Pin(kTop).At(0, 12).Size(kHalf - 12, 50));
  ui::Text* army_price = Label(s, hire, "Price_Army_Txt", "", 26, palette::kBrassLight);
  Place(army_price, Pin(kBottom).At(0, -10).Size(kHalf, 36));
  shared.Price_Army_Txt = army_price;
  half(shared.CH_Button_GotoArmy, "CH_Button_GotoArmy", "CH_GotoArmy", "GoTO_Army", 1, kRowA);
  ui::Button* none = half(shared.CH_Button_GotoNoArmy, "CH_Button_GotoNoArmy", "", "GoTO_NoArmy", 1,
                          kRowA, palette::kParchmentEdge);
  // Only a sign that there is no army to go to.
  none->interactable = false;
  none->disabled_tint = ui::kWhite;
  none->FindText()->color = palette::kCaption;
  half(shared.CH_Button_MoveArmy, "CH_Button_MoveArmy", "Army_Move", "MoveArmy", 0, kRowA,
       palette::kGiftGreen);
  half(shared.CH_Button_GotoRegion, "CH_Button_GotoRegion", "CH_GotoRegion", "GoTO_Region", 1,
       kRowA);
  ui::Button* destroy = PanelButton(s, rows, labels, "CH_Button_DestroyArmy", "Army_Destroy",
                                    "DestroyArmy", palette::kWarRed);
  Place(destroy, Pin(kTopLeft).At(kPadding, kRowB).Size(kInner, kRowHeight));
  shared.CH_Button_DestroyArmy = destroy;

  // Asking a region back shows the player's shield; giving one back, the rightful owner's.
  struct Return {
    ui::Ref<ui::Button>& link;
    const char* name;
    const char* op;
    const char* field;
    ui::Ref<ui::Image>& shield;
    ui::Ref<ui::Image>& arms;
    const char* shield_name;
  } returns[] = {
      {shared.CH_Button_AskReg, "CH_Button_AskReg", "CH_Region_Ask", "CH_AskReg",
       shared.CH_Panel_ASKR_ShieldColor, shared.CH_Panel_ASKR_Flag, "CH_Panel_ASKR_ShieldColor"},
      {shared.CH_Button_GiveRegBack, "CH_Button_GiveRegBack", "CH_Region_Give", "CH_GiveRegBack",
       shared.CH_Panel_GIVER_ShieldColor, shared.CH_Panel_GIVER_Flag, "CH_Panel_GIVER_ShieldColor"},
  };
  for (Return& r : returns) {
    ui::Button* b = PanelButton(s, rows, labels, r.name, r.op, r.field);
    Place(b, Pin(kTopLeft).At(kPadding, kRowB).Size(kInner, kRowHeight));
    Place(b->FindText(), Pin(kLeft).At(96, 0).Size(kInner - 112, kRowHeight));
    ui::Image* small = Shield(s, b, r.shield_name, &r.arms);
    Place(small, Pin(kLeft).At(20, 0).Size(64, 72));
    Fill(r.arms.Get(), 10, 8, 10, 14);
    r.shield = small;
    r.link = b;
  }

  shared.CH_Button_ClosePanel =
      PanelButton(s, panel, labels, "CH_Button_ClosePanel", "CH_ClosePanel", "ClosePanel",
                  palette::kPaleButton, palette::kInk);
  parts.close = shared.CH_Button_ClosePanel.Get();
  for (auto* hidden :
       {&shared.CH_Button_MoveArmy, &shared.CH_Button_DestroyArmy, &shared.CH_Button_GotoRegion,
        &shared.CH_Button_GotoNoArmy, &shared.CH_Button_AskReg, &shared.CH_Button_GiveRegBack}) {
    ui::SetShown(*hidden, false);
  }

  // The pictures the slot icons take: one hidden source per kind of building.
  ui::Object* sources = s.Create(panel, "BuildIcons");
  sources->SetShown(false);
  shared.CH_Build_Hammer_Ico = Picture(s, sources, "CH_Build_Hammer_Ico", "icons/hammer");
  shared.CH_Build_Bakery_Ico = Picture(s, sources, "CH_Build_Bakery_Ico", "icons/bakery");
  shared.CH_Build_Mine_Ico = Picture(s, sources, "CH_Build_Mine_Ico", "icons/mine");
  shared.CH_Build_Camp_Ico = Picture(s, sources, "CH_Build_Camp_Ico", "icons/camp");

  LayBuildSubPanel(s, panel, shared, labels, Russian(g));
  parts.build = shared.CHB_Panel.Get();
  parts.back = shared.CHB_Button_Back.Get();
  parts.back2 = shared.CHB_Button_Back2.Get();
  const float smallest = SmallestType(*panel);
  auto arrange = [&s, parts, smallest](ui::Vec2 root) {
    ArrangeRegionPanel(parts, root, std::abs(s.screen_mapping().scale.y), smallest);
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
constexpr Attack kAttackLow = {.card = {1240, 572},
                               .box = {480, 260},
                               .box_edge = 24,
                               .shield = Pin(kLeft).At(24, 0),
                               .name = Pin(kTopLeft).At(172, 24),
                               .plate = Pin(kTopLeft).At(172, 150),
                               .name_size = {284, 112},
                               .seal = Pin(kTop).At(0, kSidesTop + 66),
                               .seal_size = 128,
                               .swords = 84};
constexpr Attack kAttackUpright = {.card = {640, 712},
                                   .box = {274, 400},
                                   .box_edge = 0,
                                   .shield = Pin(kTop).At(0, 20),
                                   .name = Pin(kTop).At(0, 170),
                                   .plate = Pin(kTop).At(0, 290),
                                   .name_size = {250, 112},
                                   .seal = Pin(kTop).At(0, kSidesTop + 60),
                                   .seal_size = 72,
                                   .swords = 48};

// The names of one side's nodes, which are the links the records fill.
struct SideNames {
  std::string_view box, shield, arms, rim, name, plate, back, back_rim, front, front_rim, count,
      arms_link;
};
constexpr SideNames kAttacker = {"PRE_Attacker_Box",
                                 "PRE_Attacker_Shield_Color",
                                 "PRE_Attacker_Shield_Color_Ico",
                                 "PRE_Attacker_Shield_Color_Rim",
                                 "PRE_Attacker_CName_Text",
                                 "PRE_Attacker_Troops",
                                 "PRE_Attacker_TroopsShield_Color_1",
                                 "PRE_Attacker_TroopsShield_Color_1_Rim",
                                 "PRE_Attacker_TroopsShield_Color_2",
                                 "PRE_Attacker_TroopsShield_Color_2_Rim",
                                 "PRE_Attacker_TroopsCount_Text",
                                 "PRE_Attacker_Shield_ICO"};
constexpr SideNames kDefender = {"PRE_Defender_Box",
                                 "PRE_Defender_Shield_Color",
                                 "PRE_Defender_Shield_Color_Ico",
                                 "PRE_Defender_Shield_Color_Rim",
                                 "PRE_Defender_CName_Text",
                                 "PRE_Defender_Troops",
                                 "PRE_Defender_TroopsShield_Color_1",
                                 "PRE_Defender_TroopsShield_Color_1_Rim",
                                 "PRE_Defender_TroopsShield_Color_2",
                                 "PRE_Defender_TroopsShield_Color_2_Rim",
                                 "PRE_Defender_TroopsCount_Text",
                                 "PRE_Defender_Shield_ICO"};

constexpr ui::Color kSideBox{1, 1, 1, 0.18f};
constexpr ui::Color kCreamInk = palette::kCream, kWarRedFace = palette::kWarRed,
                    kPaleFace = palette::kPaleButton, kIronRim = palette::kIronDark;

constexpr int kSideNodes = 11;
// `left`: the attacker's box, at the card's left; the defender's is at its right.
constexpr std::array<Node, kSideNodes> Side(const Attack& a, const SideNames& n, bool left) {
  const float x = left ? kPadding + a.box_edge : a.card.x - kPadding - a.box_edge - a.box.x;
  return {{
      {.name = n.box,
       .parent = "PRA_Panel",
       .style = Style::kWell,
       .spot = Pin(kTopLeft).At(x, kSidesTop),
       .size = a.box,
       .tint = &kSideBox},
      // The shield leaves room under it for a country's name on two lines («Графство
      // Португалия») clear of the troops' plate.
      {.name = n.shield,
       .parent = n.box,
       .style = Style::kPicture,
       .spot = a.shield,
       .size = {128, 142},
       .link = n.shield,
       .picture = "icons/region_shield"},
      {.name = n.arms,
       .parent = n.shield,
       .style = Style::kPicture,
       .link = n.arms_link,
       .inset = {21, 16, 21, 30}},
      {.name = n.rim,
       .parent = n.shield,
       .style = Style::kPicture,
       .picture = "icons/region_shield_rim"},
      {.name = n.name,
       .parent = n.box,
       .style = Style::kHeading,
       .spot = a.name,
       .size = a.name_size,
       .link = n.name,
       .font = 44},
      {.name = n.plate,
       .parent = n.box,
       .style = Style::kPlate,
       .spot = a.plate,
       .size = {250, 84},
       .radius = 12},
      {.name = n.back,
       .parent = n.plate,
       .style = Style::kPicture,
       .spot = Pin(kLeft).At(14, -8),
       .size = {40, 44},
       .link = n.back,
       .picture = "icons/region_shield"},
      {.name = n.back_rim,
       .parent = n.back,
       .style = Style::kPicture,
       .picture = "icons/region_shield_rim"},
      {.name = n.front,
       .parent = n.plate,
       .style = Style::kPicture,
       .spot = Pin(kLeft).At(32, 8),
       .size = {40, 44},
       .link = n.front,
       .picture = "icons/region_shield"},
      {.name = n.front_rim,
       .parent = n.front,
       .style = Style::kPicture,
       .picture = "icons/region_shield_rim"},
      {.name = n.count,
       .parent = n.plate,
       .style = Style::kFigure,
       .spot = Pin(kLeft).At(84, 0),
       .size = {150, 84},
       .link = n.count,
       .tint = &kCreamInk},
  }};
}

constexpr std::array<Node, 7 + 2 * kSideNodes> PreAttack(const Attack& a) {
  const float inside = a.card.x - 2 * kPadding;
  const float button = (inside - 24) / 2;
  std::array<Node, 7 + 2 * kSideNodes> nodes = {{
      {.name = "PRA_Panel",
       .style = Style::kFramedCard,
       .spot = Pin(kCenter),
       .size = a.card,
       .link = "PRA_Panel",
       .hidden = true},
      // The attacked region's name, over a divider.
      {.name = "PRA_Title",
       .parent = "PRA_Panel",
       .style = Style::kHeading,
       .spot = Pin(kTop).At(0, kPadding),
       .size = {inside, 64},
       .link = "PRA_Title"},
      {.name = "Divider",
       .parent = "PRA_Panel",
       .style = Style::kDivider,
       .spot = Pin(kTop).At(0, kPadding + 76),
       .size = {inside, 3}},
  }};
  const auto attacker = Side(a, kAttacker, true), defender = Side(a, kDefender, false);
  for (int i = 0; i < kSideNodes; ++i) {
    nodes[3 + i] = attacker[i];
    nodes[3 + kSideNodes + i] = defender[i];
  }
  constexpr int kRest = 3 + 2 * kSideNodes;
  // Crossed swords between the two sides.
  nodes[kRest] = {.name = "Seal",
                  .parent = "PRA_Panel",
                  .style = Style::kEmblem,
                  .spot = a.seal,
                  .size = {a.seal_size, a.seal_size},
                  .tint = &kWarRedFace,
                  .rim = &kIronRim};
  nodes[kRest + 1] = {.name = "Swords",
                      .parent = "Seal",
                      .style = Style::kPicture,
                      .spot = Pin(kCenter),
                      .size = {a.swords, a.swords},
                      .picture = "icons/swords",
                      .tint = &kCreamInk};
  nodes[kRest + 2] = {.name = "PRA_But_Cancel",
                      .parent = "PRA_Panel",
                      .style = Style::kQuiet,
                      .spot = Pin(kBottomLeft).At(kPadding, -kPadding),
                      .size = {button, kAttackTap},
                      .link = "PRA_But_Cancel",
                      .op = "PreAttack_Cancel",
                      .key = "PreAttack_Cancel",
                      .font = 38,
                      .tint = &kPaleFace,
                      .rim = &kIronRim};
  nodes[kRest + 3] = {.name = "PRA_But_Attack",
                      .parent = "PRA_Panel",
                      .style = Style::kDanger,
                      .spot = Pin(kBottomRight).At(-kPadding, -kPadding),
                      .size = {button, kAttackTap},
                      .link = "PRA_But_Attack",
                      .op = "PreAttack_Attack",
                      .key = "PreAttack_Attack",
                      .font = 38};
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
