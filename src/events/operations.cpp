// The operations of the events subsystem that buttons and scripts reach by name.
#include "core/general_scr.h"

// The answers of the event panels.
void GeneralScr::RegisterEventOperations(Operations& ops) {
  ops["BUT_Join_A"] = [this] { BUT_Join_A(); };
  ops["BUT_Join_P"] = [this] { BUT_Join_P(); };
  ops["BUT_IgnoreWar"] = [this] { BUT_IgnoreWar(); };
  ops["BUT_OkWar"] = [this] { BUT_OkWar(); };
  ops["BUT_AskAlliesHelp"] = [this] { BUT_AskAlliesHelp(); };
  ops["BUT_CallAllies"] = [this] { BUT_CallAllies(); };
  ops["BUT_DO_Accept"] = [this] { BUT_DO_Accept(); };
  ops["BUT_DO_Reject"] = [this] { BUT_DO_Reject(); };
  ops["BUT_DO_Continue"] = [this] { BUT_DO_Continue(); };
  ops["BUT_NE_Accept"] = [this] { BUT_NE_Accept(); };
}
