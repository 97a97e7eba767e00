// The diplomacy panel: the row of the other countries, the chosen country's attitude and
// relations, and the player's acts towards it, each handed to that country's decision.
#include <algorithm>
#include <vector>

#include "core/general_scr.h"
#include "diplomacy/decision.h"
#include "diplomacy/situation.h"
#include "events/event_scr.h"
#include "frontend/language_scr.h"

namespace {

// Pure green marks a free slot of the country row and of the relation lists.
constexpr ui::Color kFree{0, 1, 0, 1};

template <class T>
T* Slot(const std::vector<ui::Ref<T>>& slots, size_t i) {
  return i < slots.size() ? slots[i].Get() : nullptr;
}

void Paint(ui::Image* image, ui::Color color) {
  if (image) image->color = color;
}

// An emblem takes the country's flag picture in the given colour.
void PaintEmblem(const GeneralScr& g, ui::Image* icon, int32_t c, ui::Color color) {
  if (!icon) return;
  icon->picture = g.Countries_Flags[c];
  icon->color = color;
}

void SetText(const ui::Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.Get()) t->text = text;
}

void SetInteractable(const ui::Ref<ui::Button>& button, bool on) {
  if (ui::Button* b = button.Get()) b->interactable = on;
}

bool IsColor(const ui::Image* image, ui::Color color) {
  return image && image->color == color;
}

// A country the panel can show: another living country.
bool Choosable(const GeneralScr& g, int32_t c) {
  return c >= 0 && c < g.CountryCount() && c != g.Player_ID && g.Countries_Players[c] != "YES" &&
         g.Countries_Regions[c] >= 1;
}

// The country whose colour the slot's shield shows, or -1: a dead or free slot names none.
int32_t CountryInSlot(const GeneralScr& g, size_t slot) {
  const ui::Image* shield = Slot(g.DIP_CountryFlags_Color, slot);
  if (!shield) return -1;
  for (int32_t i = 0; i < static_cast<int32_t>(g.Countries_Colors.size()); ++i) {
    if (shield->color == g.Countries_Colors[i]) return i;
  }
  return -1;
}

void Choose(GeneralScr& g, size_t slot) {
  const int32_t c = CountryInSlot(g, slot);
  if (c < 0) return;
  g.DIP_SelectedCountry = c;
  // The last answer was another country's, or about another act.
  ui::SetShown(g.DIP_TheirDecidesion_P, false);
  g.Dip_TabOnOnCountry_Result();
}

// Each list shows C's partners of one kind, the player included, in ascending index order.
void FillRelationList(GeneralScr& g, const CountryScr& c, bool (CountryScr::*holds)(int32_t) const,
                      const std::vector<ui::Ref<ui::Image>>& colors,
                      const std::vector<ui::Ref<ui::Image>>& icons) {
  std::vector<bool> placed(g.CountryCount(), false);
  for (size_t s = 0; s < colors.size(); ++s) {
    if (!IsColor(colors[s].Get(), kFree)) continue;
    for (int32_t j = 0; j < g.CountryCount(); ++j) {
      if (placed[j] || !(c.*holds)(j)) continue;
      ui::SetShown(colors[s], true);
      Paint(colors[s].Get(), g.Countries_Colors[j]);
      PaintEmblem(g, Slot(icons, s), j, g.Countries_FlagsColors[j]);
      placed[j] = true;
      break;
    }
  }
}

// The row card of the chosen country wears a thicker frame; a free card none, so that it does
// not show on the parchment.
void MarkChosenCard(GeneralScr& g) {
  for (size_t s = 0; s < g.DIP_CountryFlags_Main.size(); ++s) {
    ui::Button* card = g.DIP_CountryFlags_Main[s].Get();
    if (!card) continue;
    const ui::Image* shield = Slot(g.DIP_CountryFlags_Color, s);
    const bool free = !shield || !shield->shown();
    card->outline_width = free ? 0 : CountryInSlot(g, s) == g.DIP_SelectedCountry ? 5 : 2;
  }
}

// The country the player's acts go to, or null while they cannot be used: the acts are blocked
// after a defeat, belong to the player's own turn, and need another living country.
CountryScr* Counterpart(GeneralScr& g) {
  if (g.DIP_BlockActins && g.DIP_BlockActins->shown()) return nullptr;
  if (g.TheNext_SelectedCountry != g.Player_ID) return nullptr;
  if (!Choosable(g, g.DIP_SelectedCountry) || !g.Country(g.Player_ID)) return nullptr;
  return g.Country(g.DIP_SelectedCountry);
}

