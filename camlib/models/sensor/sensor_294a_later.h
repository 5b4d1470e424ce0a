// The 8176 x 5616 Sony sensor of chip 0x294A on the later board revision
// (common/sensor_294a_desc.h), on its cooled bulk-list board
// (board/sensor_294a_later_board.h): the sensor's lists as bulk records to
// its target, the frame and line length the board keeps too, the window of
// the sensor and the board's crop with the frame memory after it.
#pragma once

#include <cstdint>
#include <memory>

#include "models/core/register_program.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// An exposure as the sensor's held shutter rows and the board's frame.
struct Sensor294aLaterExposure {
  RowList<6> shutter;
  uint32_t frame;
};

// A window as the sensor's rows and the board's crop (width, height, left,
// top).
struct Sensor294aLaterWindow {
  RowList<17> sensor;
  uint16_t board[4];
};

// What the sensor reads of the rules and lists it shares with the line's
// other cameras, which live with the shared cameras above this floor:
// handed in by the camera that makes it.
struct Sensor294aLaterParts {
  // `micros` at `line` in resolution `resolution`, the window `height` rows.
  Sensor294aLaterExposure (*exposure)(uint32_t micros, int32_t line, uint8_t resolution, uint32_t height);
  // The gain's rows, doubled in the high conversion gain.
  RowList<5> (*gain)(uint16_t percent, bool highGain);
  // The board's line of a speed, and the sensor's line rows of it.
  uint32_t (*line)(uint16_t speed, uint8_t resolution, bool usb3, bool highBitDepth);
  RowList<8> (*sensorLine)(uint8_t resolution, bool highBitDepth, uint32_t line);
  uint8_t (*blackLevelByte)(uint16_t level, bool highBitDepth);
  // In resolutions 0 to 3: the window of w x h at x, y, and the readout's
  // list.
  Sensor294aLaterWindow (*window)(uint8_t resolution, uint16_t w, uint16_t h, uint16_t x, uint16_t y);
  RowTable (*readout)(uint8_t resolution, bool highBitDepth);
  // The start's lists: the clocks, the standby, the analogue and timing
  // set, the wake-up.
  RowTable clocks, standby, start, wake;
};

std::unique_ptr<Sensor> NewSensor294aLater(const Sensor294aLaterParts& parts);

}  // namespace vantrel
