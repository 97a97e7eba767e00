// Writing the whole game at the end of a turn, and reading the saved keys back when a campaign
// screen loads.
#include "core/save_keys.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/chronicle.h"
#include "core/scenario_data.h"
#include "frontend/language_scr.h"
#include "map/army_scr.h"

namespace save_keys {
namespace {

constexpr std::array kHeader{
    HeaderKey{"AdAllowed", &GeneralScr::AdIsAllowed},
    HeaderKey{"StopBake", &GeneralScr::Stop_Bake},
    HeaderKey{"StopMine", &GeneralScr::Stop_Mine},
    HeaderKey{"StopCamp", &GeneralScr::Stop_Camp},
};

// The bounds of the saved numbers: stocks to their limits, attitudes to -100..100, an army to the
// army template's troop limit, a garrison to its region's limit, counts to what a game reaches.
constexpr int32_t Zero(const auto&) {
  return 0;
}
constexpr std::array kCounts{
    CountKey{"CurrentingTurn",
             &GeneralScr::CurrentingTurn,
             {Zero, [](const GeneralScr&) { return kMaxTurns; }}},
    CountKey{
        "EvesCount", &GeneralScr::Eves_Count, {Zero, [](const GeneralScr&) { return kMaxEvents; }}},
};

constexpr std::array kPerCountry{
    CountryKey{"C_Gold",
               &GeneralScr::Countries_Gold,
               {Zero, [](const GeneralScr& g) { return g.Limit_of_Gold; }}},
    CountryKey{"C_Food",
               &GeneralScr::Countries_Food,
               {Zero, [](const GeneralScr& g) { return g.Limit_of_Food; }}},
    CountryKey{"C_Recruits",
               &GeneralScr::Countries_Recruits,
               {Zero, [](const GeneralScr& g) { return g.Limit_of_Recruits; }}},
    CountryKey{"C_Alive", &GeneralScr::Countries_Alive},
    CountryKey{"C_ArmyPass", &GeneralScr::Countries_ArmyPass},
    CountryKey{"C_Pact", &GeneralScr::Countries_NonAgressionPact},
};

constexpr std::array kPerPair{
    PairKey{"CD_Attitude",
            &CountryScr::C_Attitude,
            {[](const CountryScr&) { return -100; }, [](const CountryScr&) { return 100; }}},
    PairKey{"CD_Alliances", &CountryScr::C_Alliances},
    PairKey{"CD_Tradeing", &CountryScr::C_Tradeing},
    PairKey{"CD_Wars", &CountryScr::C_Wars},
};

int32_t TroopLimit(const RegionScr& r) {
  const ScenarioData* data = r.MainScr ? r.MainScr->scenario : nullptr;
  return data ? data->Arm_TroopsLimit : INT32_MAX;
}
constexpr std::array<const char*, 4> kBuildings{"Null", "Bake", "Mine", "Camp"};

constexpr std::array kPerRegion{
    RegionKey{"RegOwner", &RegionScr::Reg_Owner},
    RegionKey{"RegHasArmy", &RegionScr::Reg_HasArmy},
    RegionKey{"RegInnedArmyOwner", &RegionScr::InnedArmy_Owner},
    RegionKey{"RegTroops", &RegionScr::InnedArmy_Troops, {Zero, TroopLimit}},
    RegionKey{"RegGarrison",
              &RegionScr::Reg_Garrison,
              {Zero, [](const RegionScr& r) { return r.Reg_GarrisonLimit; }}},
    RegionKey{"Reg1Build", &RegionScr::Reg_Build_1, {}, kBuildings},
    RegionKey{"Reg2Build", &RegionScr::Reg_Build_2, {}, kBuildings},
    RegionKey{"Reg3Build", &RegionScr::Reg_Build_3, {}, kBuildings},
};

template <class Owner>
int32_t Read(const platform::SettingsStore& s, const std::string& key, int32_t, const Owner& owner,
             const Bound<Owner>& bound, std::span<const char* const> = {}) {
  return bound.Keep(owner, s.GetInt(key));
}
template <class Owner>
std::string Read(const platform::SettingsStore& s, const std::string& key, const std::string&,
                 const Owner&, const Bound<Owner>&, std::span<const char* const> words = {}) {
  std::string v = s.GetString(key);
  if (words.empty()) return v;
  for (const char* w : words) {
    if (v == w) return v;
  }
  return words.front();
}

}  // namespace

std::span<const HeaderKey> Header() {
  return kHeader;
}
std::span<const CountKey> Counts() {
  return kCounts;
}
std::span<const CountryKey> PerCountry() {
  return kPerCountry;
}
std::span<const PairKey> PerPair() {
  return kPerPair;
}
std::span<const RegionKey> PerRegion() {
  return kPerRegion;
}

}  // namespace save_keys

