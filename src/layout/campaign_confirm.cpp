/*
 * Puts a yes-or-no question between a button and an act that is hard to take back. GuardButtons
 * redirects the buttons to the "Ask_" operations, which lead to Ask; Question then decides from
 * the current game state whether there is anything to ask. An empty question runs the act at once,
 * otherwise the act's name waits in `pending_` until Confirm_Yes runs it or Confirm_No drops it.
 * Yes runs the act's own operation, not its "Ask_" form, so the player is not asked twice.
 */
#include "layout/campaign_confirm.h"

#include <algorithm>
#include <array>

#include "core/turn_report.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "layout/card_room.h"
#include "layout/sheet.h"
#include "layout/widgets.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace layout {
namespace {

// Both the "Ask_" operations and the redirected buttons come from this list, so they always match.
// A new entry also needs a branch in Question; without one its question is empty and the act runs
// unasked.
constexpr std::array<const char*, 17> kGuarded{
    "DIP_But_WarPeace",
    "DIP_But_Alliance",
    "DIP_But_Trade",
    "DIP_But_Pact",
    "DIP_But_ArmyPass",
    "CH_Region_Give",
    "CTR_DestroyAll_Bake",
    "CTR_DestroyAll_Mine",
    "CTR_DestroyAll_Camp",
    "Army_Destroy",
    "BUT_CallAllies",
    "BUT_AskAlliesHelp",
    "BUT_Join_A",
    "BUT_Join_P",
    "CTR_Recruits_Minus10",
    "CTR_Recruits_Minus50",
    "CTR_Recruits_MinusALL",
};

// The veil keeps taps from the game while the question is open; the card names the act and its
// cost over it.
constexpr Node kConfirmLayer[] = {
    {.name = "Confirm_Layer", .style = Style::kVeil, .link = "Confirm_Layer", .hidden = true}};
// The card itself is not hidden, because it is built under the veil, and showing or hiding the
// veil does the same to it.
const std::array<Node, 5> kConfirm = QuestionTable({.card = "Confirm_Panel",
                                                    .text = "Confirm_Text",
                                                    .text_link = "Confirm_Text",
                                                    .answers = "Confirm_Answers",
                                                    .yes = "Confirm_Yes",
                                                    .yes_op = "Confirm_Yes",
                                                    .yes_key = "CNF_Yes",
                                                    .no = "Confirm_No",
                                                    .no_op = "Confirm_No",
                                                    .no_key = "CNF_No",
                                                    .text_high = 220,
                                                    .text_type = 36,
                                                    .hidden = false});

// An index that is negative or past the end of the table counts as no.
bool Yes(const std::vector<std::string>& table, int32_t k) {
  return k >= 0 && static_cast<size_t>(k) < table.size() && table[k] == "YES";
}

// How many buildings of a kind stand in the player's regions.
int32_t Buildings(const GeneralScr& g, const char* kind) {
  // Counts building slots, not regions: a region with the kind in two of its three slots adds 2.
  int32_t n = 0;
  for (int32_t r = 0; r < g.RegionCount(); ++r) {
    const RegionScr* region = g.Region(r);
    if (!region || region->Reg_Owner != g.Player_ID) continue;
    for (const std::string* slot :
         {&region->Reg_Build_1, &region->Reg_Build_2, &region->Reg_Build_3})
      n += *slot == kind ? 1 : 0;
  }
  return n;
}

}  // namespace

// The two button links are named without the members' "_But", which keeps the members apart from
// the methods Confirm_Yes and Confirm_No.
void ConfirmCard::VisitLinks(ui::LinkVisitor& v) {
  v("Confirm_Layer", Confirm_Layer);
  v("Confirm_Panel", Confirm_Panel);
  v("Confirm_Text", Confirm_Text);
  v("Confirm_Yes", Confirm_Yes_But);
  v("Confirm_No", Confirm_No_But);
}

void ConfirmCard::VisitFields(platform::FieldVisitor& v) {
  v.Field("Confirm_Act", pending_);
}

void ConfirmCard::RegisterOperations(std::map<std::string, platform::Operation>& ops) {
  ops["Confirm_Yes"] = [this] { Confirm_Yes(); };
  ops["Confirm_No"] = [this] { Confirm_No(); };
  // Each handler captures the pointer to its literal, which lives as long as the program, so the
  // capture stays valid after the loop.
  for (const char* act : kGuarded) ops[std::string("Ask_") + act] = [this, act] { Ask(act); };
}

