#include "layout/campaign_turn_report.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "frontend/language_scr.h"
#include "layout/card_room.h"
#include "layout/map_view.h"
#include "layout/sheet.h"
#include "layout/widgets.h"
#include "map/region_scr.h"

namespace layout {
namespace {

// The look of a mark: the player's loss in war red, a gain in green, any other change in amber.
constexpr ui::Color kLostFill{0.761f, 0.267f, 0.173f, 0.30f}, kLostLine{0.70f, 0.16f, 0.08f, 0.95f};
constexpr ui::Color kGainFill{0.373f, 0.761f, 0.353f, 0.30f}, kGainLine{0.20f, 0.55f, 0.18f, 0.95f};
constexpr ui::Color kOtherFill{0.96f, 0.75f, 0.25f, 0.22f}, kOtherLine{0.80f, 0.55f, 0.08f, 0.90f};

// How the card is laid on a kind of window: its width (0: the window's, less its margins), its
// type, the least height of a line's row and how many lines a page holds. On a wide window it
// stands on the right, beside the map; on a low one (a phone held sideways) it is narrower and
// holds fewer lines, the map in play on its left; on an upright one it is a sheet over the lower
// part of the map. Each shape's type meets the phone's goals wherever it is taken.
struct ReportShape {
  float wide, padding, title, line, caption, answer, row, show_wide, tap;
  int lines;
};
constexpr ReportShape kWideReport{780, kPadding, 38, 26, 24, 32, 110, 210, kTapHigh, 4};
constexpr ReportShape kLowReport{640, 18, 26, 19, 21, 24, 68, 150, 68, 2};
constexpr ReportShape kUprightReport{0, 22, 28, 20, 21, 26, 72, 160, 76, 3};
constexpr float kGap = 14;
// A line's type over its lines, with a little room above and below.
constexpr float kLineEms = 1.17f, kLineSlackEms = 0.6f;

// The room beside the map under which the wide card, four lines of three or four lines each,
// would be drawn smaller than it reads: a phone held sideways.
constexpr float kWideRoom = 860;

const ReportShape& ShapeFor(ui::Vec2 root) {
  if (root.x < root.y) return kUprightReport;
  return RoomOverMap(root).bottom - kMargin < kWideRoom ? kLowReport : kWideReport;
}

// The card `wide` reference pixels wide with a row of each height: a line and its "Show on the
// map" each, under the title and over More and Close.
std::vector<Node> ReportTable(const ReportShape& k, float wide, const std::vector<float>& rows) {
  const std::string_view card = "TurnReport_Panel", answers = "TurnReport_Answers";
  std::vector<Node> t = {
      Part(card, "", Style::kFramedCard, Pin(kTopRight).At(-kMargin, kMargin).Size(wide, 0))
          .Link(card)
          .Flows(Column(k.padding, kGap))
          .Hidden(),
      Part("TurnReport_Title", card, Style::kHeading)
          .Size({kStretch, k.title * kLineEms + kGap})
          .Link("TurnReport_Title")
          .Key("REP_Title")
          .Font(k.title)};
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string n = std::to_string(i);
    const std::string_view row = KeptName("TurnReport_Row_" + n);
    const std::string_view show = KeptName("TurnReport_Show_" + n);
    t.push_back(Part(row, card).Size({kStretch, rows[i]}).Flows(Row(0, kGap)));
    t.push_back(Part(KeptName("TurnReport_Line_" + n), row, Style::kBody)
                    .Size({kStretch, kStretch})
                    .Link(KeptName("TurnReport_Line[" + n + "]"))
                    .Font(k.line)
                    .Left());
    t.push_back(Part(show, row, Style::kSecondary)
                    .Size({k.show_wide, kStretch})
                    .Link(KeptName("TurnReport_Show[" + n + "]"))
                    .Op(show)
                    .Key("REP_Show")
                    .Font(k.caption));
  }
  t.push_back(Part(answers, card).Size({kStretch, k.tap}).Flows(Row(0, k.padding)));
  for (auto [name, style, key] : {std::tuple{"TurnReport_More", Style::kSecondary, "REP_Page"},
                                  std::tuple{"TurnReport_Close", Style::kPrimary, "REP_Close"}})
    t.push_back(Part(name, answers, style)
                    .Size({kStretch, kStretch})
                    .Link(name)
                    .Op(name)
                    .Key(key)
                    .Font(k.answer));
  return t;
}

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
  open_ = aside_ = false;
  ui::SetShown(TurnReport_Panel, false);
  if (map) map->Point(-1);
}

void TurnReportCard::TurnReport_More() {
  const int32_t pages = Pages();
  if (pages < 2) return;
  page_ = (page_ + 1) % pages;
  ShowPage();
}

void TurnReportCard::Show(int i) {
  const size_t at = static_cast<size_t>(page_ * per_page_ + i);
  if (i >= per_page_ || at >= lines_.size() || !map) return;
  const int32_t region = lines_[at].region;
  if (region < 0) return;
  map->ShowRegion(region);
}

void TurnReportCard::BeginTurn() {
  // What the last report said is over: its card and its marks go as the next turn is played.
  ui::SetShown(TurnReport_Panel, false);
  open_ = aside_ = false;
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
  open_ = true;
  aside_ = EventCardShown();
  ui::SetShown(TurnReport_Panel, !aside_);
}

