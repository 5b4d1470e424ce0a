// The 4632 x 3488 sensor of the uncooled 0x1200 boards (U3CMOS16160KPA,
// U3CMOS16160KPB): its register map of its own (shutter in 0x63/0x64, gain
// in 0x61, readout rows in 0x04/0x06), the frame bases and the exposure's
// scale by resolution, its two start lists with the resolution's readout
// rows between them (written on the first-generation Sony board), and its
// gain word. Description data and small rules only; the cameras' line
// lengths and boards stay with them.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "base/hresult.h"
#include "models/board/sony_first_board.h"
#include "models/sensor/sensor_1200_rows.h"
#include "models/sonycmos/sensor_1200_rules.h"
#include "usb/reg_table.h"

namespace vantrel::sensor4632 {

// Sensor registers.
inline constexpr uint16_t kSensorShutterHigh = 0x0063, kSensorShutter = 0x0064, kSensorGain = 0x0061;
inline constexpr uint16_t kReadout = 0x0004, kTiming = 0x0006, kSensorStandby = 0x0000, kBlackClamp = 0x003B;

// Frame bases whole, binned by 2 and by 3.
inline constexpr uint32_t kFrameBase[3] = {3620, 2275, 1226};
// The exposure's scale of a resolution when a still carries it over.
inline constexpr uint32_t kScale[3] = {1, 2, 9};
// The readout rows (0x04, 0x06) whole and binned.
inline constexpr uint16_t kReadoutWhole[2] = {0x87, 0x1104}, kReadoutBinned[2] = {0x83, 0x11DC};

// The start lists (register, value pairs; kPauseRegister pairs wait).
inline constexpr uint16_t kFirstList[] = {0x08, 0x4299, 0x0F, 0x7FFF, 0x01, 0x0030,
                                          0x02, 0x0003, 0x03, 0x07E9, 0x00, 0x0003};
inline constexpr uint16_t kSecondList[] = {
    0x09, 0x02C0, 0x05, 0x0001, 0x07, 0x7FFF, 0x0A,           0, 0x0B, 0x0100, 0x0C, 0,      0x0D,           0x2090,
    0x0E, 0x0103, 0x10, 0,      0x11, 0,      kPauseRegister, 5, 0x00, 0x0053, 0x08, 0x0298, kPauseRegister, 5};

// The first list (its failure ends it and is returned), the readout rows of
// resolution `res` (none past 2), the second list, whose result is returned.
inline HRESULT WriteLists(Board& board, uint8_t res) {
  const HRESULT hr = sensor1200::SensorList16(board, kFirstList);
  if (hr < 0) return hr;
  if (res < 3) {
    const uint16_t* rows = res == 0 ? kReadoutWhole : kReadoutBinned;
    board.WriteAlone(kSensor16Row | kReadout, rows[0]);
    board.WriteAlone(kSensor16Row | kTiming, rows[1]);
  }
  return sensor1200::SensorList16(board, kSecondList);
}

// The gain word of `gain` percent: the code of 640 / 3 log10(g x 0.0115) +
// 256 held to 128 to 511, under 0x6000.
inline uint16_t GainWord(uint16_t gain) {
  const uint16_t code = sensor1200::HeldCode(std::log10(gain * 0.0115) * 640 / 3 + 256, 128, 511);
  return static_cast<uint16_t>(0x6000 | (code & 0x3FF));
}

}  // namespace vantrel::sensor4632
