// Setting up a new game on top of the map data: in the Viking campaign the landing of the country
// without land, and in the historical start the campaign's starting stocks and relations.
#include <array>
#include <span>

#include "core/general_scr.h"
#include "diplomacy/country_scr.h"
#include "events/event_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

namespace {

struct Stocks {
  std::array<int32_t, 5> gold, food, recruits;
};

struct Relation {
  int a, b;
  int32_t attitude;
  bool alliance, trade, war;
};

const Stocks kStocksV{{400, 250, 150, 200, 160}, {100, 75, 25, 65, 50}, {0, 350, 100, 300, 150}};
const Stocks kStocksF1180{{500, 200, 180, 250, 260}, {150, 60, 50, 50, 65}, {250, 120, 160, 150, 200}};
const Stocks kStocksR{{380, 180, 250, 120, 160}, {100, 80, 65, 50, 65}, {230, 310, 250, 200, 280}};

// The Vikings have no starting relations: their war comes from the landing.
const Relation kRelationsV[] = {
    {1, 2, 67, true, true, false}, {3, 4, 80, true, true, false},    {1, 4, -15, false, false, false},
    {1, 3, -25, false, false, false}, {2, 4, 5, false, false, false}, {2, 3, 0, false, false, false},
};

// The crown against four vassals who stand together; in Iberia the caliphate is at war with all.
constexpr Relation kRelationsF1180[] = {
    {0, 1, -80, false, false, false}, {0, 2, -75, false, false, false}, {0, 3, -70, false, false, false},
    {0, 4, -95, false, false, true},  {1, 2, 75, true, true, false},    {1, 3, 85, true, true, false},
    {1, 4, 85, true, true, false},    {2, 3, 85, true, true, false},    {2, 4, 85, true, true, false},
    {3, 4, 85, true, true, false},
};
constexpr Relation kRelationsR[] = {
    {0, 1, -80, false, false, true}, {0, 2, -75, false, false, true}, {0, 3, -70, false, false, true},
    {0, 4, -95, false, false, true}, {1, 2, 75, true, true, false},   {1, 3, 85, true, true, false},
    {1, 4, 85, true, true, false},   {2, 3, 85, true, true, false},   {2, 4, 85, true, true, false},
    {3, 4, 85, true, true, false},
};

}  // namespace

void GeneralScr::Data_Default() {
  // The tutorial's map already holds the situation it teaches.
  if (tutorial) return;
  if (Scenario_ID != "F1180" && Scenario_ID != "R" && store().GetString("SaveAfterTurn") == "NO") Landing();
  if (Scenario_OffOn == "OFF") return;

  const Stocks* stocks = nullptr;
  std::span<const Relation> relations;
  if (Scenario_ID == "V") {
    stocks = &kStocksV;
    relations = kRelationsV;
  } else if (Scenario_ID == "F1180") {
    stocks = &kStocksF1180;
    relations = kRelationsF1180;
  } else if (Scenario_ID == "R") {
    stocks = &kStocksR;
    relations = kRelationsR;
  }
  if (stocks && CountryCount() == 5) {
    for (int k = 0; k < 5; ++k) {
      Countries_Gold[k] = stocks->gold[k];
      Countries_Food[k] = stocks->food[k];
      Countries_Recruits[k] = stocks->recruits[k];
      Countries_Alive[k] = "YES";
    }
    for (const Relation& r : relations) {
      CountryScr* a = Country(r.a);
      CountryScr* b = Country(r.b);
      a->C_Attitude[r.b] = b->C_Attitude[r.a] = r.attitude;
      // "no" in the tables leaves the map data's entry as it is.
      if (r.alliance) a->C_Alliances[r.b] = b->C_Alliances[r.a] = "YES";
      if (r.trade) a->C_Tradeing[r.b] = b->C_Tradeing[r.a] = "YES";
      if (r.war) a->C_Wars[r.b] = b->C_Wars[r.a] = "YES";
    }
  }
  for (int32_t k = 0; k < CountryCount(); ++k) {
    if (CountryScr* c = Country(k)) c->Data_Default();
  }
}

void GeneralScr::Landing() {
  // Only the player's regions are counted yet: every other country reads as landless here.
  int32_t lander = -1;
  for (int32_t i = 0; i < CountryCount(); ++i) {
    if (Countries_Regions[i] < 1) {
      lander = i;
      break;
    }
  }
  if (lander < 0 || RegionCount() == 0) return;
  // The map data is checked to mark at least one landing region, so this draw ends.
  int32_t d = 0;
  do {
    d = random().Range(0, RegionCount());
  } while (Regions_AbleForAttack[d] != "YES");
  RegionScr& region = *Region(d);
  const int32_t former = region.Reg_Owner;
  region.Reg_Owner = lander;
  region.Recheck_Owner();
  if (region.Reg_HasArmy == "YES") region.Friendly_RunAway();
  if (Scenario_OffOn == "OFF") return;

  Countries_Gold[lander] += Price_For_Army;
  region.Army_Hire();
  if (ArmyScr* army = region.Army()) {
    army->Arm_Troops = army->Arm_TroopsLimit / 5;
    army->Arm_Troops += army->Arm_TroopsLimit / 2;
    army->ShowTroopsOnToken();
  }
  region.Reg_Garrison = region.Reg_GarrisonLimit;
  region.Recheck_Garrison();
  ui::SetShown(region.CH_Panel, false);

  CountryScr& i = *Country(lander);
  CountryScr& o = *Country(former);
  i.C_Wars[former] = "YES";
  o.C_Wars[lander] = "YES";
  o.D_Offer_A_Country = lander;
  o.D_OfferType = "War";
  o.D_OffersDecition();
  i.C_Alliances[former] = o.C_Alliances[lander] = "NO";
  i.C_Tradeing[former] = o.C_Tradeing[lander] = "NO";

  if (EventScr* notice = CreateEvent(lander == Player_ID   ? "waragainstaifromplayer"
                                     : former == Player_ID ? "waragainstplayer"
                                                           : "waragainstai")) {
    notice->Eve_A_1_CTR_ID = lander;
    notice->Eve_P_1_CTR_ID = former;
    notice->ManualStart();
  }
}

void CountryScr::Data_Default() {
  GeneralScr& g = *MainScr;
  if (Allied(Player_ID)) {
    g.Countries_ArmyPass[CountryID] = "YES";
    g.Countries_NonAgressionPact[CountryID] = "YES";
  }
}
