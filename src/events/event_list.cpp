// The event list of a campaign screen: creating entries from the template, saving and loading them,
// destroying them all when a turn ends, the column they are laid in, and the answers of the event
// panels, which reach the event whose panel was opened last.
#include <algorithm>
#include <vector>

#include "core/general_scr.h"
#include "core/save_keys.h"
#include "events/event_scr.h"

namespace {

// A copy of the template as the last entry of the list, linked to the world state.
EventScr* CopyTemplate(GeneralScr& g) {
  ui::Object* source = g.EventsPrefab.Get();
  ui::Object* list = g.Events_List.Get();
  if (!source || !list || !source->record_as<EventScr>()) return nullptr;
  ui::Object* entry = g.scene().Instantiate(*source, list);
  EventScr* event = entry->record_as<EventScr>();
  event->MainScr = &g;
  return event;
}

}  // namespace

EventScr* GeneralScr::CreateEvent(const std::string& kind) {
  EventScr* event = CopyTemplate(*this);
  if (!event) return nullptr;
  event->Wapeing();
  event->Eve_ID = kind;
  ArrangeEventList(*this, true);
  return event;
}

void GeneralScr::LoadEvents() {
  // The list is laid out once at the end, so that opening stays linear in the number of events.
  std::vector<EventScr*> loaded;
  for (int32_t i = 0; i < Eves_Count; ++i) {
    EventScr* event = CopyTemplate(*this);
    if (!event) break;
    event->My_ID = i;
    if (!event->ReadSaved()) {
      scene().Destroy(event->owner());
      continue;
    }
    event->My_ID = static_cast<int32_t>(loaded.size());
    event->ShowEntry();
    loaded.push_back(event);
  }
  ArrangeEventList(*this, true);
  for (EventScr* event : loaded) event->AnnounceEnd();
}

void GeneralScr::SaveEvents() {
  Eves_Count = 0;
  if (ui::Object* list = Events_List.Get()) {
    for (const auto& child : list->children()) {
      EventScr* event = child->record_as<EventScr>();
      if (!event) continue;
      // Hidden (answered) entries are stored too: a reload shows the turn's news unanswered.
      event->My_ID = Eves_Count;
      event->Data_Save();
      ++Eves_Count;
    }
  }
  save_keys::Writer w{*this};
  w.Put("EvesCount", Eves_Count);
  // The rows of events beyond the count (a longer list of an earlier turn, or rows written by
  // hand) are never read again: they go, so that the store does not grow for good. Looked for at
  // the screen's first save and whenever the list got shorter: otherwise the last save left none.
  if (event_rows_saved < 0 || Eves_Count < event_rows_saved) {
    std::vector<std::string> stale;
    store().ForEach([&](const std::string& key, const platform::StoreValue&) {
      if (EventScr::StoredPositionOf(key) >= Eves_Count) stale.push_back(key);
    });
    for (const std::string& key : stale) w.Check(store().Remove(key));
  }
  event_rows_saved = Eves_Count;
}

void GeneralScr::DestroyAllEvents() {
  ui::Object* list = Events_List.Get();
  if (!list) return;
  std::vector<ui::Object*> entries;
  for (const auto& child : list->children()) entries.push_back(child.get());
  for (ui::Object* entry : entries) scene().Destroy(entry);
  ArrangeEventList(*this);
}

EventScr* EventOfEntryButton(const ui::Button& button) {
  for (const ui::Object* o = &button; o; o = o->parent()) {
    if (EventScr* event = o->record_as<EventScr>())
      return event->entry_button.Get() == &button ? event : nullptr;
  }
  return nullptr;
}

void ArrangeEventList(GeneralScr& g, bool to_newest) {
  ui::Object* list = g.Events_List.Get();
  if (!list) return;
  float top = 0;
  for (const auto& child : list->children()) {
    if (!child->shown()) continue;
    const ui::Vec2 size = child->LocalSize();
    child->rect.position.y = top + child->rect.pivot.y * size.y;
    top += size.y;
  }
  list->rect.size.y = top;
  const ui::Object* viewport = list->parent();
  if (!viewport || !viewport->clip_children) return;
  const float lowest = std::min(0.0f, viewport->LocalSize().y - top);
  float& offset = list->rect.position.y;
  offset = to_newest ? lowest : std::clamp(offset, lowest, 0.0f);
}

void ScrollEventList(GeneralScr& g, float dy) {
  ui::Object* list = g.Events_List.Get();
  if (!list) return;
  list->rect.position.y += dy;
  ArrangeEventList(g);
}

#define ML_FORWARD_ANSWER(name)                               \
  void GeneralScr::name() {                                   \
    if (EventScr* event = SelectedEvent.Get()) event->name(); \
  }
EVENT_ANSWERS(ML_FORWARD_ANSWER)
#undef ML_FORWARD_ANSWER
