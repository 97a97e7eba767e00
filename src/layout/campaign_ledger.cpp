#include "layout/campaign_ledger.h"

#include "core/turn_report.h"
#include "core/victory.h"
#include "frontend/language_scr.h"
#include "layout/card_room.h"
#include "layout/panel_registry.h"
#include "layout/sheet.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kHigh = 56;
constexpr float kLedgerWide = 350;
// The goal's tab over the shield: a finger's height, as wide as the shield's frame.
constexpr float kTabWide = 154, kTabHigh = kGoalTabHigh;
constexpr float kFigure = 32;
constexpr double kPoll = 0.1;

// Figures standing on the bar's top edge right of the player's shield, and over the shield the
// turn with the goal under it (a tap opens the goal card).
const Node kLedger[] = {
    Part("Bar_Ledger", "", Style::kGroup, Pin(kBottomLeft).Size(kLedgerWide, kHigh))
        .Link("Bar_Ledger")
        .Flows(Row(0, 10)),
    Part("Bar_FoodPlate", "Bar_Ledger").Size({170, kStretch}),
    Part("Bar_RecruitsPlate", "Bar_Ledger").Size({170, kStretch}),
};

const Node kGoalCard[] = {
    Part("Goal_Panel", "", Style::kFramedCard, kCardSpot.Size(900, 0))
        .Link("Goal_Panel")
        .Flows(Column(kPadding, 24))
        .Hidden(),
    Part("Goal_Title", "Goal_Panel", Style::kHeading).Size({kStretch, 60}).Key("GOAL_Title"),
    Part("Goal_Text", "Goal_Panel", Style::kBody).Size({kStretch, 230}).Link("Goal_Text").Font(34),
    Part("Goal_Close", "Goal_Panel", Style::kSecondary)
        .Size({kStretch, kTapHigh})
        .Link("Goal_Close")
        .Op("Goal_Close")
        .Key("GOAL_Close")
        .Font(34),
};

// A dark plate with an icon and a figure on it, in a plate of the ledger's row.
ui::Text* Figure(ui::Scene& s, ui::Object* plate, const std::string& name, const char* icon) {
  ui::Image* back = Plate(s, plate, name + "_Back", palette::kPlateStrong, 12);
  Fill(back);
  float x = 12;
  if (icon) {
    Place(Picture(s, back, name + "_Icon", icon), Pin(kLeft).At(10, 0).Size(38, 38));
    x = 54;
  }
  ui::Text* t = Label(s, back, name, "", kFigure, palette::kCream);
  t->align = ui::TextAlign::kLeft;
  Place(t, Pin(kLeft).At(x, 0).Size(plate->rect.size.x - x - 8, kHigh));
  return t;
}

std::string Join(const GeneralScr& g, const std::vector<int32_t>& group, const std::string& and_) {
  std::string text;
  for (size_t i = 0; i < group.size(); ++i) {
    if (i > 0) text += i + 1 == group.size() ? and_ : ", ";
    text += g.CountryName(group[i]);
  }
  return text;
}

}  // namespace

void BarLedger::VisitLinks(ui::LinkVisitor& v) {
  v("Bar_Ledger", Bar_Ledger);
  v("Bar_Turn", Bar_Turn);
  v("Bar_Food", Bar_Food);
  v("Bar_Recruits", Bar_Recruits);
  v("Bar_Goal", Bar_Goal);
  v("Goal_Panel", Goal_Panel);
  v("Goal_Text", Goal_Text);
  v("Goal_Close", Goal_Close_But);
}

void BarLedger::RegisterOperations(std::map<std::string, platform::Operation>& ops) {
  ops["Goal_Open"] = [this] { Goal_Open(); };
  ops["Goal_Close"] = [this] { Goal_Close(); };
}

void BarLedger::Goal_Open() {
  if (ui::Text* text = Goal_Text.Get()) text->text = GoalText();
  FitQuestionCard(goal_card, kGoalCard, {}, g_.scene());
  ui::SetShown(Goal_Panel, true);
}

void BarLedger::Goal_Close() {
  ui::SetShown(Goal_Panel, false);
}

