// The event list of a campaign screen: a column of entries on the left, newest last, and the
// template every entry is copied from.
#include "frontend/layout/campaign_parts.h"
#include "frontend/layout/widgets.h"

namespace layout {
namespace {
constexpr float kMargin = 24;
constexpr float kBar = 128;
}  // namespace

void LayEventList(ui::Scene& s, GeneralScr& g) {
  ui::Object* list = s.Create(nullptr, "Events_List");
  Place(list, 0, 0, 0, 0, kMargin, kMargin, 140, 1080 - kBar - 2 * kMargin - 40);
  list->clip_children = true;
  g.Events_List = list;
  ui::Object* templates = s.Create(nullptr, "EventTemplates");
  templates->SetShown(false);
  ui::Button* entry = MakeButton(s, templates, "EventsPrefab", "", "", palette::kParchment);
  entry->corner_radius = 12;
  entry->outline = palette::kParchmentEdge;
  entry->outline_width = 3;
  Place(entry, 0, 0, 0, 0, 0, 0, 140, 92);
  g.EventsPrefab = entry;
}

void FillEventDump(GeneralScr& g, platform::DumpLists& lists) {
  std::vector<platform::Dumpable*> events;
  if (ui::Object* list = g.Events_List.Get()) {
    for (const auto& child : list->children()) {
      if (auto* event = dynamic_cast<platform::Dumpable*>(child->record())) events.push_back(event);
    }
  }
  lists.lists.emplace_back("events", std::move(events));
}

}  // namespace layout
