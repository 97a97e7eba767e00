// A country's decision on a treaty handed to it in its offer slots: peace and war, alliance, trade,
// the army pass and the non-aggression pact, each proposed, accepted and ended. Every draw is made
// only when its step is reached, in the order of the steps, so a seed replays the same decisions.
#include "diplomacy/decision.h"
#include "frontend/language_scr.h"

namespace {

// Every way to accept needs S to be at war with A, and so does the refusal at the end, so without
// a war this branch gives no answer at all.
void Peace(const Decision& d) {
  const bool war_just_declared =
      d.AskerIsPlayer() && d.Counter(&GeneralScr::C_Diplo_WarDeclared_Accepted) > 0;
  // War sets this counter to 3 when the player declares; while it is above zero the weighing is
  // skipped and the proposal drops straight to the refusal.
  if (!war_just_declared) {
    const Situation& f = d.f;
    const bool w = d.s.AtWar(d.A());
    const int32_t regions = d.Regions(d.S());
    const int32_t att = d.att();
    // With 3 regions and no grievance, an attitude of -40 is enough if the two share an enemy, but
    // without one the bound is -24; a fourth region lowers it to -34. From 36 up only `enemy_ally`
    // stands in the way.
    const bool accept = (w && !f.Grievance() && f.shared_enemy && regions >= 3 && att >= -49) ||
                        (w && !f.Grievance() && regions >= 4 && att >= -34) ||
                        (w && !f.Grievance() && regions >= 2 && att >= -24) ||
                        (w && !f.enemy_trade && !f.enemy_ally && regions <= 2 && att >= -24) ||
                        (w && !f.enemy_ally && att >= 36);
    if (accept) {
      d.SetWar("NO");
      d.Apply(d.R(20, 35));
      d.s.D_Offer_Accepted();
    }
  }
  if (d.s.AtWar(d.A())) d.s.D_Offer_Rejected();
}

// The sender has already set the war flags; S only weighs how much the war costs them both.
void War(const Decision& d) {
  const Situation& f = d.f;
  if (d.AskerIsPlayer()) {
    d.Counter(&GeneralScr::C_Diplo_WarDeclared_Accepted) = 3;
    d.Counter(&GeneralScr::C_Diplo_Peace_Rejected) = 4;
  }
  int32_t m = 0;
  if (d.s.Allied(d.A())) m = d.R(10, 15);  // the sender ends the alliance only afterwards
  if (d.AskerIsPlayer() && d.pact() == "YES") m += d.R(5, 10);
  if (f.ally_war) m += d.R(5, 10);
  if (d.s.Trading(d.A())) m += d.R(3, 7);
  if (d.Regions(d.A()) > d.Regions(d.S())) m += d.R(2, 4);
  if (f.enemy_ally) m += d.R(6, 13);
  if (f.enemy_trade) m += d.R(2, 4);
  // At most one of these four steps fires, as each adds enough to pass the bounds of those after
  // it. With m still 0, an attitude of 60 costs 55 to 75, 30 or 10 costs 35 to 45, -10 costs 10 to
  // 25, and below -20 nothing.
  if (m <= 49 && d.att() >= 50) m += d.R(55, 75);
  if (m <= 29 && d.att() >= 25) m += d.R(35, 45);
  if (m <= 24 && d.att() >= 0) m += d.R(35, 45);
  if (m <= 19 && d.att() >= -20) m += d.R(10, 25);
  d.Apply(-m);
  d.g.RecheckEnemyDistanceForRegions();
}

void Alliance(const Decision& d) {
  const Situation& f = d.f;
  // Tested before the counter, so a running counter holds back a new alliance but not the end of
  // one.
  if (d.s.Allied(d.A())) {
    if (d.AskerIsPlayer()) d.Counter(&GeneralScr::C_Diplo_Alliance_Accepted) = 2;
    d.SetAlliance("NO");
    // The flags change first because this call weighs the situation afresh. It also leaves the new
    // kind in `D_OfferType`, which the answer reads to pick its sound.
    d.DecideAgain("BreakeAlliance");
    d.s.D_Offer_Accepted();
    return;
  }
  if (d.AskerIsPlayer() && d.Counter(&GeneralScr::C_Diplo_Alliance_Accepted) > 0) {
    d.s.D_Offer_Rejected();
    return;
  }
  const int32_t att = d.att();
  const bool trades = d.s.Trading(d.A());
  // At 45 S agrees if the two trade and refuses if they neither trade nor share an enemy; at 25 it
  // wants both.
  if (!f.Grievance() && (att >= 61 || (att >= 41 && trades) || (f.shared_enemy && att >= 31) ||
                         (f.shared_enemy && att >= 21 && trades))) {
    d.SetAlliance("YES");
    d.DecideAgain("AcceptAlliance");
    // Set after AcceptAlliance has run, so a pass or pact raises its sum only if it was there
    // before the alliance, yet ahead of the answer, which redraws the panel.
    if (d.AskerIsPlayer()) d.pass() = d.pact() = "YES";
    d.s.D_Offer_Accepted();
  }
  if (!d.s.Allied(d.A())) d.s.D_Offer_Rejected();
}

void AcceptAlliance(const Decision& d) {
  const Situation& f = d.f;
  if (d.AskerIsPlayer()) {
    d.Counter(&GeneralScr::C_Diplo_Alliance_Accepted) = 2;
    d.Counter(&GeneralScr::C_Diplo_Alliance_Rejected) = 4;
  }
  int32_t e = 0;
  if (f.shared_enemy) e = d.R(10, 15);
  if (f.shared_ally) e += d.R(5, 10);
  if (d.s.Trading(d.A())) e += d.R(5, 10);
  if (f.ally_trade) e += d.R(3, 7);
  if (d.AskerIsPlayer() && d.pact() == "YES") e += d.R(5, 10);
  if (d.AskerIsPlayer() && d.pass() == "YES") e += d.R(5, 10);
  // Both steps can fire, since the attitude moves only in Apply: from e = 10 at an attitude of 25,
  // the first brings e to 40 to 50 and the second to 115 to 130.
  if (e <= 34 && d.att() <= 29) e += d.R(30, 40);
  if (e <= 64 && d.att() <= 69) e += d.R(75, 80);
  d.Apply(e);
}

void BreakeAlliance(const Decision& d) {
  const Situation& f = d.f;
  int32_t e = 0;
  if (f.shared_enemy) e = d.R(15, 25);
  if (f.enemy_ally) e += d.R(10, 15);
  if (f.enemy_trade) e += d.R(5, 12);
  // The dearer the ally, the harder the fall: at 80 with no other draw both steps fire and cost 55
  // to 85, while at 50 only the first does, for 20 to 35.
  if (e <= 44 && d.att() >= 41) e += d.R(20, 35);
  if (e <= 64 && d.att() >= 71) e += d.R(35, 50);
  d.Apply(-e);
}

void Trade(const Decision& d) {
  if (d.s.Trading(d.A())) {
    if (d.AskerIsPlayer()) d.Counter(&GeneralScr::C_Diplo_Trade_Accepted) = 2;
    d.SetTrade("NO");
    // Set whoever the asker is, unlike the counter above, which follows the player's acts alone.
    d.Counter(&GeneralScr::C_Diplo_Trade_Rejected) = 3;
    d.DecideAgain("BreakeTrade");
    d.s.D_Offer_Accepted();
    return;
  }
  if (d.AskerIsPlayer() && d.Counter(&GeneralScr::C_Diplo_Trade_Accepted) > 0) {
    d.s.D_Offer_Rejected();
    return;
  }
  if (!d.f.Grievance() && d.att() >= 6) {
    d.SetTrade("YES");
    d.DecideAgain("AcceptTrade");
    d.s.D_Offer_Accepted();
  }
  if (!d.s.Trading(d.A())) d.s.D_Offer_Rejected();
}

void AcceptTrade(const Decision& d) {
  const Situation& f = d.f;
  if (d.AskerIsPlayer()) d.Counter(&GeneralScr::C_Diplo_Trade_Accepted) = 2;
  int32_t e = 0;
  if (f.shared_enemy) e = d.R(2, 7);
  if (f.shared_ally) e += d.R(5, 10);
  if (f.ally_trade) e += d.R(3, 7);
  if (d.AskerIsPlayer() && d.pact() == "YES") e += d.R(5, 10);
  if (d.AskerIsPlayer() && d.pass() == "YES") e += d.R(5, 10);
  // At an attitude of 10 with e = 0 both steps fire, for 13 to 28 in all; at 18 only the second
  // does, for 3 to 8.
  if (e <= 19 && d.att() <= 14) e += d.R(10, 20);
  if (e <= 23 && d.att() <= 21) e += d.R(3, 8);
  d.Apply(e);
}

void BreakeTrade(const Decision& d) {
  const Situation& f = d.f;
  int32_t e = 0;
  if (f.enemy_ally) e = d.R(10, 15);
  if (f.enemy_trade) e += d.R(5, 12);
  if (e <= 29 && d.att() >= 26) e += d.R(10, 17);
  d.Apply(-e);
}

// The army pass and the pact are granted and ended alike; only their tables and kinds differ.
struct PlayerTreaty {
  // Indexed by S alone, so each country has one entry, its treaty with the player.
  std::vector<std::string> GeneralScr::*relation;
  std::vector<std::string> GeneralScr::*other;  // the second treaty sweetens the acceptance
  std::vector<int32_t> GeneralScr::*accepted;
  // Both kinds must match a name in `kTreatyBranches` exactly, or the second decision finds no
  // branch and attitudes stay as they were.
  const char* accept_kind;
  const char* breake_kind;
};

constexpr PlayerTreaty kPass{&GeneralScr::Countries_ArmyPass,
                             &GeneralScr::Countries_NonAgressionPact,
                             &GeneralScr::C_Diplo_Pass_Accepted, "AcceptPass", "BreakePass"};
constexpr PlayerTreaty kPact{&GeneralScr::Countries_NonAgressionPact,
                             &GeneralScr::Countries_ArmyPass, &GeneralScr::C_Diplo_Pact_Accepted,
                             "AcceptPact", "BreakePact"};

void Propose(const Decision& d, const PlayerTreaty& t) {
  // A reference into the table, so the writes below take effect at once and the last test sees
  // them.
  std::string& relation = (d.g.*t.relation)[d.S()];
  if (relation == "YES") {
    if (d.AskerIsPlayer()) d.Counter(t.accepted) = 2;
    relation = "NO";
    d.DecideAgain(t.breake_kind);
    d.s.D_Offer_Accepted();
    return;
  }
  if (d.AskerIsPlayer() && d.Counter(t.accepted) > 0) {
    d.s.D_Offer_Rejected();
    return;
  }
  // Trading with S's enemies does not stand in the way of passage or a pact.
  const Situation& f = d.f;
  // A shared enemy makes S far less choosy: -10 is then enough, where otherwise it takes 16.
  if (!f.ally_war && !f.enemy_ally && ((f.shared_enemy && d.att() >= -19) || d.att() >= 16)) {
    relation = "YES";
    d.DecideAgain(t.accept_kind);
    d.s.D_Offer_Accepted();
  }
  if (relation != "YES") d.s.D_Offer_Rejected();
}

void Accept(const Decision& d, const PlayerTreaty& t) {
  const Situation& f = d.f;
  if (d.AskerIsPlayer()) d.Counter(t.accepted) = 2;
  int32_t e = 0;
  if (f.shared_enemy) e = d.R(10, 15);
  if (f.shared_ally) e += d.R(5, 10);
  if (d.s.Trading(d.A())) e += d.R(5, 10);
  if (f.ally_trade) e += d.R(3, 7);
  if (d.AskerIsPlayer() && (d.g.*t.other)[d.S()] == "YES") e += d.R(3, 6);
  // A cool S gains more from the deal: at an attitude of 0 with e = 12 the sum becomes 22 to 29,
  // while at 15 it stays 12.
  if (e <= 19 && d.att() <= 14) e += d.R(10, 17);
  d.Apply(e);
}

void BreakePassOrPact(const Decision& d) {
  const Situation& f = d.f;
  int32_t e = 0;
  if (f.enemy_ally) e = d.R(5, 10);
  if (f.enemy_trade) e += d.R(3, 7);
  if (e <= 29 && d.att() >= 26) e += d.R(5, 12);
  d.Apply(-e);
}

// Kinds are matched letter by letter, so a respelled one must change wherever it is handed over
// too. The War, Accept and Breake branches only move attitudes and counters; the answer is left to
// their callers.
constexpr Branch kTreatyBranches[] = {
    {"Peace", Peace},
    {"War", War},
    {"Alliance", Alliance},
    {"AcceptAlliance", AcceptAlliance},
    {"BreakeAlliance", BreakeAlliance},
    {"Trade", Trade},
    {"AcceptTrade", AcceptTrade},
    {"BreakeTrade", BreakeTrade},
    {"Pass", [](const Decision& d) { Propose(d, kPass); }},
    {"AcceptPass", [](const Decision& d) { Accept(d, kPass); }},
    {"BreakePass", BreakePassOrPact},
    {"Pact", [](const Decision& d) { Propose(d, kPact); }},
    {"AcceptPact", [](const Decision& d) { Accept(d, kPact); }},
    {"BreakePact", BreakePassOrPact},
};

// The answer belongs to the country the panel shows, which it refreshes first.
void ShowAnswer(GeneralScr& g, const std::string& text, ui::Color color) {
  g.Dip_TabOnOnCountry_Result();
  ui::SetShown(g.DIP_TheirDecidesion_P, true);
  if (ui::Text* label = g.DIP_TheirDecidesion_T.Get()) {
    label->text = text;
    label->color = color;
  }
  // An optional hook, run last so that it finds the answer already in place.
  if (g.OnAnswerShown) g.OnAnswerShown();
}

}  // namespace

