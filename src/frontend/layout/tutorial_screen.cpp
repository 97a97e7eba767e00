/*
 * Builds the whole screen in the TutorialScreen constructor: a map backdrop, a veil over its full
 * area, then a card holding a title and a button. The controller member receives the title and
 * button as links while they are made, and is registered once both are set. The button and Escape
 * lead to the same place, screen 0.
 */
#include "frontend/layout/tutorial_screen.h"

#include "core/scenario_data.h"
#include "frontend/layout/map_picture.h"
#include "frontend/layout/screens.h"
#include "frontend/layout/widgets.h"
#include "frontend/text_catalogue.h"

namespace layout {
namespace {

// The screen's one controller: the button back to the menu (also Escape).
class TutorialWaiting final : public platform::Controller {
 public:
  explicit TutorialWaiting(platform::Screen& screen) : screen_(screen) {}
  std::string_view ControllerName() const override { return "TutorialWaiting"; }
  void VisitLinks(ui::LinkVisitor& v) override {
    v("BackButton", BackButton);
    v("Title", Title);
  }
  void VisitFields(platform::FieldVisitor&) override {}
  void RegisterOperations(std::map<std::string, platform::Operation>& ops) override {
    // The key must match the operation name given to MakeButton below, as the button refers to its
    // action only by that string.
    ops["But_BackToTheMenu"] = [this] { screen_.services().screens->OpenScreen(0); };
    ops["Escape"] = [this] { screen_.services().screens->OpenScreen(0); };
  }

  ui::Ref<ui::Button> BackButton;
  ui::Ref<ui::Text> Title;

 private:
  platform::Screen& screen_;
};

class TutorialScreen final : public platform::Screen {
 public:
  explicit TutorialScreen(const platform::Services& services)
      : Screen(services, 1), controller_(*this) {
    ui::Scene& s = scene();
    s.SetReferenceFrame({kReferenceWidth, kReferenceHeight});
    std::string error;
    // A failed load is not fatal: the picture stays default-built, the reason is logged if there
    // is a log, and the card and button are still laid.
    if (LoadScenarioFile(ScenarioPath(services.data_dir, "V"), data_, error)) {
      picture_ = LayMapPicture(s, nullptr, "Backdrop", data_, MapFit::kCover, 40);
    } else if (services.log) {
      services.log->Line("the tutorial shows no map: " + error);
    }
    Fill(Plate(s, nullptr, "Veil", palette::kVeil, 0));
    const std::optional<TextLanguage> language =
        TextLanguageFromCode(services.store->GetString("Language"));
    // A stored code that yields no language falls back to English.
    const TextLanguage shown = language.value_or(TextLanguage::kEnglish);
    ui::Image* card = Card(s, nullptr, "Card");
    Place(card, Pin(kCenter).Size(760, 400));
    const MenuText* name = FindMenuText("TR_But_Tutorial");
    ui::Text* title =
        Label(s, card, "Title", name ? std::string(name->Text(shown)) : "Tutorial", 60);
    // Label has already stretched the title over the card; Place overwrites that whole rectangle.
    Place(title, Pin(kTop).At(0, 48).Size(680, 120));
    controller_.Title = title;
    const GameText* back = FindGameText("PreMANBut_MainMenu");
    ui::Button* button =
        MakeButton(s, card, "BackButton", "But_BackToTheMenu",
                   back ? std::string(back->Text(shown)) : "Main menu", palette::kBrass);
    button->outline = palette::kBrassDark;
    button->outline_width = 3;
    // MakeButton adds a label only for a non-empty caption, and the lines below need one.
    ui::Text* caption = button->FindText();
    caption->font_size = 44;
    caption->color = palette::kInk;
    Place(button, Pin(kBottom).At(0, -48).Size(560, 120));
    controller_.BackButton = button;
    AddController(&controller_);
  }

 private:
  ScenarioData data_;
  MapPicture picture_;
  TutorialWaiting controller_;
};

}  // namespace

std::unique_ptr<platform::Screen> BuildTutorialScreen(const platform::Services& services) {
  return std::make_unique<TutorialScreen>(services);
}

}  // namespace layout
