#include "layout/menu_screen.h"

#include <array>
#include <cmath>
#include <future>
#include <memory>
#include <vector>

#include "frontend/sound_kind.h"
#include "layout/map_view.h"
#include "layout/screens.h"
#include "layout/scroll_area.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kGap = 16;
constexpr float kRound = 96;
// The main card: Continue with the saved campaign's picture, then three wide buttons.
constexpr float kMainWidth = 660;
constexpr float kMainButton = 112;
constexpr float kThumbWidth = 188, kNoGameType = 30;
// The campaign panel's right column: the country row, the chosen country and the two starts.
constexpr float kColumn = 560;
constexpr float kCountryWidth = 104;
constexpr float kCountryHeight = 148;

constexpr std::array<const char*, 3> kCampaignIds{"V", "F1180", "R"};

// Stretched across the parent's width less the two margins, `height` tall, `top` below its top.
void Across(ui::Object* o, float left, float right, float top, float height) {
  Place(o, Pin(kTopLeft).At(left, top).Size(-(left + right), height));
  o->rect.anchor_max = {1, 0};
}

ui::Color Mix(ui::Color a, ui::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

// A country's shield: the body in the country colour, the emblem, the rim.
void Shield(ui::Scene& s, ui::Object* parent, const std::string& name,
            const ScenarioCountry* country, ui::Ref<ui::Image>& body_link,
            ui::Ref<ui::Image>& icon_link) {
  ui::Image* body = Picture(s, parent, name + "_Color", "icons/region_shield",
                            country ? country->Countries_Colors : palette::kCaption);
  Fill(body);
  ui::Image* icon = Picture(s, body, name + "_Ico", country ? country->Countries_Flags : "",
                            country ? country->Countries_FlagsColors : palette::kCream);
  Fill(icon);
  Fill(Picture(s, body, "Rim", "icons/region_shield_rim"));
  body_link = body;
  icon_link = icon;
}

// Icons drawn as shapes in a 56 x 56 box: they need no picture and take any tint.
using Rings = std::vector<std::vector<ui::Vec2>>;

std::vector<ui::Vec2> Ellipse(ui::Vec2 c, float rx, float ry) {
  std::vector<ui::Vec2> ring;
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 16;
    ring.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return ring;
}

Rings MusicNote() {
  return {Ellipse({16, 42}, 9, 7),
          Ellipse({40, 38}, 9, 7),
          {{22, 41}, {25, 41}, {25, 12}, {22, 12}},
          {{46, 37}, {49, 37}, {49, 8}, {46, 8}},
          {{22, 12}, {49, 4}, {49, 13}, {22, 21}}};
}

Rings Speaker() {
  return {{{6, 21}, {17, 21}, {31, 8}, {31, 48}, {17, 35}, {6, 35}},
          LineBand({{38, 20}, {42, 28}, {38, 36}}, 4, false, false),
          LineBand({{44, 13}, {51, 28}, {44, 43}}, 4, false, false)};
}

Rings Flag() {
  return {{{8, 4}, {13, 4}, {13, 52}, {8, 52}}, {{13, 6}, {50, 13}, {38, 21}, {50, 29}, {13, 31}}};
}

Rings Book() {
  return {{{3, 12}, {26, 7}, {26, 49}, {3, 51}}, {{30, 7}, {53, 12}, {53, 51}, {30, 49}}};
}

Rings Leave() {
  return {{{6, 4},
           {34, 4},
           {34, 19},
           {29, 19},
           {29, 9},
           {11, 9},
           {11, 47},
           {29, 47},
           {29, 37},
           {34, 37},
           {34, 52},
           {6, 52}},
          {{19, 25}, {38, 25}, {38, 16}, {52, 28}, {38, 40}, {38, 31}, {19, 31}}};
}

// The two chevrons of the buttons that lead on into a game.
Rings Onwards() {
  return {LineBand({{8, 12}, {24, 28}, {8, 44}}, 7, false, false),
          LineBand({{28, 12}, {44, 28}, {28, 44}}, 7, false, false)};
}

// The game's name on a wooden sign with brass trim and rivets.
void TitleSign(ui::Scene& s, ui::Object* parent, float top, float width, float height, float font) {
  ui::Image* sign = Plate(s, parent, "TitleSign", palette::kWood, 10);
  Place(sign, Pin(kTop).At(0, top).Size(width, height));
  sign->outline = palette::kWoodDark;
  sign->outline_width = 5;
  ui::Object* grain = Group(s, sign, "Grain");
  Fill(grain, 5, 5, 5, 5);
  grain->clip_children = true;
  for (float x = 0; x < width; x += 512)
    // Below the picture's iron trim: the sign has its own brass.
    Place(Picture(s, grain, "Wood", "ui/wood", {1, 1, 1, 0.55f}),
          Pin(kTopLeft).At(x, -14).Size(512, height + 14));
  ui::Image* trim = Plate(s, sign, "Trim", {0, 0, 0, 0}, 12);
  trim->outline = palette::kBrass;
  trim->outline_width = 4;
  Fill(trim, 12, 12, 12, 12);
  for (ui::Vec2 corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
    ui::Image* rivet = Plate(s, sign, "Rivet", palette::kBrassLight, 6);
    rivet->outline = palette::kBrassDark;
    rivet->outline_width = 2;
    Place(rivet, Pin(corner)
                     .Pivot(kCenter)
                     .At(corner.x < 0.5f ? 26 : -26, corner.y < 0.5f ? 26 : -26)
                     .Size(12, 12));
  }
  ui::Text* name = Label(s, sign, "Title", Say(Word::kGameName, false), font, palette::kCream);
  name->halo = palette::kWoodDark;
  name->halo_width = 4;
}

// A window lower than this (in reference pixels: a phone held sideways) draws the main card and
// the small buttons at a finger's size side by side under a smaller title; one narrower than
// `kNarrowRoot` (a phone held upright) takes the title and the advertising note at its width.
constexpr float kLowRoot = 700, kNarrowRoot = 800;
constexpr float kSignWidth = 1040, kSignHigh = 170, kSignTop = 40, kSignType = 112;
constexpr float kLowSignHigh = 96, kLowTop = 120;
constexpr float kMainTop = 244;
constexpr float kNoteWidth = 1180, kNoteHigh = 680, kNoteTop = 240, kNoteType = 32;
constexpr float kAgreeWidth = 420, kAgreeHigh = 120, kAgreeType = 44;

// The campaign choice's countries: each campaign's five in a line, or three to a line on a narrow
// card `width` wide. Returns the rows' height.
constexpr float kLineGap = 16;
float PlaceCountryRows(ui::Object& column, bool narrow, float width) {
  float high = kCountryHeight;
  for (const auto& group : column.children()) {
    if (group->name.find("_CountriesGroup") == std::string::npos) continue;
    const float pitch = narrow ? (width - kCountryWidth) / 2 : (kColumn - kCountryWidth) / 4;
    for (int k = 0; k < 5; ++k) {
      ui::Object* b = group->FindOptionalChild("SP_ChooseCountry_" + std::to_string(k + 1));
      if (!b) continue;
      const int column_at = narrow ? k % 3 : k, line = narrow ? k / 3 : 0;
      Place(b, Pin(narrow ? kTopLeft : kLeft)
                   .At(pitch * static_cast<float>(column_at),
                       static_cast<float>(line) * (kCountryHeight + kLineGap))
                   .Size(kCountryWidth, kCountryHeight));
    }
    high = narrow ? 2 * kCountryHeight + kLineGap : kCountryHeight;
    Place(group.get(), Pin(kTop).Size(narrow ? width : kColumn, high));
  }
  return high;
}

// The campaign panel's invitation: beside Close, as high as Close unless it wraps to more lines.
constexpr float kHeadingLeft = kPadding + 12, kHeadingRight = kPadding + 260 + kGap;
constexpr float kHeadingHigh = 104;

// How much taller than Close the invitation must be at this width in either language.
float HeadingLift(const ui::Text& heading, float width) {
  const MenuText* row = FindMenuText("TR_SC_ChooseScenario");
  if (!row) return 0;
  int lines = 0;
  // Measured a little narrower than drawn: the renderer breaks a line before it is quite full.
  for (std::string_view text : {row->english, row->russian})
    lines = std::max(lines, WrappedLines(text, heading.font_size, width * 0.9f));
  constexpr float kLine = 1.164f, kEdge = 8;
  return std::max(0.0f,
                  static_cast<float>(lines) * heading.font_size * kLine + kEdge - kHeadingHigh);
}

// The menu's questions and notices: a card over a veil with its text over its answers.
struct MenuQuestion {
  std::string_view veil;
  const ui::Color* shade;
  ui::Vec2 card;
  std::string_view text, text_link;
  float type, text_high;
  struct Answer {
    std::string_view name, link, op, caption;
    Style style;
  } yes, no;  // a notice has only its OK (`yes`)
};
constexpr ui::Color kShade{0.05f, 0.03f, 0.02f, 0.6f}, kDeepShade{0.05f, 0.03f, 0.02f, 0.7f};
constexpr float kAnswerHigh = 112, kAnswerType = 40, kOkWidth = 420;
constexpr MenuQuestion kQuestions[] = {
    {"Panel_SureNewGame",
     &kShade,
     {1000, 460},
     "Panel_SureNewGame_Text",
     "TR_Panel_SureNewGame",
     40,
     230,
     {"Panel_SureNewGame_Yes", "SureNewGame_YesButton", "But_StartNewGameStart",
      "TR_SureNewGame_Yes", Style::kDanger},
     {"Panel_SureNewGame_No", "SureNewGame_NoButton", "But_SureNewGame_No", "TR_SureNewGame_No",
      Style::kSecondary}},
    {"Panel_SureQuit",
     &kShade,
     {1000, 460},
     "Panel_SureQuit_Text",
     "TR_Panel_SureQuit",
     40,
     230,
     {"Panel_SureQuit_Yes", "SureQuit_YesButton", "But_QuitGame_YES", "TR_SureQuit_Yes",
      Style::kDanger},
     {"Panel_SureQuit_No", "SureQuit_NoButton", "But_SureQuit_No", "TR_SureQuit_No",
      Style::kSecondary}},
    {"Panel_DamagedSave",
     &kShade,
     {1000, 460},
     "TR_DamagedSave",
     "TR_DamagedSave",
     36,
     230,
     {"DamagedSave_OkButton", "DamagedSave_OkButton", "But_DamagedSaveSeen", "TR_DamagedSave_Ok",
      Style::kPrimary},
     {}},
    {"Panel_StoreNotice",
     &kDeepShade,
     {1240, 620},
     "StoreNotice_Text",
     "StoreNotice_Text",
     32,
     380,
     {"StoreNotice_OkButton", "StoreNotice_OkButton", "But_StoreNoticeSeen", "TR_StoreNotice_Ok",
      Style::kPrimary},
     {}},
};

// Where a question's parts stand: as drawn on wide windows, or on a narrow one (a phone held
// upright) as wide as the window and taller, the question over its answers.
struct QuestionShape {
  float width = 0, high = 0;  // 0: the question's own card
  bool narrow = false;
};
constexpr QuestionShape kWideQuestion = {};

constexpr ui::Color kShineTint{1, 0.96f, 0.80f, 0.22f};

// The lit upper half of a brass button `size` large, under its caption.
Part Shine(std::string_view parent, ui::Vec2 size) {
  // As wide as the button, whatever width an arrangement gives it.
  return Part("Shine", parent, Style::kShine)
      .Within({5, 4, 5, size.y * (1 - 0.45f) - 4})
      .Tint(kShineTint);
}

// A menu button: its caption is the menu's label `caption`, inside its edges.
Part MenuButton(std::string_view name, std::string_view parent, Style style, const Spot& spot,
                std::string_view op, std::string_view caption, float type) {
  return Part(name, parent, style, spot)
      .Link(name)
      .CaptionLink(caption)
      .Op(op)
      .Key(caption)
      .Font(type)
      .CaptionWithin({16, 0, 16, 0})
      .Rim(style == Style::kPrimary ? palette::kBrassDark : palette::kIronDark, 3);
}

std::vector<Node> QuestionCard(const MenuQuestion& q, const QuestionShape& shape) {
  const ui::Vec2 card = {shape.width > 0 ? shape.width : q.card.x,
                         shape.high > 0 ? shape.high : q.card.y};
  const float text_w = card.x - 2 * kPadding - (shape.narrow ? 0 : 48);
  const float text_h = shape.narrow ? card.y - 2 * kPadding - kAnswerHigh - 36 : q.text_high;
  std::vector<Node> nodes = {
      Part(q.veil, "", Style::kVeil).Link(q.veil).Tint(*q.shade).Hidden(),
      Part("Card", q.veil, Style::kMenuCard, Pin(kCenter).Size(card.x, card.y)),
      Part(q.text, "Card", Style::kBody, Pin(kTop).At(0, kPadding + 12).Size(text_w, text_h))
          .Link(q.text_link)
          .Font(q.type),
  };
  auto answer = [&](const MenuQuestion::Answer& a, const Spot& spot) {
    nodes.push_back(MenuButton(a.name, "Card", a.style, spot, a.op, a.caption, kAnswerType));
    nodes.back().link = a.link;
  };
  if (q.no.name.empty()) {
    answer(q.yes, Pin(kBottom).At(0, -kPadding).Size(kOkWidth, kAnswerHigh));
    nodes.push_back(Shine(q.yes.name, {kOkWidth, kAnswerHigh}));
    return nodes;
  }
  const float answer_w = (card.x - 3 * kPadding) / 2;
  answer(q.yes, Pin(kBottomLeft).At(kPadding, -kPadding).Size(answer_w, kAnswerHigh));
  answer(q.no, Pin(kBottomRight).At(-kPadding, -kPadding).Size(answer_w, kAnswerHigh));
  return nodes;
}

// The icons the menu's buttons carry, made once.
struct MenuIcons {
  Rings flag = Flag(), book = Book(), leave = Leave(), onwards = Onwards(), music = MusicNote(),
        speaker = Speaker(), slash = {LineBand({{6, 52}, {50, 4}}, 7, false, false)};
};
const MenuIcons& Icons() {
  static const MenuIcons icons;
  return icons;
}

constexpr ui::Color kNoGameFace = {(palette::kParchment.r + palette::kParchmentEdge.r) / 2,
                                   (palette::kParchment.g + palette::kParchmentEdge.g) / 2,
                                   (palette::kParchment.b + palette::kParchmentEdge.b) / 2, 1};
constexpr float kIcon = 56;  // the buttons' icons' box

// The main card: Continue beside the saved campaign's picture (its frame says so while there is
// none: a plain word on parchment, which no one takes for a button), then three wide buttons.
std::vector<Node> MainCard() {
  constexpr float kInner = kMainWidth - 2 * kPadding, kThumbHigh = 124;
  constexpr ui::Vec2 kContinue = {kInner - kThumbWidth - kGap, kThumbHigh};
  constexpr float kMainHigh = kPadding + kThumbHigh + 28 + 3 * kMainButton + 2 * kGap + kPadding;
  const MenuIcons& icons = Icons();
  std::vector<Node> nodes = {
      Part("Panel_MainButtons", "", Style::kMenuCard,
           Pin(kTop).At(0, kMainTop).Size(kMainWidth, kMainHigh))
          .Link("Panel_MainButtons"),
      Part("SavedPicture", "Panel_MainButtons", Style::kPlate,
           Pin(kTopLeft).At(kPadding, kPadding).Size(kThumbWidth, kThumbHigh))
          .Tint(palette::kBrassDeep)
          .Rim(palette::kBrassDark, 4)
          .Radius(12),
      Part("NoGame", "SavedPicture", Style::kPlate).Within(6).Tint(kNoGameFace).Radius(8),
      Part("NoGame_Text", "NoGame", Style::kNote)
          .Link("TR_NoSavedGame")
          .Key("TR_NoSavedGame")
          .Font(kNoGameType)
          .Within({6, 0, 6, 0}),
      Part("Inside", "SavedPicture").Within(6),
      MenuButton("ContinueButton", "Panel_MainButtons", Style::kPrimary,
                 Pin(kTopRight).At(-kPadding, kPadding).Size(kContinue.x, kContinue.y),
                 "But_ContinueGame", "TR_But_Continue",
                 OneLineSize(kContinue.x - 104, "TR_But_Continue", 44))
          .CaptionWithin({12, 0, 60, 0}),
      Shine("ContinueButton", kContinue),
      Part("Onwards", "ContinueButton", Style::kInk, Pin(kRight).At(-14, 0).Size(48, 48))
          .Shape(icons.onwards),
      Part("Divider", "Panel_MainButtons", Style::kDivider,
           Pin(kTop).At(0, kPadding + kThumbHigh + 13).Size(kInner, 2)),
  };
  const struct {
    std::string_view name, op, caption;
    const Rings& icon;
  } mains[] = {{"NewGameButton", "But_NewGame", "TR_But_NewGame", icons.flag},
               {"TutorialButton", "But_StartTutorial", "TR_But_Tutorial", icons.book},
               {"QuitButton", "But_QuitGame", "TR_But_Quit", icons.leave}};
  float y = kPadding + kThumbHigh + 28;
  for (const auto& b : mains) {
    nodes.push_back(MenuButton(b.name, "Panel_MainButtons", Style::kSecondary,
                               Pin(kTop).At(0, y).Size(kInner, kMainButton), b.op, b.caption, 44));
    nodes.push_back(Part("Icon", b.name, Style::kInk, Pin(kLeft).At(32, 0).Size(kIcon, kIcon))
                        .Tint(palette::kCream)
                        .Shape(b.icon));
    y += kMainButton + kGap;
  }
  return nodes;
}

// The small buttons: the language (its two codes, the chosen one lit), music and sounds (each
// its symbol when on; dimmed and struck through when off) and the advertising note.
constexpr float kLanguageWidth = 232, kNoteButtonWidth = 380, kSwitchGap = 20;
constexpr float kMiniWidth = 16 + kLanguageWidth + kSwitchGap + kRound + kSwitchGap + kRound +
                             kSwitchGap + kNoteButtonWidth + 16;
constexpr ui::Color kDimInk = {palette::kInk.r + (palette::kParchment.r - palette::kInk.r) * 0.55f,
                               palette::kInk.g + (palette::kParchment.g - palette::kInk.g) * 0.55f,
                               palette::kInk.b + (palette::kParchment.b - palette::kInk.b) * 0.55f,
                               1};

// On a phone the small buttons take two rows, the note under the switches, so that they keep a
// finger's size.
constexpr float kSwitchesWidth =
    16 + kLanguageWidth + kSwitchGap + kRound + kSwitchGap + kRound + 16;

std::vector<Node> MiniButtons(bool two_rows) {
  const MenuIcons& icons = Icons();
  constexpr ui::Vec2 kLit = {kLanguageWidth / 2 - 8, kRound - 16};
  // The switches' row: the middle of a single row, the upper of two.
  const float row = two_rows ? -(kRound + kSwitchGap) / 2 : 0;
  std::vector<Node> nodes = {
      Part("Panel_MiniButtons", "", Style::kCard,
           Pin(kBottomRight)
               .At(-kMargin, -kMargin)
               .Size(two_rows ? kSwitchesWidth : kMiniWidth,
                     two_rows ? 2 * kRound + 52 : kRound + 32))
          .Link("Panel_MiniButtons")
          .Tint(palette::kPlateStrong)
          .Rim(palette::kBrassDark, 3),
      Part("LanguageButton", "Panel_MiniButtons", Style::kSecondary,
           Pin(kLeft).At(16, row).Size(kLanguageWidth, kRound))
          .Link("LanguageButton")
          .Op("ChangeLanguage")
          .Tint(palette::kWoodDark)
          .Rim(palette::kIron, 4)
          .Radius(kRound / 2),
  };
  const Spot codes[] = {Pin(kLeft).At(8, 0).Size(kLit.x, kLit.y),
                        Pin(kRight).At(-8, 0).Size(kLit.x, kLit.y)};
  for (int i = 0; i < 2; ++i) {
    const std::string_view link = i == 0 ? "Language_EN" : "Language_RU";
    nodes.push_back(Part(link, "LanguageButton", Style::kPlate, codes[i])
                        .Link(link)
                        .Tint(palette::kBrass)
                        .Rim(palette::kBrassDark, 2)
                        .Radius(kLit.y / 2));
  }
  for (int i = 0; i < 2; ++i)
    nodes.push_back(Part("Code", "LanguageButton", Style::kBody, codes[i])
                        .Text(i == 0 ? "EN" : "RU")
                        .Font(40)
                        .Tint(palette::kCream));
  float x = 16 + kLanguageWidth + kSwitchGap;
  const struct {
    std::string_view name, op, on, off;
    const Rings& symbol;
  } switches[] = {{"MusicButton", "SetMusic", "Music_ON_Ico", "Music_OFF_Ico", icons.music},
                  {"SoundsButton", "SetSounds", "Sounds_ON_Ico", "Sounds_OFF_Ico", icons.speaker}};
  const Spot icon = Pin(kCenter).Size(kIcon, kIcon);
  for (const auto& b : switches) {
    const Node parts[] = {
        Part(b.name, "Panel_MiniButtons", Style::kQuiet, Pin(kLeft).At(x, row).Size(kRound, kRound))
            .Link(b.name)
            .Op(b.op)
            .Rim(palette::kIron, 5)
            .Radius(kRound / 2),
        Part("On", b.name, Style::kInk, icon).Link(b.on).Shape(b.symbol),
        Part("Off", b.name).Link(b.off),
        Part("Symbol", "Off", Style::kInk, icon).Tint(kDimInk).Shape(b.symbol),
        Part("Slash", "Off", Style::kInk, icon).Tint(palette::kWarRed).Shape(icons.slash),
    };
    nodes.insert(nodes.end(), std::begin(parts), std::end(parts));
    x += kRound + kSwitchGap;
  }
  nodes.push_back(MenuButton(
      "ADsNoteButton", "Panel_MiniButtons", Style::kSecondary,
      two_rows ? Pin(kBottomLeft).At(16, -16).Size(kSwitchesWidth - 32, kRound)
               : Pin(kRight).At(-16, 0).Size(kNoteButtonWidth, kRound),
      "But_ADsNote", "TR_But_ADsNote", OneLineSize(kNoteButtonWidth - 40, "TR_But_ADsNote", 30)));
  return nodes;
}

// The advertising note, which stands in place of the buttons until it is agreed to: its card,
// its text's type and the margin inside the card, its I agree.
struct NoteShape {
  Spot card;
  float type, edge;
  ui::Vec2 agree;
  float agree_type;
};
constexpr NoteShape kWideNote = {Pin(kTop).At(0, kNoteTop).Size(kNoteWidth, kNoteHigh),
                                 kNoteType,
                                 48,
                                 {kAgreeWidth, kAgreeHigh},
                                 kAgreeType};

std::vector<Node> NoteCard(const NoteShape& n) {
  return {
      Part("Panel_Note", "", Style::kMenuCard, n.card).Link("Panel_Note").Hidden(),
      Part("TR_Note_AdsNote", "Panel_Note", Style::kBody)
          .Link("TR_Note_AdsNote")
          .Font(n.type)
          .Within({n.edge + 16, n.edge, n.edge + 16, n.edge + n.agree.y + 24})
          .Left(),
      MenuButton("IAgreeButton", "Panel_Note", Style::kPrimary,
                 Pin(kBottom).At(0, -n.edge).Size(n.agree.x, n.agree.y), "But_IAgreeNote",
                 "TR_But_Iagree", n.agree_type),
      Shine("IAgreeButton", n.agree),
  };
}

// The campaign panel over its veil: the invitation and Close over a rule, the campaign's map
// between its arrows with its description under it, the column of countries beside it (placed
// for the window's shape below).
constexpr float kAreaTop = kPadding + kHeadingHigh + 40;
constexpr float kDescription = 236;
// Only the width follows the window; the reference frame is always 1080 tall.
constexpr float kAreaHeight = kReferenceHeight - 2 * kMargin - kAreaTop - kPadding;
constexpr ui::Color kClear{0, 0, 0, 0};

struct ArrowIcons {
  Rings left = {LineBand({{36, 10}, {18, 28}, {36, 46}}, 8, false, false)},
        right = {LineBand({{20, 10}, {38, 28}, {20, 46}}, 8, false, false)};
};
const ArrowIcons& Arrows() {
  static const ArrowIcons icons;
  return icons;
}

std::vector<Node> CampaignPanel() {
  const Spot arrow = Spot{}.Pivot(kCenter).Size(kRound, kRound);
  const Spot chevron = Pin(kCenter).Size(kIcon, kIcon);
  std::vector<Node> nodes = {
      Part("Panel_Scenario", "", Style::kVeil).Link("Panel_Scenario").Hidden(),
      Part("ScenarioCard", "Panel_Scenario", Style::kMenuCard).Within(kMargin),
      Part("TR_SC_ChooseScenario", "ScenarioCard", Style::kBody)
          .Link("TR_SC_ChooseScenario")
          .Font(30)
          .Left(),
      MenuButton("SP_CloseButton", "ScenarioCard", Style::kQuiet,
                 Pin(kTopRight).At(-kPadding, kPadding).Size(260, kHeadingHigh),
                 "But_CloseScenario", "TR_SC_Close", 34),
      Part("Divider", "ScenarioCard", Style::kDivider),
      // As on a wide window to begin with: the maps' pictures are drawn for their frames' size.
      Part("CampaignArea", "ScenarioCard")
          .Within({kPadding, kAreaTop, kPadding + kColumn + 40, kPadding}),
      Part("MapFrame", "CampaignArea", Style::kPlate)
          .Within({52, 0, 52, kDescription + kGap})
          .Tint(palette::kWoodDark)
          .Radius(16),
      Part("Inside", "MapFrame").Within(8),
      Part("Rim", "MapFrame", Style::kPlate).Tint(kClear).Rim(palette::kBrassDeep, 4).Radius(16),
  };
  const struct {
    std::string_view name, op;
    ui::Vec2 side;
    const Rings& chevron;
  } arrows[] = {{"SP_LeftScenario", "SP_Leftt", kLeft, Arrows().left},
                {"SP_RightScenario", "SP_Right", kRight, Arrows().right}};
  for (const auto& a : arrows) {
    Spot at = arrow;
    at.anchor = a.side;
    nodes.push_back(Part(a.name, "MapFrame", Style::kQuiet, at)
                        .Link(a.name)
                        .Op(a.op)
                        .Rim(palette::kWoodDark, 5)
                        .Radius(kRound / 2));
    nodes.push_back(Part("Chevron", a.name, Style::kInk, chevron).Shape(a.chevron));
  }
  nodes.push_back(Part("SP_ScenarioTitle", "CampaignArea", Style::kBody)
                      .Link("SP_ScenarioTitle")
                      .Font(30)
                      .Left());
  nodes.push_back(Part("CountryColumn", "ScenarioCard"));
  return nodes;
}

// Under the countries' row: the chosen country's card (its shield, its name, the word that it
// can be started), Start and Start without scenario.
constexpr ui::Color kChosenFace = {
    palette::kParchment.r + (palette::kParchmentEdge.r - palette::kParchment.r) * 0.35f,
    palette::kParchment.g + (palette::kParchmentEdge.g - palette::kParchment.g) * 0.35f,
    palette::kParchment.b + (palette::kParchmentEdge.b - palette::kParchment.b) * 0.35f, 1};
constexpr float kChosenShield = 156, kShieldHigh = 1.15f;

// Where they stand: beside the map, the card takes what the column leaves over the starts; on a
// narrow card (a phone held upright) they follow the rows `top` down, as wide as the card, the
// note under the shield.
struct ChoiceColumn {
  bool narrow = false;
  float width = kColumn, high = kAreaHeight, top = 0;
};
constexpr float kStartHigh = 120, kPlainHigh = 100, kNarrowChosen = 360, kChosenGap = 24;
constexpr float kText = 24 + kChosenShield + 24;  // the name and note beside the shield

// The column's height on a narrow card.
float NarrowColumnHigh(float top) {
  return top + kNarrowChosen + kChosenGap + kStartHigh + kGap + kPlainHigh;
}

std::vector<Node> ChosenCountry(const ChoiceColumn& c) {
  constexpr float kArms = kChosenShield - 16;
  const MenuIcons& icons = Icons();
  const float w = c.width, below = c.top + kNarrowChosen + kChosenGap;
  const Spot card = c.narrow ? Pin(kTop).At(0, c.top).Size(w, kNarrowChosen)
                             : Pin(kTop)
                                   .At(0, kCountryHeight + kChosenGap)
                                   .Size(w, c.high - (kCountryHeight + kStartHigh + kPlainHigh +
                                                      2 * kGap + 2 * kChosenGap));
  const Spot start = c.narrow ? Pin(kTop).At(0, below).Size(w, kStartHigh)
                              : Pin(kBottom).At(0, -(kPlainHigh + kGap)).Size(w, kStartHigh);
  const Spot plain = c.narrow ? Pin(kTop).At(0, below + kStartHigh + kGap).Size(w, kPlainHigh)
                              : Pin(kBottom).Size(w, kPlainHigh);
  const Spot shield = (c.narrow ? Pin(kTopLeft).At(24, 24) : Pin(kLeft).At(24, 0))
                          .Size(kChosenShield, kChosenShield * kShieldHigh);
  return {
      Part("ChosenCard", "", Style::kPlate, card)
          .Tint(kChosenFace)
          .Rim(palette::kParchmentEdge, 3)
          .Radius(14),
      Part("ShieldFrame", "ChosenCard", Style::kPicture, shield)
          .Picture("icons/region_shield")
          .Tint(palette::kBrass),
      Part("Shield", "ShieldFrame", Style::kGroup,
           Pin(kCenter).At(0, 2).Size(kArms, kArms * kShieldHigh)),
      Part("SP_ChoosenShield_Color", "Shield", Style::kPicture)
          .Link("SP_ChoosenShield_Color")
          .Picture("icons/region_shield")
          .Tint(palette::kCaption),
      Part("SP_ChoosenShield_Ico", "SP_ChoosenShield_Color", Style::kPicture)
          .Link("SP_ChoosenShield_Ico")
          .Tint(palette::kCream),
      Part("Rim", "SP_ChoosenShield_Color", Style::kPicture).Picture("icons/region_shield_rim"),
      Part("SP_ChoosenShield_Name", "ChosenCard", Style::kBody,
           Pin(kTopLeft).At(kText, c.narrow ? 24 : 20).Size(w - kText - 20, 150))
          .Link("SP_ChoosenShield_Name")
          .Font(40)
          .Left(),
      Part("TR_SC_YouHaveChoosedC", "ChosenCard", Style::kNote,
           c.narrow ? Pin(kBottomLeft).At(24, -20).Size(w - 48, 130)
                    : Pin(kBottomLeft).At(kText, -20).Size(w - kText - 20, 110))
          .Link("TR_SC_YouHaveChoosedC")
          .Font(28)
          .Left(),
      MenuButton("SP_StartButton", "", Style::kPrimary, start, "But_Start", "TR_SC_Start", 52),
      Shine("SP_StartButton", {w, kStartHigh}),
      Part("Onwards", "SP_StartButton", Style::kInk, Pin(kRight).At(-28, 0).Size(48, 48))
          .Shape(icons.onwards),
      MenuButton("SP_StartPlainButton", "", Style::kSecondary, plain, "But_StartWithoutScenario",
                 "TR_SC_WithoutScenario", 34)
          .CaptionWithin({64, 0, 16, 0}),
      Part("Icon", "SP_StartPlainButton", Style::kInk, Pin(kLeft).At(24, 0).Size(44, 44))
          .Tint(palette::kCream)
          .Shape(icons.flag),
  };
}

// The questions (a new game over the saved one, quitting) and the notices at a phone's shape: on
// a low window at full size where it fits there; on a narrow one as wide as the window and taller.
void ArrangeQuestion(const Sheet& sheet, const MenuQuestion& q, ui::Vec2 size, bool low,
                     bool narrow) {
  constexpr float kNarrowHeight = 640;
  ArrangeSheet(sheet,
               QuestionCard(q, narrow ? QuestionShape{size.x - 2 * kMargin, kNarrowHeight, true}
                                      : kWideQuestion));
  ui::Object* card = sheet["Card"];
  if (low) {
    const float scale =
        std::min({1.0f, (size.x - 2 * kMargin) / q.card.x, (size.y - 2 * kMargin) / q.card.y});
    card->rect.scale = {scale, scale};
  }
  if (narrow) card->rect.scale = {1, 1};
}

void ArrangeForPhones(ui::Object& root, ui::Vec2 size, const std::vector<Sheet>& questions,
                      const Sheet& note) {
  ui::Object* sign = root.FindOptionalChild("TitleSign");
  ui::Object* main = root.FindOptionalChild("Panel_MainButtons");
  ui::Object* mini = root.FindOptionalChild("Panel_MiniButtons");
  if (!sign || !main || !mini) return;
  const bool low = size.x >= size.y && size.y < kLowRoot;
  const bool narrow = size.x < kNarrowRoot;
  for (size_t i = 0; i < questions.size(); ++i)
    ArrangeQuestion(questions[i], kQuestions[i], size, low, narrow);
  // The title sign keeps inside the window.
  const float sign_w = std::min(kSignWidth, size.x - 2 * kMargin);
  const float sign_scale = low ? kLowSignHigh / kSignHigh : 1;
  Place(sign, Pin(kTop).At(0, low ? kMargin / 2 : kSignTop).Size(sign_w, kSignHigh));
  sign->rect.scale = {sign_scale, sign_scale};
  if (auto* title = dynamic_cast<ui::Text*>(sign->FindOptionalChild("Title")))
    title->font_size = kSignType * sign_w / kSignWidth;
  main->rect.position = {0, kMainTop};
  if (low) {
    // The main card on the left, as large as the room under the title lets it be, the small
    // buttons (two rows) at the bottom right.
    const float high = main->rect.size.y;
    const float scale = std::min(1.0f, (size.y - kLowTop - kMargin) / high);
    main->rect.scale = {scale, scale};
    const float left_room = size.x - 3 * kMargin - kSwitchesWidth;
    main->rect.position = {kMargin + left_room / 2 - size.x / 2, kLowTop};
    mini->rect.scale = {1, 1};
  }
  // The note takes the window on a phone (the buttons are hidden while it is shown).
  ui::Object& card = *note["Panel_Note"];
  const float scale = card.rect.scale.x;  // as the cards' fitting left it
  const float wide = size.x - 2 * kMargin;
  ArrangeSheet(
      note,
      NoteCard(low ? NoteShape{Pin(kTop).At(0, kMargin / 2).Size(wide, size.y - kMargin),
                               22,
                               24,
                               {320, 84},
                               36}
               : narrow
                   ? NoteShape{Pin(kTop).At(0, kNoteTop).Size(wide, size.y - kNoteTop - kMargin),
                               26,
                               32,
                               {kAgreeWidth, kAgreeHigh},
                               kAgreeType}
                   : kWideNote));
  card.rect.scale = low || narrow ? ui::Vec2{1, 1} : ui::Vec2{scale, scale};
}

}  // namespace

