// A campaign's map as a picture: the map of the scenario data as the campaign starts (regions in
// their owners' colours, borders, shields), drawn by the same scene graph as the campaign screen
// and fitted into a frame. The main menu shows them on its cards, behind itself and on its
// loading cover.
#pragma once

#include <string>

#include "core/scenario_data.h"
#include "platform/ui.h"

namespace layout {

// How a picture fills its frame with the campaign's land: whole inside it, covering it (cropped
// at the edges), or as a backdrop (the land a little taller than the frame, the sea around it).
enum class MapFit { kContain, kCover, kBackdrop };

struct MapPicture {
  ui::Ref<ui::Image> frame;  // the sea, clipping the map to the frame
  ui::Ref<ui::Object> content;
  ui::Vec2 map_size;
  MapFit fit = MapFit::kContain;
  // The campaign's land (its regions' bounds, with a margin of sea), in map pixels.
  ui::Vec2 land_min, land_max;
  ui::Vec2 fitted_for{-1, -1};
};

// Lays the picture as a frame filling `parent` (place the frame afterwards to change that);
// `shield` is the shields' size on screen, 0 for none.
MapPicture LayMapPicture(ui::Scene& scene, ui::Object* parent, const std::string& name,
                         const ScenarioData& data, MapFit fit, float shield);
// Scales and centres the map for the frame's present size; cheap when the size is unchanged.
void FitMapPicture(MapPicture& picture);

}  // namespace layout
