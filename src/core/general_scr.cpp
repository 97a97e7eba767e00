/*
 * Finds the country and region records behind an index, presents the world state's links and
 * fields to visitors, and binds operation names to methods. The lookups go from index to screen
 * object to the record it carries, and a failure at any step gives null, which callers test before
 * use. Visitors receive each field with its name as a string. The operations of all subsystems are
 * gathered in one map, through which a method can be run by name.
 */
#include "core/general_scr.h"

#include "core/chronicle.h"
#include "diplomacy/country_scr.h"
#include "map/region_scr.h"

CountryScr* GeneralScr::Country(int32_t index) const {
  // CountryCount is the size of Countries_GOB, so this test protects that table alone. Code that
  // indexes the other per-country tables with the same bound relies on their being equally long.
  if (index < 0 || index >= CountryCount()) return nullptr;
  ui::Object* o = Countries_GOB[index].Get();
  return o ? o->record_as<CountryScr>() : nullptr;
}

// The bound is the name table's own size and not CountryCount, so a table shorter than the country
// list gives an empty name instead of a read past its end.
std::string GeneralScr::CountryName(int32_t index) const {
  return index >= 0 && index < static_cast<int32_t>(Countries_Names.size()) ? Countries_Names[index]
                                                                            : "";
}

// The record hangs on the region's image, the same image whose colour the recounts compare with
// the countries' colours to tell who holds the region.
RegionScr* GeneralScr::Region(int32_t index) const {
  if (index < 0 || index >= RegionCount()) return nullptr;
  ui::Image* image = Regions_IMG[index].Get();
  return image ? image->record_as<RegionScr>() : nullptr;
}

// The header expands this same list to declare the links, so a link added there is both declared
// and visited without a change here.
void GeneralScr::VisitLinks(ui::LinkVisitor& v) {
  GENERAL_SCR_LINKS(ML_VISIT_LINK, ML_VISIT_LINK)
}

// A new member is not picked up by itself: it needs a line here to be visited. Passing state such
// as EndOfTurnRunning, All_Computer, save_error and the callbacks is not listed. References to
// screen objects and records go through Link, plain values through Field.
void GeneralScr::VisitFields(platform::FieldVisitor& v) {
  v.Field("CurrentingTurn", CurrentingTurn);
  v.Field("Scenario_ID", Scenario_ID);
  v.Field("Scenario_OffOn", Scenario_OffOn);
  v.Field("General_DefeatVictoryShown", General_DefeatVictoryShown);
  v.Field("Player_ID", Player_ID);
  v.Field("Eves_Count", Eves_Count);
  v.Field("AdIsAllowed", AdIsAllowed);
  v.Field("Music", Music);
  v.Field("Sounds", Sounds);
  v.Field("Stop_Bake", Stop_Bake);
  v.Field("Stop_Mine", Stop_Mine);
  v.Field("Stop_Camp", Stop_Camp);
  v.Field("TheNext_SelectedCountry", TheNext_SelectedCountry);
  v.Field("DIP_SelectedCountry", DIP_SelectedCountry);
  v.Link("SelectedRegion", SelectedRegion);
  v.Link("SelectedArmy", SelectedArmy);
  v.Link("SelectedEvent", SelectedEvent);
  v.Field("BattleResult_S", BattleResult_S);
  v.Field("ADs_SelectedBonus", ADs_SelectedBonus);
  v.Field("DataLoadedBool", DataLoadedBool);
  v.Field("TextClearingStarted", TextClearingStarted);
  v.Field("Chronicle_FirstTurn", Chronicle_FirstTurn);
  // The chronicle is handed over as one encoded string per country, built in a local list. The
  // visitor works on that copy, so a change it made there would not reach Chronicle_Regions.
  std::vector<std::string> chronicle;
  for (const std::vector<int32_t>& counts : Chronicle_Regions)
    chronicle.push_back(chronicle::Encode(counts));
  v.Field("Chronicle_Regions", chronicle);

  // These tables run in parallel: one index means the same country in each of them, so they must
  // keep the same length and order.
  v.Link("Countries_GOB", Countries_GOB);
  v.Field("Countries_Colors", Countries_Colors);
  v.Field("Countries_Flags", Countries_Flags);
  v.Field("Countries_FlagsColors", Countries_FlagsColors);
  v.Field("Countries_Buildings", Countries_Buildings);
  v.Field("Countries_Names", Countries_Names);
  v.Field("Countries_Players", Countries_Players);
  v.Field("Countries_Alive", Countries_Alive);
  v.Field("Countries_ArmyPass", Countries_ArmyPass);
  v.Field("Countries_NonAgressionPact", Countries_NonAgressionPact);
  v.Field("Countries_Gold", Countries_Gold);
  v.Field("Countries_Food", Countries_Food);
  v.Field("Countries_Recruits", Countries_Recruits);
  v.Field("Countries_Regions", Countries_Regions);
  v.Field("Countries_Armies", Countries_Armies);
  v.Field("Countries_Troops", Countries_Troops);

  v.Field("C_Diplo_Trade_Rejected", C_Diplo_Trade_Rejected);
  v.Field("C_Diplo_Alliance_Rejected", C_Diplo_Alliance_Rejected);
  v.Field("C_Diplo_Peace_Rejected", C_Diplo_Peace_Rejected);
  v.Field("C_Diplo_Trade_Accepted", C_Diplo_Trade_Accepted);
  v.Field("C_Diplo_Alliance_Accepted", C_Diplo_Alliance_Accepted);
  v.Field("C_Diplo_WarDeclared_Accepted", C_Diplo_WarDeclared_Accepted);
  v.Field("C_Diplo_Pact_Accepted", C_Diplo_Pact_Accepted);
  v.Field("C_Diplo_Pass_Accepted", C_Diplo_Pass_Accepted);
  v.Field("C_Diplo_Plea_Asked", C_Diplo_Plea_Asked);
  v.Field("C_Diplo_Gold_Accepted", C_Diplo_Gold_Accepted);
  v.Field("C_Diplo_Food_Accepted", C_Diplo_Food_Accepted);

  v.Link("Regions_IMG", Regions_IMG);
  v.Field("Regions_AbleForAttack", Regions_AbleForAttack);

  // The four costs are the last ones computed and belong to the country that
  // TheNext_SelectedCountry named at that moment, which need not be the player.
  v.Field("Costs_gold_for_troops", Costs_gold_for_troops);
  v.Field("Costs_food_for_troops", Costs_food_for_troops);
  v.Field("Costs_gold_for_recruits", Costs_gold_for_recruits);
  v.Field("Costs_food_for_recruits", Costs_food_for_recruits);
  v.Field("ECO_Bake_Count_Int", ECO_Bake_Count_Int);
  v.Field("ECO_Bake_Profit_Int", ECO_Bake_Profit_Int);
  v.Field("ECO_Mine_Count_Int", ECO_Mine_Count_Int);
  v.Field("ECO_Mine_Profit_Int", ECO_Mine_Profit_Int);
  v.Field("ECO_Camp_Count_Int", ECO_Camp_Count_Int);
  v.Field("ECO_Camp_Profit_Int", ECO_Camp_Profit_Int);
  v.Field("ECO_Trade_Count_Int", ECO_Trade_Count_Int);
  v.Field("ECO_Trade_Gold_Profit_Int", ECO_Trade_Gold_Profit_Int);
  v.Field("ECO_Trade_Food_Profit_Int", ECO_Trade_Food_Profit_Int);

  v.Field("Limit_of_Gold", Limit_of_Gold);
  v.Field("Limit_of_Food", Limit_of_Food);
  v.Field("Limit_of_Recruits", Limit_of_Recruits);
  v.Field("Price_For_Bakery", Price_For_Bakery);
  v.Field("Price_For_Mine", Price_For_Mine);
  v.Field("Price_For_Camp", Price_For_Camp);
  v.Field("Price_For_Army", Price_For_Army);
  v.Field("Profit_For_Tradeing_Gold", Profit_For_Tradeing_Gold);
  v.Field("Profit_For_Tradeing_Food", Profit_For_Tradeing_Food);
  v.Field("Map_V_Size", Map_V_Size);
  v.Field("Map_F1180_Size", Map_F1180_Size);
  v.Field("Map_R_Size", Map_R_Size);
  v.Field("Map_Min_Scale", Map_Min_Scale);
  v.Field("Map_CloseSizeAdding", Map_CloseSizeAdding);
  v.Field("MyRedColor", MyRedColor);
  v.Field("MyGreenColor", MyGreenColor);
  v.Field("DeadCountryMainColor", DeadCountryMainColor);
  v.Field("DeadCountryIcoColor", DeadCountryIcoColor);

  v.Field("Music_NothingIsplaying", Music_NothingIsplaying);
  v.Field("Music_RandomInt", Music_RandomInt);
  v.Field("Music_PlayingInt", Music_PlayingInt);
  v.Field("Music_Lenght", Music_Lenght);
  v.Field("length_start", length_start);
  v.Field("length_after", length_after);
  v.Field("leghth_set", leghth_set);
  v.Field("Map_Max_Scale", Map_Max_Scale);
}

