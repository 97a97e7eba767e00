/*
 * Folds the relations that two countries have with each country still holding regions into one set
 * of flags, changing neither of them.
 */
#include "diplomacy/situation.h"

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"

Situation Weigh(const GeneralScr& g, const CountryScr& s, const CountryScr& j) {
  Situation f;
  for (int32_t i = 0; i < g.CountryCount(); ++i) {
    if (g.Countries_Regions[i] < 1) continue;
    const bool s_ally = s.Allied(i);
    const bool s_enemy = s.AtWar(i);
    // One matching country is enough: a flag once set stays set.
    f.ally_war |= s_ally && j.AtWar(i);
    f.enemy_trade |= s_enemy && j.Trading(i);
    f.enemy_ally |= s_enemy && j.Allied(i);
    f.shared_ally |= s_ally && j.Allied(i);
    f.shared_enemy |= s_enemy && j.AtWar(i);
    f.ally_trade |= s_ally && j.Trading(i);
  }
  return f;
}
