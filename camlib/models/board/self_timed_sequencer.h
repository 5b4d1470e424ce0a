// What the boards that time their sensor themselves (chip 0x4040's and the
// short-wave-infrared chip 0x331B's) do alike: the exposure sequencer
// switched (off: the exposure sent again, forced, as the board's own timer
// takes over), an entry's exposure in microseconds as one list, and the
// TEC's voltage read latched.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "models/board/board.h"

namespace vantrel {

class CSonyCmos;

namespace selftimed {

// The sequencer register `reg` set; off, the camera's exposure again.
// Its write's failure is the result, else S_OK.
HRESULT SwitchSequencer(CSonyCmos& cam, CameraSide& camera, uint16_t reg, int32_t on);
// Entry `index`'s exposure: the index, the high and the low word of
// microseconds, one list.
struct EntryRegisters {
  uint16_t index, high, low;
};
HRESULT WriteSequencerExposure(CSonyCmos& cam, const EntryRegisters& regs, uint32_t index, uint32_t micros);
// The latched register `reg` into `voltage`.
HRESULT ReadTecVoltage(CSonyCmos& cam, uint16_t reg, uint32_t* voltage);

}  // namespace selftimed
}  // namespace vantrel