MenuScreen::MenuScreen(const platform::Services& services) : Screen(services, 0) {}

MenuScreen::~MenuScreen() {
  scheduler().StopAll();
}

std::unique_ptr<MenuScreen> MenuScreen::Build(const platform::Services& services) {
  std::unique_ptr<MenuScreen> screen(new MenuScreen(services));
  // The campaigns' maps are read side by side: the menu's first frame waits for all of them.
  struct Read {
    ScenarioData data;
    std::string error;
    bool ok = false;
  };
  std::array<std::future<Read>, kCampaignIds.size()> reads;
#ifdef __EMSCRIPTEN__
  // A browser tab runs the game on one thread: the reads take turns.
  constexpr std::launch kSideBySide = std::launch::deferred;
#else
  constexpr std::launch kSideBySide = std::launch::async;
#endif
  for (size_t i = 0; i < kCampaignIds.size(); ++i) {
    reads[i] = std::async(kSideBySide, [path = ScenarioPath(services.data_dir, kCampaignIds[i])] {
      Read r;
      r.ok = LoadScenarioFile(path, r.data, r.error);
      return r;
    });
  }
  for (size_t i = 0; i < kCampaignIds.size(); ++i) {
    Read read = reads[i].get();
    const std::string& error = read.error;
    if (read.ok) {
      screen->campaigns_[i] = std::move(read.data);
    } else if (services.log) {
      services.log->Line("the menu shows no picture of " + std::string(kCampaignIds[i]) + ": " +
                         error);
    }
  }
  screen->Lay();
  return screen;
}

