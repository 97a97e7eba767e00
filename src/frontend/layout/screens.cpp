#include "frontend/layout/screens.h"

#include "frontend/layout/campaign_screen.h"

namespace layout {
namespace {

// A screen whose content has not been built yet: it opens, shows its frame and runs no routine.
class EmptyScreen final : public platform::Screen {
 public:
  EmptyScreen(const platform::Services& services, int number) : Screen(services, number) {
    scene().SetRootSize({kReferenceWidth, kReferenceHeight});
  }
};

}  // namespace

std::unique_ptr<platform::Screen> BuildScreen(const platform::Services& services, int number, std::string& error) {
  if (number < 0 || number > 4) {
    error = "there is no screen " + std::to_string(number);
    return nullptr;
  }
  if (number >= 2) return CampaignScreen::Build(services, number, error);
  return std::make_unique<EmptyScreen>(services, number);
}

}  // namespace layout
