// The chronicle: how many regions every country held at the start of each turn, kept for the
// charts of the country panel and the end of the game. It is saved beside the game under keys of
// its own, which older saves do not have: such a save loads, and its chronicle starts at the turn
// it was loaded on. A chronicle that does not fit the save it lies beside (a different length, a
// count the map cannot hold) is dropped, never a reason to refuse the game.
//
// Keys: "ChronicleFirstTurn" (int, the turn of the first entry) and "ChronicleRegions" + k
// (string, per country k: its counts from that turn to "CurrentingTurn", comma-separated).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GeneralScr;

namespace chronicle {

inline constexpr const char* kFirstTurnKey = "ChronicleFirstTurn";
// The chronicle keeps the last this many turns: a campaign is won or lost well within them, and a
// game played for thousands of turns must not save and draw a longer history at every turn.
inline constexpr size_t kKeptTurns = 200;
inline constexpr const char* kRegionsKey = "ChronicleRegions";

// "4,4,5"; and back, or nothing for a text that is not such a list.
std::string Encode(const std::vector<int32_t>& counts);
std::optional<std::vector<int32_t>> Decode(std::string_view text);

// A new chronicle at the turn being played, with today's counts as its first entry.
void Start(GeneralScr& g);
// Reads the saved chronicle of a saved game, or starts one when it is missing or does not fit.
void Load(GeneralScr& g);
// Today's counts as the entry of the turn the save has just counted (`CurrentingTurn`).
void Record(GeneralScr& g);
// Takes back the entry of a save that failed.
void Unrecord(GeneralScr& g);
// The keys, in the save's transaction.
void Save(GeneralScr& g);

}  // namespace chronicle
