// The registers of the colour 2832 x 2832 sensor, reached through its
// board's bridge by their 16-bit address. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::sensor2832 {
// The sensor's registers its cameras write besides its programs: standby
// (1), the trigger readout's switch (1 while it is switched), the trigger
// readout (0x0A in the trigger modes, 0 in video mode), the thermometer's
// latch, and the full frame's window: its switch (3 on), first column, first
// row, columns and rows (two bytes each, low first).
namespace sensor {
constexpr uint16_t kStandby = 0x0200, kTriggerSwitch = 0x0210, kTriggerReadout = 0x0600, kTemperatureLatch = 0x0796;
constexpr uint16_t kWindowSwitch = 0x0304, kColumnStart = 0x0320, kRowStart = 0x0322, kColumns = 0x0324, kRows = 0x0326;
}  // namespace sensor
}  // namespace vantrel::sensor2832
