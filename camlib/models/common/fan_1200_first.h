// What the first fan-cooled boards of the 4640 x 3506 sensor (chip 0x1200)
// share, E3CMOS16270KMA and KPA's and MTR3CMOS16270KPA's: the sensor's
// wake-up and the exposure. Their board counts lines in tens (twelves in
// the whole frame at high depth) of a 588.929 MHz clock, over fixed frame
// bases, with the frame length's low word in 0x5000.
#pragma once

#include <cstdint>

#include "base/hresult.h"

namespace vantrel {

class CSonyCmos;

namespace sensor1200 {

// The sensor woken: 0x11 = 0x3C40, 100 ms, 0x3C43 (16-bit sensor pairs,
// 0xFFFF a pause).
inline constexpr uint16_t kWakeProgram[] = {0x0011, 0x3C40, 0xFFFF, 100, 0x0011, 0x3C43};

// Lines = t x 588.929 / (c x `lineLength`) + 0.5, truncated, c = 12 at
// resolution 0 at high depth, else 10; the shutter rule on the frame base
// 2051 (resolution 1), 1540 (2), 3710 (0 at high depth) or 3809 (0 at 8
// bits). Only the last write's result counts.
HRESULT WriteFanBoardExposure(CSonyCmos& cam, uint32_t micros, int32_t lineLength, uint8_t res, bool highDepth);

}  // namespace sensor1200
}  // namespace vantrel
