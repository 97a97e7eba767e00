// Opening an event's panel, filled from the event and the relations as they stand, and the answers
// given on it: changed relations, acts handed to the other country's decision, cool-downs, and the
// event hidden once it is answered.
#include <array>
#include <string>
#include <vector>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "map/region_scr.h"

namespace {

using ButtonLink = ui::Ref<ui::Button> EventScr::*;
using Slots = std::array<int32_t EventScr::*, 6>;

constexpr Slots kAggressors{&EventScr::Eve_A_1_CTR_ID, &EventScr::Eve_A_2_CTR_ID,
                            &EventScr::Eve_A_3_CTR_ID, &EventScr::Eve_A_4_CTR_ID,
                            &EventScr::Eve_A_5_CTR_ID, &EventScr::Eve_A_6_CTR_ID};
constexpr Slots kDefenders{&EventScr::Eve_P_1_CTR_ID, &EventScr::Eve_P_2_CTR_ID,
                           &EventScr::Eve_P_3_CTR_ID, &EventScr::Eve_P_4_CTR_ID,
                           &EventScr::Eve_P_5_CTR_ID, &EventScr::Eve_P_6_CTR_ID};

// Every button of the three panels: opening any panel starts with all of them hidden.
constexpr std::array<ButtonLink, 14> kPanelButtons{
    &EventScr::WD_But_Ok,
    &EventScr::WD_But_Ignore,
    &EventScr::WD_But_JoinA,
    &EventScr::WD_But_CallAllies,
    &EventScr::WD_But_JoinP,
    &EventScr::WD_But_AskAllies,
    &EventScr::DO_But_JustAccept,
    &EventScr::DO_But_Accept,
    &EventScr::DO_But_Reject,
    &EventScr::PRE_M_A_N_But_Cancel,
    &EventScr::PRE_M_A_N_But_Diplomacy,
    &EventScr::PRE_M_A_N_But_War,
    &EventScr::DO_But_MainMenu,
    &EventScr::DO_But_Continue,
};

// What the message of a diplomatic-offer panel adds after its catalogue text.
enum class Adds { kNothing, kReason, kAttitudeRise, kAttitudeFall };
// Which answers it offers.
enum class Answers { kAcceptReject, kAcknowledge, kEndOfGame };

struct OfferLook {
  const char* kind;
  std::string LanguageScr::*message;
  Adds adds;
  Answers answers;
};

constexpr std::array kOffers{
    OfferLook{"dopeace", &LanguageScr::DIPOffer_War_Break, Adds::kNothing, Answers::kAcceptReject},
    OfferLook{"doattutudeplus", &LanguageScr::DIPOffer_AttutudeBetter, Adds::kAttitudeRise,
              Answers::kAcknowledge},
    OfferLook{"doattutudeminus", &LanguageScr::DIPOffer_AttutudeWorse, Adds::kAttitudeFall,
              Answers::kAcknowledge},
    OfferLook{"doalliance", &LanguageScr::DIPOffer_Alliance, Adds::kNothing,
              Answers::kAcceptReject},
    OfferLook{"doalliancebreak", &LanguageScr::DIPOffer_Alliance_Break, Adds::kReason,
              Answers::kAcknowledge},
    OfferLook{"dotrade", &LanguageScr::DIPOffer_Tradeing, Adds::kNothing, Answers::kAcceptReject},
    OfferLook{"dotradebreak", &LanguageScr::DIPOffer_Tradeing_Break, Adds::kReason,
              Answers::kAcknowledge},
    OfferLook{"dopassbreak", &LanguageScr::DIPOffer_ArmyPass_Break, Adds::kReason,
              Answers::kAcknowledge},
    OfferLook{"dopactbreak", &LanguageScr::DIPOffer_Pact_Break, Adds::kReason,
              Answers::kAcknowledge},
    OfferLook{"regaskedaccepted", &LanguageScr::DIPOffer_WeReGladGiveYourReg, Adds::kNothing,
              Answers::kAcknowledge},
    OfferLook{"regaskedrejected", &LanguageScr::DIPOffer_WecantGiveYourReg, Adds::kNothing,
              Answers::kAcknowledge},
    OfferLook{"reggivenaccepted", &LanguageScr::DIPOffer_ThanksForGivingRegBack, Adds::kNothing,
              Answers::kAcknowledge},
    OfferLook{"dopleajoinwar", &LanguageScr::DIPPleaOffer_JoinWar, Adds::kReason,
              Answers::kAcknowledge},
    OfferLook{"dopleabreaketrade", &LanguageScr::DIPPleaOffer_BreakeTrade, Adds::kReason,
              Answers::kAcknowledge},
    OfferLook{"dopleaaskgold", &LanguageScr::DIPPleaOffer_AskGold, Adds::kReason,
              Answers::kAcknowledge},
    OfferLook{"GDefeat", &LanguageScr::DIPOffer_GeneralDefeat, Adds::kNothing, Answers::kEndOfGame},
    OfferLook{"GVictory", &LanguageScr::DIPOffer_GeneralVictory, Adds::kNothing,
              Answers::kEndOfGame},
};

struct NoticeLook {
  const char* kind;
  std::string LanguageScr::*message;
};

constexpr std::array kNotices{
    NoticeLook{"nogoldforarmy", &LanguageScr::NE_NoGoldForTroops},
    NoticeLook{"nofoodforarmy", &LanguageScr::NE_NoFoodForTroops},
    NoticeLook{"nogoldforrecruits", &LanguageScr::NE_NoGoldForRecruits},
    NoticeLook{"nofoodforrecruits", &LanguageScr::NE_NoFoodForRecruits},
};

constexpr std::array<const char*, 3> kWarKinds{"waragainstai", "waragainstplayer",
                                               "waragainstaifromplayer"};
constexpr std::array<const char*, 3> kPleaKinds{"dopleajoinwar", "dopleabreaketrade",
                                                "dopleaaskgold"};

template <size_t N>
bool OneOf(const std::string& kind, const std::array<const char*, N>& kinds) {
  for (const char* k : kinds) {
    if (kind == k) return true;
  }
  return false;
}

void Show(const ui::RefBase& link) {
  ui::SetShown(link, true);
}

bool HasRegions(const GeneralScr& g, int32_t c) {
  return c >= 0 && c < static_cast<int32_t>(g.Countries_Regions.size()) &&
         g.Countries_Regions[c] > 0;
}

// Both sides of a relation between two countries take the same value.
void SetBoth(CountryScr& a, CountryScr& b, std::vector<std::string> CountryScr::*relation,
             const char* value) {
  const auto set = [value](std::vector<std::string>& flags, int32_t other) {
    if (other >= 0 && other < static_cast<int32_t>(flags.size())) flags[other] = value;
  };
  set(a.*relation, b.CountryID);
  set(b.*relation, a.CountryID);
}

// Hands the act `kind` of the asker to country `to` for its decision.
void HandAct(CountryScr& to, int32_t asker, const char* kind) {
  to.D_Offer_A_Country = asker;
  to.D_OfferType = kind;
  to.D_OffersDecition();
}

// One row of the war-declared panel: the side's distinct countries in ascending index, packed
// from the first slot, and their names; countries beyond the slots are not shown.
void FillShieldRow(EventScr& e, const Slots& side, const std::vector<ui::Ref<ui::Image>>& colors,
                   const std::vector<ui::Ref<ui::Image>>& icons, const ui::Ref<ui::Text>& names) {
  const GeneralScr& g = *e.MainScr;
  for (const auto& slot : colors) ui::SetShown(slot, false);
  ui::Text* named = names.Get();
  if (named) named->text.clear();
  std::vector<bool> shown(g.CountryCount(), false);
  int32_t from = 0;
  for (size_t s = 0; s < colors.size(); ++s) {
    int32_t found = -1;
    for (int32_t c = from; c < g.CountryCount() && found < 0; ++c) {
      if (shown[c]) continue;
      for (int32_t EventScr::*value : side) {
        if (e.*value == c) found = c;
      }
    }
    if (found < 0) return;
    shown[found] = true;
    from = found + 1;
    if (named && found < static_cast<int32_t>(g.Countries_Names.size())) {
      if (!named->text.empty()) named->text += ", ";
      named->text += g.Countries_Names[found];
    }
    if (ui::Image* color = colors[s].Get()) {
      color->SetShown(true);
      color->color = g.Countries_Colors[found];
    }
    if (s < icons.size()) {
      if (ui::Image* icon = icons[s].Get()) {
        icon->color = g.Countries_FlagsColors[found];
        icon->picture = g.Countries_Flags[found];
      }
    }
  }
}

// Whether some ally of the player that still holds land is not yet at war with `enemy`.
bool AnAllyCouldJoin(const GeneralScr& g, int32_t player, int32_t enemy) {
  for (int32_t k = 0; k < g.CountryCount(); ++k) {
    const CountryScr* c = g.Country(k);
    if (c && c->Allied(player) && HasRegions(g, k) && !c->AtWar(enemy)) return true;
  }
  return false;
}

// The player joins the side whose slots are `join` against the first country of `against`; the
// event must allow it (the player is allied with the side's first country, which holds land).
void Join(EventScr& e, const Slots& join, const Slots& against) {
  GeneralScr& g = *e.MainScr;
  CountryScr* leader = g.Country(e.*join[0]);
  CountryScr* enemy = g.Country(e.*against[0]);
  CountryScr* player = g.Country(e.Player_ID);
  if (!leader || !leader->Allied(e.Player_ID) || !HasRegions(g, leader->CountryID)) return;
  if (!enemy || !player) return;
  SetBoth(*player, *enemy, &CountryScr::C_Wars, "YES");
  HandAct(*enemy, e.Player_ID, "War");
  SetBoth(*player, *enemy, &CountryScr::C_Alliances, "NO");
  SetBoth(*player, *enemy, &CountryScr::C_Tradeing, "NO");
  for (size_t s = 1; s < join.size(); ++s) {
    if (e.*join[s] != -1) continue;
    e.*join[s] = e.Player_ID;
    break;
  }
  e.TabOn();
  ui::SetShown(e.WD_But_Ignore, false);
  Show(e.WD_But_Ok);
}

// Every ally of the player that holds land is asked to join the war against `enemy`; whoever
// agrees adds itself to this event and opens its panel again.
void CallAllies(EventScr& e, int32_t enemy) {
  GeneralScr& g = *e.MainScr;
  for (int32_t i = 0; i < g.CountryCount(); ++i) {
    CountryScr* ally = g.Country(i);
    if (!ally || !ally->Allied(e.Player_ID) || !HasRegions(g, i)) continue;
    ally->D_Offer_A_Country = e.Player_ID;
    ally->D_Offer_P_Country = enemy;
    ally->D_Offer_P_Event = &e;
    ally->D_OfferType = "AsksJoinWar";
    ally->D_OffersDecition();
  }
  // An ally that refused has ended the alliance: the panel shows the call no more when none is
  // left to ask, so the tap visibly did something even when nobody came.
  if (g.SelectedEvent.Get() == &e && e.WD_Panel && e.WD_Panel->shown()) e.TabOn();
}

const OfferLook* FindOffer(const std::string& kind) {
  for (const OfferLook& look : kOffers) {
    if (kind == look.kind) return &look;
  }
  return nullptr;
}

// The message of a diplomatic-offer panel, composed from the catalogue in the player's language.
std::string OfferMessage(const EventScr& e, const OfferLook& look, const LanguageScr& language) {
  std::string text = language.*look.message;
  if ((look.adds == Adds::kAttitudeRise || look.adds == Adds::kAttitudeFall) &&
      e.DO_AttitudeCount != 0) {
    text += e.DO_Attutude;
    if (look.adds == Adds::kAttitudeRise) text += "+";
    text += SignedNumber(e.DO_AttitudeCount);
    // The change alone reads as if it were the attitude: where it stands now follows it.
    const GeneralScr* g = e.MainScr;
    const CountryScr* them = g ? g->Country(e.DO_Country) : nullptr;
    if (them && g->IsCountry(e.Player_ID) &&
        static_cast<size_t>(e.Player_ID) < them->C_Attitude.size())
      text += language.ATT_Now + SignedNumber(them->C_Attitude[e.Player_ID]);
  }
  if (look.adds != Adds::kNothing && !e.DO_Reason.empty()) text += e.DO_Reason;
  return text;
}

}  // namespace

