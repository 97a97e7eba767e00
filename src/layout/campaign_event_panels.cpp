// The war-declared panel and the notice panel that an event entry opens, and the links to the
// offer card; shared by every entry: the event template links to them and its copies keep those
// links.
#include <array>

#include "core/general_scr.h"
#include "events/event_scr.h"
#include "layout/campaign_parts.h"
#include "layout/card_room.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kPad = 36;
constexpr float kButtonHeight = 104;

constexpr int kSlotsPerSide = 6;

// Above the bar, centred in what is left of the screen.
constexpr float kAboveBar = 1080 - 128;

// A panel's answer: its caption kept off the button's edge.
Node Answer(std::string_view name, std::string_view parent, Style style, std::string_view op,
            Spot spot, ui::Vec2 size, bool hidden, float smallest = 0,
            const ui::Color* rim = nullptr) {
  Node n = Part(name, parent, style, spot.Size(size.x, size.y))
               .Link(hidden ? name : std::string_view{})
               .Op(op)
               .Key(name)
               .Font(34)
               .CaptionWithin({16, 4, 16, 4})
               .Fits({.smallest = smallest})
               .Hidden(hidden);
  n.rim = rim;
  return n;
}

// The war-declared panel: a red title band, then the aggressors and the defenders, each side in
// a box of shield slots with the button that joins (or calls allies to) that side under it, and
// the verdict (ok / ignore) with the way to the war on the map. On wide windows the sides stand
// left and right with the verdict under them; on a low window (a phone held sideways) each side's
// slots run in one row and its button shares a row with the verdict; on an upright one the sides
// stand one over the other in a narrow card.
struct SlotGrid {
  int columns;
  ui::Vec2 slot;
  float gap, row_gap;
};
struct WarArrangement {
  ui::Vec2 card;
  float band;          // the title band's height
  float x[2];          // each side's left edge
  float caption_y[2];  // each side's caption, its box and the names under the box
  float caption_high;
  float box_y[2];
  ui::Vec2 box;
  float names_y[2];
  float names_high;
  float button_y[2];  // each side's own answer
  float button_wide;
  float verdict_x[2];  // the way to the map (left), the verdict (right)
  float verdict_y;
  float verdict_wide;
  float versus_y;  // the disc between the sides, by its centre
  float versus;
  float versus_swords;
  float title;  // the title's type, and the swords beside it
  float swords_x;
  float swords;
  float names_type;
  // How far the answers' captions shrink to keep to one line before they wrap (0: not at all).
  float smallest;
};

constexpr SlotGrid kBigSlots = {3, {118, 134}, 22, 16};
constexpr SlotGrid kRowOfSlots = {6, {70, 80}, 12, 10};
constexpr float BoxHigh(const SlotGrid& g) {
  const int rows = (kSlotsPerSide + g.columns - 1) / g.columns;
  return rows * g.slot.y + (rows + 1) * g.row_gap;
}

