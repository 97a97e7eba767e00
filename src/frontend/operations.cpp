// The operations of the front end that buttons and scripts reach by name.
#include "core/general_scr.h"

// The rewarded-video panel's choices, its Watch and the switch-off's Yes.
void GeneralScr::RegisterFrontendOperations(Operations& ops) {
  ops["ADs_Select_1"] = [this] { ADs_Select_1(); };
  ops["ADs_Select_2"] = [this] { ADs_Select_2(); };
  ops["ADs_Select_3"] = [this] { ADs_Select_3(); };
  ops["ADs_Select_4"] = [this] { ADs_Select_4(); };
  ops["ADs_Watch"] = [this] { ADs_Watch(); };
  ops["ADs_OffForThisGame"] = [this] { ADs_OffForThisGame(); };
}