bool EventScr::OfferCanBeTaken() const {
  const GeneralScr& g = *MainScr;
  const CountryScr* player = g.Country(Player_ID);
  if (!player) return false;
  if (Eve_ID == "dopeace") return player->AtWar(DO_Country);
  if (Eve_ID == "doalliance") return !player->AtWar(DO_Country) && !player->Allied(DO_Country);
  if (Eve_ID == "dotrade") return !player->AtWar(DO_Country) && !player->Trading(DO_Country);
  return true;
}

void EventScr::ClosePanels() {
  ui::SetShown(WD_Panel, false);
  ui::SetShown(DO_Panel, false);
  ui::SetShown(NE_Panel, false);
}

void EventScr::Hide() {
  ClosePanels();
  if (ui::Object* entry = owner()) entry->SetShown(false);
  if (MainScr) ArrangeEventList(*MainScr);
}

int32_t EventScr::Place() const {
  if (!OneOf(Eve_ID, kWarKinds) || !MainScr) return -1;
  const GeneralScr& g = *MainScr;
  int32_t held = -1, defended = -1;
  for (int32_t i = 0; i < g.RegionCount(); ++i) {
    const RegionScr* r = g.Region(i);
    if (!r) continue;
    if (r->Reg_Owner == Eve_P_1_CTR_ID && defended < 0) defended = i;
    if (r->Reg_Owner != Eve_A_1_CTR_ID) continue;
    if (held < 0) held = i;
    for (size_t k = 0; k < r->Neighbors_IMG.size(); ++k) {
      const RegionScr* n = r->Neighbour(k);
      if (n && n->Reg_Owner == Eve_P_1_CTR_ID) return i;
    }
  }
  return held >= 0 ? held : defended;
}