constexpr WarArrangement Wide() {
  constexpr float width = 1320, middle = 150, band = 118;
  constexpr float box_wide = (width - 2 * kPad - middle) / 2, right = kPad + box_wide + middle;
  constexpr float caption = band + 18, box = caption + 60, box_high = BoxHigh(kBigSlots);
  constexpr float names = box + box_high + 10, button = box + box_high + 40 + 24;
  constexpr float verdict = button + kButtonHeight + 20;
  return {.card = {width, verdict + kButtonHeight + kPad},
          .band = band,
          .x = {kPad, right},
          .caption_y = {caption, caption},
          .caption_high = 56,
          .box_y = {box, box},
          .box = {box_wide, box_high},
          .names_y = {names, names},
          .names_high = 40,
          .button_y = {button, button},
          .button_wide = box_wide,
          .verdict_x = {kPad, right},
          .verdict_y = verdict,
          .verdict_wide = box_wide,
          .versus_y = box + box_high / 2,
          .versus = 116,
          .versus_swords = 72,
          .title = 48,
          .swords_x = 330,
          .swords = 60,
          .names_type = 28,
          .smallest = 0};
}
constexpr WarArrangement Low() {
  constexpr float width = 1700, middle = 150, band = 64;
  constexpr float box_wide = (width - 2 * kPad - middle) / 2, right = kPad + box_wide + middle;
  constexpr float caption = band + 6, box = caption + 44, box_high = BoxHigh(kRowOfSlots);
  constexpr float names = box + box_high + 4, buttons = names + 34 + 10;
  constexpr float half = (box_wide - 16) / 2;
  return {.card = {width, buttons + kButtonHeight + 20},
          .band = band,
          .x = {kPad, right},
          .caption_y = {caption, caption},
          .caption_high = 44,
          .box_y = {box, box},
          .box = {box_wide, box_high},
          .names_y = {names, names},
          .names_high = 34,
          .button_y = {buttons, buttons},
          .button_wide = half,
          .verdict_x = {kPad + half + 16, right + half + 16},
          .verdict_y = buttons,
          .verdict_wide = half,
          .versus_y = box + box_high / 2,
          .versus = 80,
          .versus_swords = 50,
          .title = 44,
          .swords_x = 330,
          .swords = 48,
          .names_type = 30,
          .smallest = 34};
}
constexpr WarArrangement Upright() {
  constexpr float width = 600, band = 100, wide = width - 2 * kPad;
  constexpr float box_high = BoxHigh(kRowOfSlots);
  // One side from its caption down to its button, and the disc between the two sides.
  constexpr float side = 44 + 4 + box_high + 4 + 34 + 4 + kButtonHeight, between = 72;
  constexpr float a = band + 18, d = a + side + between;
  constexpr float verdict = d + side + 16;
  return {.card = {width, verdict + kButtonHeight + kPad},
          .band = band,
          .x = {kPad, kPad},
          .caption_y = {a, d},
          .caption_high = 44,
          .box_y = {a + 48, d + 48},
          .box = {wide, box_high},
          .names_y = {a + 52 + box_high, d + 52 + box_high},
          .names_high = 34,
          .button_y = {a + 90 + box_high, d + 90 + box_high},
          .button_wide = wide,
          .verdict_x = {kPad, kPad + (wide + 16) / 2},
          .verdict_y = verdict,
          .verdict_wide = (wide - 16) / 2,
          .versus_y = a + side + between / 2,
          .versus = 64,
          .versus_swords = 40,
          .title = 40,
          .swords_x = 236,
          .swords = 48,
          .names_type = 28,
          .smallest = 26};
}
constexpr WarArrangement kWarWide = Wide(), kWarLow = Low(), kWarUpright = Upright();

Node SideCaption(const WarArrangement& a, std::string_view field, int k) {
  const Spot at = Pin(kTopLeft).At(a.x[k], a.caption_y[k]).Size(a.box.x, a.caption_high);
  return Part(field, "WD_Panel", Style::kHeading, at).Key(field).Font(40);
}
Node SideBox(const WarArrangement& a, std::string_view name, int k) {
  return Part(name, "WD_Panel", Style::kTray,
              Pin(kTopLeft).At(a.x[k], a.box_y[k]).Size(a.box.x, a.box.y));
}
Node SideNames(const WarArrangement& a, std::string_view name, int k) {
  const Spot at = Pin(kTopLeft).At(a.x[k], a.names_y[k]).Size(a.box.x, a.names_high);
  return Part(name, "WD_Panel", Style::kNote, at).Link(name).Font(a.names_type);
}
Node SideAnswer(const WarArrangement& a, std::string_view name, std::string_view op, int k) {
  return Answer(name, "WD_Panel", Style::kDanger, op, Pin(kTopLeft).At(a.x[k], a.button_y[k]),
                {a.button_wide, kButtonHeight}, true, a.smallest);
}
Node Verdict(const WarArrangement& a, std::string_view name, Style style, std::string_view op,
             int k, bool hidden, const ui::Color* rim = nullptr) {
  return Answer(name, "WD_Panel", style, op, Pin(kTopLeft).At(a.verdict_x[k], a.verdict_y),
                {a.verdict_wide, kButtonHeight}, hidden, a.smallest, rim);
}
Node Swords(std::string_view parent, Spot at, float size) {
  return Part("Swords", parent, Style::kPicture, at.Size(size, size))
      .Picture("icons/swords")
      .Tint(palette::kCream);
}

