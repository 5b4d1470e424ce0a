// The registers of GPCMOS03100KPA's sensor of 16-bit registers that its
// camera writes by name: the line length, the shutter's lines, the control
// word with its running value, the standby, the black level and the gain.
// Description data only.
#pragma once

#include <cstdint>

namespace vantrel::gpcmos03100kpasensor {
constexpr uint16_t kLine = 0x300C, kShutter = 0x3012, kControl = 0x301A, kStandby = 0x3021;
constexpr uint16_t kBlackLevel = 0x301E, kGain = 0x3060;
constexpr uint16_t kRunning = 0x10DE;  // the control word of the running sensor
}  // namespace vantrel::gpcmos03100kpasensor
