// The main menu opened in-process on the real campaign data, with an in-memory store and a chosen
// system language; buttons are pressed by their links as the driver presses them.
#pragma once

#include <memory>
#include <string>

#include "app/driver.h"
#include "layout/menu_screen.h"
#include "platform/app.h"
#include "support/campaign_harness.h"

namespace testing_support {

class MenuHarness : public CampaignHarness {
 public:
  explicit MenuHarness(platform::SystemLanguage language = platform::SystemLanguage::kEnglish)
      : CampaignHarness(RealData(), platform::MakeMemoryStore(), language) {}
  explicit MenuHarness(std::unique_ptr<platform::SettingsStore> own_store)
      : CampaignHarness(RealData(), std::move(own_store)) {}

  bool Open() { return app->OpenNow(0, error); }  // the menu, screen 0
  // A saved game of a campaign, as the end of a turn leaves it.
  void SavedGame(const std::string& scenario) {
    store->SetString("ScenarioID", scenario);
    store->SetString("SaveAfterTurn", "YES");
    store->SetInt("CurrentingTurn", 7);
    store->SetString("Note", "DONE");
  }
  // Presses a button by its link as the driver does; false when it could not be pressed.
  bool Press(const std::string& field) {
    auto* b = dynamic_cast<ui::Button*>(app->screen()->FindLink(field));
    if (!b || !b->ShownInHierarchy() || !b->interactable || app->screen()->InputBlocked())
      return false;
    app->screen()->Press(*b);
    return app->ProcessPending(error);
  }
  bool Shown(const std::string& field) {
    ui::Object* o = app->screen()->FindLink(field);
    return o && o->ShownInHierarchy();
  }
  bool OwnShown(const std::string& field) {
    ui::Object* o = app->screen()->FindLink(field);
    return o && o->shown();
  }
  bool Interactive(const std::string& field) {
    auto* b = dynamic_cast<ui::Button*>(app->screen()->FindLink(field));
    return b && b->interactable;
  }
  std::string Text(const std::string& field) {
    ui::Object* o = app->screen()->FindLink(field);
    ui::Text* t = o ? o->FindText() : nullptr;
    return t ? t->text : "<none>";
  }
  int Screen() const { return app->screen() ? app->screen()->number() : -1; }
  MMenuScr& menu() { return static_cast<layout::MenuScreen*>(app->screen())->menu(); }
};

}  // namespace testing_support
