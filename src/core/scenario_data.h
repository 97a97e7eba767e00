// The data a campaign (or the tutorial) screen is given and never computes: the map, the tuning
// values and the look, as read from data/scenarios/<name>.json and checked.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

struct ScenarioCountry {
  std::string name_en, name_ru;
  ui::Color Countries_Colors;
  std::string Countries_Flags;  // picture name
  ui::Color Countries_FlagsColors;
  std::string Countries_Buildings;  // picture name
};

struct ScenarioRegion {
  int32_t Reg_ID = 0;
  std::string key;  // a stable identifier for tools, not used by the rules
  std::string name_en, name_ru;
  int32_t Reg_Owner = 0;
  int32_t Reg_TrulyOwner = 0;
  bool Able_For_Counquer = false;
  int32_t Reg_Build_Count = 2;
  int32_t Profit_From_Bake = 0;
  int32_t Profit_From_Mine = 0;
  int32_t Profit_From_Camp = 0;
  int32_t Reg_GarrisonLimit = 0;
  int32_t Reg_Garrison = 0;
  std::string Reg_Build_1 = "Null", Reg_Build_2 = "Null", Reg_Build_3 = "Null";
  std::string Reg_HasArmy = "NO";
  int32_t InnedArmy_Owner = 0;
  int32_t InnedArmy_Troops = 0;
  std::vector<int32_t> Neighbors_IMG;
  std::vector<int32_t> sea_neighbours;  // the crossings among Neighbors_IMG, drawn as sea links
  // Shape in map pixels: every ring of every part, under the even-odd rule.
  std::vector<std::vector<ui::Vec2>> rings;
  ui::Vec2 RegCenter;
  // Where the name, the shield, the building strip and the army token sit.
  ui::Vec2 label_at, shield_at, strip_at, army_at;
};

// A border line between two regions, drawn once for both.
struct ScenarioBorder {
  int32_t a = 0, b = 0;
  std::vector<ui::Vec2> line;
};

struct ScenarioSeaLink {
  int32_t a = 0, b = 0;
  ui::Vec2 from, to;
};

struct ScenarioStart {
  std::vector<int32_t> Countries_Gold, Countries_Food, Countries_Recruits, Countries_Troops;
  std::vector<std::string> Countries_Alive, Countries_ArmyPass, Countries_NonAgressionPact;
  struct Relations {
    std::vector<int32_t> C_Attitude;
    std::vector<std::string> C_Alliances, C_Tradeing, C_Wars;
  };
  std::vector<Relations> relations;  // by country index
};

struct ScenarioData {
  std::string file;      // where it was read from, for messages
  std::string scenario;  // "V", "F1180", "R" or "tutorial"
  ui::Vec2 map_size;
  std::vector<ScenarioCountry> countries;
  std::vector<ScenarioRegion> regions;
  std::vector<ScenarioBorder> borders;
  std::vector<ScenarioSeaLink> sea_links;
  // Land that belongs to no region (neighbouring coasts), drawn under the regions.
  std::vector<std::vector<ui::Vec2>> background;

  int32_t Arm_TroopsLimit = 0;
  int32_t Arm_MovementCounts = 0;

  int32_t Limit_of_Gold = 0, Limit_of_Food = 0, Limit_of_Recruits = 0;
  int32_t Price_For_Bakery = 0, Price_For_Mine = 0, Price_For_Camp = 0, Price_For_Army = 0;
  int32_t Profit_For_Tradeing_Gold = 0, Profit_For_Tradeing_Food = 0;

  float Map_V_Size = 0, Map_F1180_Size = 0, Map_R_Size = 0, Map_Min_Scale = 0, Map_CloseSizeAdding = 0;

  ScenarioStart start;

  // Every colour of the look by its field name (MyRedColor, GColor_100, Sea_Color, ...).
  std::map<std::string, ui::Color> look;
  ui::Color Look(const std::string& name, ui::Color fallback = {0, 0, 0, 0}) const {
    auto it = look.find(name);
    return it == look.end() ? fallback : it->second;
  }
};

// Reads and checks one scenario file. On failure returns false with a message that names the file,
// the item and the field.
bool LoadScenarioFile(const std::string& path, ScenarioData& out, std::string& error);
// The same for a file's text already read; `path` names it in messages.
bool ParseScenario(std::string_view text, const std::string& path, ScenarioData& out,
                   std::string& error);

// The file of a scenario: <data_dir>/scenarios/<name>.json.
std::string ScenarioPath(const std::string& data_dir, const std::string& name);
