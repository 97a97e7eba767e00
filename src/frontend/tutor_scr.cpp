/*
 * Keeps the tutorial's step texts in one language, puts the current one on its label and makes two
 * lists of sights blink. Start fills the texts before it shows a step, and leaves two endless
 * routines running that read the controller and its lists through pointers, so the controller must
 * outlive them. Code that changes `Step` or the language later has to call ShowStep for the label
 * to follow.
 */
#include "frontend/tutor_scr.h"

#include <iterator>

#include "frontend/language_scr.h"

namespace {

struct StepText {
  const char* en;
  const char* ru;
};

// Fifty steps, in the order they are shown (ML_STEP rows of the catalogue list).
constexpr StepText kSteps[] = {
#define ML_STEP(english, russian) StepText{english, russian},
#include "frontend/catalogue.def"
};
// Fails the build when rows are added or removed without changing kTutorialSteps, which the loops
// and index checks below rely on.
static_assert(std::size(kSteps) == kTutorialSteps, "the catalogue lists every tutorial step");

// Gives every visible sight of a list the colours of the cycle in turn, one each `period`.
routines::Task Blink(TutorScr* tutor, std::vector<ui::Ref<ui::Image>>* sights, double period) {
  // Pointers, not copies, so a colour changed while the routine runs shows at its next turn.
  const ui::Color* cycle[] = {&tutor->T_Color_1, &tutor->T_Color_2, &tutor->T_Color_3,
                              &tutor->T_Color_4, &tutor->T_Color_5, &tutor->T_Color_6,
                              &tutor->T_Color_7, &tutor->T_Color_8};
  for (;;) {
    for (const ui::Color* colour : cycle) {
      // Waiting comes first, so the first colour appears one period after the start; at 0.06
      // seconds the eight colours take 0.48 seconds.
      co_await routines::Wait(period);
      for (const auto& sight : *sights) {
        ui::Image* image = sight.Get();
        // A hidden sight keeps its last colour until it shows again.
        if (image && image->ShownInHierarchy()) image->outline = *colour;
      }
    }
  }
}

}  // namespace

// Steps count from 1 and rows from 0: step 50 reads row 49, while 0 or 51 gives an empty text.
const char* TutorialStepText(int step, bool russian) {
  if (step < 1 || step > kTutorialSteps) return "";
  return russian ? kSteps[step - 1].ru : kSteps[step - 1].en;
}

void TutorScr::Start(routines::Scheduler& scheduler) {
  ui::SetShown(TutorDown, true);
  LanguageSet();
  if (ui::Object* content = MapContent.Get(); content && MapContent_Start) {
    content->rect.position = MapContent_Start->rect.position;
  }
  scheduler.Start(Blink(this, &TutorSightImage, 0.06), routines::Kind::kEndless);
  scheduler.Start(Blink(this, &TutorSightButton, 0.08), routines::Kind::kEndless);
  ShowStep();
}

// Only the stored texts change here; the label keeps its old text until ShowStep runs.
void TutorScr::LanguageSet() {
  const std::string& code = language ? language->Language : std::string();
  if (code != "EN" && code != "RU") return;
  for (int i = 0; i < kTutorialSteps; ++i) Step_Txt[i] = TutorialStepText(i + 1, code == "RU");
}

void TutorScr::ShowStep() {
  // The clamped value is written back, so a `Step` of 0 becomes 1 and 51 becomes 50 for later
  // readers too.
  if (Step < 1) Step = 1;
  if (Step > kTutorialSteps) Step = kTutorialSteps;
  if (ui::Text* text = Step_Text.Get()) text->text = Step_Txt[Step - 1];
}

void TutorScr::VisitLinks(ui::LinkVisitor& v) {
  v("MapContent", MapContent);
  v("MapContent_Start", MapContent_Start);
  v("TutorDown", TutorDown);
  v("TutorSightImage", TutorSightImage);
  v("TutorSightButton", TutorSightButton);
  v("Step_Text", Step_Text);
  v("Next_Button", Next_Button);
  v("Exit_Button", Exit_Button);
}

void TutorScr::VisitFields(platform::FieldVisitor& v) {
  const ui::Color* colours[] = {&T_Color_1, &T_Color_2, &T_Color_3, &T_Color_4,
                                &T_Color_5, &T_Color_6, &T_Color_7, &T_Color_8};
  for (int i = 0; i < 8; ++i)
    v.Field("T_Color_" + std::to_string(i + 1), *const_cast<ui::Color*>(colours[i]));
  // Field names count from 1 while the array counts from 0, so Step_Txt[0] is visited as
  // "Step_1_Txt".
  for (int i = 0; i < kTutorialSteps; ++i)
    v.Field("Step_" + std::to_string(i + 1) + "_Txt", Step_Txt[i]);
  v.Field("Step", Step);
}
