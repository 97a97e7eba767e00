/*
 * Checks the step that copies loaded scenario data into the records the game plays with. The
 * fixture fills a ScenarioData and a ScenarioRegion by hand, without the loader, and each test
 * passes them to the CopyScenario functions and compares the records with the source. One test
 * covers a region and its colours; the other covers the countries together with the map's shared
 * lists, the general values and the army. A field added to the data should get a telling value in
 * the constructor and a comparison in the matching test.
 */
#include "core/scenario_records.h"

#include <gtest/gtest.h>

#include <string>

#include "core/general_scr.h"
#include "core/map_scr.h"
#include "diplomacy/country_scr.h"
#include "map/army_scr.h"
#include "map/region_scr.h"
#include "platform/ui.h"

namespace {

// Records made as the rules' tests make them: on objects of a bare scene, with no screen laid out.
// Every value in the data differs from every other, so that a field copied from the wrong one
// shows.
class ScenarioRecords : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so both start from these values and neither sees the
  // other's records.
  ScenarioRecords() {
    data.Arm_TroopsLimit = 1100;
    data.Arm_MovementCounts = 3;
    data.Limit_of_Gold = 5001;
    data.Limit_of_Food = 5002;
    data.Limit_of_Recruits = 5003;
    data.Price_For_Bakery = 11;
    data.Price_For_Mine = 12;
    data.Price_For_Camp = 13;
    data.Price_For_Army = 14;
    data.Profit_For_Tradeing_Gold = 21;
    data.Profit_For_Tradeing_Food = 22;
    data.Map_V_Size = 1.5f;
    data.Map_F1180_Size = 2.5f;
    data.Map_R_Size = 3.5f;
    data.Map_Min_Scale = 0.25f;
    data.Map_CloseSizeAdding = 0.75f;
    // Gives the sixteen colours red parts from about 0.01 to 0.16 in steps of 0.01, so a colour
    // fetched under the wrong name compares unequal.
    float shade = 0.01f;
    for (const char* name :
         {"MyRedColor", "MyGreenColor", "DeadCountryMainColor", "DeadCountryIcoColor",
          "SH_B_Col_Blue", "SH_B_Col_Green", "SH_B_Col_Gold", "SH_B_Col_Red", "GColor_100",
          "GColor_75", "GColor_50", "GColor_25", "GColor_0", "MyGreen", "MyBlue", "MyRed"}) {
      data.look[name] = {shade, 0, 0, 1};
      shade += 0.01f;
    }
    // Two countries are enough here. The loader insists on five, but this data does not pass
    // through it, and the copied lists are expected to keep the length they have.
    data.start.Countries_Gold = {100, 101};
    data.start.Countries_Food = {200, 201};
    data.start.Countries_Recruits = {300, 301};
    data.start.Countries_Troops = {400, 401};
    // With only two possible words, the three lists are told apart by their pattern: YES NO, NO
    // YES and YES YES.
    data.start.Countries_Alive = {"YES", "NO"};
    data.start.Countries_ArmyPass = {"NO", "YES"};
    data.start.Countries_NonAgressionPact = {"YES", "YES"};
    // The flag lists need both rows to be distinguishable. The first and second agree for country
    // 1 but differ for country 0, while the second and third agree for country 0 and differ for
    // country 1. The attitudes 17 and -23 also show whether the rows were swapped.
    data.start.relations = {{{0, 17}, {"NO", "YES"}, {"NO", "NO"}, {"NO", "NO"}},
                            {{-23, 0}, {"YES", "NO"}, {"YES", "NO"}, {"NO", "YES"}}};
    // The entries stand in the same order as the relations above, since one index picks both when
    // a country is copied.
    data.countries = {{"A", "А", {0.1f, 0.2f, 0.3f, 1}, "flags/a", {0.4f, 0.5f, 0.6f, 1}, "b/a"},
                      {"B", "Б", {0.7f, 0.8f, 0.9f, 1}, "flags/b", {0.2f, 0.3f, 0.4f, 1}, "b/b"}};
    ScenarioRegion& r = region;
    r.Reg_ID = 7;
    r.Reg_Owner = 1;
    // This owner and the army's owner, 3, lie beyond the two countries above; the copy is expected
    // to carry them over as plain numbers.
    r.Reg_TrulyOwner = 2;
    r.Able_For_Counquer = true;
    r.Reg_HasArmy = "YES";
    r.InnedArmy_Owner = 3;
    r.InnedArmy_Troops = 450;
    r.Reg_Garrison = 60;
    r.Reg_GarrisonLimit = 90;
    r.Reg_Build_Count = 3;
    r.Reg_Build_1 = "Bake";
    r.Reg_Build_2 = "Mine";
    r.Reg_Build_3 = "Camp";
    r.Profit_From_Bake = 4;
    r.Profit_From_Mine = 5;
    r.Profit_From_Camp = 6;
  }