using save_keys::Compose;

void save_keys::LoadCounts(GeneralScr& g) {
  for (const auto& key : Counts()) g.*key.field = key.bound.Keep(g, g.store().GetInt(key.name));
}

std::string save_keys::DamageOf(const GeneralScr& g) {
  const platform::SettingsStore& s = g.store();
  if (!s.HasKey("SaveAfterTurn")) return "";
  // The game writes "NO" for a new game and "YES" for a saved one: anything else is neither, and
  // reading it as either would half-load the game or write a new one over it. (The tutorial's
  // own store marks its prepared situation, which is neither, with a word of its own.)
  if (const std::string marker = s.GetString("SaveAfterTurn");
      !g.tutorial && marker != "YES" && marker != "NO") {
    return "SaveAfterTurn is \"" + marker + "\", which is neither YES nor NO";
  }
  // A known campaign opened on another screen (the driver can) plays this screen's map, as the
  // opening does; a campaign the game does not have is no game at all.
  const std::string id = s.GetString("ScenarioID");
  if (id != "V" && id != "F1180" && id != "R") {
    return "ScenarioID is \"" + id + "\", which is no campaign";
  }
  auto no_country = [&](const std::string& key) {
    const int32_t v = s.GetInt(key);
    return v >= 0 && v < g.CountryCount()
               ? std::string()
               : key + " is " + std::to_string(v) + ", which names no country";
  };
  if (std::string e = no_country("PlayerID"); !e.empty()) return e;
  if (!g.IsSavedGame()) return "";
  if (std::string e = MisfitOf(g); !e.empty()) return e;
  for (int32_t r = 0; r < g.RegionCount(); ++r) {
    if (std::string e = no_country(Compose("RegOwner", r)); !e.empty()) return e;
  }
  return "";
}

std::string save_keys::MisfitOf(const GeneralScr& g) {
  const platform::SettingsStore& s = g.store();
  // Saves written before the game noted its map carry neither key: nothing tells their map.
  if (s.HasKey(kSavedScenario)) {
    const std::string saved = s.GetString(kSavedScenario), id = s.GetString("ScenarioID");
    if (saved != id)
      return "ScenarioID is \"" + id + "\", but the game was saved in \"" + saved + "\"";
  }
  if (!s.HasKey(kSavedRegions)) return "";
  const int32_t regions = s.GetInt(kSavedRegions);
  // A map that gained regions since reads the new ones as unsaved; one that has fewer cannot be
  // the map the game was saved on.
  if (regions < 0 || regions > g.RegionCount()) {
    return kSavedRegions + std::string(" is ") + std::to_string(regions) + ", but the map has " +
           std::to_string(g.RegionCount()) + " regions";
  }
  auto missing = [&](const std::string& key) {
    return s.HasKey(key) ? std::string() : "the save has no " + key;
  };
  for (int32_t k = 0; k < g.CountryCount(); ++k) {
    for (const auto& key : PerCountry()) {
      if (std::string e = missing(Compose(key.name, k)); !e.empty()) return e;
    }
    for (int32_t i = 0; i < g.CountryCount(); ++i) {
      for (const auto& key : PerPair()) {
        if (std::string e = missing(std::to_string(i) + key.name + std::to_string(k)); !e.empty())
          return e;
      }
    }
  }
  for (int32_t r = 0; r < regions; ++r) {
    for (const auto& key : PerRegion()) {
      if (std::string e = missing(Compose(key.name, r)); !e.empty()) return e;
    }
  }
  return "";
}

