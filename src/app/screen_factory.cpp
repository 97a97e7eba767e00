/*
 * Wraps layout::BuildScreen as a platform::ScreenFactory, passing services, screen number and
 * error straight through.
 */
#include "app/driver.h"
#include "layout/screens.h"

namespace app {

platform::ScreenFactory MakeScreenFactory() {
  return [](const platform::Services& services, int number, std::string& error) {
    return layout::BuildScreen(services, number, error);
  };
}

}  // namespace app