void EventScr::TabOn() {
  GeneralScr& g = *MainScr;
  for (ButtonLink button : kPanelButtons) ui::SetShown(this->*button, false);
  if (ui::Button* accept = DO_But_Accept.Get()) accept->interactable = true;
  // The three panels share one place on the screen: opening one puts the others away.
  ClosePanels();
  g.SelectedEvent = this;
  const int32_t player = Player_ID;

  if (OneOf(Eve_ID, kWarKinds)) {
    Show(WD_Panel);
    FillShieldRow(*this, kAggressors, WD_Agressors_Color, WD_Agressors_Ico, WD_Agressors_Names);
    FillShieldRow(*this, kDefenders, WD_Defenders_Color, WD_Defenders_Ico, WD_Defenders_Names);
    const CountryScr* a1 = g.Country(Eve_A_1_CTR_ID);
    const CountryScr* p1 = g.Country(Eve_P_1_CTR_ID);
    if (Eve_ID == "waragainstai") {
      Show(WD_But_Ignore);
      const bool sides = a1 && p1 && HasRegions(g, Eve_A_1_CTR_ID) && HasRegions(g, Eve_P_1_CTR_ID);
      if (sides && a1->Allied(player) && !p1->AtWar(player)) Show(WD_But_JoinA);
      if (sides && p1->Allied(player) && !a1->AtWar(player)) Show(WD_But_JoinP);
    } else if (Eve_ID == "waragainstplayer") {
      Show(WD_But_Ok);
      if (AnAllyCouldJoin(g, player, Eve_A_1_CTR_ID)) Show(WD_But_AskAllies);
    } else {
      Show(WD_But_Ok);
      if (AnAllyCouldJoin(g, player, Eve_P_1_CTR_ID)) Show(WD_But_CallAllies);
    }
    return;
  }

  if (const OfferLook* look = FindOffer(Eve_ID)) {
    Show(DO_Panel);
    if (DO_Country >= 0 && DO_Country < g.CountryCount()) {
      if (ui::Text* name = DO_name.Get()) name->text = g.Countries_Names[DO_Country];
      if (ui::Image* color = DO_Color.Get()) color->color = g.Countries_Colors[DO_Country];
      if (ui::Image* icon = DO_Ico.Get()) {
        icon->color = g.Countries_FlagsColors[DO_Country];
        icon->picture = g.Countries_Flags[DO_Country];
      }
    }
    if (ui::Text* text = DO_MainText.Get(); text && g.language)
      text->text = OfferMessage(*this, *look, *g.language);
    switch (look->answers) {
      case Answers::kAcceptReject:
        Show(DO_But_Accept);
        Show(DO_But_Reject);
        if (ui::Button* accept = DO_But_Accept.Get()) accept->interactable = OfferCanBeTaken();
        break;
      case Answers::kAcknowledge:
        Show(DO_But_JustAccept);
        break;
      case Answers::kEndOfGame:
        Show(DO_But_MainMenu);
        Show(DO_But_Continue);
        break;
    }
    return;
  }

  for (const NoticeLook& look : kNotices) {
    if (Eve_ID != look.kind) continue;
    Show(NE_Panel);
    if (ui::Text* text = NE_MainText.Get(); text && g.language)
      text->text = g.language->*look.message;
    return;
  }
}

