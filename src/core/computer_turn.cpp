// The turn of one computer-run country inside the end of turn. Its phases (diplomacy, troops,
// new armies, army moves, garrisons) are not played yet: the countries only pay their upkeep.
#include "core/general_scr.h"
#include "diplomacy/country_scr.h"

routines::Task GeneralScr::TheNext_ComputerTurn() {
  if (CountryScr* country = Country(TheNext_SelectedCountry)) country->TheNext_AliveDiplomacy();
  co_return;
}