// Each side's own answer sits under that side; the player's side is the first one when the
// player declared the war, the second one when the war was declared on the player. Beside the
// verdict, where the war is: the panel goes away unanswered and the map shows it.
std::array<Node, 20> WarPanel(const WarArrangement& a) {
  const Spot band_swords = Pin(kCenter).Pivot(kCenter);
  return {{
      Part("WD_Panel", "", Style::kCard,
           Pin(kTop).At(0, (kAboveBar - a.card.y) / 2).Size(a.card.x, a.card.y))
          .Link("WD_Panel")
          .Hidden(),
      Part("WD_TitleBand", "WD_Panel", Style::kBand,
           Pin(kTop).At(0, 6).Size(a.card.x - 12, a.band - 6)),
      Part("WD_WarDiclarated_Str", "WD_TitleBand", Style::kHeading)
          .Key("WD_WarDiclarated_Str")
          .Font(a.title)
          .Tint(palette::kCream),
      Swords("WD_TitleBand", band_swords.At(-a.swords_x, 0), a.swords),
      Swords("WD_TitleBand", band_swords.At(a.swords_x, 0), a.swords),
      SideCaption(a, "WD_Agressors", 0),
      SideBox(a, "WD_Agressors_Box", 0),
      SideNames(a, "WD_Agressors_Names", 0),
      SideCaption(a, "WD_Defenders", 1),
      SideBox(a, "WD_Defenders_Box", 1),
      SideNames(a, "WD_Defenders_Names", 1),
      Part("WD_Versus", "WD_Panel", Style::kEmblem,
           Pin(kTop).Pivot(kCenter).At(0, a.versus_y).Size(a.versus, a.versus))
          .Tint(palette::kWarRed)
          .Rim(palette::kIronDark),
      Swords("WD_Versus", Pin(kCenter), a.versus_swords),
      SideAnswer(a, "WD_But_JoinA", "BUT_Join_A", 0),
      SideAnswer(a, "WD_But_CallAllies", "BUT_CallAllies", 0),
      SideAnswer(a, "WD_But_JoinP", "BUT_Join_P", 1),
      SideAnswer(a, "WD_But_AskAllies", "BUT_AskAlliesHelp", 1),
      Verdict(a, "WD_But_Show", Style::kQuiet, "WD_ShowOnMap", 0, false),
      Verdict(a, "WD_But_Ok", Style::kPrimary, "BUT_OkWar", 1, true, &palette::kBrassDark),
      Verdict(a, "WD_But_Ignore", Style::kQuiet, "BUT_IgnoreWar", 1, true),
  }};
}
const auto kWarPanel = WarPanel(kWarWide);
const auto kWarPanelLow = WarPanel(kWarLow);
const auto kWarPanelUpright = WarPanel(kWarUpright);

// A side's six shield slots, each a faint empty shield with the country's shield (body and
// emblem, hidden until filled) over it.
void FillSlots(ui::Scene& s, ui::Object* box, const std::string& side,
               std::vector<ui::Ref<ui::Image>>& colors, std::vector<ui::Ref<ui::Image>>& icons) {
  constexpr ui::Color kEmptySlot{0.86f, 0.78f, 0.58f, 0.55f};
  for (int k = 0; k < kSlotsPerSide; ++k) {
    Picture(s, box, "EmptySlot", "icons/region_shield", kEmptySlot);
    const std::string n = std::to_string(k);
    ui::Image* body = Picture(s, box, side + "_Color_" + n, "icons/region_shield");
    body->SetShown(false);
    ui::Image* emblem = Picture(s, body, side + "_Ico_" + n, "");
    Fill(emblem, 16, 12, 16, 24);
    Fill(Picture(s, body, "Rim", "icons/region_shield_rim"));
    colors.push_back(body);
    icons.push_back(emblem);
  }
}

// Puts a side's slots (each an empty shield and the country's over it) in the arrangement's grid.
void PlaceSlots(ui::Object* box, const SlotGrid& g) {
  const float row_width = g.columns * g.slot.x + (g.columns - 1) * g.gap;
  const float left = (box->rect.size.x - row_width) / 2;
  const auto& slots = box->children();
  for (size_t i = 0; i < slots.size(); ++i) {
    const int k = static_cast<int>(i / 2);
    const float x = left + (k % g.columns) * (g.slot.x + g.gap);
    const float y = g.row_gap + (k / g.columns) * (g.slot.y + g.row_gap);
    Place(slots[i].get(), Pin(kTopLeft).At(x, y).Size(g.slot.x, g.slot.y));
  }
}

void LayWarPanel(ui::Scene& s, GeneralScr& g, EventScr& e, Labels& labels) {
  const Sheet war = BuildSheet(s, nullptr, kWarPanel, {LinksOf(e)}, labels);
  FillSlots(s, war["WD_Agressors_Box"], "WD_Agressors", e.WD_Agressors_Color, e.WD_Agressors_Ico);
  FillSlots(s, war["WD_Defenders_Box"], "WD_Defenders", e.WD_Defenders_Color, e.WD_Defenders_Ico);
  for (const char* box : {"WD_Agressors_Box", "WD_Defenders_Box"}) PlaceSlots(war[box], kBigSlots);
  if (!g.screen) return;
  g.screen->OnShape([war, &s](ui::Vec2 root) {
    const std::span<const Node> table = ArrangeOverMap(
        war, {kWarPanel, kWarPanelLow, kWarPanelUpright}, root, s.screen_mapping().scale.y);
    const SlotGrid& slots = table.data() == kWarPanel.data() ? kBigSlots : kRowOfSlots;
    for (const char* box : {"WD_Agressors_Box", "WD_Defenders_Box"}) PlaceSlots(war[box], slots);
  });
}

