// The rewarded-video button's availability check. The check itself comes with the advert bonus;
// until then the button is offered without its "ready" dot.
#include "core/general_scr.h"

void GeneralScr::StartAdvertCheck() {}
