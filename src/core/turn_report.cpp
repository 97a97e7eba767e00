/*
 * Turns two states of the world into lines of text by comparing them from the player's side.
 * TakeSnapshot has to run before the turn plays, because CompareTurn reads the later state
 * straight from the live world and finds changes by setting it against that snapshot. Battles come
 * in separately and are worded first, so that the region and army passes after them can leave out
 * what a battle line already tells. BattleText picks a sentence for each battle, and FillText puts
 * names and numbers into the catalogue texts.
 */
#include "core/turn_report.h"

#include <algorithm>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "frontend/language_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {

// Countries out of range count as "NO", and so does any text other than exactly "YES".
bool Flag(const std::vector<std::string>& table, int32_t k) {
  return k >= 0 && static_cast<size_t>(k) < table.size() && table[k] == "YES";
}

// The snapshot's counterpart of Flag: a country it has no entry for counts as having no such
// relation.
bool At(const std::vector<bool>& table, int32_t k) {
  return k >= 0 && static_cast<size_t>(k) < table.size() && table[k];
}

std::string RegionName(const GeneralScr& g, int32_t r) {
  const RegionScr* region = g.Region(r);
  return region ? region->DisplayName() : "";
}

// Gives -1 both for a region outside the snapshot and for one that did not exist when it was
// taken.
int32_t OwnerBefore(const TurnSnapshot& before, int32_t r) {
  return r >= 0 && static_cast<size_t>(r) < before.owners.size() ? before.owners[r] : -1;
}

// Where "Show on the map" takes the player for a line about a whole country: its region nearest
// to the player's land (one that borders it), else its first.
int32_t PlaceOfCountry(const GeneralScr& g, int32_t k) {
  // Stays -1 when the country owns no region now, which leaves the line without a place on the
  // map.
  int32_t first = -1;
  for (int32_t r = 0; r < g.RegionCount(); ++r) {
    const RegionScr* region = g.Region(r);
    if (!region || region->Reg_Owner != k) continue;
    if (first < 0) first = r;
    for (size_t i = 0; i < region->Neighbors_IMG.size(); ++i) {
      const RegionScr* n = region->Neighbour(i);
      if (n && n->Reg_Owner == g.Player_ID) return r;
    }
  }
  return first;
}

std::string Num(int32_t v) {
  return std::to_string(v);
}

// Tests the player's stake in order: the battle was on land the player held before the turn, then
// against the player's army elsewhere, then anything else. The first match decides the sentence,
// so an attack on the player's army on the player's own land reads as a land battle. The language
// must be set, which CompareTurn checks before calling.
std::string BattleText(const GeneralScr& g, const TurnSnapshot& before, const BattleFact& b) {
  const LanguageScr& t = *g.language;
  const int32_t p = before.player;
  const std::string region = RegionName(g, b.at);
  const std::string attacker = g.CountryName(b.attacker);
  const std::string defender = g.CountryName(b.defender);
  const std::string a = Num(b.attacker_troops), d = Num(b.defender_troops);
  const bool won = b.outcome == BattleFact::Outcome::kAttackerWon;
  // An undecided battle leaves both won and held false and so falls through to the last text of
  // each choice below.
  const bool held = b.outcome == BattleFact::Outcome::kDefenderWon;
  std::string tail;
  // A flight replaces the destroyed text when both are set, since it is tested second.
  if (b.defender == p && !b.garrison) {
    if (b.defender_destroyed) tail = t.REP_Tail_Destroyed;
    if (b.defender_fled_to >= 0)
      tail = FillText(t.REP_Tail_Fled, {{"{to}", RegionName(g, b.defender_fled_to)},
                                        {"{troops}", Num(b.defender_left)}});
  }
  // An army standing in a region is its only defender: a newcomer who sees a strong garrison
  // lost with a weak army must be told why it never fought.
  if (OwnerBefore(before, b.at) == p && !b.garrison && won && b.garrison_by > 0)
    tail += FillText(t.REP_Tail_GarrisonStoodBy, {{"{garrison}", Num(b.garrison_by)}});
  if (OwnerBefore(before, b.at) == p) {
    std::string defence = b.garrison        ? t.REP_YourGarrison
                          : b.defender == p ? t.REP_YourArmy
                                            : FillText(t.REP_AllyArmy, {{"{country}", defender}});
    // A win that did not take the region is not a loss of land: with won true and region_taken
    // false the text is REP_LandUndecided.
    const std::string& text = won && b.region_taken ? t.REP_LandLost
                              : held                ? t.REP_LandHeld
                                                    : t.REP_LandUndecided;
    return FillText(text, {{"{region}", region},
                           {"{attacker}", attacker},
                           {"{defence}", defence},
                           {"{a}", a},
                           {"{d}", d}}) +
           tail;
  }
  if (b.defender == p) {
    const std::string& text = won ? t.REP_ArmyBeaten : held ? t.REP_ArmyHeld : t.REP_ArmyUndecided;
    return FillText(text,
                    {{"{region}", region}, {"{attacker}", attacker}, {"{a}", a}, {"{d}", d}}) +
           tail;
  }
  const std::string& outcome = won && b.region_taken ? t.REP_Out_Taken
                               : held                ? t.REP_Out_Held
                                                     : t.REP_Out_None;
  // When both sides were allies of the player, the attacker's alliance decides the text.
  const std::string& text = At(before.alliance, b.attacker) ? t.REP_AllyAttack : t.REP_AllyDefence;
  return FillText(text, {{"{attacker}", attacker},
                         {"{defender}", defender},
                         {"{region}", region},
                         {"{a}", a},
                         {"{d}", d},
                         {"{outcome}", outcome}});
}

}  // namespace