std::string BarLedger::GoalText() const {
  const LanguageScr* t = g_.language;
  if (!t) return "";
  const VictoryGoal goal = GoalOf(g_.Scenario_ID, g_.Player_ID);
  if (goal.gone.empty()) return "";
  std::string text;
  if (goal.gone.size() == 1) {
    text = FillText(t->GOAL_Hold, {{"{count}", std::to_string(goal.regions)},
                                   {"{gone}", Join(g_, goal.gone[0], t->GOAL_And)}});
  } else {
    std::string pairs;
    for (size_t i = 0; i < goal.gone.size(); ++i) {
      if (i > 0) pairs += "; ";
      pairs += Join(g_, goal.gone[i], t->GOAL_And);
    }
    text = FillText(t->GOAL_HoldPairs,
                    {{"{count}", std::to_string(goal.regions)}, {"{pairs}", pairs}});
  }
  const int32_t held = g_.IsCountry(g_.Player_ID) ? g_.Countries_Regions[g_.Player_ID] : 0;
  return text + "\n" + FillText(t->GOAL_Now, {{"{count}", std::to_string(held)}});
}

void BarLedger::Refresh() {
  const int32_t p = g_.Player_ID;
  if (!g_.IsCountry(p) || !g_.language) return;
  const auto set = [](const ui::Ref<ui::Text>& link, const std::string& text) {
    if (ui::Text* t = link.Get(); t && t->text != text) t->text = text;
  };
  set(Bar_Turn, FillText(g_.language->GOAL_Turn, {{"{turn}", std::to_string(g_.CurrentingTurn)}}));
  set(Bar_Food, std::to_string(g_.Countries_Food[p]));
  set(Bar_Recruits, std::to_string(g_.Countries_Recruits[p]));
}

std::unique_ptr<BarLedger> LayLedger(ui::Scene& s, GeneralScr& g, Labels& labels) {
  auto ledger = std::make_unique<BarLedger>(g);
  ledger->russian = Russian(g);
  Sheet sheet = BuildSheet(s, nullptr, kLedger, {LinksOf(*ledger)}, labels);
  // The goal's tab stands on the shield's frame, in the bar, so that it takes the bar's shape.
  ui::Object* bar = s.root().FindChild("MainBar");
  ui::Button* tab = MakeButton(s, bar, "Bar_Goal", "Goal_Open", "", palette::kBrass);
  tab->corner_radius = 14;
  tab->outline = palette::kBrassDark;
  tab->outline_width = 3;
  Place(tab, Pin(kBottomLeft).At(kMargin - 7, -kGoalTabLift).Size(kTabWide, kTabHigh));
  ledger->Bar_Goal = tab;
  ui::Text* turn = Label(s, tab, "Bar_Turn", "", 32, palette::kInk);
  Place(turn, Pin(kTop).At(0, 8).Size(kTabWide - 12, 44));
  ledger->Bar_Turn = turn;
  ui::Text* goal = Label(s, tab, "Bar_Goal_Text", English("GOAL_Button"), 26, palette::kInk);
  Place(goal, Pin(kBottom).At(0, -8).Size(kTabWide - 12, 36));
  labels.emplace_back("GOAL_Button", goal);
  ledger->Bar_Food = Figure(s, sheet["Bar_FoodPlate"], "Bar_Food", "icons_full/food");
  ledger->Bar_Recruits =
      Figure(s, sheet["Bar_RecruitsPlate"], "Bar_Recruits", "icons/recruit_sword");
  // The ledger stands on the bar as the bar takes the window's shape: right of the player's
  // shield, at the bar's scale.
  if (g.screen) {
    g.screen->OnShape(
        [ledger_ref = ledger->Bar_Ledger, goal = ui::Ref<ui::Text>(goal), &s](ui::Vec2 root) {
          ui::Object* o = ledger_ref.Get();
          if (!o) return;
          const BarShape shape = ShapeOfBar(root);
          const float k = shape.scale;
          // The goal's word, a caption of the tab, is never drawn under the goals.
          const float drawn = std::max(std::abs(s.screen_mapping().scale.y) * k, 1e-3f);
          if (ui::Text* word = goal.Get())
            word->font_size = std::max(26.0f, kGoalTextPixels / drawn);
          Place(o, Pin(kBottomLeft).At(190 * k, -(shape.height + 6) * k).Size(kLedgerWide, kHigh));
          o->rect.scale = {k, k};
        });
  }
  return ledger;
}

void LayGoalCard(ui::Scene& s, GeneralScr& g, BarLedger& ledger, Labels& labels) {
  ledger.goal_card = BuildSheet(s, nullptr, kGoalCard, {LinksOf(ledger)}, labels);
  if (!g.screen) return;
  g.screen->OnShape([raw = &ledger, &s](ui::Vec2 root) {
    FitQuestionCard(raw->goal_card, kGoalCard, {}, root, s.screen_mapping().scale.y);
  });
}

routines::Task WatchLedger(BarLedger* ledger) {
  for (;;) {
    ledger->Refresh();
    // It only mirrors the game: a poll, which an idle window sleeps past.
    co_await routines::Poll(kPoll);
  }
}

}  // namespace layout
