// Loading the stored events into the event list. The event records join the list with the event
// kinds; until then nothing is re-created and the stored count is only read.
#include "core/general_scr.h"

void GeneralScr::LoadEvents() {}