std::string FillText(std::string text,
                     std::initializer_list<std::pair<const char*, std::string>> values) {
  for (const auto& [place, value] : values) {
    const std::string key = place;
    // Resumes behind the inserted value, so a value holding its own place name cannot loop
    // forever. With {a} = 12, "{a} v {a}" becomes "12 v {a}", the search goes on from 2 and finds
    // the second place at 5. Values are filled in list order, so a place name inside an earlier
    // value is still replaced by a later pair.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
      text.replace(at, key.size(), value);
      at += value.size();
    }
  }
  return text;
}

TurnSnapshot TakeSnapshot(const GeneralScr& g) {
  TurnSnapshot s;
  s.player = g.Player_ID;
  const int32_t regions = g.RegionCount();
  // A negative count would turn into a huge size in the cast, hence the floor of 0. Regions that
  // are missing keep -1, which ChangedOwners skips.
  s.owners.assign(static_cast<size_t>(std::max(0, regions)), -1);
  for (int32_t r = 0; r < regions; ++r) {
    const RegionScr* region = g.Region(r);
    if (!region) continue;
    s.owners[r] = region->Reg_Owner;
    ArmyScr* army = region->Army();
    // Region and troops are copied because the army may have moved, shrunk or gone by the time
    // CompareTurn looks at it through the reference.
    if (army && army->Arm_Owner == g.Player_ID) s.armies.push_back({army, r, army->Arm_Troops});
  }
  const CountryScr* me = g.Country(g.Player_ID);
  // One entry per country is pushed in every table, also when the player's country is missing, so
  // that position k stays country k.
  for (int32_t k = 0; k < g.CountryCount(); ++k) {
    s.war.push_back(me && me->AtWar(k));
    s.alliance.push_back(me && me->Allied(k));
    s.trade.push_back(me && me->Trading(k));
    s.pass.push_back(Flag(g.Countries_ArmyPass, k));
    s.pact.push_back(Flag(g.Countries_NonAgressionPact, k));
    s.alive.push_back(Flag(g.Countries_Alive, k));
  }
  return s;
}

// Alliances and land are taken from before the turn, so a battle still counts if the alliance
// ended or the region fell during it.
bool ConcernsPlayer(const GeneralScr&, const TurnSnapshot& before, const BattleFact& b) {
  const int32_t p = before.player;
  return b.attacker == p || b.defender == p || OwnerBefore(before, b.at) == p ||
         At(before.alliance, b.attacker) || At(before.alliance, b.defender);
}

// Compares only start and end: a region that went from 3 to 5 and back to 3 is not listed.
std::vector<int32_t> ChangedOwners(const GeneralScr& g, const TurnSnapshot& before) {
  std::vector<int32_t> changed;
  for (int32_t r = 0; r < g.RegionCount(); ++r) {
    const RegionScr* region = g.Region(r);
    const int32_t was = OwnerBefore(before, r);
    if (region && was >= 0 && region->Reg_Owner != was) changed.push_back(r);
  }
  return changed;
}

