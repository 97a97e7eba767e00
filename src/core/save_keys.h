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

// A decimal index, with a minus sign for negatives and no separator: "C_Gold" + 3 = "C_Gold3".
inline std::string Compose(const std::string& name, int32_t index) { return name + std::to_string(index); }

// Header keys that every save writes and every load reads back.
struct HeaderKey {
  const char* name;
  std::variant<int32_t GeneralScr::*, std::string GeneralScr::*> field;
};
std::span<const HeaderKey> Header();

// Per country k: name + k, a field of the per-country tables.
struct CountryKey {
  const char* name;
  std::variant<std::vector<int32_t> GeneralScr::*, std::vector<std::string> GeneralScr::*> table;
};
std::span<const CountryKey> PerCountry();

// Per pair: i + name + c, entry i of a table of country c's relations record.
struct PairKey {
  const char* name;
  std::variant<std::vector<int32_t> CountryScr::*, std::vector<std::string> CountryScr::*> table;
};
std::span<const PairKey> PerPair();

// Writes values for the save, recording the first failed write in `GeneralScr::save_error`: a
// save that lost a write is not a save.
struct Writer {
  GeneralScr& g;
  void Put(const std::string& key, int32_t v) { Check(g.store().SetInt(key, v)); }
  void Put(const std::string& key, const std::string& v) { Check(g.store().SetString(key, v)); }
  void Check(bool ok) {
    if (!ok && g.save_error.empty()) g.save_error = g.store().LastError();
  }
};

// Per region r: name + r.
struct RegionKey {
  const char* name;
  std::variant<int32_t RegionScr::*, std::string RegionScr::*> field;
};
std::span<const RegionKey> PerRegion();

}  // namespace save_keys
