// The step from the scenario data to the records the rules play on: every value the map data gives
// a record is copied here, beside the loader, so that a region's troops go from the file to its
// record in one place and a rule test can build its records without laying out a screen.
//
// Provides: the copy into the world state (limits, prices, trade profits, map sizes, the rules'
// look colours, the start tables), into a country's relations record and the map's country tables,
// into a region record (its sixteen map fields and the colours its panels use), and into the army
// template.
// Leaves out: the scene objects that carry the records and the links between them (the layout),
// and reading the file (scenario_loader.cpp).
#pragma once

#include <cstddef>

#include "core/scenario_data.h"

struct ArmyScr;
struct CountryScr;
struct GeneralScr;
struct MapScr;
struct RegionScr;

void CopyScenarioValues(const ScenarioData& data, GeneralScr& g);
// Country `index`: its relations as the map data starts them, and its colour, flag, flag colour
// and building picture appended to the map's tables.
void CopyScenarioCountry(const ScenarioData& data, size_t index, CountryScr& relations,
                         MapScr& map);
void CopyScenarioRegion(const ScenarioData& data, const ScenarioRegion& region, RegionScr& r);
void CopyScenarioArmy(const ScenarioData& data, ArmyScr& army);
