// The two bulk-list boards of the 1280 x 1024 sensor of chip 0x9701
// (board/sensor_9701_board.h): which board, the clock its I/O part counts,
// its chip check and capabilities, and the I/O-line board's own registers.
// Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"

namespace vantrel {
namespace board9701 {

// The boards the sensor sits on, where their bodies differ throughout.
enum class Kind : uint8_t {
  // The I/O-line board: its gate stops or frees the frame counter without a
  // flush, its open reads the EEPROM's HDR defaults and thermometer offset,
  // the sensor's own thermometer, a window holds the sensor while its frame
  // changes, and the rate limits count its 500 MHz clock.
  kIoLine,
  // The cooled board (TEC with target, fan, four-level heater): its gate
  // flushes the frame memory, a window restarts the stream with the new
  // frame, the still switch holds the sensor, the frame memory is told the
  // packets a row takes and the trigger state can be reset.
  kCooled,
};

// The I/O-line board's: the sensor's thermometer through the bridge and
// the board's version word.
inline constexpr uint16_t kThermometerLow = 0x1388, kThermometerHigh = 0x1389;
inline constexpr uint16_t kFirmwareVersion = 0xFE00;

}  // namespace board9701

struct Board9701Desc {
  BoardChipCheck open;
  board9701::Kind kind;
  double ioMHz;   // I/O ticks a microsecond
  uint32_t caps;  // the board's capability bits
  // The thermometer reports what the board refused, and a re-armed trigger
  // resumes the stream whatever failed on the way.
  bool reportsFailures;
};

}  // namespace vantrel
