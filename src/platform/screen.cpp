/*
 * Looks up a screen's named operations and UI links and turns taps into operation runs.
 * Controllers fill one shared operation table as they are added; a tap is hit-tested against the
 * scene, and the button it finds runs the table entry under its operation name. Layout callbacks
 * are kept apart and run again when the root's size changes.
 */
#include "platform/screen.h"

namespace platform {

Screen::~Screen() {
  scheduler_.StopAll();
}

void Screen::AddController(Controller* controller) {
  controllers_.push_back(controller);
  controller->RegisterOperations(operations_);
}

bool Screen::RunOperation(std::string_view name) {
  auto it = operations_.find(std::string(name));
  if (it == operations_.end()) return false;
  // Copied: the operation may replace the table's entries while it runs.
  Operation op = it->second;
  op();
  return true;
}

namespace {
class FindByField : public ui::LinkVisitor {
 public:
  explicit FindByField(std::string_view field) : field_(field) {}
  void Visit(std::string_view field, ui::RefBase& link) override {
    // The first match with a non-null object wins; a matching link that holds null leaves the
    // search open.
    if (!found_ && field == field_) found_ = link.GetObject();
  }
  ui::Object* found() const { return found_; }

 private:
  std::string_view field_;
  ui::Object* found_ = nullptr;
};
}  // namespace

ui::Object* FindLinkIn(ui::Component& record, std::string_view field) {
  FindByField finder(field);
  record.VisitLinks(finder);
  return finder.found();
}

ui::Object* Screen::FindLink(std::string_view field) {
  FindByField finder(field);
  // Controllers are asked in the order they were added, so the earlier one wins a shared field
  // name.
  for (Controller* c : controllers_) {
    c->VisitLinks(finder);
    if (finder.found()) break;
  }
  return finder.found();
}

void Screen::AddOperation(const std::string& name, Operation operation) {
  operations_[name] = std::move(operation);
}

void Screen::OnShape(std::function<void(ui::Vec2 root)> arrange) {
  // Runs at once without touching arranged_for_, so the next Arrange may repeat it at the same
  // size.
  arrange(scene_.root().rect.size);
  shape_arrangements_.push_back(std::move(arrange));
}

void Screen::Arrange() {
  const ui::Vec2 root = scene_.root().rect.size;
  if (root == arranged_for_) return;
  // Recorded before the callbacks run, so a nested Arrange at this size returns immediately.
  arranged_for_ = root;
  for (const auto& arrange : shape_arrangements_) arrange(root);
}

std::string Screen::TapPoint(ui::Vec2 screen_point) {
  if (InputBlocked()) return "tap: input is blocked";
  ui::Object* hit = scene_.HitTest(screen_point);
  auto* button = dynamic_cast<ui::Button*>(hit);
  if (button && button->interactable) OnButton(*button);
  // Empty even when the tap hit no button or a non-interactable one.
  return "";
}

bool Screen::OnButton(ui::Button& button) {
  if (RunOperation(button.operation)) return true;
  if (!button.operation.empty() && services_.log)
    services_.log->Line("button " + button.name + ": no operation '" + button.operation + "'");
  return false;
}

bool Screen::Handles(const ui::Button& button) const {
  return button.operation.empty() || operations_.count(button.operation) > 0;
}

std::string Screen::NotHere(std::string_view what, int index) const {
  return std::string(what) + " " + std::to_string(index) + ": screen " + std::to_string(number_) +
         " has nothing to tap there";
}

}  // namespace platform
