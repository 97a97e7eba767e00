/*
 * Picks one of three builders by screen number and hands the caller ownership of the result.
 */
#include "layout/screens.h"

#include "layout/campaign_screen.h"
#include "layout/menu_screen.h"
#include "layout/tutorial_screen.h"

namespace layout {

std::unique_ptr<platform::Screen> BuildScreen(const platform::Services& services, int number,
                                              std::string& error) {
  // Must come first: the last return takes whatever number is left, so without this check 5 would
  // reach the campaign builder.
  if (number < 0 || number > 4) {
    error = "there is no screen " + std::to_string(number);
    return nullptr;
  }
  if (number == 0) return MenuScreen::Build(services);
  if (number == 1) return BuildTutorialScreen(services, error);
  return CampaignScreen::Build(services, number, error);
}

}  // namespace layout
