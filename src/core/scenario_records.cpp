/*
 * Spreads one ScenarioData over four kinds of game record by plain field assignment, with colours
 * fetched by name through Look. The functions call nothing of one another and keep no state, but
 * the country copy grows the map's tables, so the calls for countries must follow index order.
 * GeneralScr::ScreenOpening later reads the map sizes, start tables and country tables filled
 * here, so the copying has to come first.
 */
#include "core/scenario_records.h"

#include "core/general_scr.h"
#include "core/map_scr.h"
#include "diplomacy/country_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"

void CopyScenarioValues(const ScenarioData& data, GeneralScr& g) {
  g.Limit_of_Gold = data.Limit_of_Gold;
  g.Limit_of_Food = data.Limit_of_Food;
  g.Limit_of_Recruits = data.Limit_of_Recruits;
  g.Price_For_Bakery = data.Price_For_Bakery;
  g.Price_For_Mine = data.Price_For_Mine;
  g.Price_For_Camp = data.Price_For_Camp;
  g.Price_For_Army = data.Price_For_Army;
  g.Profit_For_Tradeing_Gold = data.Profit_For_Tradeing_Gold;
  g.Profit_For_Tradeing_Food = data.Profit_For_Tradeing_Food;
  // All three sizes are copied because the campaign is chosen later: ScreenOpening makes one of
  // them Map_Max_Scale, Map_V_Size for "V".
  g.Map_V_Size = data.Map_V_Size;
  g.Map_F1180_Size = data.Map_F1180_Size;
  g.Map_R_Size = data.Map_R_Size;
  g.Map_Min_Scale = data.Map_Min_Scale;
  g.Map_CloseSizeAdding = data.Map_CloseSizeAdding;
  g.MyRedColor = data.Look("MyRedColor");
  g.MyGreenColor = data.Look("MyGreenColor");
  g.DeadCountryMainColor = data.Look("DeadCountryMainColor");
  g.DeadCountryIcoColor = data.Look("DeadCountryIcoColor");
  // The tables as the data carries them; loading and the new-game setup build on these.
  const ScenarioStart& start = data.start;
  // ScreenOpening fits these tables to the map's country count and keeps what is already there:
  // with 5 countries, a table of 3 entries keeps them and gains 2 default ones.
  g.Countries_Gold = start.Countries_Gold;
  g.Countries_Food = start.Countries_Food;
  g.Countries_Recruits = start.Countries_Recruits;
  g.Countries_Troops = start.Countries_Troops;
  g.Countries_Alive = start.Countries_Alive;
  g.Countries_ArmyPass = start.Countries_ArmyPass;
  g.Countries_NonAgressionPact = start.Countries_NonAgressionPact;
}

void CopyScenarioCountry(const ScenarioData& data, size_t index, CountryScr& relations,
                         MapScr& map) {
  // The index must be valid in both data.start.relations and data.countries, as neither lookup is
  // checked here.
  const ScenarioStart::Relations& start = data.start.relations[index];
  relations.C_Attitude = start.C_Attitude;
  relations.C_Alliances = start.C_Alliances;
  relations.C_Tradeing = start.C_Tradeing;
  relations.C_Wars = start.C_Wars;
  const ScenarioCountry& c = data.countries[index];
  // Relations are overwritten but these rows are appended, so call this once per country, from 0
  // upwards. Calls for 0, 1, 1, 2 would leave country 2's colour at position 3, while
  // ScreenOpening reads it at 2.
  map.Countries_Colors.push_back(c.Countries_Colors);
  map.Countries_Flags.push_back(c.Countries_Flags);
  map.Countries_FlagsColors.push_back(c.Countries_FlagsColors);
  map.Countries_Buldings.push_back(c.Countries_Buildings);
}

void CopyScenarioRegion(const ScenarioData& data, const ScenarioRegion& region, RegionScr& r) {
  r.Reg_ID = region.Reg_ID;
  r.Reg_Owner = region.Reg_Owner;
  r.Reg_TrulyOwner = region.Reg_TrulyOwner;
  r.Able_For_Counquer = region.Able_For_Counquer;
  r.Reg_HasArmy = region.Reg_HasArmy;
  r.InnedArmy_Owner = region.InnedArmy_Owner;
  r.InnedArmy_Troops = region.InnedArmy_Troops;
  r.Reg_Garrison = region.Reg_Garrison;
  r.Reg_GarrisonLimit = region.Reg_GarrisonLimit;
  r.Reg_Build_Count = region.Reg_Build_Count;
  r.Reg_Build_1 = region.Reg_Build_1;
  r.Reg_Build_2 = region.Reg_Build_2;
  r.Reg_Build_3 = region.Reg_Build_3;
  r.Profit_From_Bake = region.Profit_From_Bake;
  r.Profit_From_Mine = region.Profit_From_Mine;
  r.Profit_From_Camp = region.Profit_From_Camp;
  // From here on the values come from the scenario, not the region, so every region filled from
  // the same data gets the same colours.
  r.SH_B_Col_Blue = data.Look("SH_B_Col_Blue");
  r.SH_B_Col_Green = data.Look("SH_B_Col_Green");
  r.SH_B_Col_Gold = data.Look("SH_B_Col_Gold");
  r.SH_B_Col_Red = data.Look("SH_B_Col_Red");
  r.GColor_100 = data.Look("GColor_100");
  r.GColor_75 = data.Look("GColor_75");
  r.GColor_50 = data.Look("GColor_50");
  r.GColor_25 = data.Look("GColor_25");
  r.GColor_0 = data.Look("GColor_0");
  r.MyGreen = data.Look("MyGreen");
  r.MyBlue = data.Look("MyBlue");
  r.MyRed = data.Look("MyRed");
}

void CopyScenarioArmy(const ScenarioData& data, ArmyScr& army) {
  // Both values are scenario-wide; no owner or troop count is set here.
  army.Arm_TroopsLimit = data.Arm_TroopsLimit;
  army.Arm_MovementCounts = data.Arm_MovementCounts;
}
