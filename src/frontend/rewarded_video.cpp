// The rewarded video: a bonus chosen beforehand (food, gold, recruits or a word of thanks) for a
// video watched to the end, offered while the game allows videos.
#include "core/general_scr.h"
#include "frontend/language_scr.h"

namespace {

// Offers a video in exchange for a bonus and pays it out only after a finished viewing. A polling
// routine keeps the watch button in step with the ad service, the selection methods store the
// choice, and ADs_Watch shows the video, whose callback reads that choice when the result arrives.
constexpr const char* kPlacement = "rewardedVideo";
constexpr double kAvailabilityPeriod = 30;
constexpr double kReshowAfter = 1;

// A pointer to member names the resource table, so one payout path serves all three bonuses.
struct Bonus {
  std::vector<int32_t> GeneralScr::*table;
  int32_t amount;
};

// Choices 1 to 3; choice 4 ("Support developer") grants nothing.
constexpr Bonus kBonuses[] = {
    {&GeneralScr::Countries_Food, 50},
    {&GeneralScr::Countries_Gold, 150},
    {&GeneralScr::Countries_Recruits, 120},
};

}  // namespace

void GeneralScr::StartAdvertCheck() {
  scheduler().Start(ADs_OnOff(), routines::Kind::kEndless);
}

void GeneralScr::ADs_Select_1() {
  ADs_SelectedBonus = 1;
}
void GeneralScr::ADs_Select_2() {
  ADs_SelectedBonus = 2;
}
void GeneralScr::ADs_Select_3() {
  ADs_SelectedBonus = 3;
}
void GeneralScr::ADs_Select_4() {
  ADs_SelectedBonus = 4;
}

routines::Task GeneralScr::ADs_OnOff() {
  for (;;) {
    // Switching videos off ends this routine at its next pass, up to 30 after the last check.
    if (AdIsAllowed != "YES") co_return;
    ui::SetShown(ADs_WatchBut, true);
    const platform::AdService* ads = screen->services().ads;
    const bool ready = ads && ads->IsReady(kPlacement);
    if (ui::Button* watch = ADs_WatchBut.Get()) watch->interactable = ready;
    ui::SetShown(ADs_AvaliablePoint, ready);
    co_await routines::Wait(kAvailabilityPeriod);
  }
}

void GeneralScr::ADs_Watch() {
  platform::AdService* ads = screen->services().ads;
  if (ads && ads->IsReady(kPlacement)) {
    std::weak_ptr<GeneralScr*> alive = alive_;
    ads->Show(kPlacement, [alive](platform::AdResult result) {
      if (auto self = alive.lock()) (*self)->ADs_Result(result);
    });
  } else {
    // The game never goes online: no video is ready, and that is all there is to say.
    Warn(language->ADs_NoVideoReady);
  }
  scheduler().Start(ADs_TurnOnButtAfterWatch());
}

routines::Task GeneralScr::ADs_TurnOnButtAfterWatch() {
  co_await routines::Wait(kReshowAfter);
  ui::SetShown(ADs_WatchBut, true);
}

void GeneralScr::ADs_Result(platform::AdResult result) {
  if (result != platform::AdResult::kFinished) {
    // A video that failed was not skipped by the player: the two are told apart.
    Warn(result == platform::AdResult::kFailed ? language->ADs_Failed : language->ADs_Skipped);
    return;
  }
  if (ADs_SelectedBonus == 4) {
    screen->services().log->Line("Thankeeie");
    return;
  }
  if (ADs_SelectedBonus < 1 || ADs_SelectedBonus > 3) return;
  const Bonus& bonus = kBonuses[ADs_SelectedBonus - 1];
  std::vector<int32_t>& table = this->*bonus.table;
  if (Player_ID < 0 || Player_ID >= static_cast<int32_t>(table.size())) return;
  table[Player_ID] += bonus.amount;
  RefreshResources_Player();
  if (ui::Button* watch = ADs_WatchBut.Get()) watch->interactable = false;
  ui::SetShown(ADs_AvaliablePoint, false);
  PlaySound(SoundKind::kCoins);
}

void GeneralScr::ADs_OffForThisGame() {
  AdIsAllowed = "NO";
  store().SetString("AdAllowed", "NO");
}
