// The computer-run review of relations, once a turn for every living computer-run country: its
// attitudes drift for reasons it names, it ends treaties that no longer suit it, goes to war with
// its allies in tow, makes peace, offers trade and alliances and pleads with the player. Towards
// another computer-run country it acts at once (the other side decides); towards the player it
// sends events, answered during the player's turn. Thirty-five rules, numbered below in the order
// they run, are applied to each other country in turn, and every rule reads the relations as the
// earlier ones left them.
#include <algorithm>
#include <iterator>
#include <vector>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "diplomacy/situation.h"
#include "events/event_scr.h"
#include "frontend/language_scr.h"

namespace {

using Reason = std::string LanguageScr::*;

// The review of one other country J by the reviewing country S.
struct Review {
  CountryScr& s;
  CountryScr& j;
  GeneralScr& g;

  int32_t S() const { return s.CountryID; }
  int32_t J() const { return j.CountryID; }
  bool JIsPlayer() const { return g.PlayedByHand(J()); }
  bool Living(int32_t k) const { return g.Countries_Regions[k] >= 1; }
  int32_t Regions(int32_t k) const { return g.Countries_Regions[k]; }
  int32_t att() const { return s.C_Attitude[J()]; }
  int32_t AttTo(int32_t k) const { return s.C_Attitude[k]; }
  Situation Facts() const { return Weigh(g, s, j); }
  // J stands by none of S's enemies and against none of S's allies.
  bool Clean() const {
    const Situation f = Facts();
    return !f.enemy_ally && !f.enemy_trade && !f.ally_war;
  }
  std::string& pass() const { return g.Countries_ArmyPass[S()]; }
  std::string& pact() const { return g.Countries_NonAgressionPact[S()]; }
  int32_t Cooldown(std::vector<int32_t> GeneralScr::*table) const { return (g.*table)[S()]; }

  // Unbounded on purpose: later rules compare the values as they are, the next clamp bounds them.
  void ChangeAttitude(int32_t d) const {
    s.C_Attitude[J()] += d;
    j.C_Attitude[S()] += d;
  }

  void JDecides(const char* kind) const {
    j.D_Offer_A_Country = S();
    j.D_OfferType = kind;
    j.D_OffersDecition();
  }

  // News for the player only; the other computer-run countries simply live with the result.
  void Notice(const char* kind, Reason reason = nullptr, int32_t attitude_change = 0) const {
    if (!JIsPlayer()) return;
    EventScr* event = g.CreateEvent(kind);
    if (!event) return;
    event->DO_Country = S();
    event->DO_AttitudeCount = attitude_change;
    if (reason && g.language) event->DO_Reason = g.language->*reason;
    event->ManualStart();
  }

  void EndAlliance(Reason reason) const {
    s.C_Alliances[J()] = j.C_Alliances[S()] = "NO";
    s.C_Alliance_Changed[J()] = true;
    JDecides("BreakeAlliance");
    Notice("doalliancebreak", reason);
  }
  void EndTrade(Reason reason) const {
    s.C_Tradeing[J()] = j.C_Tradeing[S()] = "NO";
    s.C_Trade_Changed[J()] = true;
    JDecides("BreakeTrade");
    Notice("dotradebreak", reason);
  }
  void EndPass(Reason reason) const {
    JDecides("BreakePass");
    pass() = "NO";
    s.C_Pass_Changed[J()] = true;
    Notice("dopassbreak", reason);
  }
  void EndPact() const {
    JDecides("BreakePact");
    pact() = "NO";
    s.C_Pact_Changed[J()] = true;
    Notice("dopactbreak", &LanguageScr::DR_Reason_You_have_bad_attutudes);
  }

