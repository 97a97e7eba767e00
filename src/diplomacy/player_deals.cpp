// A country's decision on the acts that follow from the player's own hand: a gift of gold, a
// request for gold or food, a region asked back, given back or taken by the player's army, and an
// ally's call to arms. As for the treaties, every draw is made only when its step is reached.
#include <array>

#include "diplomacy/decision.h"
#include "events/event_scr.h"
#include "frontend/language_scr.h"
#include "map/region_scr.h"

namespace {

// What S must have with A for a row of a table to hold.
enum class Tie { kAlliedAndTrading, kAllied, kTrading, kNotAtWar, kNone };

bool Holds(const Decision& d, Tie tie) {
  switch (tie) {
    case Tie::kAlliedAndTrading:
      return d.s.Allied(d.A()) && d.s.Trading(d.A());
    case Tie::kAllied:
      return d.s.Allied(d.A());
    case Tie::kTrading:
      return d.s.Trading(d.A());
    case Tie::kNotAtWar:
      return !d.s.AtWar(d.A());
    case Tie::kNone:
      return true;
  }
  return false;
}

// --- Gifts of gold: the panel has already moved the gold; S only warms to the giver. ---

// One amount's column of a row: the attitudes it covers (both ends included) and the draw.
struct GiftCell {
  int32_t att_lo, att_hi, draw_lo, draw_hi;
};
struct GiftRow {
  Tie tie;
  std::array<GiftCell, 3> by_amount;  // 50, 200, 500 gold
};

// The first row that holds decides. A country that already likes the giver more than the last
// row allows, or hates it beyond the first bound, takes the gold and stays as it is.
constexpr GiftRow kGiftRows[] = {
    {Tie::kAlliedAndTrading, {{{-25, 10, 5, 11}, {-45, 15, 8, 20}, {-75, 50, 20, 40}}}},
    {Tie::kAllied, {{{-25, 5, 4, 10}, {-45, 0, 7, 18}, {-75, 40, 15, 35}}}},
    {Tie::kTrading, {{{-25, 0, 4, 9}, {-45, 5, 6, 16}, {-75, 35, 10, 35}}}},
    {Tie::kNotAtWar, {{{-25, 0, 2, 6}, {-45, 0, 5, 14}, {-75, 0, 5, 45}}}},
    {Tie::kNotAtWar, {{{1, 15, 3, 7}, {1, 25, 4, 12}, {1, 40, 15, 35}}}},
};

void AcceptGold(const Decision& d, int amount) {
  if (!d.f.Grievance()) {
    for (const GiftRow& row : kGiftRows) {
      const GiftCell& c = row.by_amount[amount];
      if (Holds(d, row.tie) && d.att() >= c.att_lo && d.att() <= c.att_hi) {
        d.Apply(d.R(c.draw_lo, c.draw_hi));
        break;
      }
    }
  }
  // A gift is never refused: the gold stays with S whatever it thinks of the giver.
  d.s.D_Offer_Accepted();
}

// --- Requests: S gives from its own stock when it likes the player enough and the player is
// poor enough; granting one kind blocks every request of that kind for a few turns. ---

struct RequestRow {
  Tie tie;
  int32_t min_att;
  int32_t giver_at_least;  // S's stock
  int32_t player_at_most;  // the player's stock
};
struct Request {
  std::vector<int32_t> GeneralScr::*stock;
  std::vector<int32_t> GeneralScr::*counter;
  int32_t amount;
  int32_t cooldown;
  bool gold;
  std::array<RequestRow, 4> rows;
};

constexpr Request kAsk50Gold{&GeneralScr::Countries_Gold,
                             &GeneralScr::C_Diplo_Gold_Accepted,
                             50,
                             2,
                             true,
                             {{{Tie::kAlliedAndTrading, 11, 101, 199},
                               {Tie::kAllied, 21, 101, 149},
                               {Tie::kTrading, 31, 101, 149},
                               {Tie::kNone, 51, 101, 99}}}};
constexpr Request kAsk200Gold{&GeneralScr::Countries_Gold,
                              &GeneralScr::C_Diplo_Gold_Accepted,
                              200,
                              3,
                              true,
                              {{{Tie::kAlliedAndTrading, 21, 301, 449},
                                {Tie::kAllied, 31, 301, 349},
                                {Tie::kTrading, 41, 301, 299},
                                {Tie::kNone, 71, 301, 249}}}};
constexpr Request kAsk20Food{&GeneralScr::Countries_Food,
                             &GeneralScr::C_Diplo_Food_Accepted,
                             20,
                             2,
                             false,
                             {{{Tie::kAlliedAndTrading, 21, 101, 79},
                               {Tie::kAllied, 31, 111, 59},
                               {Tie::kTrading, 41, 121, 59},
                               {Tie::kNone, 51, 121, 39}}}};
constexpr Request kAsk50Food{&GeneralScr::Countries_Food,
                             &GeneralScr::C_Diplo_Food_Accepted,
                             50,
                             4,
                             false,
                             {{{Tie::kAlliedAndTrading, 26, 131, 119},
                               {Tie::kAllied, 36, 151, 99},
                               {Tie::kTrading, 46, 161, 89},
                               {Tie::kNone, 61, 181, 79}}}};

// Requests never move attitudes.
void Ask(const Decision& d, const Request& r) {
  if (d.f.Grievance()) {
    d.s.D_Offer_Rejected();
    return;
  }
  std::vector<int32_t>& stock = d.g.*r.stock;
  const int32_t player = d.g.Player_ID;
  bool grant = false;
  if (d.Counter(r.counter) == 0) {
    for (const RequestRow& row : r.rows) {
      grant = grant || (Holds(d, row.tie) && d.att() >= row.min_att &&
                        stock[d.S()] >= row.giver_at_least && stock[player] <= row.player_at_most);
    }
  }
  if (!grant) {
    d.s.D_Offer_Rejected();
    return;
  }
  stock[d.S()] -= r.amount;
  stock[player] += r.amount;
  d.Counter(r.counter) = r.cooldown;
  // A gift that lifts the player over the limit is cut to it; the giver loses the full amount.
  d.g.RecheckResources_ForLimit();
  if (r.gold) d.g.RefreshResources_Player();
  d.s.D_Offer_Accepted();
}

// --- Regions ---

// A, the region's true owner, asks S, its owner now, to give it back. No panel answer: the
// region's own hooks show the event that tells the player.
void AskRegion(const Decision& d) {
  RegionScr* region = d.s.D_Offer_P_Region.Get();
  if (!region) return;
  const Situation& f = d.f;
  const int32_t att = d.att();
  const int32_t regions = d.Regions(d.S());
  const bool grant = !f.ally_war && !f.enemy_ally && !d.s.AtWar(d.A()) &&
                     ((att >= 21 && regions >= 3) || (att >= 36 && regions >= 2));
  if (grant) {
    region->Region_Ask_Accepted();
    HandTo(d.a, d.S(), "AcceptRegion");
  } else {
    region->Region_Ask_Rejected();
  }
}

// S got a region back from A.
void AcceptRegion(const Decision& d) {
  int32_t e = d.s.AtWar(d.A()) ? d.R(20, 35) : d.R(10, 25);
  if (!d.f.ally_war) e += d.R(5, 15);
  if (d.s.Trading(d.A())) e += d.R(5, 15);
  if (d.Regions(d.A()) <= d.Regions(d.S())) e += d.R(5, 15);
  if (e <= 44 && d.att() <= -51) e += d.R(15, 35);
  d.Apply(e);
}

// A's army has just taken one of S's regions.
void AttackedRegion(const Decision& d) {
  d.Apply(-d.R(1, 4));
}

// --- The call to arms: the player asks its ally S to fight P, the enemy of a war event. ---

// The first free slot after the leader of the side A leads in the war event; null when A leads
// neither side or that side is full.
int32_t* FreeSlotBeside(EventScr& e, int32_t leader) {
  const std::array<int32_t*, 5> aggressors = {&e.Eve_A_2_CTR_ID, &e.Eve_A_3_CTR_ID,
                                              &e.Eve_A_4_CTR_ID, &e.Eve_A_5_CTR_ID,
                                              &e.Eve_A_6_CTR_ID};
  const std::array<int32_t*, 5> defenders = {&e.Eve_P_2_CTR_ID, &e.Eve_P_3_CTR_ID,
                                             &e.Eve_P_4_CTR_ID, &e.Eve_P_5_CTR_ID,
                                             &e.Eve_P_6_CTR_ID};
  const std::array<int32_t*, 5>* side = e.Eve_A_1_CTR_ID == leader   ? &aggressors
                                        : e.Eve_P_1_CTR_ID == leader ? &defenders
                                                                     : nullptr;
  if (!side) return nullptr;
  for (int32_t* slot : *side) {
    if (*slot == -1) return slot;
  }
  return nullptr;
}

void AsksJoinWar(const Decision& d) {
  GeneralScr& g = d.g;
  const int32_t p = d.s.D_Offer_P_Country;
  CountryScr* enemy = g.Country(p);
  if (!enemy || d.s.AtWar(p)) return;
  const int32_t att = d.att();
  const bool allied = d.s.Allied(d.A());
  const bool joins = (allied && att >= 36 && !d.s.Allied(p)) ||
                     (allied && d.s.Allied(p) && att >= 46 && att > d.s.C_Attitude[p]);
  if (joins) {
    d.s.C_Wars[p] = enemy->C_Wars[d.S()] = "YES";
    d.s.C_WarPeace_Changed[p] = true;
    HandTo(*enemy, d.S(), "War");
    d.s.C_Alliances[p] = enemy->C_Alliances[d.S()] = "NO";
    d.s.C_Tradeing[p] = enemy->C_Tradeing[d.S()] = "NO";
    if (p == g.Player_ID) d.pass() = d.pact() = "NO";
    if (EventScr* war = d.s.D_Offer_P_Event.Get()) {
      if (int32_t* slot = FreeSlotBeside(*war, d.A())) *slot = d.S();
      war->TabOn();
    }
    return;
  }
  d.SetAlliance("NO");
  HandTo(d.a, d.S(), "BreakeAlliance");
  if (d.AskerIsPlayer()) {
    if (EventScr* event = g.CreateEvent("doalliancebreak")) {
      event->DO_Country = d.S();
      if (g.language) event->DO_Reason = g.language->DR_Reason_They_refused_to_help_you_with_war;
      event->ManualStart();
    }
  }
}

constexpr Branch kPlayerDealBranches[] = {
    {"Accept50gold", [](const Decision& d) { AcceptGold(d, 0); }},
    {"Accept200gold", [](const Decision& d) { AcceptGold(d, 1); }},
    {"Accept500gold", [](const Decision& d) { AcceptGold(d, 2); }},
    {"Ask50gold", [](const Decision& d) { Ask(d, kAsk50Gold); }},
    {"Ask200gold", [](const Decision& d) { Ask(d, kAsk200Gold); }},
    {"Ask20food", [](const Decision& d) { Ask(d, kAsk20Food); }},
    {"Ask50food", [](const Decision& d) { Ask(d, kAsk50Food); }},
    {"AskRegion", AskRegion},
    {"AcceptRegion", AcceptRegion},
    {"AttackedRegion", AttackedRegion},
    {"AsksJoinWar", AsksJoinWar},
};

}  // namespace

std::span<const Branch> PlayerDealBranches() {
  return kPlayerDealBranches;
}