// All registrars fill the same map. Where they assign with ops[name], a name used twice keeps the
// later binding, so names must be unique across the subsystems.
void GeneralScr::RegisterOperations(std::map<std::string, platform::Operation>& ops) {
  RegisterCoreOperations(ops);
  RegisterCountryPanelOperations(ops);
  RegisterMapOperations(ops);
  RegisterDiplomacyOperations(ops);
  RegisterEventOperations(ops);
  RegisterFrontendOperations(ops);
}

// Start-up, leaving, the economy and the end of turn.
void GeneralScr::RegisterCoreOperations(Operations& ops) {
  // Each entry captures this object's address, so the map must not be used after the GeneralScr is
  // gone.
  ops["But_BackToTheMenu"] = [this] { But_BackToTheMenu(); };
  ops["But_Quit"] = [this] { But_Quit(); };
  ops["RecheckResources_ForLimit"] = [this] { RecheckResources_ForLimit(); };
  ops["RefreshResources_Player"] = [this] { RefreshResources_Player(); };
  ops["RefreshRegionsCount_ALL"] = [this] { RefreshRegionsCount_ALL(); };
  ops["RecheckEnemyDistanceForRegions"] = [this] { RecheckEnemyDistanceForRegions(); };
  ops["CleanWarming_Act"] = [this] { CleanWarming_Act(); };
  // The name is bound to TheNext_Act and not to the routine TheNext_IE, so a call by name passes
  // the same test against a second run as the button.
  ops["TheNext_Act"] = [this] { TheNext_Act(); };
  ops["RecheckResources_ForTradeProfit"] = [this] { RecheckResources_ForTradeProfit(); };
  ops["RecheckResources_ForCosts"] = [this] { RecheckResources_ForCosts(); };
  // Each run charges the upkeep again, from the Costs_ fields as they stand. Run by name, it needs
  // RecheckResources_ForCosts before it, with TheNext_SelectedCountry unchanged in between.
  ops["RecheckResources_ForCostsOff"] = [this] { RecheckResources_ForCostsOff(); };
  ops["Data_Save"] = [this] { Data_Save(); };
}
