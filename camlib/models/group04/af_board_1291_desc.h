// What the auto-focus cameras of the board of chip 0x1291 with the 50 MHz
// I/O unit (af_board_1291.h) name beside their board's registers
// (boards/af1291_map.h): its software trigger's source, 30 ms of lines, and
// what their sensors differ in. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/af1291_map.h"
#include "models/core/register_program.h"

namespace vantrel {

namespace afboard {
constexpr uint8_t kSoftwareSource = 5;  // kTriggerSource of software triggers
// A frame length less 30 ms of lines: 30 ms of the 72 MHz line clock.
constexpr uint32_t k30msClocks = 2160000;
}  // namespace afboard

// What the sensors of these cameras differ in.
struct AfSensorDesc {
  // The shutter (15 bits, low byte first), the two gain pairs (12 bits,
  // low byte first), the gain's range and readout setting, and whether the
  // range carries the conversion gain in bit 0.
  uint16_t shutter;
  uint16_t gain, gainB, range, readout;
  bool rangeCarriesCg;
  // The first of the two black-level pairs; the second follows two on.
  uint16_t blackLevel;
  // The shortest frame is the window's height and this many lines; the I/O
  // unit's frame word takes `frameLinesAt2` at index 2 when not 0.
  uint32_t frameMargin;
  uint16_t frameLinesAt2;
  // The delay between shutter and frame is the frame less the lines only at
  // index 0 (else 1).
  bool delayAtFullOnly;
  // The start: this long first, then the start rows in one list.
  uint16_t startSleepMs;
  RowTable startRows;
  // The mode programs: full readout [high bit depth][low noise], binned 2
  // and binned 3 (led by `binned3Lead` = 2 when not 0).
  RowTable full[2][2];
  RowTable binned2, binned3;
  uint16_t binned3Lead;
  // The heater's power words for levels 1 to 4; the fan's pause before the
  // TEC's drive goes off.
  uint16_t heatLevels[4];
  uint16_t fanOffPauseMs;
  // The cooler's drive set up with 10 ms between its writes, and 10 ms
  // before it goes off (else at once).
  bool pacedCooler;
  // The frame memory's size and packet layout go in one list (else two).
  bool ddrOneList;
};

}  // namespace vantrel