void LayMenuAudio(MMenuScr& menu, platform::Audio* audio) {
  if (!audio) return;
  menu.Audi_Track_1 = MakeMenuTrack(*audio);
  menu.SoundsFX = MakeEffects(*audio);
}

bool MenuScreen::OnButton(ui::Button& button) {
  const bool known = Screen::OnButton(button);
  if (known) PlayEffect(menu_.SoundsFX, SoundKind::kTap);
  return known;
}

void MenuScreen::Lay() {
  ui::Scene& s = scene();
  s.SetReferenceFrame({kReferenceWidth, kReferenceHeight});
  MMenuScr& m = menu_;
  m.screen = this;
  const platform::SettingsStore& store = *services().store;
  auto campaign = [this](const std::string& id) -> const ScenarioData* {
    for (size_t i = 0; i < kCampaignIds.size(); ++i) {
      if (id == kCampaignIds[i] && !campaigns_[i].scenario.empty()) return &campaigns_[i];
    }
    return nullptr;
  };
  auto picture = [this, &s](ui::Object* parent, const std::string& name, const ScenarioData* data,
                            MapFit fit, float shield) -> ui::Object* {
    if (!data) {
      ui::Image* empty = Plate(s, parent, name, palette::kCaption, 0);
      Fill(empty);
      return empty;
    }
    pictures_.push_back(LayMapPicture(s, parent, name, *data, fit, shield));
    return pictures_.back().frame.Get();
  };

  // The backdrop: the saved campaign's map, else the first campaign's, under a veil.
  const std::string stored = store.GetString("ScenarioID");
  const ScenarioData* backdrop = campaign(stored) ? campaign(stored) : campaign("V");
  picture(nullptr, "Backdrop", backdrop, MapFit::kBackdrop, 48);
  Fill(Plate(s, nullptr, "BackdropVeil", {0.10f, 0.07f, 0.04f, 0.45f}, 0));
  TitleSign(s, nullptr, 40, 1040, 170, 112);

  // --- The main card ---
  Labels unused;  // the menu's captions are its own labels, linked by name
  const Sheet main_card = BuildSheet(s, nullptr, MainCard(), {LinksOf(m)}, unused);
  m.ContinueButton->interactable = false;
  ui::Object* thumb_inside = main_card["Inside"];
  const std::pair<ui::Ref<ui::Object>*, const char*> thumbs[] = {
      {&m.V_Map, "V"}, {&m.F1180_Map, "F1180"}, {&m.R_Map, "R"}};
  for (const auto& [link, id] : thumbs)
    *link = picture(thumb_inside, std::string(id) + "_Map", campaign(id), MapFit::kCover, 0);

  // --- The small buttons, bottom right, and the advertising note in their place ---
  auto small =
      std::make_shared<Sheet>(BuildSheet(s, nullptr, MiniButtons(false), {LinksOf(m)}, unused));
  auto note_card =
      std::make_shared<Sheet>(BuildSheet(s, nullptr, NoteCard(kWideNote), {LinksOf(m)}, unused));

  // --- The campaign panel: its frame is a sheet, the campaigns' maps and countries are code ---
  const Sheet campaign_panel = BuildSheet(s, nullptr, CampaignPanel(), {LinksOf(m)}, unused);
  ui::Object* panel = campaign_panel["ScenarioCard"];
  auto* choose = campaign_panel.Get<ui::Text>("TR_SC_ChooseScenario");
  MarkClose(s, m.SP_CloseButton.Get(), palette::kInk, "TR_SC_Close");
  ui::Object* rule = campaign_panel["Divider"];
  ui::Object* left = campaign_panel["CampaignArea"];
  ui::Object* map_inside = campaign_panel["Inside"];
  ui::Object* title = campaign_panel["SP_ScenarioTitle"];
  ui::Object* column = campaign_panel["CountryColumn"];
  const std::pair<ui::Ref<ui::Object>*, ui::Ref<ui::Object>*> per_campaign[] = {
      {&m.SP_V_Map, &m.SP_V_CountriesGroup},
      {&m.SP_F1180_Map, &m.SP_F1180_CountriesGroup},
      {&m.SP_R_Map, &m.SP_R_CountriesGroup}};
  for (size_t i = 0; i < kCampaignIds.size(); ++i) {
    ui::Object* map = picture(map_inside, std::string("SP_") + kCampaignIds[i] + "_Map",
                              campaign(kCampaignIds[i]), MapFit::kContain, 30);
    // Which of the three campaigns this is, as dots in a corner: the land is centred, and dots
    // along the middle of the bottom would sit on its southern regions.
    ui::Image* dots = Plate(s, map, "Dots", palette::kPlate, 22);
    Place(dots, Pin(kBottomRight).At(-16, -16).Size(124, 44));
    for (size_t d = 0; d < kCampaignIds.size(); ++d) {
      ui::Image* dot =
          Plate(s, dots, "Dot", d == i ? palette::kBrassLight : ui::Color{0, 0, 0, 0}, 10);
      dot->outline = palette::kBrassLight;
      dot->outline_width = 2;
      Place(dot, Pin(kLeft).Pivot(kCenter).At(22 + 40 * static_cast<float>(d), 0).Size(20, 20));
    }
    map->SetShown(i == 0);
    *per_campaign[i].first = map;
  }
  struct Row {
    ui::Ref<ui::Object>* group;
    std::vector<ui::Ref<ui::Image>>* colours;
    std::vector<ui::Ref<ui::Image>>* icons;
    std::vector<ui::Ref<ui::Button>>* buttons;
    std::vector<ui::Ref<ui::Object>>* marks;
  } rows[] = {
      {&m.SP_V_CountriesGroup, &m.SP_V_Countries_Color, &m.SP_V_Countries_Ico,
       &m.SP_V_Countries_Button, &m.SP_V_Countries_Mark},
      {&m.SP_F1180_CountriesGroup, &m.SP_F1180_Countries_Color, &m.SP_F1180_Countries_Ico,
       &m.SP_F1180_Countries_Button, &m.SP_F1180_Countries_Mark},
      {&m.SP_R_CountriesGroup, &m.SP_R_Countries_Color, &m.SP_R_Countries_Ico,
       &m.SP_R_Countries_Button, &m.SP_R_Countries_Mark},
  };
  for (size_t i = 0; i < kCampaignIds.size(); ++i) {
    const ScenarioData* data = campaign(kCampaignIds[i]);
    ui::Object* group = s.Create(column, std::string("SP_") + kCampaignIds[i] + "_CountriesGroup");
    Place(group, Pin(kTop).Size(kColumn, kCountryHeight));
    group->SetShown(i == 0);
    *rows[i].group = group;
    const float pitch = (kColumn - kCountryWidth) / 4;
    for (int k = 0; k < 5; ++k) {
      const ScenarioCountry* country =
          data && k < static_cast<int>(data->countries.size()) ? &data->countries[k] : nullptr;
      const std::string index = std::to_string(k + 1);
      ui::Button* b = MakeButton(s, group, "SP_ChooseCountry_" + index, "SP_ChooseCountry_" + index,
                                 "", Mix(palette::kParchment, palette::kCream, 0.5f));
      b->outline = palette::kParchmentEdge;
      b->outline_width = 3;
      Place(b, Pin(kLeft).At(pitch * static_cast<float>(k), 0).Size(kCountryWidth, kCountryHeight));
      ui::Object* holder = s.Create(b, "Shield");
      Place(holder, Pin(kCenter).Size(86, 98));
      ui::Ref<ui::Image> colour, icon;
      Shield(s, holder, "Shield", country, colour, icon);
      ui::Image* mark = Plate(s, b, "Chosen", {0, 0, 0, 0}, 14);
      mark->outline = palette::kBrass;
      mark->outline_width = 7;
      Fill(mark);
      mark->SetShown(false);
      rows[i].colours->push_back(colour);
      rows[i].icons->push_back(icon);
      rows[i].buttons->emplace_back(b);
      rows[i].marks->emplace_back(mark);
    }
  }
  auto chosen =
      std::make_shared<Sheet>(BuildSheet(s, column, ChosenCountry({}), {LinksOf(m)}, unused));

  // --- The two confirmations, the word that the saved game was set aside and the word that the
  // store failed (over everything, the set-aside card too) ---
  auto questions = std::make_shared<std::vector<Sheet>>();
  for (const MenuQuestion& q : kQuestions)
    questions->push_back(
        BuildSheet(s, nullptr, QuestionCard(q, kWideQuestion), {LinksOf(m)}, unused));

  // --- The loading cover, with the picture of the campaign being opened ---
  ui::Image* loading = Plate(s, nullptr, "Panel_Loading", palette::kWoodDark, 0);
  Fill(loading);
  loading->raycast_target = true;
  loading->SetShown(false);
  m.Panel_Loading = loading;
  ui::Image* loading_frame = Plate(s, loading, "Frame", palette::kBrassDeep, 20);
  loading_frame->outline = palette::kBrassDark;
  loading_frame->outline_width = 4;
  Place(loading_frame, Pin(kCenter).At(0, 60).Size(1320, 760));
  ui::Object* loading_inside = Group(s, loading_frame, "Inside");
  Fill(loading_inside, 10, 10, 10, 10);
  const std::pair<ui::Ref<ui::Object>*, const char*> covers[] = {
      {&m.V_Map_L, "V"}, {&m.F1180_Map_L, "F1180"}, {&m.R_Map_L, "R"}};
  for (const auto& [link, id] : covers)
    *link = picture(loading_inside, std::string(id) + "_Map_L", campaign(id), MapFit::kCover, 34);
  TitleSign(s, loading, 40, 760, 120, 76);

  LayMenuAudio(m, services().audio);
  AddController(&menu_);
  // On a window taller than wide the campaign's map and the countries' column do not fit side by
  // side: the column goes on top, the map and its description under it across the card.
  // On a low window (a phone held sideways) the map and the column keep their places but scroll
  // under the header: the room under it is lower than they are.
  ui::Object* area = MakeScrollArea(s, panel, "SP_Area");
  // Start lies below the fold there: the bar in the margin says the card goes on.
  AddScrollSign(s, *area);
  area->SetShown(false);
  if (const platform::TouchState* touch = services().touch)
    scheduler().Start(DragScrollAreas(&s, touch), routines::Kind::kEndless);
  OnShape([left, column, title, area, panel, choose, rule, chosen](ui::Vec2 root) {
    const bool upright = root.x < root.y;
    float area_height = kAreaHeight;
    const bool low = !upright && root.y < kLowRoot;
    const bool narrow = upright && root.x < kNarrowRoot;
    area->SetShown(low || narrow);
    if (narrow) {
      // A phone held upright: under Close, the invitation, the countries (three to a line), the
      // chosen one and the starts, then the map and its description, all in the part that
      // scrolls.
      const float wide = root.x - 2 * kMargin, inner = wide - 2 * kPadding;
      const float view = root.y - 2 * kMargin - kPadding - 104 - 40 - 12;
      Place(area, Pin(kTopLeft).At(0, kPadding + 104 + 40).Size(wide, view));
      ui::Object* content = ScrollContent(*area);
      choose->SetParent(content);
      left->SetParent(content);
      column->SetParent(content);
      const float choose_high =
          40.0f * static_cast<float>(WrappedLines(choose->text, choose->font_size, inner * 0.9f)) +
          16;
      Place(choose, Pin(kTopLeft).At(kPadding, 0).Size(inner, choose_high));
      float y = choose_high + kGap;
      const float rows = PlaceCountryRows(*column, true, inner) + kChosenGap;
      ArrangeSheet(*chosen, ChosenCountry({true, inner, 0, rows}));
      const float column_high = NarrowColumnHigh(rows);
      Place(column, Pin(kTopLeft).At(kPadding, y).Size(inner, column_high));
      y += column_high + 40;
      constexpr float kMapHigh = 420, kNarrowDescription = 3 * kDescription;
      area_height = kMapHigh + kNarrowDescription + kGap;
      Place(left, Pin(kTopLeft).At(kPadding, y).Size(inner, area_height));
      Across(title, 52, 52, kMapHigh + kGap, kNarrowDescription);
      if (ui::Object* frame = left->FindOptionalChild("MapFrame"))
        Fill(frame, 52, 0, 52, kNarrowDescription + kGap);
      SetScrollHeight(*area, y + area_height + kPadding);
      return;
    }
    if (choose->parent() != panel) choose->SetParent(panel);
    // The invitation beside Close takes the lines it wraps to in the longer language (more than
    // two where the card is narrower than a wide window's), and what stands under it moves down
    // as far: the column is that much shorter beside the map, which scrolls or stands under it
    // elsewhere.
    const float lift = HeadingLift(*choose, root.x - 2 * kMargin - kHeadingLeft - kHeadingRight);
    const bool beside = !upright && !low;
    PlaceCountryRows(*column, false, kColumn);
    ArrangeSheet(*chosen, ChosenCountry({false, kColumn, kAreaHeight - (beside ? lift : 0)}));
    Across(choose, kHeadingLeft, kHeadingRight, kPadding, kHeadingHigh + lift);
    Across(rule, kPadding, kPadding, kPadding + kHeadingHigh + 18 + lift, 2);
    if (low) {
      // The map as high as the room, its arrows in sight; its description under it.
      const float wide = root.x - 2 * kMargin, view = root.y - 2 * kMargin - kAreaTop - lift - 12;
      Place(area, Pin(kTopLeft).At(0, kAreaTop + lift).Size(wide, view));
      ui::Object* content = ScrollContent(*area);
      left->SetParent(content);
      column->SetParent(content);
      Place(column, Pin(kTopRight).At(-kPadding, 0).Size(kColumn, kAreaHeight));
      // The map is narrower here: its description takes twice the lines.
      constexpr float kLowDescription = 2 * kDescription;
      area_height = view + kLowDescription + kGap;
      const float column_high = kAreaHeight;
      SetScrollHeight(*area, std::max(column_high, area_height) + kPadding);
      Place(left,
            Pin(kTopLeft).At(kPadding, 0).Size(wide - 2 * kPadding - kColumn - 40, area_height));
      Across(title, 52, 52, area_height - kLowDescription, kLowDescription);
      if (ui::Object* frame = left->FindOptionalChild("MapFrame"))
        Fill(frame, 52, 0, 52, kLowDescription + kGap);
      return;
    }
    left->SetParent(panel);
    column->SetParent(panel);
    if (upright) {
      Place(column, Pin(kTop).At(0, kAreaTop + lift).Size(kColumn, kAreaHeight));
      const float top = kAreaTop + lift + kAreaHeight + kGap;
      Fill(left, kPadding, top, kPadding, kPadding);
      area_height = root.y - 2 * kMargin - top - kPadding;
    } else {
      area_height = kAreaHeight - lift;
      Place(column, Pin(kTopRight).At(-kPadding, kAreaTop + lift).Size(kColumn, area_height));
      Fill(left, kPadding, kAreaTop + lift, kPadding + kColumn + 40, kPadding);
    }
    Across(title, 52, 52, area_height - kDescription, kDescription);
    if (ui::Object* frame = left->FindOptionalChild("MapFrame"))
      Fill(frame, 52, 0, 52, kDescription + kGap);
  });
  // Before the cards are fitted below.
  OnShape([small](ui::Vec2 root) {
    ArrangeSheet(*small, MiniButtons(root.x < root.y || root.y < kLowRoot));
  });
  // Cards wider than an upright phone's window shrink to fit it.
  OnShape([&s](ui::Vec2 root) { FitCards(s.root(), root.y, kReferenceHeight); });
  // Then the phones' own arrangements, over what the fitting did.
  OnShape([&s, questions, note_card](ui::Vec2 root) {
    ArrangeForPhones(s.root(), root, *questions, *note_card);
  });
  // The pictures whose frames stretch with the window's width follow it.
  OnShape([this](ui::Vec2) {
    for (MapPicture& p : pictures_) FitMapPicture(p);
  });
}

void MenuScreen::Start() {
  menu_.StartUp();
}

bool MenuScreen::InputBlocked() const {
  const ui::Object* loading = menu_.Panel_Loading.Get();
  return loading && loading->ShownInHierarchy();
}

}  // namespace layout