void save_keys::MendRelations(GeneralScr& g) {
  const int32_t n = g.CountryCount();
  for (int32_t a = 0; a < n; ++a) {
    CountryScr* first = g.Country(a);
    if (!first) continue;
    // No country is at war, allied or trading with itself.
    first->C_Wars[a] = first->C_Alliances[a] = first->C_Tradeing[a] = "NO";
    for (int32_t b = a + 1; b < n; ++b) {
      CountryScr* second = g.Country(b);
      if (!second) continue;
      auto both = [&](std::vector<std::string> CountryScr::*table) {
        return (first->*table)[b] == "YES" && (second->*table)[a] == "YES";
      };
      // A war is declared by one side and fought by both: either side's word keeps it. A treaty
      // needs both, and a war ends every treaty, as a declaration does.
      const bool war = (first->C_Wars[b] == "YES") || (second->C_Wars[a] == "YES");
      const bool alliance = !war && both(&CountryScr::C_Alliances);
      const bool trade = !war && both(&CountryScr::C_Tradeing);
      first->C_Wars[b] = second->C_Wars[a] = war ? "YES" : "NO";
      first->C_Alliances[b] = second->C_Alliances[a] = alliance ? "YES" : "NO";
      first->C_Tradeing[b] = second->C_Tradeing[a] = trade ? "YES" : "NO";
    }
  }
}

void GeneralScr::LoadSavedHeader() {
  for (const auto& key : save_keys::Header()) {
    std::visit(
        [&](auto member) {
          this->*member = save_keys::Read(store(), key.name, this->*member, *this,
                                          save_keys::Bound<GeneralScr>{});
        },
        key.field);
  }
}

void GeneralScr::LoadSavedCountries() {
  for (int32_t k = 0; k < CountryCount(); ++k) {
    for (const auto& key : save_keys::PerCountry()) {
      std::visit(
          [&](auto table) {
            (this->*table)[k] =
                save_keys::Read(store(), Compose(key.name, k), (this->*table)[k], *this, key.bound);
          },
          key.table);
    }
  }
}

void CountryScr::LoadSavedPairs() {
  const platform::SettingsStore& s = MainScr->store();
  for (int32_t i = 0; i < C_Counts; ++i) {
    for (const auto& key : save_keys::PerPair()) {
      std::visit(
          [&](auto table) {
            (this->*table)[i] =
                save_keys::Read(s, std::to_string(i) + key.name + std::to_string(CountryID),
                                (this->*table)[i], *this, key.bound);
          },
          key.table);
    }
  }
}

void RegionScr::LoadSavedFields() {
  const platform::SettingsStore& s = MainScr->store();
  for (const auto& key : save_keys::PerRegion()) {
    std::visit(
        [&](auto member) {
          this->*member = save_keys::Read(s, Compose(key.name, Reg_ID), this->*member, *this,
                                          key.bound, key.words);
        },
        key.field);
  }
  // A region added to the map after the game was saved reads as nothing saved (no army, an empty
  // garrison, empty slots) but must not fall to country 0, the zero a missing key reads as: that
  // could revive a dead country or hand the Vikings a corner of England.
  if (!s.HasKey(Compose("RegOwner", Reg_ID))) {
    if (const int32_t holder = save_keys::HolderOfUnsavedRegion(*MainScr, Reg_ID); holder >= 0)
      Reg_Owner = holder;
    InnedArmy_Owner = -1;
  }
}

int32_t save_keys::HolderOfUnsavedRegion(const GeneralScr& g, int32_t region) {
  const platform::SettingsStore& s = g.store();
  auto saved = [&](int32_t r) { return s.HasKey(Compose("RegOwner", r)); };
  auto border = [&](int32_t a, int32_t b) {
    double length = 0;
    if (!g.scenario) return length;
    for (const ScenarioBorder& line : g.scenario->borders) {
      if (!((line.a == a && line.b == b) || (line.a == b && line.b == a))) continue;
      for (size_t i = 1; i < line.line.size(); ++i) {
        length +=
            std::hypot(line.line[i].x - line.line[i - 1].x, line.line[i].y - line.line[i - 1].y);
      }
    }
    return length;
  };
  auto neighbours = [&](int32_t r) {
    std::vector<int32_t> out;
    if (const RegionScr* rec = g.Region(r)) {
      for (size_t i = 0; i < rec->Neighbors_IMG.size(); ++i) {
        if (const RegionScr* n = rec->Neighbour(i)) out.push_back(n->Reg_ID);
      }
    }
    return out;
  };
  // The neighbours first, longest border first; then outwards, nearest first.
  int32_t best = -1;
  double best_length = -1;
  for (int32_t n : neighbours(region)) {
    if (const double length = border(region, n); saved(n) && length > best_length) {
      best = n;
      best_length = length;
    }
  }
  std::vector<bool> seen(static_cast<size_t>(std::max(g.RegionCount(), 0)), false);
  std::vector<int32_t> queue{region};
  for (size_t q = 0; best < 0 && q < queue.size(); ++q) {
    for (int32_t n : neighbours(queue[q])) {
      if (n < 0 || n >= g.RegionCount() || seen[static_cast<size_t>(n)]) continue;
      seen[static_cast<size_t>(n)] = true;
      if (saved(n)) {
        best = n;
        break;
      }
      queue.push_back(n);
    }
  }
  if (best < 0) return -1;
  // The holder read as the load reads it; DamageOf has already refused a save whose owners name
  // no country.
  return s.GetInt(Compose("RegOwner", best));
}