// A catalogue text with one {place} filled in.
std::string FillTextIn(std::string text, std::string_view place, const std::string& value) {
  const size_t at = text.find(place);
  if (at != std::string::npos) text.replace(at, place.size(), value);
  return text;
}

// The counter that makes a country turn an act of this kind down for a few turns, if any.
std::vector<int32_t> GeneralScr::*CounterOf(std::string_view kind) {
  if (kind == "Alliance") return &GeneralScr::C_Diplo_Alliance_Accepted;
  if (kind == "Trade") return &GeneralScr::C_Diplo_Trade_Accepted;
  if (kind == "Pact") return &GeneralScr::C_Diplo_Pact_Accepted;
  if (kind == "Pass") return &GeneralScr::C_Diplo_Pass_Accepted;
  if (kind == "Peace") return &GeneralScr::C_Diplo_WarDeclared_Accepted;
  if (kind.find("gold") != std::string_view::npos) return &GeneralScr::C_Diplo_Gold_Accepted;
  if (kind.find("food") != std::string_view::npos) return &GeneralScr::C_Diplo_Food_Accepted;
  return nullptr;
}

// What weighs against the player in the country's eyes, as its rules read the situation: the
// first grievance, or "" for none.
std::string Grievance(GeneralScr& g, const CountryScr& c) {
  const CountryScr* me = g.Country(g.Player_ID);
  if (!me) return "";
  const Situation f = Weigh(g, c, *me);
  const LanguageScr& t = *g.language;
  if (f.ally_war) return t.REJ_AllyWar;
  if (f.enemy_ally) return t.REJ_EnemyAlly;
  if (f.enemy_trade) return t.REJ_EnemyTrade;
  return "";
}

// A refusal says why, as the rules decided it: an answer given lately (read before the act, whose
// own answer starts the counter), a grievance, or too little liking (for a request: too little
// liking, too little to give, or a player not poor enough).
void SayWhyRefused(GeneralScr& g, CountryScr& c, std::string_view kind, bool lately) {
  ui::Text* answer = g.DIP_TheirDecidesion_T.Get();
  if (!answer || !g.language || answer->text != g.language->DIP_rejected) return;
  const LanguageScr& t = *g.language;
  std::string why = lately ? t.REJ_Lately : Grievance(g, c);
  if (why.empty()) {
    const bool request = kind.rfind("Ask", 0) == 0;
    why = request
              ? t.REJ_Request
              : FillTextIn(t.REJ_Attitude, "{attitude}", SignedNumber(c.C_Attitude[g.Player_ID]));
  }
  answer->text += why;
}

void Propose(GeneralScr& g, const char* kind) {
  CountryScr* c = Counterpart(g);
  if (!c) return;
  std::vector<int32_t> GeneralScr::*counter = CounterOf(kind);
  const bool lately = counter && (g.*counter)[c->CountryID] > 0;
  HandTo(*c, g.Player_ID, kind);
  SayWhyRefused(g, *c, kind, lately);
}

void SendGold(GeneralScr& g, int32_t amount, const char* kind) {
  CountryScr* c = Counterpart(g);
  if (!c) return;
  const int32_t p = g.Player_ID;
  if (g.Countries_Gold[p] < amount) {
    g.Warn(g.language->NoGold);
    return;
  }
  g.Countries_Gold[p] -= amount;
  g.Countries_Gold[c->CountryID] += amount;  // no limit check: the receiver's next one cuts it
  const int32_t liking = c->C_Attitude[p];
  HandTo(*c, p, kind);
  g.RefreshResources_Player();
  // A gift is always taken; one that changed nothing says so, and why where a grievance is why.
  ui::Text* answer = g.DIP_TheirDecidesion_T.Get();
  if (answer && c->C_Attitude[p] == liking)
    answer->text += g.language->GIFT_NoChange + Grievance(g, *c);
}

}  // namespace

