// The event list of a campaign screen: a scrolling column of parchment cards down the left edge,
// newest last, and the template every entry is copied from (a card with the country's shield and
// the icon of the event's kind).
#include "events/event_scr.h"
#include "layout/campaign_ledger.h"
#include "layout/campaign_parts.h"
#include "layout/map_view.h"
#include "layout/widgets.h"

namespace layout {
namespace {

constexpr float kCardWidth = 152;
constexpr float kCardHeight = 96;  // a finger's tap
constexpr float kGap = 12;
// Down to the goal's tab that stands on the player's big shield, a gap above it: the last entry
// is never half hidden behind the tab.
constexpr float kListHeight = 1080 - kGoalTabLift - kGoalTabHigh - kMargin - kGap;
constexpr float kShield = 68;
constexpr float kIcon = 56;

// An icon of the entry, hidden until the entry shows its kind. Left sits where the shield would be
// (the shortage notices, which have no shield, show their sword there).
ui::Image* Icon(ui::Scene& s, ui::Object* card, const std::string& name, const std::string& picture,
                bool left) {
  ui::Image* icon = Picture(s, card, name, picture);
  const float centre = left ? 14 + kShield / 2 : kCardWidth - 14 - kIcon / 2;
  Place(icon, Pin(kLeft).Pivot(kCenter).At(centre, 0).Size(kIcon, kIcon));
  icon->SetShown(false);
  return icon;
}

void LayTemplate(ui::Scene& s, GeneralScr& g, ui::Object* templates) {
  // The entry takes its card and the gap under it, so that the list stacks entries by height.
  ui::Object* entry = s.Create(templates, "EventsPrefab");
  Place(entry, Pin(kTopLeft).Size(kCardWidth + 8, kCardHeight + kGap));
  EventScr* e = entry->AddRecord<EventScr>();
  e->MainScr = &g;
  const ScenarioData* data = g.scenario;
  e->My_Green = data ? data->Look("My_Green", g.MyGreenColor) : g.MyGreenColor;
  e->My_Red = data ? data->Look("My_Red", g.MyRedColor) : g.MyRedColor;
  e->My_Gray =
      data ? data->Look("My_Gray", {0.54f, 0.51f, 0.48f, 1}) : ui::Color{0.54f, 0.51f, 0.48f, 1};

  ui::Image* shadow = s.Create<ui::Image>(entry, "Shadow");
  shadow->color = {0.11f, 0.07f, 0.04f, 0.35f};
  shadow->corner_radius = 12;
  Place(shadow, Pin(kTopLeft).At(3, 4).Size(kCardWidth, kCardHeight));

  ui::Button* card = MakeButton(s, entry, "Card", "TabOn", "", palette::kParchment);
  card->corner_radius = 12;
  card->outline = palette::kParchmentEdge;
  card->outline_width = 3;
  Place(card, Pin(kTopLeft).Size(kCardWidth, kCardHeight));
  e->entry_button = card;

  // Small shield: body in the country colour, the emblem in the flag colour, then the rim, which
  // hides with the body when the event names no country.
  ui::Image* shield = Picture(s, card, "Shield_Color", "icons/region_shield");
  Place(shield, Pin(kLeft).At(14, 0).Size(kShield, kShield));
  shield->SetShown(false);
  e->Shield_Color = shield;
  e->Shield_Ico = FilledPicture(s, shield, "Shield_Ico", "");
  FilledPicture(s, shield, "Rim", "icons/region_shield_rim");

  // Tinted silhouettes for the kinds that carry a tint; the shortage notices keep full colour.
  e->Ico_Swords = Icon(s, card, "Ico_Swords", "icons/swords", false);
  e->Ico_Shield = Icon(s, card, "Ico_Shield", "icons/shield", false);
  e->Ico_Trade = Icon(s, card, "Ico_Trade", "icons/trade", false);
  e->Ico_Attitude = Icon(s, card, "Ico_Attitude", "icons/attitude", false);
  e->Ico_ArmyPass = Icon(s, card, "Ico_ArmyPass", "icons/army_pass", false);
  e->Ico_Plea = Icon(s, card, "Ico_Plea", "icons/plea", false);
  e->Ico_Gold = Icon(s, card, "Ico_Gold", "icons/gold", false);
  e->Ico_Food = Icon(s, card, "Ico_Food", "icons/food", false);
  e->Ico_Sword = Icon(s, card, "Ico_Sword", "icons_full/sword", true);
  e->Ico_SwordRec = Icon(s, card, "Ico_SwordRec", "icons_full/recruit_sword", true);
  e->Ico_GoldWarming = Icon(s, card, "Ico_GoldWarming", "icons_full/gold_warning", false);
  e->Ico_FoodWarming = Icon(s, card, "Ico_FoodWarming", "icons_full/food_warning", false);
  g.EventsPrefab = entry;
}

// A finger that goes down on an entry and moves scrolls the list; a gesture that began elsewhere
// (a pan or pinch of the map) never takes it over. Each look also re-stacks the column, so that an
// entry hidden by its answer gives its room up.
routines::Task DragToScroll(GeneralScr* g, const platform::TouchState* touch,
                            ui::Ref<ui::Object> viewport) {
  bool dragging = false;
  bool elsewhere = false;
  float last_y = 0;
  for (;;) {
    co_await routines::Poll(map_look::kPoll);  // as often as the map looks at the fingers
    const ui::Object* view = viewport.Get();
    const ui::Object* list = g->Events_List.Get();
    if (!view || !list) co_return;
    if (touch->count != 1) {
      dragging = elsewhere = false;
    } else if (dragging) {
      const float scale = view->WorldTransform().scale.y;
      if (scale != 0) ScrollEventList(*g, (touch->position[0].y - last_y) / scale);
      last_y = touch->position[0].y;
    } else if (!elsewhere) {
      const ui::Vec2 p = touch->position[0];
      dragging = view->ShownInHierarchy() && view->Contains(p) && list->Contains(p);
      elsewhere = !dragging;
      last_y = p.y;
    }
    ArrangeEventList(*g);
  }
}

}  // namespace

void LayEventList(ui::Scene& s, GeneralScr& g) {
  ui::Object* viewport = s.Create(nullptr, "EventsViewport");
  Place(viewport, Pin(kTopLeft).At(kMargin, kMargin).Size(kCardWidth + 8, kListHeight));
  viewport->clip_children = true;
  ui::Object* list = s.Create(viewport, "Events_List");
  Place(list, Pin(kTopLeft).Size(kCardWidth + 8, 0));
  g.Events_List = list;

  ui::Object* templates = s.Create(nullptr, "EventTemplates");
  templates->SetShown(false);
  LayTemplate(s, g, templates);

  if (g.screen && g.screen->services().touch && g.screen->services().watched) {
    g.scheduler().Start(DragToScroll(&g, g.screen->services().touch, viewport),
                        routines::Kind::kEndless);
  }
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
