// The scenario map record: the countries and regions of one map, in index order, as the map data
// gives them. Carried by the map object; it only holds data.
#pragma once

#include <string>
#include <vector>

#include "platform/ui.h"

struct MapScr : ui::Record<MapScr> {
  std::vector<ui::Ref<ui::Object>> Countries_GOB;
  std::vector<ui::Color> Countries_Colors;
  std::vector<std::string> Countries_Flags;
  std::vector<ui::Color> Countries_FlagsColors;
  std::vector<std::string> Countries_Buldings;
  std::vector<ui::Ref<ui::Image>> Regions_IMG;

  void VisitLinks(ui::LinkVisitor& v) override {
    v("Countries_GOB", Countries_GOB);
    v("Regions_IMG", Regions_IMG);
  }
};
