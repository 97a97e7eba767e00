// What one country S reads about another country J through the third countries both deal with:
// the six facts that every decision on an offer and every rule of the turn's review weigh.
#pragma once

#include <cstdint>

struct GeneralScr;
struct CountryScr;

struct Situation {
  bool ally_war = false;      // J is at war with an ally of S
  bool enemy_trade = false;   // J trades with an enemy of S
  bool enemy_ally = false;    // J is allied with an enemy of S
  bool shared_ally = false;   // S and J have an ally in common
  bool shared_enemy = false;  // S and J fight a common enemy
  bool ally_trade = false;    // J trades with an ally of S

  // J stands with S's enemies or against S's allies.
  bool Grievance() const { return ally_war || enemy_trade || enemy_ally; }
};

// The facts as they hold now, over every living country (S and J included).
Situation Weigh(const GeneralScr& g, const CountryScr& s, const CountryScr& j);