void CountryScr::Data_Save() {
  save_keys::Writer w{*MainScr};
  for (int32_t i = 0; i < C_Counts; ++i) {
    for (const auto& key : save_keys::PerPair()) {
      std::visit(
          [&](auto table) {
            w.Put(std::to_string(i) + key.name + std::to_string(CountryID), (this->*table)[i]);
          },
          key.table);
    }
  }
}

void RegionScr::Data_Save() {
  if (ArmyScr* army = Army()) {
    InnedArmy_Owner = army->Arm_Owner;
    InnedArmy_Troops = army->Arm_Troops;
  }
  save_keys::Writer w{*MainScr};
  for (const auto& key : save_keys::PerRegion()) {
    std::visit([&](auto member) { w.Put(Compose(key.name, Reg_ID), this->*member); }, key.field);
  }
}

void GeneralScr::Data_Save() {
  platform::SettingsStore& s = store();
  save_error.clear();
  // The counter follows the store: it moves on only with a save that was stored whole.
  const int32_t stored_turn = CurrentingTurn;
  // One transaction: a process killed half-way keeps the previous turn whole.
  if (s.Begin()) {
    save_keys::Writer w{*this};
    if (s.HasKey("SaveAfterTurn") && s.GetString("SaveAfterTurn") != "YES")
      w.Put("SaveAfterTurn", std::string("YES"));
    if (CurrentingTurn < save_keys::kMaxTurns) CurrentingTurn += 1;
    w.Put("CurrentingTurn", CurrentingTurn);
    // Which map the keys fit: a save named for another campaign, or of more regions than the map
    // has, is set aside at the next opening instead of read onto the wrong map.
    w.Put(save_keys::kSavedScenario, Scenario_ID);
    w.Put(save_keys::kSavedRegions, RegionCount());
    for (const auto& key : save_keys::Header()) {
      std::visit([&](auto member) { w.Put(key.name, this->*member); }, key.field);
    }
    for (int32_t k = 0; k < CountryCount(); ++k) {
      for (const auto& key : save_keys::PerCountry()) {
        std::visit([&](auto table) { w.Put(Compose(key.name, k), (this->*table)[k]); }, key.table);
      }
    }
    SaveEvents();
    for (int32_t r = 0; r < RegionCount(); ++r) {
      if (RegionScr* region = Region(r)) region->Data_Save();
    }
    for (int32_t k = 0; k < CountryCount(); ++k) {
      if (CountryScr* c = Country(k)) c->Data_Save();
    }
    chronicle::Record(*this);
    chronicle::Save(*this);
    if (!save_error.empty()) {
      s.Rollback();
    } else if (!s.Commit()) {
      save_error = save_keys::ErrorOf(s);
    }
  } else {
    save_error = save_keys::ErrorOf(s);
  }
  if (save_error.empty()) return;
  event_rows_saved = -1;
  // A turn that could not be stored must not pass unnoticed: the next opening would resume from
  // the turn before.
  CurrentingTurn = stored_turn;
  chronicle::Unrecord(*this);
  // The rows the failed save removed are back: the next one looks for them again.
  event_rows_saved = -1;
  screen->services().log->Line("the game could not be saved: " + save_error);
  if (language) Warn(language->NotSaved);
}
