// The operations of the events subsystem that buttons and scripts reach by name.
#include "core/general_scr.h"

// The answers of the event panels.
void GeneralScr::RegisterEventOperations(Operations& ops) {
#define ML_REGISTER_ANSWER(name) ops[#name] = [this] { name(); };
  EVENT_ANSWERS(ML_REGISTER_ANSWER)
#undef ML_REGISTER_ANSWER
}
