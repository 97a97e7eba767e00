// What one battle was, told to whoever watches the end of turn (the turn report): both sides,
// their troops before and after, and how it ended. The battle itself never reads it.
#pragma once

#include <cstdint>

struct BattleFact {
  int32_t attacker = -1;  // the attacking army's country
  int32_t defender = -1;  // the defending army's country, or the region's owner for a garrison
  int32_t from = -1;      // the region the attack came from
  int32_t at = -1;        // the region attacked
  // No army stood in the region: its garrison fought.
  bool garrison = false;
  int32_t attacker_troops = 0, defender_troops = 0;  // before the battle
  // The region's garrison when an army defended it: it stands by and takes no part.
  int32_t garrison_by = 0;
  int32_t attacker_left = 0, defender_left = 0;  // after the exchange of losses
  enum class Outcome { kAttackerWon, kDefenderWon, kUndecided };
  Outcome outcome = Outcome::kUndecided;
  bool region_taken = false;  // the region changed hands
  bool attacker_destroyed = false;
  bool defender_destroyed = false;  // a defending army broke and was lost
  int32_t defender_fled_to = -1;    // where a beaten defending army escaped to
};
