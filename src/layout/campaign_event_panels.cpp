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

// The war-declared panel: a red title band, then the aggressors left and the defenders right,
// each side in a box of shield slots with the button that joins (or calls allies to) that side
// under it, and the verdict (ok / ignore) at the bottom.
constexpr float kWarWidth = 1320;
constexpr float kTitleBand = 118;
constexpr float kSideCaptionY = kTitleBand + 18;
constexpr float kBoxY = kSideCaptionY + 60;
constexpr float kMiddle = 150;
constexpr float kBoxWidth = (kWarWidth - 2 * kPad - kMiddle) / 2;
constexpr float kSlotW = 118, kSlotH = 134, kSlotGap = 22;
constexpr float kBoxHeight = 2 * kSlotH + 3 * 16;
constexpr float kNamesHeight = 40;
constexpr float kSideButtonY = kBoxY + kBoxHeight + kNamesHeight + 24;
constexpr float kVerdictY = kSideButtonY + kButtonHeight + 20;
constexpr float kWarHeight = kVerdictY + kButtonHeight + kPad;
constexpr int kSlotsPerSide = 6;

// Above the bar, centred in what is left of the screen.
constexpr float kAboveBar = 1080 - 128;

// A panel's answer: its caption kept off the button's edge.
constexpr Node Answer(std::string_view name, std::string_view parent, Style style,
                      std::string_view op, Spot spot, ui::Vec2 size, bool hidden,
                      const ui::Color* rim = nullptr) {
  return {.name = name,
          .parent = parent,
          .style = style,
          .spot = spot,
          .size = size,
          .link = hidden ? name : std::string_view{},
          .op = op,
          .key = name,
          .font = 34,
          .caption_inset = {16, 4, 16, 4},
          .rim = rim,
          .hidden = hidden};
}

constexpr float kRight = kPad + kBoxWidth + kMiddle;

// One side of the war: its caption, its box (which holds the side's shield slots) and the names
// of its countries under the box.
constexpr Node SideCaption(std::string_view field, float x) {
  return {.name = field,
          .parent = "WD_Panel",
          .style = Style::kHeading,
          .spot = Pin(kTopLeft).At(x, kSideCaptionY),
          .size = {kBoxWidth, 56},
          .key = field,
          .font = 40};
}
constexpr Node SideBox(std::string_view name, float x) {
  return {.name = name,
          .parent = "WD_Panel",
          .style = Style::kTray,
          .spot = Pin(kTopLeft).At(x, kBoxY),
          .size = {kBoxWidth, kBoxHeight}};
}
constexpr Node SideNames(std::string_view name, float x) {
  return {.name = name,
          .parent = "WD_Panel",
          .style = Style::kNote,
          .spot = Pin(kTopLeft).At(x, kBoxY + kBoxHeight + 10),
          .size = {kBoxWidth, kNamesHeight},
          .link = name};
}

constexpr Spot kSideButton = Pin(kTopLeft).At(kPad, kSideButtonY);
constexpr Spot kRightSideButton = Pin(kTopLeft).At(kRight, kSideButtonY);
constexpr Spot kVerdict = Pin(kTopLeft).At(kPad, kVerdictY);
constexpr Spot kRightVerdict = Pin(kTopLeft).At(kRight, kVerdictY);
constexpr ui::Vec2 kAnswer = {kBoxWidth, kButtonHeight};

// Each side's own answer sits under that side; the player's side is the left one when the
// player declared the war, the right one when the war was declared on the player. Left of the
// verdict, where the war is: the panel goes away unanswered and the map shows it.
constexpr Node kWarPanel[] = {
    {.name = "WD_Panel",
     .style = Style::kCard,
     .spot = Pin(kTop).At(0, (kAboveBar - kWarHeight) / 2),
     .size = {kWarWidth, kWarHeight},
     .link = "WD_Panel",
     .hidden = true},
    {.name = "WD_TitleBand",
     .parent = "WD_Panel",
     .style = Style::kBand,
     .spot = Pin(kTop).At(0, 6),
     .size = {kWarWidth - 12, kTitleBand - 6}},
    {.name = "WD_WarDiclarated_Str",
     .parent = "WD_TitleBand",
     .style = Style::kHeading,
     .key = "WD_WarDiclarated_Str",
     .tint = &palette::kCream},
    {.name = "Swords",
     .parent = "WD_TitleBand",
     .style = Style::kPicture,
     .spot = Pin(kCenter).Pivot(kCenter).At(-330, 0),
     .size = {60, 60},
     .picture = "icons/swords",
     .tint = &palette::kCream},
    {.name = "Swords",
     .parent = "WD_TitleBand",
     .style = Style::kPicture,
     .spot = Pin(kCenter).Pivot(kCenter).At(330, 0),
     .size = {60, 60},
     .picture = "icons/swords",
     .tint = &palette::kCream},
    SideCaption("WD_Agressors", kPad),
    SideBox("WD_Agressors_Box", kPad),
    SideNames("WD_Agressors_Names", kPad),
    SideCaption("WD_Defenders", kRight),
    SideBox("WD_Defenders_Box", kRight),
    SideNames("WD_Defenders_Names", kRight),
    {.name = "WD_Versus",
     .parent = "WD_Panel",
     .style = Style::kEmblem,
     .spot = Pin(kTop).Pivot(kCenter).At(0, kBoxY + kBoxHeight / 2),
     .size = {116, 116},
     .tint = &palette::kWarRed,
     .rim = &palette::kIronDark},
    {.name = "Swords",
     .parent = "WD_Versus",
     .style = Style::kPicture,
     .spot = Pin(kCenter),
     .size = {72, 72},
     .picture = "icons/swords",
     .tint = &palette::kCream},
    Answer("WD_But_JoinA", "WD_Panel", Style::kDanger, "BUT_Join_A", kSideButton, kAnswer, true),
    Answer("WD_But_CallAllies", "WD_Panel", Style::kDanger, "BUT_CallAllies", kSideButton, kAnswer,
           true),
    Answer("WD_But_JoinP", "WD_Panel", Style::kDanger, "BUT_Join_P", kRightSideButton, kAnswer,
           true),
    Answer("WD_But_AskAllies", "WD_Panel", Style::kDanger, "BUT_AskAlliesHelp", kRightSideButton,
           kAnswer, true),
    Answer("WD_But_Show", "WD_Panel", Style::kQuiet, "WD_ShowOnMap", kVerdict, kAnswer, false),
    Answer("WD_But_Ok", "WD_Panel", Style::kPrimary, "BUT_OkWar", kRightVerdict, kAnswer, true,
           &palette::kBrassDark),
    Answer("WD_But_Ignore", "WD_Panel", Style::kQuiet, "BUT_IgnoreWar", kRightVerdict, kAnswer,
           true),
};