void EventScr::BUT_Join_A() {
  Join(*this, kAggressors, kDefenders);
}

void EventScr::BUT_Join_P() {
  Join(*this, kDefenders, kAggressors);
}

void EventScr::BUT_AskAlliesHelp() {
  CallAllies(*this, Eve_A_1_CTR_ID);
}

void EventScr::BUT_CallAllies() {
  CallAllies(*this, Eve_P_1_CTR_ID);
}

void EventScr::BUT_DO_Accept() {
  GeneralScr& g = *MainScr;
  CountryScr* player = g.Country(Player_ID);
  CountryScr* other = g.Country(DO_Country);
  // A script's `call` reaches here past the Accept button that the panel made unpressable.
  if (!OfferCanBeTaken()) return;
  const int32_t asker = g.TheNext_SelectedCountry;
  if (player && other) {
    if (Eve_ID == "dopeace") {
      SetBoth(*player, *other, &CountryScr::C_Wars, "NO");
      HandAct(*other, asker, "Peace");
    } else if (Eve_ID == "dotrade") {
      SetBoth(*player, *other, &CountryScr::C_Tradeing, "YES");
      HandAct(*other, asker, "AcceptTrade");
    } else if (Eve_ID == "doalliance") {
      SetBoth(*player, *other, &CountryScr::C_Alliances, "YES");
      HandAct(*other, asker, "AcceptAlliance");
      g.Countries_ArmyPass[DO_Country] = "YES";
      g.Countries_NonAgressionPact[DO_Country] = "YES";
    } else if (OneOf(Eve_ID, kPleaKinds)) {
      // No new plea comes from this ally while the counter runs.
      g.C_Diplo_Plea_Asked[DO_Country] = 2;
    }
  }
  Hide();
}

void EventScr::BUT_DO_Reject() {
  GeneralScr& g = *MainScr;
  if (DO_Country >= 0 && DO_Country < g.CountryCount()) {
    // While a counter runs the country does not repeat that offer.
    if (Eve_ID == "dopeace") g.C_Diplo_Peace_Rejected[DO_Country] = 4;
    if (Eve_ID == "dotrade") g.C_Diplo_Trade_Rejected[DO_Country] = 3;
    if (Eve_ID == "doalliance") g.C_Diplo_Alliance_Rejected[DO_Country] = 4;
  }
  Hide();
}

void EventScr::BUT_DO_Continue() {
  GeneralScr& g = *MainScr;
  if (Eve_ID == "GDefeat") {
    g.General_DefeatVictoryShown = true;
    // A country without land makes no more treaties.
    ui::SetShown(g.DIP_BlockActins, true);
  } else if (Eve_ID == "GVictory") {
    g.General_DefeatVictoryShown = true;
  }
  Hide();
}

void EventScr::BUT_IgnoreWar() {
  Hide();
}

void EventScr::BUT_OkWar() {
  Hide();
}

void EventScr::BUT_NE_Accept() {
  Hide();
}
