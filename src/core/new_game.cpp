// Setting up a new game on top of the map data: the starting stocks and relations and, in the
// Viking campaign, the landing. Until the new-game tables are written here, a new game starts from
// the map data as the screen carries it.
#include "core/general_scr.h"

void GeneralScr::Data_Default() {}