// A side's six shield slots, each a faint empty shield with the country's shield (body and
// emblem, hidden until filled) over it.
void FillSlots(ui::Scene& s, ui::Object* box, const std::string& side,
               std::vector<ui::Ref<ui::Image>>& colors, std::vector<ui::Ref<ui::Image>>& icons) {
  constexpr ui::Color kEmptySlot{0.86f, 0.78f, 0.58f, 0.55f};
  const float row_width = 3 * kSlotW + 2 * kSlotGap;
  for (int k = 0; k < kSlotsPerSide; ++k) {
    const float sx = (kBoxWidth - row_width) / 2 + (k % 3) * (kSlotW + kSlotGap);
    const float sy = 16 + (k / 3) * (kSlotH + 16);
    ui::Image* empty = Picture(s, box, "EmptySlot", "icons/region_shield", kEmptySlot);
    Place(empty, Pin(kTopLeft).At(sx, sy).Size(kSlotW, kSlotH));
    const std::string n = std::to_string(k);
    ui::Image* body = Picture(s, box, side + "_Color_" + n, "icons/region_shield");
    Place(body, Pin(kTopLeft).At(sx, sy).Size(kSlotW, kSlotH));
    body->SetShown(false);
    ui::Image* emblem = Picture(s, body, side + "_Ico_" + n, "");
    Fill(emblem, 16, 12, 16, 24);
    Fill(Picture(s, body, "Rim", "icons/region_shield_rim"));
    colors.push_back(body);
    icons.push_back(emblem);
  }
}

void LayWarPanel(ui::Scene& s, EventScr& e, Labels& labels) {
  const Sheet war = BuildSheet(s, nullptr, kWarPanel, {LinksOf(e)}, labels);
  FillSlots(s, war["WD_Agressors_Box"], "WD_Agressors", e.WD_Agressors_Color, e.WD_Agressors_Ico);
  FillSlots(s, war["WD_Defenders_Box"], "WD_Defenders", e.WD_Defenders_Color, e.WD_Defenders_Ico);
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

constexpr std::array<Node, 6> NoticePanel(const NoticeArrangement& a) {
  return {{
      {.name = "NE_Panel",
       .style = Style::kCard,
       .spot = Pin(kTop).At(0, (kAboveBar - a.card.y) / 2),
       .size = a.card,
       .link = "NE_Panel",
       .hidden = true},
      {.name = "NE_Sign",
       .parent = "NE_Panel",
       .style = Style::kWarningSign,
       .spot = a.sign,
       .size = {104, 104}},
      {.name = "NE_Sign_Mark",
       .parent = "NE_Sign",
       .style = Style::kHeading,
       .text = "!",
       .font = 72},
      {.name = "NE_TextPlate",
       .parent = "NE_Panel",
       .style = Style::kTray,
       .spot = a.plate,
       .size = a.plate_size},
      {.name = "NE_MainText",
       .parent = "NE_TextPlate",
       .style = Style::kBody,
       .link = "NE_MainText",
       .font = a.message,
       .inset = {24, 12, 24, 12}},
      Answer("NE_But_Accept", "NE_Panel", Style::kGift, "BUT_NE_Accept", Pin(kBottom).At(0, -kPad),
             {508, kButtonHeight}, false),
  }};
}
constexpr auto kNoticePanel = NoticePanel(kNoticeWide);
constexpr auto kNoticePanelLow = NoticePanel(kNoticeLow);
constexpr auto kNoticePanelUpright = NoticePanel(kNoticeUpright);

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
  LayWarPanel(s, *e, labels);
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