  ScenarioData data;
  ScenarioRegion region;
  ui::Scene scene;
};

TEST_F(ScenarioRecords, RegionRecordTakesEveryMapFieldAndItsColours) {
  RegionScr& r = *scene.Create<ui::Image>(nullptr, "Region_7")->AddRecord<RegionScr>();
  // Takes the whole data as well as the region, because the record's colours come from the look
  // table and not from the region.
  CopyScenarioRegion(data, region, r);
  EXPECT_EQ(r.Reg_ID, 7);
  EXPECT_EQ(r.Reg_Owner, 1);
  EXPECT_EQ(r.Reg_TrulyOwner, 2);
  EXPECT_TRUE(r.Able_For_Counquer);
  EXPECT_EQ(r.Reg_HasArmy, "YES");
  EXPECT_EQ(r.InnedArmy_Owner, 3);
  EXPECT_EQ(r.InnedArmy_Troops, 450);
  EXPECT_EQ(r.Reg_Garrison, 60);
  EXPECT_EQ(r.Reg_GarrisonLimit, 90);
  EXPECT_EQ(r.Reg_Build_Count, 3);
  EXPECT_EQ(r.Reg_Build_1, "Bake");
  EXPECT_EQ(r.Reg_Build_2, "Mine");
  EXPECT_EQ(r.Reg_Build_3, "Camp");
  EXPECT_EQ(r.Profit_From_Bake, 4);
  EXPECT_EQ(r.Profit_From_Mine, 5);
  EXPECT_EQ(r.Profit_From_Camp, 6);
  // Pairs each colour's name with the member that must hold it, so one loop can check all twelve
  // and report the name that failed. The other four colours of the table belong to the general
  // record and are checked in the next test.
  const std::pair<const char*, ui::Color RegionScr::*> colours[] = {
      {"SH_B_Col_Blue", &RegionScr::SH_B_Col_Blue},
      {"SH_B_Col_Green", &RegionScr::SH_B_Col_Green},
      {"SH_B_Col_Gold", &RegionScr::SH_B_Col_Gold},
      {"SH_B_Col_Red", &RegionScr::SH_B_Col_Red},
      {"GColor_100", &RegionScr::GColor_100},
      {"GColor_75", &RegionScr::GColor_75},
      {"GColor_50", &RegionScr::GColor_50},
      {"GColor_25", &RegionScr::GColor_25},
      {"GColor_0", &RegionScr::GColor_0},
      {"MyGreen", &RegionScr::MyGreen},
      {"MyBlue", &RegionScr::MyBlue},
      {"MyRed", &RegionScr::MyRed}};
  for (const auto& [name, member] : colours) EXPECT_EQ(r.*member, data.Look(name)) << name;
}