std::vector<ReportLine> CompareTurn(const GeneralScr& g, const TurnSnapshot& before,
                                    const std::vector<BattleFact>& battles) {
  std::vector<ReportLine> lines;
  // A snapshot taken for another player would report that player's relations as this one's, so the
  // result is empty.
  if (!g.language || before.player != g.Player_ID) return lines;
  const LanguageScr& t = *g.language;
  const int32_t p = before.player;
  const CountryScr* me = g.Country(p);
  using Kind = ReportLine::Kind;
  const auto country_line = [&](Kind kind, int32_t k, const std::string& text) {
    ReportLine line;
    line.kind = kind;
    line.country = k;
    // Looked up in the world after the turn, so a country that has lost its last region gets -1.
    line.region = PlaceOfCountry(g, k);
    line.text = FillText(text, {{"{country}", g.CountryName(k)}});
    lines.push_back(std::move(line));
  };

  for (int32_t k = 0; k < g.CountryCount(); ++k) {
    if (k != p && me && me->AtWar(k) && !At(before.war, k))
      country_line(Kind::kWarDeclared, k, t.REP_WarDeclared);
  }

  // Regions and armies a battle already explains get no line of their own.
  std::vector<int32_t> explained_regions, explained_armies;
  for (const BattleFact& b : battles) {
    if (!ConcernsPlayer(g, before, b)) continue;
    ReportLine line;
    line.kind = Kind::kBattle;
    line.battle = b;
    // The opponent when the player fought; in a battle between others, the attacker.
    line.country = b.attacker == p ? b.defender : b.attacker;
    line.region = b.at;
    line.text = BattleText(g, before, b);
    lines.push_back(std::move(line));
    if (b.region_taken) explained_regions.push_back(b.at);
    // Keyed by the place of battle, which is matched below with the region where the army stood in
    // the snapshot.
    if (b.defender == p && !b.garrison) explained_armies.push_back(b.at);
  }
  const auto explained = [](const std::vector<int32_t>& list, int32_t r) {
    return std::find(list.begin(), list.end(), r) != list.end();
  };

  for (int32_t r : ChangedOwners(g, before)) {
    // Needs no null check, as ChangedOwners lists only regions that exist.
    const RegionScr* region = g.Region(r);
    const int32_t was = OwnerBefore(before, r);
    // A change between two other countries is dropped; the player must be the old or the new
    // owner.
    if (explained(explained_regions, r) || (was != p && region->Reg_Owner != p)) continue;
    ReportLine line;
    line.region = r;
    if (was == p) {
      line.kind = Kind::kRegionLost;
      line.country = region->Reg_Owner;
      line.text = FillText(t.REP_RegionLost, {{"{region}", RegionName(g, r)},
                                              {"{country}", g.CountryName(region->Reg_Owner)}});
    } else {
      line.kind = Kind::kRegionGained;
      line.country = was;
      line.text = FillText(t.REP_RegionGained,
                           {{"{region}", RegionName(g, r)}, {"{country}", g.CountryName(was)}});
    }
    lines.push_back(std::move(line));
  }

  for (const TurnSnapshot::Army& a : before.armies) {
    // An empty reference means the army no longer exists, which becomes the disbanded line.
    const ArmyScr* army = a.army.Get();
    const RegionScr* now = army ? army->InnedRegion.Get() : nullptr;
    if (explained(explained_armies, a.region)) continue;
    ReportLine line;
    line.region = a.region;
    line.troops = a.troops;
    if (!army) {
      line.kind = Kind::kArmyDisbanded;
      line.text = FillText(t.REP_ArmyDisbanded,
                           {{"{region}", RegionName(g, a.region)}, {"{troops}", Num(a.troops)}});
    } else if (now && now->Reg_ID != a.region) {
      line.kind = Kind::kArmyMoved;
      line.to = now->Reg_ID;
      // The map leads to where the army is now, while the text names both ends of the move.
      line.region = now->Reg_ID;
      line.text = FillText(t.REP_ArmyMoved, {{"{region}", RegionName(g, a.region)},
                                             {"{to}", RegionName(g, now->Reg_ID)}});
    } else {
      continue;
    }
    lines.push_back(std::move(line));
  }

  for (int32_t k = 0; k < g.CountryCount(); ++k) {
    if (k == p) continue;
    const bool alive = Flag(g.Countries_Alive, k);
    // A country that fell takes its treaties with it: its fall is the one line.
    if (At(before.alive, k) && !alive) continue;
    // Treaty ends are judged by state, not by who ended them: held in the snapshot and absent now.
    // War runs by the same test, and its end is the peace line.
    if (At(before.alliance, k) && !(me && me->Allied(k)))
      country_line(Kind::kAllianceEnded, k, t.REP_AllianceEnded);
    if (At(before.trade, k) && !(me && me->Trading(k)))
      country_line(Kind::kTradeEnded, k, t.REP_TradeEnded);
    if (At(before.pass, k) && !Flag(g.Countries_ArmyPass, k))
      country_line(Kind::kPassEnded, k, t.REP_PassEnded);
    if (At(before.pact, k) && !Flag(g.Countries_NonAgressionPact, k))
      country_line(Kind::kPactEnded, k, t.REP_PactEnded);
    if (At(before.war, k) && !(me && me->AtWar(k))) country_line(Kind::kPeace, k, t.REP_Peace);
  }
  // A loop of its own, so that falls come after the treaty and peace lines of all countries.
  for (int32_t k = 0; k < g.CountryCount(); ++k) {
    if (k != p && At(before.alive, k) && !Flag(g.Countries_Alive, k))
      country_line(Kind::kCountryFell, k, t.REP_CountryFell);
  }
  // The player's own lines first, then what happened to the allies alone: on a small window a
  // battle on the player's land must not wait on a later page behind the allies' battles.
  std::stable_partition(lines.begin(), lines.end(), [&](const ReportLine& line) {
    // Lines of other kinds carry a default battle, so the kind is tested before its fields count.
    // The partition keeps the order inside both groups: ally battle, own battle, region lost
    // becomes own battle, region lost, ally battle.
    const BattleFact& b = line.battle;
    return line.kind != Kind::kBattle || b.attacker == p || b.defender == p ||
           OwnerBefore(before, b.at) == p;
  });
  return lines;
}
