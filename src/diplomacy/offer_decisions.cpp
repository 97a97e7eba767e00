// A country's decision on an offer, request or act handed to it in its offer slots.
#include "diplomacy/country_scr.h"

void CountryScr::D_OffersDecition() {}