TEST_F(ScenarioRecords, CountriesWorldStateAndArmyTemplateTakeTheirStart) {
  // One map record is shared by all the countries, while each country gets a record of its own.
  MapScr& map = *scene.Create(nullptr, "Map")->AddRecord<MapScr>();
  for (size_t i = 0; i < data.countries.size(); ++i) {
    CountryScr& c = *scene.Create(nullptr, "Country")->AddRecord<CountryScr>();
    // Called in index order. Each call fills the country's relations and also supplies its entry
    // in the map's lists, so both must be checked after the loop.
    CopyScenarioCountry(data, i, c, map);
    EXPECT_EQ(c.C_Attitude, data.start.relations[i].C_Attitude);
    EXPECT_EQ(c.C_Alliances, data.start.relations[i].C_Alliances);
    EXPECT_EQ(c.C_Tradeing, data.start.relations[i].C_Tradeing);
    EXPECT_EQ(c.C_Wars, data.start.relations[i].C_Wars);
  }
  // Two calls must leave exactly two entries. An assertion, since the lines below index the lists
  // and would read past the end if an entry were absent.
  ASSERT_EQ(map.Countries_Colors.size(), 2u);
  EXPECT_EQ(map.Countries_Colors[1], data.countries[1].Countries_Colors);
  EXPECT_EQ(map.Countries_Flags[1], "flags/b");
  EXPECT_EQ(map.Countries_FlagsColors[0], data.countries[0].Countries_FlagsColors);
  EXPECT_EQ(map.Countries_Buldings[0], "b/a");

  // Needs no scene object, unlike the other records in this test.
  GeneralScr g;
  CopyScenarioValues(data, g);
  EXPECT_EQ(g.Limit_of_Gold, 5001);
  EXPECT_EQ(g.Limit_of_Food, 5002);
  EXPECT_EQ(g.Limit_of_Recruits, 5003);
  EXPECT_EQ(g.Price_For_Bakery, 11);
  EXPECT_EQ(g.Price_For_Mine, 12);
  EXPECT_EQ(g.Price_For_Camp, 13);
  EXPECT_EQ(g.Price_For_Army, 14);
  EXPECT_EQ(g.Profit_For_Tradeing_Gold, 21);
  EXPECT_EQ(g.Profit_For_Tradeing_Food, 22);
  // Exact comparison suits these floats because they are copied and not calculated.
  EXPECT_EQ(g.Map_V_Size, 1.5f);
  EXPECT_EQ(g.Map_F1180_Size, 2.5f);
  EXPECT_EQ(g.Map_R_Size, 3.5f);
  EXPECT_EQ(g.Map_Min_Scale, 0.25f);
  EXPECT_EQ(g.Map_CloseSizeAdding, 0.75f);
  EXPECT_EQ(g.MyRedColor, data.Look("MyRedColor"));
  EXPECT_EQ(g.MyGreenColor, data.Look("MyGreenColor"));
  EXPECT_EQ(g.DeadCountryMainColor, data.Look("DeadCountryMainColor"));
  EXPECT_EQ(g.DeadCountryIcoColor, data.Look("DeadCountryIcoColor"));
  // Whole lists are compared, so a wrong length fails as well as a wrong value.
  EXPECT_EQ(g.Countries_Gold, data.start.Countries_Gold);
  EXPECT_EQ(g.Countries_Food, data.start.Countries_Food);
  EXPECT_EQ(g.Countries_Recruits, data.start.Countries_Recruits);
  EXPECT_EQ(g.Countries_Troops, data.start.Countries_Troops);
  EXPECT_EQ(g.Countries_Alive, data.start.Countries_Alive);
  EXPECT_EQ(g.Countries_ArmyPass, data.start.Countries_ArmyPass);
  EXPECT_EQ(g.Countries_NonAgressionPact, data.start.Countries_NonAgressionPact);

  ArmyScr& army = *scene.Create(nullptr, "ArmyToken")->AddRecord<ArmyScr>();
  // The army's values come from the scenario's template and not from the region, whose army of 450
  // must not show up here.
  CopyScenarioArmy(data, army);
  EXPECT_EQ(army.Arm_TroopsLimit, 1100);
  EXPECT_EQ(army.Arm_MovementCounts, 3);
}

}  // namespace