bool TurnReportCard::EventCardShown() {
  // The three cards every event shares, found once the screen has laid them.
  if (event_cards_.empty()) {
    for (std::string_view name : {"WD_Panel", "NE_Panel", "PRE_M_A_N_Panel"}) {
      if (ui::Object* card = FindNamed(g_.scene().root(), name)) event_cards_.emplace_back(card);
    }
  }
  return std::any_of(event_cards_.begin(), event_cards_.end(), [](const ui::Ref<ui::Object>& c) {
    const ui::Object* card = c.Get();
    return card && card->ShownInHierarchy();
  });
}

void TurnReportCard::Follow() {
  // Put away by other means than its Close (a tap beside it): it stays away.
  const ui::Object* panel = TurnReport_Panel.Get();
  if (open_ && !aside_ && panel && !panel->shown()) open_ = false;
  if (!open_) return;
  const bool aside = EventCardShown();
  if (aside == aside_) return;
  aside_ = aside;
  ui::SetShown(TurnReport_Panel, !aside);
}

routines::Task WatchTurnReport(TurnReportCard* card) {
  constexpr double kPoll = 0.05;
  for (;;) {
    // It only follows the event cards: a poll, which an idle window sleeps past.
    co_await routines::Poll(kPoll);
    card->Follow();
  }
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
  const int32_t pages = Pages();
  // The turn that was played: the save has already counted the next one.
  if (ui::Text* title = TurnReport_Title.Get())
    title->text = FillText(t->REP_Title, {{"{turn}", std::to_string(g_.CurrentingTurn - 1)}});
  for (int i = 0; i < kLinesPerPage; ++i) {
    const size_t at = static_cast<size_t>(page_ * per_page_ + i);
    const bool used = i < per_page_ && at < lines_.size();
    if (ui::Text* text = TurnReport_Line[i].Get()) {
      text->text = used ? lines_[at].text : "";
      if (ui::Object* row = text->parent()) row->SetShown(used);
    }
    ui::SetShown(TurnReport_Show[i], used && lines_[at].region >= 0);
  }
  // The last page's button does what it says: it goes back to the first page.
  SetCaption(TurnReport_More_But,
             page_ + 1 >= pages ? t->REP_FirstPage
                                : FillText(t->REP_Page, {{"{page}", std::to_string(page_ + 1)},
                                                         {"{pages}", std::to_string(pages)}}));
  ui::SetShown(TurnReport_More_But, pages > 1);
  Lay();
}

int32_t TurnReportCard::Pages() const {
  return (static_cast<int32_t>(lines_.size()) + per_page_ - 1) / per_page_;
}

void TurnReportCard::Arrange(ui::Vec2 root) {
  root_ = root;
  const int lines = ShapeFor(root).lines;
  if (lines != per_page_) {
    // The first of the shown lines stays in sight on the new shape.
    page_ = page_ * per_page_ / lines;
    per_page_ = lines;
    if (!lines_.empty()) ShowPage();
  }
  Lay();
}

void TurnReportCard::Lay() {
  const ReportShape& k = ShapeFor(root_);
  const float wide = k.wide > 0 ? k.wide : root_.x - 2 * kMargin;
  const float text_wide = wide - 2 * k.padding - k.show_wide - kGap;
  // Each shown line's row as high as its text; the rows not shown keep out of the card.
  std::vector<float> rows;
  for (int i = 0; i < per_page_; ++i) {
    const ui::Text* text = TurnReport_Line[i].Get();
    const bool used = static_cast<size_t>(page_ * per_page_ + i) < lines_.size();
    if (!text || (!used && !rows.empty())) break;
    const int lines = WrappedLines(text->text, k.line, text_wide);
    rows.push_back(std::max(k.row, (lines * kLineEms + kLineSlackEms) * k.line));
  }
  ArrangeSheet(sheet, ReportTable(k, wide, rows));
  ui::Object* card = sheet["TurnReport_Panel"];
  if (!card) return;
  const ui::Vec2 size = card->rect.size;
  const CardRoom room = RoomOverMap(root_);
  // Upright: a sheet standing on the bar (anchored to the window's foot, so that the map takes
  // it for a sheet under which it slides up); else at the top right, beside the map.
  const bool upright = &k == &kUprightReport;
  if (upright) Place(card, Pin(kBottom).At(0, room.bottom - root_.y).Size(size.x, size.y));
  const float high = upright ? room.high() : room.bottom - kMargin;
  const float scale = std::min(1.0f, high / size.y);
  card->rect.scale = {scale, scale};
}

std::unique_ptr<TurnReportCard> LayTurnReport(ui::Scene& s, GeneralScr& g, Labels& labels,
                                              MapView* map) {
  auto card = std::make_unique<TurnReportCard>(g);
  card->map = map;
  card->sheet =
      BuildSheet(s, nullptr,
                 ReportTable(kWideReport, kWideReport.wide,
                             std::vector<float>(TurnReportCard::kLinesPerPage, kWideReport.row)),
                 {LinksOf(*card)}, labels);
  TurnReportCard* raw = card.get();
  if (g.screen) g.screen->OnShape([raw](ui::Vec2 root) { raw->Arrange(root); });
  g.OnEndOfTurnBegins = [raw] { raw->BeginTurn(); };
  g.OnBattle = [raw](const BattleFact& fact) { raw->Battle(fact); };
  g.OnTurnHandedBack = [raw] { raw->TurnBack(); };
  return card;
}

}  // namespace layout