  // Every declaration is news, also between two computer-run countries. The event is returned
  // unshown so that a caller may list the allies drawn in first.
  EventScr* DeclareWar() const {
    s.C_Wars[J()] = j.C_Wars[S()] = "YES";
    s.C_WarPeace_Changed[J()] = true;
    JDecides("War");
    s.C_Alliances[J()] = j.C_Alliances[S()] = "NO";
    s.C_Tradeing[J()] = j.C_Tradeing[S()] = "NO";
    if (JIsPlayer()) pass() = pact() = "NO";
    EventScr* event = g.CreateEvent(JIsPlayer() ? "waragainstplayer" : "waragainstai");
    if (event) {
      event->Eve_A_1_CTR_ID = S();
      event->Eve_P_1_CTR_ID = J();
      event->DO_Country = S();
    }
    return event;
  }
  static void Show(EventScr* event) {
    if (event) event->ManualStart();
  }

  void MakePeace() const {
    if (JIsPlayer()) {
      if (Cooldown(&GeneralScr::C_Diplo_Peace_Rejected) == 0) Notice("dopeace");
      return;
    }
    s.C_Wars[J()] = j.C_Wars[S()] = "NO";
    s.C_WarPeace_Changed[J()] = true;
    JDecides("Peace");
  }
  void OfferTrade() const {
    if (JIsPlayer()) {
      if (Cooldown(&GeneralScr::C_Diplo_Trade_Rejected) != 0) return;
      s.C_Trade_Changed[J()] = true;
      Notice("dotrade");
      return;
    }
    s.C_Tradeing[J()] = j.C_Tradeing[S()] = "YES";
    s.C_Trade_Changed[J()] = true;
    JDecides("AcceptTrade");
  }
  void OfferAlliance() const {
    if (JIsPlayer()) {
      if (Cooldown(&GeneralScr::C_Diplo_Alliance_Rejected) != 0) return;
      s.C_Alliance_Changed[J()] = true;
      Notice("doalliance");
      return;
    }
    s.C_Alliances[J()] = j.C_Alliances[S()] = "YES";
    s.C_Alliance_Changed[J()] = true;
    JDecides("AcceptAlliance");
  }
  void Plead(const char* kind) const {
    s.C_Plea_Changed[J()] = true;
    Notice(kind);
  }

  void Run() const {
    AttitudeLosses();
    EndAlliances();
    EndTrade();
    EndPassAndPact();
    DeclareWars();
    AttitudeGains();
    Peace();
    Offers();
    Pleas();
  }