void GeneralScr::Dip_TabOnOpen() {
  ui::SetShown(DIP_Veil, true);
  ui::SetShown(DIP_Panel, true);
  ui::SetShown(DIP_TheirDecidesion_P, false);
  for (size_t s = 0; s < DIP_CountryFlags_Color.size(); ++s) {
    Paint(Slot(DIP_CountryFlags_Color, s), kFree);
    Paint(Slot(DIP_CountryFlags_Icons, s), kFree);
  }
  std::vector<bool> placed(CountryCount(), false);
  for (size_t s = 0; s < DIP_CountryFlags_Color.size(); ++s) {
    ui::Image* shield = DIP_CountryFlags_Color[s].Get();
    if (!IsColor(shield, kFree)) continue;
    int32_t j = 0;
    while (j < CountryCount() && (placed[j] || Countries_Players[j] == "YES")) ++j;
    // A slot left over keeps the marker colour and shows an empty card.
    shield->SetShown(j < CountryCount());
    if (j == CountryCount()) {
      SetText(Slot(DIP_CountryFlags_Names, s), "");
      continue;
    }
    const bool alive = Countries_Regions[j] >= 1;
    shield->color = alive ? Countries_Colors[j] : DeadCountryMainColor;
    PaintEmblem(*this, Slot(DIP_CountryFlags_Icons, s), j,
                alive ? Countries_FlagsColors[j] : DeadCountryIcoColor);
    if (ui::Text* name = Slot(DIP_CountryFlags_Names, s))
      name->text = alive ? Countries_Names[j] : "";
    placed[j] = true;
  }
  // Opened on a chosen country (the neutral lands' Diplomacy sets it first), or else on the
  // first living one of the row.
  for (size_t s = 0; !Choosable(*this, DIP_SelectedCountry) && s < DIP_CountryFlags_Color.size();
       ++s) {
    const int32_t c = CountryInSlot(*this, s);
    if (Choosable(*this, c)) DIP_SelectedCountry = c;
  }
  if (Choosable(*this, DIP_SelectedCountry)) {
    Dip_TabOnOnCountry_Result();
    return;
  }
  for (const ui::RefBase* part : {&DIP_ChosenShield_Main, &DIP_Attitude_P, &DIP_Allies_P,
                                  &DIP_Tradeings_P, &DIP_AtWarWith_P, &DIP_Acts}) {
    ui::SetShown(*part, false);
  }
  MarkChosenCard(*this);
}

void GeneralScr::Dip_TabOnOnCountry_1() {
  Choose(*this, 0);
}
void GeneralScr::Dip_TabOnOnCountry_2() {
  Choose(*this, 1);
}
void GeneralScr::Dip_TabOnOnCountry_3() {
  Choose(*this, 2);
}
void GeneralScr::Dip_TabOnOnCountry_4() {
  Choose(*this, 3);
}
void GeneralScr::Dip_TabOnOnCountry_5() {
  Choose(*this, 4);
}

void GeneralScr::Dip_TabOnOnCountry_Result() {
  const int32_t c = DIP_SelectedCountry;
  const CountryScr* chosen = Country(c);
  if (!chosen || !Country(Player_ID)) return;
  DIP_RecheckAttitudesForLimit();
  ui::SetShown(DIP_ChosenShield_Main, true);
  Paint(DIP_ChosenShield_Color.Get(), Countries_Colors[c]);
  PaintEmblem(*this, DIP_ChosenShield_Ico.Get(), c, Countries_FlagsColors[c]);
  SetText(DIP_ChosenName_T, Countries_Names[c]);
  ui::SetShown(DIP_Attitude_P, true);
  SetText(DIP_Attitude_T, language->DIP_AttutudeStr + SignedNumber(chosen->C_Attitude[Player_ID]));
  const bool at_war = chosen->AtWar(Player_ID);
  ui::SetShown(DIP_Actions_War, at_war);
  ui::SetShown(DIP_Actions_N, !at_war);
  ui::SetShown(DIP_Acts, true);
  for (const ui::RefBase* list : {&DIP_Allies_P, &DIP_Tradeings_P, &DIP_AtWarWith_P})
    ui::SetShown(*list, true);
  for (const auto* colors : {&DIP_Ally_Colors, &DIP_Trade_Colors, &DIP_War_Colors}) {
    for (const ui::Ref<ui::Image>& shield : *colors) {
      ui::SetShown(shield, false);
      Paint(shield.Get(), kFree);
    }
  }
  FillRelationList(*this, *chosen, &CountryScr::Allied, DIP_Ally_Colors, DIP_Ally_Ico);
  FillRelationList(*this, *chosen, &CountryScr::Trading, DIP_Trade_Colors, DIP_Trade_Ico);
  FillRelationList(*this, *chosen, &CountryScr::AtWar, DIP_War_Colors, DIP_War_Ico);
  MarkChosenCard(*this);
  DIP_RefreshButtons();
}

