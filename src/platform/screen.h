// A screen: what one numbered screen of the game holds while it is open — its scene graph, its
// routines, its controllers and the operations its buttons run. Closing it destroys all of that.
//
// Provides: the services a screen is given (store, random draws, log, touch, audio, adverts,
// screen switching, system language, data folder); the `Controller` interface through which the
// driver finds a screen's UI links by field name, its operations by name and its records for the
// dump; the driver's hooks for tapping regions, armies, markers and events.
// Leaves out: what any particular screen contains; layouts build that.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/routines.h"
#include "platform/screens.h"
#include "platform/settings_store.h"
#include "platform/system_language.h"
#include "platform/touch.h"
#include "platform/ui.h"

namespace platform {

// What the player must be told about the settings store, kept from where it went wrong until the
// main menu shows it: the report, and whether no store at all could be used (the game then has
// nowhere to keep a game and can only close).
struct StoreNotice {
  std::string text;
  bool fatal = false;
};

struct Services {
  SettingsStore* store = nullptr;
  StoreNotice* store_notice = nullptr;  // may be null (nothing to tell)
  RandomSource* random = nullptr;
  Log* log = nullptr;
  TouchState* touch = nullptr;
  Audio* audio = nullptr;
  AdService* ads = nullptr;
  Screens* screens = nullptr;
  SystemLanguage language = SystemLanguage::kEnglish;
  std::string data_dir;  // the folder holding scenarios/, images/, audio/, fonts/
  // Someone may be looking: the routines that keep the picture and the fingers' gestures up to
  // date run (the map's and the bar's polls). Autoplay plays the rules with nobody looking, and
  // then they do not start; nothing the rules decide depends on them.
  bool watched = true;
};

using Operation = std::function<void()>;

// A screen's controller (the world state, the menu, the tutorial): it names its UI links and
// registers the operations its buttons are bound to.
class Controller : public Dumpable {
 public:
  virtual std::string_view ControllerName() const = 0;
  virtual void VisitLinks(ui::LinkVisitor& visitor) = 0;
  virtual void RegisterOperations(std::map<std::string, Operation>& operations) = 0;
};

// The parts of the driver's dump that a screen fills in beyond its controllers.
struct DumpLists {
  std::vector<std::pair<std::string, std::vector<Dumpable*>>>
      lists;  // "countries", "regions", "events"
};

// The link with this field name among a record's links, or null.
ui::Object* FindLinkIn(ui::Component& record, std::string_view field);

class Screen {
 public:
  Screen(Services services, int number) : services_(std::move(services)), number_(number) {}
  virtual ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  int number() const { return number_; }
  ui::Scene& scene() { return scene_; }
  routines::Scheduler& scheduler() { return scheduler_; }
  const Services& services() const { return services_; }

  // Runs once the screen is built and current: starts its opening routines.
  virtual void Start() {}

  // Controllers in dump order; the screen keeps them alive.
  const std::vector<Controller*>& controllers() const { return controllers_; }
  // Every operation of the controllers, by name (buttons and the driver's `call`).
  const std::map<std::string, Operation>& operations() const { return operations_; }
  bool RunOperation(std::string_view name);
  // An operation a layer adds to a screen already built (the key help's Close).
  void AddOperation(const std::string& name, Operation operation);
  // The UI link with this field name across the controllers (`NAME[i]` for arrays), or null.
  // Screens may also look in the records their panels show.
  virtual ui::Object* FindLink(std::string_view field);

  // Taps as the player makes them; an error text when the screen has no such thing.
  virtual std::string TapRegion(int region) { return NotHere("tap-region", region); }
  virtual std::string TapArmy(int region) { return NotHere("tap-army", region); }
  virtual std::string TapMarker(int region) { return NotHere("tap-marker", region); }
  virtual std::string TapEvent(int index) { return NotHere("tap-event", index); }
  // Presses a button as a finger would (the driver's `press`); false when it runs nothing known.
  bool Press(ui::Button& button) { return OnButton(button); }
  // Whether a press of the button reaches something: an operation registered under its name, or
  // a press the screen takes itself (see OnButton). A button bound to nothing is left out: it is a
  // sign, not a control.
  virtual bool Handles(const ui::Button& button) const;
  // Taps a screen point as a finger would: the topmost target under it gets it. Returns why
  // nothing happened when input is blocked (the window ignores it; the driver reports it).
  virtual std::string TapPoint(ui::Vec2 screen_point);
  // Whether input is blocked now (a blocking panel, the end of turn running).
  virtual bool InputBlocked() const { return false; }

  // What follows the window's shape (the bar's rows, cards that must fit): `arrange` runs with the
  // root's size now and whenever `Arrange` finds that size changed.
  void OnShape(std::function<void(ui::Vec2 root)> arrange);
  // Runs the shape arrangements if the root's size changed since they last ran. The window app
  // calls it after fitting the scene, the screenshot at its own shape, the App before advancing.
  void Arrange();

  virtual void FillDumpLists(DumpLists&) {}

 protected:
  void AddController(Controller* controller);
  // Gives the screen a store of its own (the tutorial plays on one that nothing outlives).
  void UseStore(SettingsStore* store) { services_.store = store; }
  // What a press of the button does: its operation; screens may wrap it (an event entry opens
  // its own event). False when the button runs nothing the screen knows, which is logged: a
  // button bound to a name that no controller registered is a fault of the layout.
  virtual bool OnButton(ui::Button& button);

 private:
  std::string NotHere(std::string_view what, int index) const;

  Services services_;
  int number_;
  // Routines are stopped first (the destructor does it), before records and objects go.
  ui::Scene scene_;
  routines::Scheduler scheduler_;
  std::vector<Controller*> controllers_;
  std::map<std::string, Operation> operations_;
  std::vector<std::function<void(ui::Vec2)>> shape_arrangements_;
  ui::Vec2 arranged_for_{-1, -1};
};

}  // namespace platform