  void AttitudeLosses() const;
  void EndAlliances() const;
  void EndTrade() const;
  void EndPassAndPact() const;
  void DeclareWars() const;
  void AttitudeGains() const;
  void Peace() const;
  void Offers() const;
  void Pleas() const;
};

// A loss is written with its bounds the other way round, the smaller loss first: R(-5, -13).
// Like every draw it takes the first bound and stops short of the second, so the loss of
// R(-5, -13) is 5 to 12 points, each equally likely. The platform is asked for the same values
// in ascending order, so a queued draw is the signed change itself.
int32_t LossDraw(platform::RandomSource& random, int32_t smaller_loss, int32_t larger_loss) {
  return random.Range(larger_loss + 1, smaller_loss + 1);
}

// Rules 1 to 6: a country loses regard for J once for every third country that stands between
// them; the attitude mark only keeps the later rules from starting.
struct LossRule {
  bool (*entry)(const Review&);
  bool (*test)(const Review&, int32_t k);
  int32_t smaller_loss, larger_loss;
  Reason reason;
};

const LossRule kLossRules[] = {
    {[](const Review& r) { return r.att() >= -14 && r.s.Trading(r.J()); },
     [](const Review& r, int32_t k) { return r.s.AtWar(k) && r.j.Trading(k); }, -5, -13,
     &LanguageScr::DR_Reason_You_Trade_With_Their_Enemy},
    {[](const Review& r) { return r.att() >= -9 && !r.s.AtWar(r.J()); },
     [](const Review& r, int32_t k) { return r.s.AtWar(k) && r.j.Allied(k); }, -8, -19,
     &LanguageScr::DR_Reason_You_are_ally_With_Their_enemy},
    {[](const Review& r) { return r.s.Allied(r.J()) && r.att() >= -34 && !r.s.AtWar(r.J()); },
     [](const Review& r, int32_t k) {
       return r.s.Allied(k) && r.j.AtWar(k) && r.att() < r.AttTo(k);
     },
     -15, -35, &LanguageScr::DR_Reason_You_War_With_Their_Ally},
    {[](const Review& r) { return r.att() >= -34 && !r.s.AtWar(r.J()); },
     [](const Review& r, int32_t k) { return r.s.Allied(k) && r.j.AtWar(k); }, -15, -35,
     &LanguageScr::DR_Reason_You_War_With_Their_Ally},
    {[](const Review& r) { return r.att() >= -44 && r.s.Allied(r.J()); },
     [](const Review& r, int32_t k) { return r.s.AtWar(k) && r.j.Trading(k); }, -25, -45,
     &LanguageScr::DR_Reason_You_Trade_With_Their_Enemy},
    {[](const Review& r) {
       return r.JIsPlayer() && r.att() >= 76 && r.s.Allied(r.J()) &&
              r.Cooldown(&GeneralScr::C_Diplo_Plea_Asked) >= 1;
     },
     [](const Review& r, int32_t k) { return r.s.AtWar(k) && !r.j.AtWar(k); }, -5, -15,
     &LanguageScr::DR_Reason_You_Dont_help_with_enemyes},
};

void Review::AttitudeLosses() const {
  for (const LossRule& rule : kLossRules) {
    if (s.C_Attitude_Changed[J()] || !rule.entry(*this)) continue;
    for (int32_t k = 0; k < g.CountryCount(); ++k) {
      if (!Living(k) || !rule.test(*this, k)) continue;
      s.C_Attitude_Changed[J()] = true;
      const int32_t d = LossDraw(g.random(), rule.smaller_loss, rule.larger_loss);
      ChangeAttitude(d);
      Notice("doattutudeminus", rule.reason, d);
    }
  }
}

// Rules 7 to 10.
void Review::EndAlliances() const {
  const auto open = [this] { return s.Allied(J()) && !s.C_Alliance_Changed[J()]; };
  const Reason bad = &LanguageScr::DR_Reason_You_have_bad_attutudes;
  // "J fights an enemy of S" is the shared enemy.
  if (open() && att() <= 9 && !Facts().shared_enemy) EndAlliance(bad);
  if (open() && att() <= 29) {
    const Situation f = Facts();
    if (!f.shared_enemy || f.enemy_ally) EndAlliance(bad);
  }
  if (open() && att() <= 49) {
    const Situation f = Facts();
    if (f.enemy_trade && (f.enemy_ally || !f.shared_enemy))
      EndAlliance(&LanguageScr::DR_Reason_You_Trade_With_Their_Enemy);
  }
  if (open()) {
    for (int32_t k = 0; k < g.CountryCount(); ++k) {
      if (Living(k) && s.Allied(k) && j.AtWar(k) && att() < AttTo(k)) {
        EndAlliance(&LanguageScr::DR_Reason_You_War_With_Their_Ally);
      }
    }
  }
}

// Rules 11 and 12.
void Review::EndTrade() const {
  const auto open = [this] { return s.Trading(J()) && !s.C_Trade_Changed[J()]; };
  if (open() && att() <= 64) {
    for (int32_t k = 0; k < g.CountryCount(); ++k) {
      if (Living(k) && s.Allied(k) && j.AtWar(k) && AttTo(k) > 30) {
        EndTrade(&LanguageScr::DR_Reason_You_War_With_Their_Ally);
        break;
      }
    }
  }
  if (open() && att() <= -31) EndTrade(&LanguageScr::DR_Reason_You_have_bad_attutudes);
}

// Rules 13 to 17: only the player holds a pass or a pact, and an ally keeps both.
void Review::EndPassAndPact() const {
  const auto applies = [this] { return JIsPlayer() && !s.Allied(J()); };
  const auto pass_open = [this] { return !s.C_Pass_Changed[J()] && pass() == "YES"; };
  const Reason bad = &LanguageScr::DR_Reason_You_have_bad_attutudes;
  if (applies() && att() <= 49 && pass_open()) {
    for (int32_t k = 0; k < g.CountryCount(); ++k) {
      if (Living(k) && s.Allied(k) && j.AtWar(k))
        EndPass(&LanguageScr::DR_Reason_You_War_With_Their_Ally);
    }
  }
  if (applies() && att() <= 24 && !s.Trading(J()) && pass_open() && !Facts().shared_enemy)
    EndPass(bad);
  if (applies() && att() <= 9 && pass_open() && !Facts().shared_enemy) EndPass(bad);
  if (applies() && att() <= -26 && pass_open()) EndPass(bad);
  if (applies() && att() <= -76 && !s.C_Pact_Changed[J()] && pact() == "YES") EndPact();
}

// Rules 18 to 21.
void Review::DeclareWars() const {
  const auto open = [this] { return !s.C_WarPeace_Changed[J()] && !s.AtWar(J()); };
  if (open() && Regions(S()) >= 2 && att() <= -86) {
    EventScr* event = DeclareWar();
    // S's allies at peace with J join at once, on S's side, without a say.
    std::vector<int32_t> joined;
    for (int32_t k = 0; k < g.CountryCount(); ++k) {
      CountryScr* ally = g.Country(k);
      if (!ally || !Living(k) || !s.Allied(k) || j.AtWar(k)) continue;
      j.C_Wars[k] = ally->C_Wars[J()] = "YES";
      j.C_Alliances[k] = ally->C_Alliances[J()] = "NO";
      j.C_Tradeing[k] = ally->C_Tradeing[J()] = "NO";
      if (JIsPlayer()) g.Countries_ArmyPass[k] = g.Countries_NonAgressionPact[k] = "NO";
      joined.push_back(k);
    }
    if (event) {
      int32_t* side[] = {&event->Eve_A_2_CTR_ID, &event->Eve_A_3_CTR_ID, &event->Eve_A_4_CTR_ID,
                         &event->Eve_A_5_CTR_ID, &event->Eve_A_6_CTR_ID};
      for (size_t i = 0; i < joined.size() && i < std::size(side); ++i) *side[i] = joined[i];
    }
    Show(event);
  }
  // Rules 19 to 21: S goes to war for an ally it likes better than J.
  struct ForAnAlly {
    int32_t regions, att_at_most, ally_att_at_least;
  };
  constexpr ForAnAlly kForAnAlly[] = {{3, 19, 36}, {2, -36, 36}, {1, -51, 46}};
  for (const ForAnAlly& rule : kForAnAlly) {
    if (!open() || Regions(S()) < rule.regions || att() > rule.att_at_most) continue;
    for (int32_t k = 0; k < g.CountryCount() && !s.C_WarPeace_Changed[J()]; ++k) {
      if (Living(k) && s.Allied(k) && j.AtWar(k) && AttTo(k) >= rule.ally_att_at_least &&
          att() < AttTo(k)) {
        Show(DeclareWar());
      }
    }
  }
}

// Rules 22 to 26.
struct GainRule {
  bool (*holds)(const Review&);
  int32_t lo, hi;
  Reason reason;
};

const GainRule kGainRules[] = {
    {[](const Review& r) {
       if (r.att() > 14 || r.s.AtWar(r.J())) return false;
       const Situation f = r.Facts();
       return !f.enemy_trade && !f.enemy_ally && !f.ally_war;
     },
     15, 20, &LanguageScr::DR_Reason_You_dont_trade_and_ally_with_their_enemy},
    {[](const Review& r) {
       if (r.att() > 34 || r.s.AtWar(r.J())) return false;
       const Situation f = r.Facts();
       return f.shared_ally && !f.enemy_trade && !f.enemy_ally;
     },
     10, 20, &LanguageScr::DR_Reason_You_have_the_same_ally},
    {[](const Review& r) {
       if (!r.s.Allied(r.J()) || r.att() > 49 || r.s.AtWar(r.J())) return false;
       const Situation f = r.Facts();
       return f.shared_enemy && !f.enemy_trade && !f.enemy_ally;
     },
     15, 25, &LanguageScr::DR_Reason_You_have_the_same_enemy},
    {[](const Review& r) {
       if (!r.s.Trading(r.J()) || r.att() > 29 || r.s.AtWar(r.J())) return false;
       const Situation f = r.Facts();
       return !f.enemy_trade && !f.enemy_ally;
     },
     10, 20, &LanguageScr::DR_Reason_You_Are_Tradeing},
    {[](const Review& r) {
       if (r.Regions(r.S()) < 3 || r.att() > -56 || !r.s.AtWar(r.J())) return false;
       const Situation f = r.Facts();
       return !f.enemy_ally && !f.ally_war && !f.enemy_trade;
     },
     15, 35, &LanguageScr::DR_Reason_You_have_almost_no_reasons_for_war},
};

void Review::AttitudeGains() const {
  for (const GainRule& rule : kGainRules) {
    if (s.C_Attitude_Changed[J()] || !rule.holds(*this)) continue;
    s.C_Attitude_Changed[J()] = true;
    const int32_t d = g.random().Range(rule.lo, rule.hi);
    ChangeAttitude(d);
    Notice("doattutudeplus", rule.reason, d);
  }
}

// Rule 27.
void Review::Peace() const {
  if (!s.C_WarPeace_Changed[J()] && att() >= 31 && s.AtWar(J()) && !Facts().ally_war) MakePeace();
}

// Rules 28 to 32.
void Review::Offers() const {
  const auto trade_open = [this] {
    return !s.AtWar(J()) && !s.Trading(J()) && !s.C_Trade_Changed[J()];
  };
  const auto alliance_open = [this] {
    return !s.AtWar(J()) && !s.Allied(J()) && !s.C_Alliance_Changed[J()];
  };
  if (att() >= 15 && trade_open() && Clean()) OfferTrade();
  if (att() >= -9 && trade_open() && Facts().ally_trade && Clean()) OfferTrade();
  if (att() >= 21 && alliance_open() && Facts().shared_enemy && Clean()) OfferAlliance();
  if (att() >= 31 && alliance_open() && Facts().shared_ally && Clean()) OfferAlliance();
  if (g.CurrentingTurn >= 4 && att() >= 35 && alliance_open() && s.Trading(J())) {
    // Only between two countries that no sizeable country is bound to or fighting.
    bool unbound = true;
    for (int32_t k = 0; k < g.CountryCount(); ++k) {
      if (Regions(k) >= 2 && (s.Allied(k) || j.Allied(k) || s.AtWar(k) || j.AtWar(k)))
        unbound = false;
    }
    if (unbound) OfferAlliance();
  }
}

// Rules 33 to 35: an ally of the player asks for one thing a turn, and not again soon after the
// player has granted a plea.
void Review::Pleas() const {
  const auto open = [this] {
    return JIsPlayer() && s.Allied(J()) && !s.C_Plea_Changed[J()] &&
           Cooldown(&GeneralScr::C_Diplo_Plea_Asked) == 0;
  };
  if (open() && att() >= 61) {
    bool at_war = false;
    for (int32_t k = 0; k < g.CountryCount(); ++k) at_war |= Living(k) && s.AtWar(k);
    const Situation f = Facts();
    if (at_war && !f.ally_war && !f.shared_enemy && !f.enemy_trade && !f.enemy_ally)
      Plead("dopleajoinwar");
  }
  if (open()) {
    const Situation f = Facts();
    if (f.enemy_trade && !f.ally_war && !f.enemy_ally) Plead("dopleabreaketrade");
  }
  if (open() && g.Countries_Gold[S()] <= 100 && g.Countries_Gold[g.Player_ID] >= 401)
    Plead("dopleaaskgold");
}

}  // namespace

void CountryScr::TheNext_AliveDiplomacy() {
  GeneralScr& g = *MainScr;
  for (auto* marks : {&C_Attitude_Changed, &C_Alliance_Changed, &C_Trade_Changed,
                      &C_WarPeace_Changed, &C_Pact_Changed, &C_Pass_Changed, &C_Plea_Changed}) {
    std::fill(marks->begin(), marks->end(), false);
  }
  // The player's diplomacy is the player's own.
  if (g.PlayedByHand(CountryID)) return;
  for (int32_t j = 0; j < g.CountryCount(); ++j) {
    if (j == CountryID || g.Countries_Regions[j] < 1) continue;
    if (CountryScr* other = g.Country(j)) Review{*this, *other, g}.Run();
  }
}
