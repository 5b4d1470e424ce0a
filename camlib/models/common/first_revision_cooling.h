// The cooling of the first-revision cooled Sony-sensor boards: the TEC
// block switched through the power register 0x2700 (written with the
// settling pauses of CSonyCmos::bWritePowerReg, which remembers the switch),
// its drive set up through 0xA000, 0xB000 and 0xD000 before it is powered,
// and the fan, whose level 0 powers the block down with 0xE000 and 0xF000.
#pragma once

#include <cstdint>

#include "models/sonycmos/sony_cmos.h"

namespace vantrel::firstrevisioncooling {

namespace reg {
constexpr uint16_t kPower = 0x2700;
constexpr uint16_t kTecLimit = 0xA000;
constexpr uint16_t kFan = 0xB000;
constexpr uint16_t kTecDrive = 0xD000;
constexpr uint16_t kFanOff = 0xE000;
constexpr uint16_t kTecOff = 0xF000;
}  // namespace reg

// Off: the block unpowered, then the TEC off. On: the block unpowered, the
// drive set up, then powered. A failing write is returned; a drive that
// could not be set up leaves the block unpowered.
HRESULT SetTec(CSonyCmos& cam, bool on);
// Any level runs the fan; 0 powers the block down, then the fan and the TEC
// off. The first failure, or the last write's result.
HRESULT SetFan(CSonyCmos& cam, int32_t level);

}  // namespace vantrel::firstrevisioncooling
