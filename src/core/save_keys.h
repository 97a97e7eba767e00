// The saved game's keys. Each family of keys is one table of (name, field) descriptors, and the
// same table drives both saving and loading, so the two can never drift apart. The key texts and
// their composition are the save format: changing one breaks every saved game.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "map/region_scr.h"

namespace save_keys {

// Where a saved whole number must lie for the game to reach it. A load keeps a value read from
// the store inside its bound (a hand-edited or damaged save may hold anything); null ends are
// open. Owner is the record whose other fields give the bound (the limits of the map data).
template <class Owner>
struct Bound {
  int32_t (*low)(const Owner&) = nullptr;
  int32_t (*high)(const Owner&) = nullptr;
  int32_t Keep(const Owner& owner, int32_t v) const {
    if (high && v > high(owner)) v = high(owner);
    if (low && v < low(owner)) v = low(owner);
    return v;
  }
};

// The most turns and events a game can reach: a turn takes seconds to play, and every end of turn
// starts by destroying the last turn's events.
inline constexpr int32_t kMaxTurns = 1'000'000;
inline constexpr int32_t kMaxEvents = 1000;

// A decimal index, with a minus sign for negatives and no separator: "C_Gold" + 3 = "C_Gold3".
inline std::string Compose(const std::string& name, int32_t index) {
  return name + std::to_string(index);
}

// Header keys that every save writes and every load reads back.
struct HeaderKey {
  const char* name;
  std::variant<int32_t GeneralScr::*, std::string GeneralScr::*> field;
};
std::span<const HeaderKey> Header();

// Header counts, read by every load, written where they are counted: "CurrentingTurn" and
// "EvesCount".
struct CountKey {
  const char* name;
  int32_t GeneralScr::*field;
  Bound<GeneralScr> bound;
};
std::span<const CountKey> Counts();
void LoadCounts(GeneralScr& g);

// Why the store's game cannot be a game of this screen (the header's marker is neither "YES" nor
// "NO", the campaign, the player or a region's owner names nothing the map has, or the keys do not
// fit the map: see MisfitOf), or "" when it can. Checked before anything is read.
std::string DamageOf(const GeneralScr& g);

// The map a save was written on, noted by every save beside the keys the rules fix: the campaign
// and the number of regions. Saves written before these keys carry neither and load as before.
inline constexpr const char* kSavedScenario = "SaveScenarioID";
inline constexpr const char* kSavedRegions = "SaveRegionsCount";
// Why a saved game's keys do not fit the map it names (another campaign noted, more regions than
// the map has, a key of the per-country, per-pair or per-region families missing for a country
// or a saved region), or "". Keys beyond these families (the chronicle's) never make a misfit.
std::string MisfitOf(const GeneralScr& g);

// Makes the loaded relations hold for both sides of every pair, as the rules always write them:
// nobody at war or in a treaty with itself; a war either side records is fought by both and ends
// their alliance and trade; an alliance or trade only one side records is none.
void MendRelations(GeneralScr& g);

// Per country k: name + k, a field of the per-country tables.
struct CountryKey {
  const char* name;
  std::variant<std::vector<int32_t> GeneralScr::*, std::vector<std::string> GeneralScr::*> table;
  Bound<GeneralScr> bound = {};
};
std::span<const CountryKey> PerCountry();

// Per pair: i + name + c, entry i of a table of country c's relations record.
struct PairKey {
  const char* name;
  std::variant<std::vector<int32_t> CountryScr::*, std::vector<std::string> CountryScr::*> table;
  Bound<CountryScr> bound = {};
};
std::span<const PairKey> PerPair();

// The store's reason for a refusal, never empty: an empty reason would pass for a success.
inline std::string ErrorOf(const platform::SettingsStore& s) {
  std::string e = s.LastError();
  return e.empty() ? "the store refused the write" : e;
}

// Writes values for the save, recording the first failed write in `GeneralScr::save_error`: a
// save that lost a write is not a save.
struct Writer {
  GeneralScr& g;
  void Put(const std::string& key, int32_t v) { Check(g.store().SetInt(key, v)); }
  void Put(const std::string& key, const std::string& v) { Check(g.store().SetString(key, v)); }
  void Check(bool ok) {
    if (!ok && g.save_error.empty()) g.save_error = ErrorOf(g.store());
  }
};

// Per region r: name + r.
struct RegionKey {
  const char* name;
  std::variant<int32_t RegionScr::*, std::string RegionScr::*> field;
  Bound<RegionScr> bound = {};
  // For a text: the words its readers know; anything else reads as the first.
  std::span<const char* const> words = {};
};
std::span<const RegionKey> PerRegion();

// Who holds a region that the map gained after the game was saved (its keys are missing): the
// saved holder of the land it was carved from, taken as the saved neighbour sharing the longest
// border (across the sea when it has no land neighbour), else the nearest saved region. -1 when
// no region of the map is saved.
int32_t HolderOfUnsavedRegion(const GeneralScr& g, int32_t region);

}  // namespace save_keys
