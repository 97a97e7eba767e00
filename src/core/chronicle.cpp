#include "core/chronicle.h"

#include <algorithm>
#include <charconv>

#include "core/general_scr.h"
#include "core/save_keys.h"

namespace chronicle {

std::string Encode(const std::vector<int32_t>& counts) {
  std::string text;
  for (size_t i = 0; i < counts.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(counts[i]);
  }
  return text;
}

std::optional<std::vector<int32_t>> Decode(std::string_view text) {
  std::vector<int32_t> counts;
  if (text.empty()) return counts;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (;;) {
    int32_t v = 0;
    const auto [next, error] = std::from_chars(at, end, v);
    if (error != std::errc() || next == at) return std::nullopt;
    counts.push_back(v);
    if (next == end) return counts;
    if (*next != ',') return std::nullopt;
    at = next + 1;
  }
}

void Start(GeneralScr& g) {
  g.Chronicle_FirstTurn = g.CurrentingTurn;
  g.Chronicle_Regions.assign(g.Countries_Regions.size(), {});
  for (size_t k = 0; k < g.Countries_Regions.size(); ++k)
    g.Chronicle_Regions[k].push_back(g.Countries_Regions[k]);
}

void Load(GeneralScr& g) {
  const platform::SettingsStore& s = g.store();
  const int32_t first = s.GetInt(kFirstTurnKey);
  const int32_t turns = g.CurrentingTurn - first + 1;
  if (!s.HasKey(kFirstTurnKey) || first < 1 || turns < 1) return Start(g);
  std::vector<std::vector<int32_t>> regions;
  for (int32_t k = 0; k < g.CountryCount(); ++k) {
    const std::string key = save_keys::Compose(kRegionsKey, k);
    std::optional<std::vector<int32_t>> counts =
        s.HasKey(key) ? Decode(s.GetString(key)) : std::nullopt;
    if (!counts || static_cast<int32_t>(counts->size()) != turns) return Start(g);
    for (int32_t v : *counts) {
      if (v < 0 || v > g.RegionCount()) return Start(g);
    }
    regions.push_back(std::move(*counts));
  }
  g.Chronicle_FirstTurn = first;
  g.Chronicle_Regions = std::move(regions);
  // The last entry is the game as it loaded: the recount has the last word (a map that gained a
  // region since the save counts it).
  for (size_t k = 0; k < g.Chronicle_Regions.size() && k < g.Countries_Regions.size(); ++k)
    g.Chronicle_Regions[k].back() = g.Countries_Regions[k];
}

void Record(GeneralScr& g) {
  if (g.Chronicle_Regions.size() != g.Countries_Regions.size()) return Start(g);
  // One entry a turn: a turn saved twice (the counter stops at its bound) keeps its last counts.
  const int32_t entries =
      static_cast<int32_t>(g.Chronicle_Regions.empty() ? 0 : g.Chronicle_Regions.front().size());
  const bool same_turn = g.Chronicle_FirstTurn + entries - 1 >= g.CurrentingTurn;
  for (size_t k = 0; k < g.Countries_Regions.size(); ++k) {
    std::vector<int32_t>& counts = g.Chronicle_Regions[k];
    if (same_turn && !counts.empty()) {
      counts.back() = g.Countries_Regions[k];
    } else {
      counts.push_back(g.Countries_Regions[k]);
    }
  }
  // Past its length the oldest turn goes, for every country at once.
  if (!g.Chronicle_Regions.empty() && g.Chronicle_Regions.front().size() > kKeptTurns) {
    for (std::vector<int32_t>& counts : g.Chronicle_Regions) counts.erase(counts.begin());
    ++g.Chronicle_FirstTurn;
  }
}

void Unrecord(GeneralScr& g) {
  // The counter is back at the turn before the failed save: no entry may lie beyond it.
  const int32_t turns = std::max(1, g.CurrentingTurn - g.Chronicle_FirstTurn + 1);
  for (std::vector<int32_t>& counts : g.Chronicle_Regions) {
    if (static_cast<int32_t>(counts.size()) > turns) counts.resize(static_cast<size_t>(turns));
  }
}

void Save(GeneralScr& g) {
  save_keys::Writer w{g};
  w.Put(kFirstTurnKey, g.Chronicle_FirstTurn);
  for (size_t k = 0; k < g.Chronicle_Regions.size(); ++k)
    w.Put(save_keys::Compose(kRegionsKey, static_cast<int32_t>(k)), Encode(g.Chronicle_Regions[k]));
}

}  // namespace chronicle
