// The trigger counts of the record-list I/O-line boards that restart their
// trigger path on a count of 0 (boards/trigger_path_restart.h): ATR3CMOS47190KMA's
// mosaic board and the short-wave-infrared Sony sensors' record boards.
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/boards/trigger_path_restart.h"

namespace vantrel {

class CIoUsb;
class CSonyCmos;

// 0 restarts the trigger path as `restart` says; 0xFFFF asks the board for
// frames without end (the kept burst count unchanged); any other count is
// the burst (kept once written). A count other than 0 is released at once
// by the software pulse (one record list) when the software source is
// selected or the trigger is `mixed`. The first failure is returned.
HRESULT TriggerRestartingPath(CSonyCmos& cam, CIoUsb& io, bool mixed, uint16_t count,
                              const TriggerPathRestart& restart);

}  // namespace vantrel
