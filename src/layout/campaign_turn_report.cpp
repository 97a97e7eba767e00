#include "layout/campaign_turn_report.h"

#include <algorithm>

#include "frontend/language_scr.h"
#include "layout/map_view.h"
#include "layout/sheet.h"
#include "layout/widgets.h"
#include "map/region_scr.h"

namespace layout {
namespace {

constexpr float kWidth = 780;
constexpr float kRowHigh = 140;  // four lines of the longest (Russian) report line
constexpr float kShowWide = 210;
constexpr float kLineType = 26;

// The look of a mark: the player's loss in war red, a gain in green, any other change in amber.
constexpr ui::Color kLostFill{0.761f, 0.267f, 0.173f, 0.30f}, kLostLine{0.70f, 0.16f, 0.08f, 0.95f};
constexpr ui::Color kGainFill{0.373f, 0.761f, 0.353f, 0.30f}, kGainLine{0.20f, 0.55f, 0.18f, 0.95f};
constexpr ui::Color kOtherFill{0.96f, 0.75f, 0.25f, 0.22f}, kOtherLine{0.80f, 0.55f, 0.08f, 0.90f};

#define ML_REPORT_ROW(i)                                                                           \
  Node{.name = "TurnReport_Row_" #i,                                                               \
       .parent = "TurnReport_Panel",                                                               \
       .size = {kStretch, kRowHigh},                                                               \
       .flow = Row(0, 16)},                                                                        \
      Node{.name = "TurnReport_Line_" #i,                                                          \
           .parent = "TurnReport_Row_" #i,                                                         \
           .style = Style::kBody,                                                                  \
           .size = {kStretch, kStretch},                                                           \
           .link = "TurnReport_Line[" #i "]",                                                      \
           .font = kLineType},                                                                     \
      Node {                                                                                       \
    .name = "TurnReport_Show_" #i, .parent = "TurnReport_Row_" #i, .style = Style::kSecondary,     \
    .size = {kShowWide, kStretch}, .link = "TurnReport_Show[" #i "]", .op = "TurnReport_Show_" #i, \
    .text = "Show on the map", .font = 24                                                          \
  }

// On the right, beside the map, like the region panel: the map stays in play, so that a line's
// place can be looked at while the card is open.
constexpr Node kTurnReport[] = {
    {.name = "TurnReport_Panel",
     .style = Style::kFramedCard,
     .spot = Pin(kTopRight).At(-kMargin, kMargin),
     .size = {kWidth, 0},
     .link = "TurnReport_Panel",
     .flow = Column(kPadding, 14),
     .hidden = true},
    {.name = "TurnReport_Title",
     .parent = "TurnReport_Panel",
     .style = Style::kHeading,
     .size = {kStretch, 56},
     .link = "TurnReport_Title",
     .text = "Turn",
     .font = 38},
    ML_REPORT_ROW(0),
    ML_REPORT_ROW(1),
    ML_REPORT_ROW(2),
    ML_REPORT_ROW(3),
    {.name = "TurnReport_Answers",
     .parent = "TurnReport_Panel",
     .size = {kStretch, kTapHigh},
     .flow = Row(0, kPadding),
     .before = 6},
    {.name = "TurnReport_More",
     .parent = "TurnReport_Answers",
     .style = Style::kSecondary,
     .size = {kStretch, kStretch},
     .link = "TurnReport_More",
     .op = "TurnReport_More",
     .text = "More",
     .font = 32},
    {.name = "TurnReport_Close",
     .parent = "TurnReport_Answers",
     .style = Style::kPrimary,
     .size = {kStretch, kStretch},
     .link = "TurnReport_Close",
     .op = "TurnReport_Close",
     .text = "Close",
     .font = 32},
};
#undef ML_REPORT_ROW

void SetCaption(const ui::Ref<ui::Button>& button, const std::string& text) {
  if (ui::Button* b = button.Get()) {
    if (ui::Text* caption = b->FindText()) caption->text = text;
  }
}

}  // namespace

void TurnReportCard::VisitLinks(ui::LinkVisitor& v) {
  v("TurnReport_Panel", TurnReport_Panel);
  v("TurnReport_Title", TurnReport_Title);
  v("TurnReport_Line", TurnReport_Line);
  v("TurnReport_Show", TurnReport_Show);
  v("TurnReport_Close", TurnReport_Close_But);
  v("TurnReport_More", TurnReport_More_But);
}

void TurnReportCard::VisitFields(platform::FieldVisitor& v) {
  std::vector<std::string> texts;
  std::vector<int32_t> places;
  for (const ReportLine& line : lines_) {
    texts.push_back(line.text);
    places.push_back(line.region);
  }
  v.Field("TurnReport_Lines", texts);
  v.Field("TurnReport_Places", places);
  v.Field("TurnReport_Page", page_);
  v.Field("TurnReport_Marked", changed_);
}

void TurnReportCard::RegisterOperations(std::map<std::string, platform::Operation>& ops) {
  ops["TurnReport_Close"] = [this] { TurnReport_Close(); };
  ops["TurnReport_More"] = [this] { TurnReport_More(); };
  for (int i = 0; i < kLinesPerPage; ++i)
    ops["TurnReport_Show_" + std::to_string(i)] = [this, i] { Show(i); };
}

void TurnReportCard::TurnReport_Close() {
  ui::SetShown(TurnReport_Panel, false);
  if (map) map->Point(-1);
}

void TurnReportCard::TurnReport_More() {
  const int32_t pages = (static_cast<int32_t>(lines_.size()) + kLinesPerPage - 1) / kLinesPerPage;
  if (pages < 2) return;
  page_ = (page_ + 1) % pages;
  ShowPage();
}

void TurnReportCard::Show(int i) {
  const size_t at = static_cast<size_t>(page_ * kLinesPerPage + i);
  if (at >= lines_.size() || !map) return;
  const int32_t region = lines_[at].region;
  if (region < 0) return;
  map->ShowRegion(region);
}

void TurnReportCard::BeginTurn() {
  // What the last report said is over: its card and its marks go as the next turn is played.
  ui::SetShown(TurnReport_Panel, false);
  lines_.clear();
  changed_.clear();
  page_ = 0;
  for (const auto& mark : marks) ui::SetShown(mark, false);
  before_ = TakeSnapshot(g_);
  battles_.clear();
  watching_ = true;
}

void TurnReportCard::Battle(const BattleFact& fact) {
  if (watching_) battles_.push_back(fact);
}

void TurnReportCard::TurnBack() {
  if (!watching_) return;
  watching_ = false;
  lines_ = CompareTurn(g_, before_, battles_);
  battles_.clear();
  changed_ = ChangedOwners(g_, before_);
  MakeMarks();
  for (int32_t r : changed_) {
    ui::Image* mark = static_cast<size_t>(r) < marks.size() ? marks[r].Get() : nullptr;
    const RegionScr* region = g_.Region(r);
    if (!mark || !region) continue;
    const int32_t was = before_.owners[r];
    const bool lost = was == g_.Player_ID, gained = region->Reg_Owner == g_.Player_ID;
    mark->color = lost ? kLostFill : gained ? kGainFill : kOtherFill;
    mark->outline = lost ? kLostLine : gained ? kGainLine : kOtherLine;
    mark->SetShown(true);
  }
  if (map) map->RestyleOwnerMarks();
  page_ = 0;
  if (lines_.empty()) return;
  ShowPage();
  ui::SetShown(TurnReport_Panel, true);
}

void TurnReportCard::MakeMarks() {
  // One mark per region, its land's shape, hidden until its owner changes; made once the regions
  // are known (the screen has opened).
  ui::Object* group = map ? map->OwnerMarks() : nullptr;
  if (!group || !marks.empty()) return;
  for (int32_t r = 0; r < g_.RegionCount(); ++r) {
    const RegionScr* region = g_.Region(r);
    const auto* land = region ? dynamic_cast<const ui::Image*>(region->owner()) : nullptr;
    ui::Image* mark = g_.scene().Create<ui::Image>(group, "OwnerMark_" + std::to_string(r));
    Fill(mark);
    if (land) mark->polygon = land->polygon;
    mark->SetShown(false);
    marks.emplace_back(mark);
  }
}

void TurnReportCard::ShowPage() {
  const LanguageScr* t = g_.language;
  if (!t) return;
  const int32_t pages = (static_cast<int32_t>(lines_.size()) + kLinesPerPage - 1) / kLinesPerPage;
  // The turn that was played: the save has already counted the next one.
  if (ui::Text* title = TurnReport_Title.Get())
    title->text = FillText(t->REP_Title, {{"{turn}", std::to_string(g_.CurrentingTurn - 1)}});
  for (int i = 0; i < kLinesPerPage; ++i) {
    const size_t at = static_cast<size_t>(page_ * kLinesPerPage + i);
    const bool used = at < lines_.size();
    if (ui::Text* text = TurnReport_Line[i].Get()) {
      text->text = used ? lines_[at].text : "";
      if (ui::Object* row = text->parent()) row->SetShown(used);
    }
    ui::SetShown(TurnReport_Show[i], used && lines_[at].region >= 0);
    SetCaption(TurnReport_Show[i], t->REP_Show);
  }
  SetCaption(TurnReport_Close_But, t->REP_Close);
  SetCaption(TurnReport_More_But, FillText(t->REP_Page, {{"{page}", std::to_string(page_ + 1)},
                                                         {"{pages}", std::to_string(pages)}}));
  ui::SetShown(TurnReport_More_But, pages > 1);
}

std::unique_ptr<TurnReportCard> LayTurnReport(ui::Scene& s, GeneralScr& g, Labels& labels,
                                              MapView* map) {
  auto card = std::make_unique<TurnReportCard>(g);
  card->map = map;
  Sheet sheet = BuildSheet(s, nullptr, kTurnReport, {LinksOf(*card)}, labels);
  for (ui::Ref<ui::Text>& line : card->TurnReport_Line) {
    if (ui::Text* text = line.Get()) text->align = ui::TextAlign::kLeft;
  }
  TurnReportCard* raw = card.get();
  g.OnEndOfTurnBegins = [raw] { raw->BeginTurn(); };
  g.OnBattle = [raw](const BattleFact& fact) { raw->Battle(fact); };
  g.OnTurnHandedBack = [raw] { raw->TurnBack(); };
  return card;
}

}  // namespace layout
