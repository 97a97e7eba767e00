// Screen 1, the tutorial: the campaign screen on the tutorial's prepared map, played on a store of
// its own so that nothing of it reaches the saved game, with the step card at the bottom, the
// blinking sights over what each step talks about, and the steps that wait for the player's real
// actions on the real panels.
#pragma once

#include <memory>
#include <string>

#include "platform/screen.h"

struct GeneralScr;

namespace layout {

class CampaignScreen;

// The tutorial's part of screen 1: its controller (TutorScr) and the routine that follows the
// player through the steps.
class TutorialLayout {
 public:
  virtual ~TutorialLayout() = default;
  virtual platform::Controller& controller() = 0;
  // Once the campaign start-up has begun: the tutorial's own start.
  virtual void Start() = 0;
};

std::unique_ptr<TutorialLayout> LayTutorial(CampaignScreen& screen);

std::unique_ptr<platform::Screen> BuildTutorialScreen(const platform::Services& services,
                                                      std::string& error);

}  // namespace layout
