// One decision of the deciding country S on an act of the asker A, as every branch of
// `CountryScr::D_OffersDecition` sees it, and the tables of branches by kind of act.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "diplomacy/situation.h"

struct Decision {
  CountryScr& s;
  CountryScr& a;
  GeneralScr& g;
  const Situation f;  // weighed when the decision starts

  int32_t S() const { return s.CountryID; }
  int32_t A() const { return a.CountryID; }
  bool AskerIsPlayer() const { return A() == g.Player_ID; }
  int32_t att() const { return s.C_Attitude[A()]; }
  int32_t Regions(int32_t c) const { return g.Countries_Regions[c]; }
  // The army pass and the pact always tie S to the player, whoever asks.
  std::string& pass() const { return g.Countries_ArmyPass[S()]; }
  std::string& pact() const { return g.Countries_NonAgressionPact[S()]; }
  int32_t& Counter(std::vector<int32_t> GeneralScr::*table) const { return (g.*table)[S()]; }
  int32_t R(int32_t lo, int32_t hi) const { return g.random().Range(lo, hi); }

  // Both directions move by the same amount, then every attitude is bounded again.
  void Apply(int32_t d) const {
    s.C_Attitude[A()] += d;
    a.C_Attitude[S()] += d;
    g.DIP_RecheckAttitudesForLimit();
  }
  // S weighs the same asker again under another kind, with the relations as they are now.
  void DecideAgain(const char* kind) const {
    s.D_OfferType = kind;
    s.D_OffersDecition();
  }
  void SetWar(const char* v) const { s.C_Wars[A()] = a.C_Wars[S()] = v; }
  void SetAlliance(const char* v) const { s.C_Alliances[A()] = a.C_Alliances[S()] = v; }
  void SetTrade(const char* v) const { s.C_Tradeing[A()] = a.C_Tradeing[S()] = v; }
};

// Hands an act of `asker` to `decider`, which decides it at once.
inline void HandTo(CountryScr& decider, int32_t asker, const char* kind) {
  decider.D_Offer_A_Country = asker;
  decider.D_OfferType = kind;
  decider.D_OffersDecition();
}

struct Branch {
  std::string_view kind;
  void (*decide)(const Decision&);
};

// Peace and war, alliance, trade, the army pass and the pact (offer_decisions.cpp).
std::span<const Branch> TreatyBranches();
// Gifts, requests for gold and food, regions asked back, given back or taken, and the call to
// arms: the kinds that follow from the player's own acts (player_deals.cpp).
std::span<const Branch> PlayerDealBranches();
