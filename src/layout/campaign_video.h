// The rewarded-video panels of a campaign screen: the bonus panel behind ADs_Button (four bonus
// cards, Watch, Turn ADs off, Close), the switch-off confirmation beside it, and the card on which
// the desktop's own advert service plays its short "video" (the game's art, a countdown ring, a
// progress bar, the reward line, Skip). Its controller opens and closes them; the choices, Watch
// and the switch-off itself are the world state's operations, bound by name like every button's.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/general_scr.h"
#include "layout/campaign_parts.h"
#include "platform/ads.h"
#include "platform/screen.h"

namespace layout {

class CampaignVideo final : public platform::Controller {
 public:
  explicit CampaignVideo(GeneralScr& g) : g_(g) {}

  std::string_view ControllerName() const override { return "CampaignVideo"; }
  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor& v) override;
  // Its own operations, and around the world state's choices, Watch and switch-off what the
  // panels show after them (the chosen card, Watch hidden until re-shown, the panels closed).
  void RegisterOperations(std::map<std::string, platform::Operation>& operations) override;

  void ADs_Open();
  void ADs_Close();
  void ADs_AskOff();
  void ADs_SureBack();
  void ADs_Skip();
  // The chosen card is drawn raised with its check mark.
  void ShowChoice();
  // The card's reward line and the campaign's shields, when a video starts.
  void DressCard();
  // The countdown, the ring, the progress bar and the moving art at this point of the video.
  void DrawCard(double elapsed, double length);

  ui::Ref<ui::Object> ADs_Panel, ADs_SurePanel, ADs_Veil, ADs_Card;
  ui::Ref<ui::Button> ADs_Choice[4], ADs_TurnOffBut, ADs_CloseBut, ADs_SureYesBut, ADs_SureNoBut,
      ADs_SkipBut;
  ui::Ref<ui::Image> ADs_Check[4], ADs_CardRing, ADs_CardProgress, ADs_CardRewardIcon;
  ui::Ref<ui::Text> ADs_CardCount, ADs_CardReward, ADs_CardWhen;
  // The art that moves across the card's screen while the video plays.
  std::vector<ui::Ref<ui::Image>> card_shields;
  platform::AdService* ads = nullptr;
  bool russian = false;
  // How far the card's video has got, as last drawn (seconds left; 0 when none is showing).
  float card_left = 0;

 private:
  GeneralScr& g_;
};

// Lays the panels and the card and starts the routine that draws the service's video while one
// is showing.
std::unique_ptr<CampaignVideo> LayVideoPanels(ui::Scene& scene, GeneralScr& g, Labels& labels,
                                              platform::AdService* ads, bool russian);

}  // namespace layout
