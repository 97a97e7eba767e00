// Bounding attitudes, counting down the cool-downs, and the alliance-implies-pass-and-pact rule.
#include <algorithm>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "frontend/language_scr.h"

namespace {

// The attitude's inks on the panel's parchment.
constexpr ui::Color kHostile{0.702f, 0.196f, 0.122f, 1};
constexpr ui::Color kFriendly{0.184f, 0.541f, 0.267f, 1};
constexpr ui::Color kNeutral{0.165f, 0.102f, 0.055f, 1};

}  // namespace

// Each country bounds its attitudes before the panel reads one, so the figure shown is the bounded
// one. With no country selected, or a player index outside its list, the panel shows 0.
void GeneralScr::DIP_RecheckAttitudesForLimit() {
  for (int32_t i = 0; i < CountryCount(); ++i) {
    if (CountryScr* c = Country(i)) c->RecheckAttitudesForLimit();
  }
  const CountryScr* chosen = Country(DIP_SelectedCountry);
  const int32_t attitude =
      chosen && Player_ID >= 0 && Player_ID < static_cast<int32_t>(chosen->C_Attitude.size())
          ? chosen->C_Attitude[Player_ID]
          : 0;
  if (DIP_Attitude_T) {
    DIP_Attitude_T->text = language->DIP_AttutudeStr + SignedNumber(attitude);
    DIP_Attitude_T->color = attitude < 0 ? kHostile : attitude > 0 ? kFriendly : kNeutral;
  }
  // The meter fills from its middle towards the hostile or the friendly end.
  if (ui::Image* meter = DIP_Attitude_Meter.Get()) {
    // Maps -100..100 onto 0..1. An attitude of -50 gives 0.25 and fills 0.25 to 0.5; +50 gives
    // 0.75 and fills 0.5 to 0.75; 0 leaves the bar without width.
    const float at = (std::clamp(attitude, -100, 100) + 100) / 200.0f;
    meter->rect.anchor_min.x = std::min(at, 0.5f);
    meter->rect.anchor_max.x = std::max(at, 0.5f);
    meter->color = attitude < 0 ? kHostile : kFriendly;
  }
}

void GeneralScr::DIP_RecheckForDealBlockBreak() {
  for (int32_t i = 0; i < CountryCount(); ++i) {
    // The lists are indexed without a bounds check, so each needs an entry for every country. A
    // counter set to 4 reaches 0 after four calls, and a negative one is put back to 0.
    for (auto* counter :
         {&C_Diplo_Trade_Rejected, &C_Diplo_Alliance_Rejected, &C_Diplo_Peace_Rejected,
          &C_Diplo_Trade_Accepted, &C_Diplo_Alliance_Accepted, &C_Diplo_WarDeclared_Accepted,
          &C_Diplo_Pact_Accepted, &C_Diplo_Pass_Accepted, &C_Diplo_Plea_Asked,
          &C_Diplo_Gold_Accepted, &C_Diplo_Food_Accepted}) {
      int32_t& v = (*counter)[i];
      if (v > 0) {
        v -= 1;
      } else if (v < 0) {
        v = 0;
      }
    }
  }
}

void GeneralScr::DIP_RefreshAlliances() {
  for (int32_t i = 0; i < CountryCount(); ++i) {
    // This pass grants and does not revoke: a country no longer allied keeps its "YES" here.
    if (i == Player_ID || Countries_Regions[i] < 1) continue;
    const CountryScr* c = Country(i);
    if (c && c->Allied(Player_ID)) {
      Countries_ArmyPass[i] = "YES";
      Countries_NonAgressionPact[i] = "YES";
    }
  }
}
