/*
 * Keeps one country's side of its relations in tables indexed by country number, with "YES" and
 * "NO" as flags. ManualStart sizes the tables to the current country count, then Data_Load fills
 * them if there is a saved game; the other methods rely on those sizes. A relation is stored in
 * both countries' records, so clearing one means writing to both.
 */
#include "diplomacy/country_scr.h"

#include "core/general_scr.h"
#include "map/region_scr.h"

// An index outside the table gives a text other than "YES", so Allied, Trading and AtWar answer
// false for it instead of reading out of range.
const std::string& CountryScr::At(const std::vector<std::string>& flags, int32_t i) {
  static const std::string kNone;
  return i >= 0 && i < static_cast<int32_t>(flags.size()) ? flags[i] : kNone;
}

void CountryScr::ManualStart() {
  C_Counts = MainScr->CountryCount();
  const size_t n = static_cast<size_t>(C_Counts);
  // Entries the map data did not give start as no relation and attitude 0.
  C_Attitude.resize(n, 0);
  C_Alliances.resize(n, "NO");
  C_Tradeing.resize(n, "NO");
  C_Wars.resize(n, "NO");
  for (auto* marks : {&C_Attitude_Changed, &C_Alliance_Changed, &C_Trade_Changed, &C_WarPeace_Changed,
                      &C_Pact_Changed, &C_Pass_Changed, &C_Plea_Changed}) {
    marks->resize(n, false);
  }
  Data_Load();
}

void CountryScr::Data_Load() {
  platform::SettingsStore& store = MainScr->store();
  if (MainScr->IsSavedGame()) LoadSavedPairs();
  Player_ID = store.GetInt("PlayerID");
}

void CountryScr::RecheckAttitudesForLimit() {
  // The computer-run review adds its changes unbounded: 90 and a gain of 19 make 109, kept here as
  // 100.
  for (int32_t& a : C_Attitude) {
    if (a > 100) {
      a = 100;
    } else if (a < -100) {
      a = -100;
    }
  }
}

void CountryScr::ActiveDeading() {
  GeneralScr& g = *MainScr;
  const int32_t d = CountryID;
  // One index serves all four tables, so they must be as long as C_Attitude.
  for (size_t i = 0; i < C_Attitude.size(); ++i) {
    C_Attitude[i] = 0;
    C_Alliances[i] = C_Tradeing[i] = C_Wars[i] = "NO";
  }
  for (int32_t i = 0; i < g.CountryCount(); ++i) {
    CountryScr* other = g.Country(i);
    // A record whose tables do not reach this country has no entry to clear.
    if (!other || d >= static_cast<int32_t>(other->C_Attitude.size())) continue;
    other->C_Attitude[d] = 0;
    other->C_Alliances[d] = other->C_Tradeing[d] = other->C_Wars[d] = "NO";
  }
  g.RefreshRegionsCount_ALL();
}

void CountryScr::VisitLinks(ui::LinkVisitor& v) {
  v("D_Offer_P_Region", D_Offer_P_Region);
  v("D_Offer_P_Event", D_Offer_P_Event);
}

void CountryScr::VisitFields(platform::FieldVisitor& v) {
  v.Field("CountryID", CountryID);
  v.Field("Player_ID", Player_ID);
  v.Field("C_Counts", C_Counts);
  v.Field("C_Attitude", C_Attitude);
  v.Field("C_Alliances", C_Alliances);
  v.Field("C_Tradeing", C_Tradeing);
  v.Field("C_Wars", C_Wars);
  v.Field("C_Attitude_Changed", C_Attitude_Changed);
  v.Field("C_Alliance_Changed", C_Alliance_Changed);
  v.Field("C_Trade_Changed", C_Trade_Changed);
  v.Field("C_WarPeace_Changed", C_WarPeace_Changed);
  v.Field("C_Pact_Changed", C_Pact_Changed);
  v.Field("C_Pass_Changed", C_Pass_Changed);
  v.Field("C_Plea_Changed", C_Plea_Changed);
  v.Field("D_Offer_A_Country", D_Offer_A_Country);
  v.Field("D_Offer_P_Country", D_Offer_P_Country);
  v.Field("D_OfferType", D_OfferType);
  v.Link("D_Offer_P_Region", D_Offer_P_Region);
  v.Link("D_Offer_P_Event", D_Offer_P_Event);
}