std::span<const Branch> TreatyBranches() {
  return kTreatyBranches;
}

void CountryScr::D_OffersDecition() {
  GeneralScr& g = *MainScr;
  CountryScr* asker = g.Country(D_Offer_A_Country);
  if (!asker) return;
  // The situation is a snapshot: a branch that changes relations and needs them weighed again must
  // go through DecideAgain.
  const Decision d{*this, *asker, g, Weigh(g, *this, *asker)};
  if (D_OfferType == "War" && D_Offer_A_Country == g.Player_ID)
    g.PlaySound(SoundKind::kWarDeclared);
  // Any other kind changes nothing once the situation is weighed.
  for (std::span<const Branch> branches : {TreatyBranches(), PlayerDealBranches()}) {
    for (const Branch& b : branches) {
      if (b.kind == D_OfferType) {
        b.decide(d);
        // Leaves at once, because the branch may have put another kind in `D_OfferType`, which the
        // loop must not match as well.
        return;
      }
    }
  }
}

void CountryScr::D_Offer_Accepted() {
  GeneralScr& g = *MainScr;
  // The war act reports its declaration as accepted; the war already sounded.
  if (D_Offer_A_Country == g.Player_ID && D_OfferType != "War") {
    // Gold changing hands rings; a treaty sounds warm.
    const bool gold = D_OfferType.find("gold") != std::string::npos;
    // The kind is searched for "gold", so "Ask50gold" rings, while "Ask50food" and the end of a
    // trade get the peace sound.
    g.PlaySound(gold ? SoundKind::kCoins : SoundKind::kPeace);
  }
  ShowAnswer(g, g.language ? g.language->DIP_accepted : "", g.MyGreenColor);
}

// Unlike an acceptance, a refusal plays no sound here.
void CountryScr::D_Offer_Rejected() {
  GeneralScr& g = *MainScr;
  ShowAnswer(g, g.language ? g.language->DIP_rejected : "", g.MyRedColor);
}