// Walks all descendants of `root`, but not `root` itself. It sees only the buttons that exist when
// it is called, so it belongs after the layout. A second pass changes nothing, since no guarded
// name begins with "Ask_".
void ConfirmCard::GuardButtons(ui::Object& root) {
  for (const auto& child : root.children()) {
    if (auto* button = dynamic_cast<ui::Button*>(child.get())) {
      for (const char* act : kGuarded) {
        if (button->operation == act) button->operation = std::string("Ask_") + act;
      }
    }
    GuardButtons(*child);
  }
}

// Returning "" means "run it now", not "refuse": the act's own operation still decides whether it
// does anything. The same holds when there are no language texts.
std::string ConfirmCard::Question(const std::string& act) const {
  const LanguageScr* t = g_.language;
  if (!t) return "";
  const CountryScr* me = g_.Country(g_.Player_ID);
  const int32_t k = g_.DIP_SelectedCountry;
  const std::string country = g_.CountryName(k);
  // The diplomacy panel's acts do nothing while its answer is pending or off the player's turn.
  const bool can_deal = me && g_.IsCountry(k) && k != g_.Player_ID &&
                        !(g_.DIP_BlockActins && g_.DIP_BlockActins->shown()) &&
                        g_.TheNext_SelectedCountry == g_.Player_ID;
  const auto about = [&](const std::string& text) {
    return FillText(text, {{"{country}", country}});
  };
  if (act == "DIP_But_WarPeace") {
    // Asks only when neither country counts itself at war with the other; otherwise the button's
    // act goes ahead without a question.
    const CountryScr* them = g_.Country(k);
    return can_deal && !me->AtWar(k) && them && !them->AtWar(g_.Player_ID) ? about(t->CNF_War) : "";
  }
  // This and the next three buttons ask only while the agreement stands, since pressing them then
  // ends it; with no agreement the act runs at once.
  if (act == "DIP_But_Alliance") return can_deal && me->Allied(k) ? about(t->CNF_EndAlliance) : "";
  if (act == "DIP_But_Trade") return can_deal && me->Trading(k) ? about(t->CNF_EndTrade) : "";
  if (act == "DIP_But_Pact")
    return can_deal && Yes(g_.Countries_NonAgressionPact, k) ? about(t->CNF_EndPact) : "";
  if (act == "DIP_But_ArmyPass")
    return can_deal && Yes(g_.Countries_ArmyPass, k) ? about(t->CNF_EndPass) : "";
  if (act == "CH_Region_Give") {
    const RegionScr* r = g_.SelectedRegion.Get();
    // The country named is the region's Reg_TrulyOwner, not the one selected in the diplomacy
    // panel.
    if (!r || !g_.IsCountry(r->Reg_Owner) || !g_.IsCountry(r->Reg_TrulyOwner)) return "";
    return FillText(t->CNF_GiveRegion, {{"{region}", r->DisplayName()},
                                        {"{country}", g_.CountryName(r->Reg_TrulyOwner)}});
  }
  const struct {
    const char* act;
    const char* kind;
    const std::string LanguageScr::*text;
  } kinds[] = {{"CTR_DestroyAll_Bake", "Bake", &LanguageScr::CNF_DestroyBakeries},
               {"CTR_DestroyAll_Mine", "Mine", &LanguageScr::CNF_DestroyMines},
               {"CTR_DestroyAll_Camp", "Camp", &LanguageScr::CNF_DestroyCamps}};
  // The count is taken when the button is pressed: with 3 bakeries the text's {count} becomes "3",
  // and with none there is no question.
  for (const auto& kind : kinds) {
    if (act != kind.act) continue;
    const int32_t n = Buildings(g_, kind.kind);
    return n > 0 ? FillText(t->*kind.text, {{"{count}", std::to_string(n)}}) : "";
  }
  // An ally asked to join a war may refuse, and a refusal ends its alliance.
  if (act == "BUT_CallAllies" || act == "BUT_AskAlliesHelp") {
    const EventScr* e = g_.SelectedEvent.Get();
    if (!e) return "";
    // The enemy is the first country of the opposite side: Eve_P_1_CTR_ID for BUT_CallAllies,
    // Eve_A_1_CTR_ID for BUT_AskAlliesHelp.
    const int32_t enemy = act == "BUT_CallAllies" ? e->Eve_P_1_CTR_ID : e->Eve_A_1_CTR_ID;
    return FillText(t->CNF_CallAllies, {{"{country}", g_.CountryName(enemy)}});
  }
  // Joining an ally's war declares war on the other side.
  if (act == "BUT_Join_A" || act == "BUT_Join_P") {
    const EventScr* e = g_.SelectedEvent.Get();
    if (!e) return "";
    const int32_t enemy = act == "BUT_Join_A" ? e->Eve_P_1_CTR_ID : e->Eve_A_1_CTR_ID;
    return FillText(t->CNF_Join, {{"{country}", g_.CountryName(enemy)}});
  }
  // A prefix test that catches the three disbanding buttons. With 30 recruits held, Minus10 names
  // 10 while Minus50 and MinusALL name 30; with none held nothing is asked. The check of `me` also
  // keeps the table from being read when the player has no country.
  if (act.rfind("CTR_Recruits_Minus", 0) == 0) {
    const int32_t held = me ? g_.Countries_Recruits[g_.Player_ID] : 0;
    const int32_t lost = act == "CTR_Recruits_Minus10"   ? std::min(held, 10)
                         : act == "CTR_Recruits_Minus50" ? std::min(held, 50)
                                                         : held;
    return lost > 0 ? FillText(t->CNF_DisbandRecruits, {{"{count}", std::to_string(lost)}}) : "";
  }
  if (act == "Army_Destroy") {
    const ArmyScr* army = g_.SelectedArmy.Get();
    const RegionScr* where = army ? army->InnedRegion.Get() : nullptr;
    if (!army) return "";
    // As the disbanding counts them: a hundred are lost when the army has them.
    constexpr int32_t kLost = 100;
    // An army of 250 is shown as losing 100 and one of 60 as losing 0. An army that stands in no
    // region leaves the region's name empty.
    return FillText(t->CNF_Disband,
                    {{"{region}", where ? where->DisplayName() : ""},
                     {"{troops}", std::to_string(army->Arm_Troops)},
                     {"{lost}", std::to_string(army->Arm_Troops >= kLost ? kLost : 0)}});
  }
  return "";
}