// The notice panel: a warning sign, the shortage and what to do about it, and Accept. On a low
// window (a phone held sideways) the sign stands beside the message; on an upright one the card
// is narrow and the message taller.
struct NoticeArrangement {
  ui::Vec2 card;
  Spot sign;
  Spot plate;
  ui::Vec2 plate_size;
  float message;  // the message's type
};
constexpr NoticeArrangement kNoticeWide = {.card = {1100, 560},
                                           .sign = Pin(kTop).At(0, kPad),
                                           .plate = Pin(kTop).At(0, kPad + 124),
                                           .plate_size = {1100 - 2 * kPad, 220},
                                           .message = 38};
constexpr NoticeArrangement kNoticeLow = {.card = {1100, 400},
                                          .sign = Pin(kTopLeft).At(kPad, kPad),
                                          .plate = Pin(kTopLeft).At(kPad + 128, kPad),
                                          .plate_size = {1100 - 3 * kPad - 128, 204},
                                          .message = 34};
constexpr NoticeArrangement kNoticeUpright = {.card = {600, 704},
                                              .sign = Pin(kTop).At(0, kPad),
                                              .plate = Pin(kTop).At(0, kPad + 124),
                                              .plate_size = {600 - 2 * kPad, 380},
                                              .message = 32};

std::array<Node, 6> NoticePanel(const NoticeArrangement& a) {
  return {{
      Part("NE_Panel", "", Style::kCard,
           Pin(kTop).At(0, (kAboveBar - a.card.y) / 2).Size(a.card.x, a.card.y))
          .Link("NE_Panel")
          .Hidden(),
      Part("NE_Sign", "NE_Panel", Style::kWarningSign, a.sign.Size(104, 104)),
      Part("NE_Sign_Mark", "NE_Sign", Style::kHeading).Text("!").Font(72),
      Part("NE_TextPlate", "NE_Panel", Style::kTray, a.plate.Size(a.plate_size.x, a.plate_size.y)),
      Part("NE_MainText", "NE_TextPlate", Style::kBody)
          .Link("NE_MainText")
          .Font(a.message)
          .Within({24, 12, 24, 12}),
      Answer("NE_But_Accept", "NE_Panel", Style::kGift, "BUT_NE_Accept", Pin(kBottom).At(0, -kPad),
             {508, kButtonHeight}, false),
  }};
}
const auto kNoticePanel = NoticePanel(kNoticeWide);
const auto kNoticePanelLow = NoticePanel(kNoticeLow);
const auto kNoticePanelUpright = NoticePanel(kNoticeUpright);

void LayNoticePanel(ui::Scene& s, GeneralScr& g, EventScr& e, Labels& labels) {
  const Sheet notice = BuildSheet(s, nullptr, kNoticePanel, {LinksOf(e)}, labels);
  if (!g.screen) return;
  g.screen->OnShape([notice, &s](ui::Vec2 root) {
    ArrangeOverMap(notice, {kNoticePanel, kNoticePanelLow, kNoticePanelUpright}, root,
                   s.screen_mapping().scale.y);
  });
}

}  // namespace

void LayEventPanels(ui::Scene& s, GeneralScr& g, const SharedLinks& shared, Labels& labels) {
  ui::Object* prefab = g.EventsPrefab.Get();
  EventScr* e = prefab ? prefab->record_as<EventScr>() : nullptr;
  if (!e) return;
  LayWarPanel(s, g, *e, labels);
  LayNoticePanel(s, g, *e, labels);
  // Offers, the answers to region requests and the end of the game are read on the offer card,
  // which also warns before neutral land: the one card another country speaks on.
  e->DO_Panel = shared.PRE_M_A_N_Panel;
  e->DO_name = shared.PRE_M_A_N_Name;
  e->DO_Color = shared.PRE_M_A_N_Shield;
  e->DO_Ico = shared.PRE_M_A_N_Color;
  e->DO_MainText = shared.PRE_M_A_N_MainText;
  e->DO_But_JustAccept = shared.DO_But_JustAccept;
  e->DO_But_Accept = shared.DO_But_Accept;
  e->DO_But_Reject = shared.DO_But_Reject;
  e->DO_But_MainMenu = shared.DO_But_MainMenu;
  e->DO_But_Continue = shared.DO_But_Continue;
  e->PRE_M_A_N_But_Cancel = shared.PRE_M_A_N_But_Cancel;
  e->PRE_M_A_N_But_Diplomacy = shared.PRE_M_A_N_But_Diplomacy;
  e->PRE_M_A_N_But_War = shared.PRE_M_A_N_But_War;
}

}  // namespace layout
