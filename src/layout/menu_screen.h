// The main menu (screen 0): the title sign over the saved campaign's map, the main card (Continue
// beside the saved campaign's picture, New game, Tutorial, Quit), the small buttons (language,
// music, sounds, the advertising note), the first-start note, the campaign panel, the two
// confirmations and the loading cover; and the menu's controller on them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scenario_data.h"
#include "layout/map_picture.h"
#include "frontend/mmenu_scr.h"
#include "platform/screen.h"

namespace layout {

class MenuScreen final : public platform::Screen {
 public:
  // Never fails: a campaign whose data cannot be read only lacks its pictures (and says so in
  // the log), so that the first screen always opens.
  static std::unique_ptr<MenuScreen> Build(const platform::Services& services);
  ~MenuScreen() override;

  void Start() override;
  bool InputBlocked() const override;

  MMenuScr& menu() { return menu_; }

 private:
  explicit MenuScreen(const platform::Services& services);
  void Lay();
  // Every button of the menu clicks.
  bool OnButton(ui::Button& button) override;

  // By campaign: V, F1180, R; a campaign that failed to load has an empty scenario code.
  ScenarioData campaigns_[3];
  MMenuScr menu_;
  // The map pictures, refitted when the window's shape changes.
  std::vector<MapPicture> pictures_;
};

// The menu's audio: its looping track and its effects, as the sound kinds list them.
void LayMenuAudio(MMenuScr& menu, platform::Audio* audio);

}  // namespace layout
