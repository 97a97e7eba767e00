// The tutorial's controller on screen 1: the fifty step texts in the player's language, the
// blinking sights that point at what a step talks about, and which step is shown. The layout
// (tutorial_screen.cpp) places the sights and decides what ends each step.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/routines.h"
#include "platform/screen.h"
#include "platform/ui.h"

struct GeneralScr;
struct LanguageScr;

inline constexpr int kTutorialSteps = 50;

struct TutorScr : platform::Controller {
  ui::Ref<ui::Object> MapContent;
  ui::Ref<ui::Object> MapContent_Start;
  ui::Ref<ui::Object> TutorDown;
  ui::Color T_Color_1, T_Color_2, T_Color_3, T_Color_4, T_Color_5, T_Color_6, T_Color_7, T_Color_8;
  std::vector<ui::Ref<ui::Image>> TutorSightImage;
  std::vector<ui::Ref<ui::Image>> TutorSightButton;
  std::array<std::string, kTutorialSteps> Step_Txt;  // Step_1_Txt … Step_50_Txt

  // The step shown, 1 to 50, and the label it is shown on.
  int32_t Step = 1;
  ui::Ref<ui::Text> Step_Text;
  ui::Ref<ui::Button> Next_Button;
  ui::Ref<ui::Button> Exit_Button;

  GeneralScr* MainScr = nullptr;
  LanguageScr* language = nullptr;

  // The tutorial's start: the catalogue, the step texts, music and sounds as stored (a missing
  // key counts as off), the map where it starts, and the two blinking routines.
  void Start(routines::Scheduler& scheduler);
  // Fills the step texts in the catalogue's language ("EN" or "RU"); any other leaves them.
  void LanguageSet();
  // Shows step `Step`'s text.
  void ShowStep();

  std::string_view ControllerName() const override { return "TutorScr"; }
  void VisitLinks(ui::LinkVisitor& v) override;
  void VisitFields(platform::FieldVisitor& v) override;
  void RegisterOperations(std::map<std::string, platform::Operation>&) override {}
};

// The English and Russian texts of step `step` (1 to 50).
const char* TutorialStepText(int step, bool russian);
