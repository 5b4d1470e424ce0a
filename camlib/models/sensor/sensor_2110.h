// The cooled 1920 x 1200 sensor of chip 0x2110 (common/sensor_2110_desc.h)
// on its cooled bulk-list board (board/sensor_2110_board.h): the sensor with
// a model's programs by conversion gain and resolution.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "models/core/bulk_record.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sensor_2210.h"

namespace vantrel {

// An exposure as the sensor's registers and the board's frame period take
// it: the exposure lines, the frame length and the sensor's (+ 4), the
// period in 27 MHz ticks and the half line.
struct Sensor2110Exposure {
  uint32_t lines, frame, vts;
  uint64_t period;
  uint16_t halfLine;
};

// What the sensor reads of a model and of the rules it shares with the
// sensor's other cameras, which live with the shared cameras above this
// floor: handed in by the camera that makes it. Conversion-gain modes are
// numbered as SensorState::conversionGain (0 low gain).
struct Sensor2110Parts {
  struct Program {
    const BulkRecord* records;
    size_t count;
  };
  // By resolution (full, binned): the linear, high-gain and low-gain programs.
  Program linear[2], high[2], low[2];
  // The whole frame, which the window is before any.
  uint16_t width, height;
  // The sensor register written after the linear program on its own and its
  // value; the board's conversion-gain register; the board's HDR constants
  // every start writes.
  uint16_t afterLinear, afterLinearValue, cgModeRegister;
  const uint16_t* hdrRegisters;
  const uint16_t* hdrValues;
  size_t hdrCount;
  // `micros` at line `line` in the shortest frame of the resolution and mode.
  Sensor2110Exposure (*exposure)(uint32_t micros, int32_t line, uint8_t resolution, uint8_t cg);
  sensor2210::GainCodes (*gain)(uint16_t percent);
  // The line of a speed (`stored` where the speed has none).
  int32_t (*line)(uint16_t speed, uint8_t resolution, uint8_t cg, bool highBitDepth, bool fastLink, int32_t stored);
  uint16_t (*blackLevel)(uint16_t level, bool highBitDepth);
  // The mode reads out through the high-gain program.
  bool (*highGainReadout)(uint8_t cg);
};

std::unique_ptr<Sensor> NewSensor2110(const Sensor2110Parts& parts);

}  // namespace vantrel