void ConfirmCard::Ask(const std::string& act) {
  const std::string question = Question(act);
  if (question.empty()) {
    if (g_.screen) g_.screen->RunOperation(act);
    return;
  }
  // Keeps the act by name, so Yes runs whatever that operation does at that moment. The text is
  // set before the card is fitted, because the fit is made for the question now on it.
  pending_ = act;
  if (ui::Text* text = Confirm_Text.Get()) text->text = question;
  FitQuestionCard(sheet, kConfirm, {}, g_.scene());
  ui::SetShown(Confirm_Layer, true);
}

void ConfirmCard::Confirm_Yes() {
  // The copy is needed because Confirm_No clears `pending_`. Closing first also means that a
  // question opened by the act itself is not closed again here. With nothing pending, Yes only
  // hides the veil.
  const std::string act = pending_;
  Confirm_No();
  if (!act.empty() && g_.screen) g_.screen->RunOperation(act);
}

void ConfirmCard::Confirm_No() {
  pending_.clear();
  ui::SetShown(Confirm_Layer, false);
}

// The veil is built first because the card needs it as its parent; both sheets link into the same
// controller. GuardButtons is not called here, so the caller has to do it.
std::unique_ptr<ConfirmCard> LayConfirmCard(ui::Scene& s, GeneralScr& g, Labels& labels) {
  auto card = std::make_unique<ConfirmCard>(g);
  const Sheet layer = BuildSheet(s, nullptr, kConfirmLayer, {LinksOf(*card)}, labels);
  card->sheet = BuildSheet(s, layer["Confirm_Layer"], kConfirm, {LinksOf(*card)}, labels);
  if (g.screen) {
    // The callback keeps a plain pointer, which stays valid when the unique_ptr is moved to the
    // caller, but the caller must keep the card and the scene alive as long as the screen can
    // report a new shape.
    g.screen->OnShape([raw = card.get(), &s](ui::Vec2 root) {
      FitQuestionCard(raw->sheet, kConfirm, {}, root, s.screen_mapping().scale.y);
    });
  }
  return card;
}

}  // namespace layout