void GeneralScr::DIP_RefreshButtons() {
  const int32_t c = DIP_SelectedCountry;
  const CountryScr* player = Country(Player_ID);
  if (!player || c < 0 || c >= CountryCount()) return;
  SetInteractable(DIP_But_Pact_B, true);
  SetInteractable(DIP_But_ArmyPass_B, true);
  // An ally always grants the pass and the pact; they cannot be ended on their own.
  const bool allied = player->Allied(c);
  if (allied) {
    SetInteractable(DIP_But_Pact_B, false);
    SetInteractable(DIP_But_ArmyPass_B, false);
    Countries_NonAgressionPact[c] = Countries_ArmyPass[c] = "YES";
  }
  const LanguageScr& l = *language;
  SetText(DIP_But_Allies_T, allied ? l.DIP_alliance_Break : l.DIP_alliance);
  SetText(DIP_But_Trade_T, player->Trading(c) ? l.DIP_trade_Break : l.DIP_trade);
  SetText(DIP_But_Pact_T, Countries_NonAgressionPact[c] == "YES" ? l.DIP_pact_Break : l.DIP_pact);
  SetText(DIP_But_ArmyPass_T,
          Countries_ArmyPass[c] == "YES" ? l.DIP_armypass_Break : l.DIP_armypass);
  if (OnTreatiesShown) OnTreatiesShown();
}

void GeneralScr::DIP_Close() {
  ui::SetShown(DIP_Panel, false);
  ui::SetShown(DIP_Veil, false);
}

void GeneralScr::DIP_But_WarPeace() {
  CountryScr* c = Counterpart(*this);
  if (!c) return;
  CountryScr& p = *Country(Player_ID);
  const int32_t ci = c->CountryID;
  if (!p.AtWar(ci) && !c->AtWar(Player_ID)) {
    p.C_Wars[ci] = c->C_Wars[Player_ID] = "YES";
    HandTo(*c, Player_ID, "War");
    p.C_Alliances[ci] = c->C_Alliances[Player_ID] = "NO";
    p.C_Tradeing[ci] = c->C_Tradeing[Player_ID] = "NO";
    Countries_NonAgressionPact[ci] = Countries_ArmyPass[ci] = "NO";
    // Shows the country at war, and a declaration is always "Accepted".
    c->D_Offer_Accepted();
    // The war's own panel opens at once, where the player may call the allies in.
    if (EventScr* war = CreateEvent("waragainstaifromplayer")) {
      war->Eve_A_1_CTR_ID = Player_ID;
      war->Eve_P_1_CTR_ID = ci;
      war->ManualStart();
      war->TabOn();
    }
  } else if (p.AtWar(ci) && c->AtWar(Player_ID)) {
    HandTo(*c, Player_ID, "Peace");
  }
  DIP_RefreshButtons();
  DIP_RecheckAttitudesForLimit();
}

void GeneralScr::DIP_But_Alliance() {
  Propose(*this, "Alliance");
}
void GeneralScr::DIP_But_Trade() {
  Propose(*this, "Trade");
}
void GeneralScr::DIP_But_Pact() {
  Propose(*this, "Pact");
}
void GeneralScr::DIP_But_ArmyPass() {
  Propose(*this, "Pass");
}

void GeneralScr::DIP_But_Send_50_Gold() {
  SendGold(*this, 50, "Accept50gold");
}
void GeneralScr::DIP_But_Send_200_Gold() {
  SendGold(*this, 200, "Accept200gold");
}
void GeneralScr::DIP_But_Send_500_Gold() {
  SendGold(*this, 500, "Accept500gold");
}

void GeneralScr::DIP_But_Ask_50_Gold() {
  Propose(*this, "Ask50gold");
}
void GeneralScr::DIP_But_Ask_200_Gold() {
  Propose(*this, "Ask200gold");
}
void GeneralScr::DIP_But_Ask_20_Food() {
  Propose(*this, "Ask20food");
}
void GeneralScr::DIP_But_Ask_50_Food() {
  Propose(*this, "Ask50food");
}
