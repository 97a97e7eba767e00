// The shared region and army panel on the right of the map, with its build sub-panel, and the
// pre-attack panel that compares the two sides before the player's army attacks. The records fill
// them (which buttons show, what the lines say); this file lays them out and keeps the panel's
// title naming what it shows.
#include <algorithm>

#include "layout/campaign_parts.h"
#include "layout/panel_registry.h"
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

constexpr float kAttackWidth = 1240, kAttackHeight = 760, kAttackButtonHeight = 120;

// The pre-attack card opens while the army panel is up: it takes the room the panel leaves
// beside or above it, in the middle of the map there, where it reads at the phone's goals; where
// it cannot, it takes the whole room above the bar over the panel.
void ArrangePreAttack(ui::Object* card, const ui::Object* beside, ui::Vec2 root, float pixels,
                      float smallest) {
  const float bar = ShapeOfBar(root).ScreenHeight();
  float right = 0, bottom = 0;
  if (beside) PanelInsets(*beside, right, bottom);
  const float need = std::max(kGoalTextPixels / (smallest * pixels),
                              kGoalTapPixels / (kAttackButtonHeight * pixels));
  auto fit = [&](float r, float b) {
    return std::min({std::max(1.0f, need), (root.x - r - 2 * kMargin) / kAttackWidth,
                     (root.y - bar - b - 2 * kMargin) / kAttackHeight});
  };
  if (fit(right, bottom) < need) right = bottom = 0;
  const float scale = fit(right, bottom);
  Place(card, Pin(kCenter).At(-right / 2, -(bar + bottom) / 2).Size(kAttackWidth, kAttackHeight));
  card->rect.scale = {scale, scale};
}

}  // namespace

void LayPreAttackPanel(ui::Scene& s, GeneralScr& g, SharedLinks& shared, Labels& labels) {
  constexpr float kWidth = kAttackWidth;
  constexpr float kSide = 480, kSideHeight = 400, kSidesTop = kPadding + 96;
  ui::Image* card = BorderedCard(s, nullptr, "PRA_Panel");
  card->SetShown(false);
  shared.PRA_Panel = card;

  // The attacked region's name, over a divider.
  ui::Text* title = Label(s, card, "PRA_Title", "", 48);
  Place(title, Pin(kTop).At(0, kPadding).Size(kWidth - 2 * kPadding, 64));
  shared.PRA_Title = title;
  Divider(s, card, kPadding + 76, kWidth - 2 * kPadding);
  struct Side {
    const char* prefix;
    float x;
    ui::Ref<ui::Image>& shield;
    ui::Ref<ui::Image>& arms;
    ui::Ref<ui::Image>& troop_back;
    ui::Ref<ui::Image>& troop_front;
    ui::Ref<ui::Text>& troops;
    ui::Ref<ui::Text>& name;
  } sides[] = {
      {"PRE_Attacker", kPadding + 24, shared.PRE_Attacker_Shield_Color,
       shared.PRE_Attacker_Shield_ICO, shared.PRE_Attacker_TroopsShield_Color_1,
       shared.PRE_Attacker_TroopsShield_Color_2, shared.PRE_Attacker_TroopsCount_Text,
       shared.PRE_Attacker_CName_Text},
      {"PRE_Defender", kWidth - kPadding - 24 - kSide, shared.PRE_Defender_Shield_Color,
       shared.PRE_Defender_Shield_ICO, shared.PRE_Defender_TroopsShield_Color_1,
       shared.PRE_Defender_TroopsShield_Color_2, shared.PRE_Defender_TroopsCount_Text,
       shared.PRE_Defender_CName_Text},
  };
  for (Side& side : sides) {
    const std::string p = side.prefix;
    ui::Image* box = Plate(s, card, p + "_Box", {1, 1, 1, 0.18f}, 14);
    box->outline = palette::kParchmentEdge;
    box->outline_width = 2;
    Place(box, Pin(kTopLeft).At(side.x, kSidesTop).Size(kSide, kSideHeight));
    // The shield leaves room under it for a country's name on two lines («Графство Португалия»)
    // clear of the troops' plate.
    ui::Image* shield = Shield(s, box, p + "_Shield_Color", &side.arms);
    Place(shield, Pin(kTop).At(0, 20).Size(128, 142));
    Fill(side.arms.Get(), 21, 16, 21, 30);
    side.shield = shield;
    ui::Text* name = Label(s, box, p + "_CName_Text", "", 44);
    Place(name, Pin(kTop).At(0, 170).Size(kSide - 24, 112));
    side.name = name;
    ui::Image* plate = Plate(s, box, p + "_Troops", palette::kPlateStrong, 12);
    Place(plate, Pin(kTop).At(0, 290).Size(250, 84));
    ui::Image* back = Shield(s, plate, p + "_TroopsShield_Color_1", nullptr);
    Place(back, Pin(kLeft).At(14, -8).Size(40, 44));
    ui::Image* front = Shield(s, plate, p + "_TroopsShield_Color_2", nullptr);
    Place(front, Pin(kLeft).At(32, 8).Size(40, 44));
    side.troop_back = back;
    side.troop_front = front;
    ui::Text* count = Label(s, plate, p + "_TroopsCount_Text", "", 46, palette::kCream);
    Place(count, Pin(kLeft).At(84, 0).Size(150, 84));
    side.troops = count;
  }
  // Crossed swords between the two sides.
  ui::Image* seal = Plate(s, card, "Seal", palette::kWarRed, 64);
  seal->outline = palette::kIronDark;
  seal->outline_width = 3;
  Place(seal, Pin(kTop).At(0, kSidesTop + 120).Size(128, 128));
  Place(Picture(s, seal, "Swords", "icons/swords", palette::kCream), Pin(kCenter).Size(84, 84));

  const float w = (kWidth - 2 * kPadding - 24) / 2;
  ui::Button* cancel = PanelButton(s, card, labels, "PRA_But_Cancel", "PreAttack_Cancel",
                                   "PreAttack_Cancel", palette::kPaleButton, palette::kInk);
  Place(cancel, Pin(kBottomLeft).At(kPadding, -kPadding).Size(w, kAttackButtonHeight));
  ui::Button* attack = PanelButton(s, card, labels, "PRA_But_Attack", "PreAttack_Attack",
                                   "PreAttack_Attack", palette::kWarRed);
  Place(attack, Pin(kBottomRight).At(-kPadding, -kPadding).Size(w, kAttackButtonHeight));
  for (ui::Button* b : {cancel, attack}) b->FindText()->font_size = 38;
  shared.PRA_But_Cancel = cancel;
  shared.PRA_But_Attack = attack;
  // After the army panel has taken the window's shape.
  const float smallest = SmallestType(*card);
  auto arrange = [&s, card = ui::Ref<ui::Object>(card),
                  beside = ui::Ref<ui::Object>(shared.CH_Panel.Get()), smallest](ui::Vec2 root) {
    if (card)
      ArrangePreAttack(card.Get(), beside.Get(), root, std::abs(s.screen_mapping().scale.y),
                       smallest);
  };
  if (g.screen) {
    g.screen->OnShape(arrange);
  } else {
    arrange(s.root().rect.size);
  }
}

}  // namespace layout
