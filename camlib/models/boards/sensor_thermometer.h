// The thermometers of sensors that their I/O-line board reads through the
// sensor's own registers: rows written first to latch a reading, the
// count's low and high registers, the count's conversion to tenths of a
// degree, and a board register told the tenths once they are read.
// Description data only: board/sensor_thermometer.cpp reads it.
#pragma once

#include <cstdint>

#include "usb/reg_table.h"

namespace vantrel {

// The count: two bytes (high << 8 | low) at ((count x scale) - offset) x 10
// tenths, truncated, a missing output refused before anything is read; or a
// 12-bit two's-complement count of eighths of a degree (the high register's
// low four bits above the low byte), truncated towards zero, read and told
// whether or not an output is given.
enum class SensorThermometerCount : uint8_t { kScaledBytes, kEighths };

struct SensorThermometer {
  RegRow latch[2] = {};  // written one at a time, the first failure ending the read
  uint8_t latchRows = 0;
  uint16_t low = 0, high = 0;  // 0: the board reads no such thermometer
  SensorThermometerCount count = SensorThermometerCount::kScaledBytes;
  double scale = 0, offset = 0;
  uint16_t echo = 0;  // told the tenths `echoes` times, the first failure returned
  uint8_t echoes = 0;
};

namespace sensorthermometer {

// The eighths of a degree of a 12-bit count in tenths.
constexpr int16_t EighthsAsTenths(uint16_t low, uint16_t high) {
  int32_t count = (high & 0xF) << 8 | (low & 0xFF);
  if (count & 0x800) count -= 0x1000;
  return static_cast<int16_t>(count * 10 / 8);
}

// The two-byte count of `low` and `high` at ((count x scale) - offset) x 10.
constexpr SensorThermometer ScaledBytes(uint16_t low, uint16_t high, double scale, double offset) {
  return {{}, 0, low, high, SensorThermometerCount::kScaledBytes, scale, offset};
}

}  // namespace sensorthermometer
}  // namespace vantrel
