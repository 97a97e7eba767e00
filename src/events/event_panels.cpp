// Opening an event's panel and the answers given on it. Until the panels are laid out, opening
// only makes the event the selected one, so that the answers reach it; the answers do nothing yet.
#include "core/general_scr.h"
#include "events/event_scr.h"

void EventScr::TabOn() {
  MainScr->SelectedEvent = this;
}

void EventScr::BUT_Join_A() {}
void EventScr::BUT_Join_P() {}
void EventScr::BUT_IgnoreWar() {}
void EventScr::BUT_OkWar() {}
void EventScr::BUT_AskAlliesHelp() {}
void EventScr::BUT_CallAllies() {}
void EventScr::BUT_DO_Accept() {}
void EventScr::BUT_DO_Reject() {}
void EventScr::BUT_DO_Continue() {}
void EventScr::BUT_NE_Accept() {}
