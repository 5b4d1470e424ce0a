// MTR3CMOS02830KMA: a monochrome 1936 x 1464 sensor (chip 0x428A) on the
// I/O-line board of MTR3CMOS02000KMA with a 74.25 MHz line clock. Its
// 960 x 732 mode either bins 2 x 2 in the sensor (which then crops, its
// vertical axis running from the bottom) or skips, cropped by the board,
// as the camera's bin/skip setting says; there the shutter keeps at least
// 16 lines. Its start program is known only by its length and its ends:
// the camera runs against the simulator only.
#pragma once

#include <iterator>

#include "models/boards/board74.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos02830kma {

// 85 records; the 83 between these are not known here.
inline constexpr RegRow kStartProgram[] = {Page(2, 0x10, 0x81), Unknown(83), Page(0x19, 0x28, 0x01)};

inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true,
                     board74::Sensor(0x428A),
                     1936,
                     1464,
                     401,
                     16,
                     60,
                     796,
                     60,
                     792,
                     {{401, 220}, {716, 354}},
                     {4256, 2078},
                     2,
                     14,
                     1,
                     22,
                     {{0x08, 0x08}, {0x10, 0x0C}},
                     kStartProgram,
                     static_cast<uint16_t>(std::size(kStartProgram))};
  d.pulseAsWrites = true;
  d.switchOnEveryTrigger = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.clockMHz = 74.25;
  d.floorInTest = true;
  d.binOrSkip = true;
  // Sensor 02:3C, 04:30, 04:00: full, binned, skipped.
  d.readout[0] = {0x00, 0x41, 0x24};
  d.readout[1] = {0x02, 0x31, 0x2C};
  d.readout[2] = {0x11, 0x41, 0x24};
  d.sensorBinnedCropLeft = 2;
  d.sensorBinnedCropTop = 17;
  d.minFrameSensorBinned = 80;
  return d;
}();

}  // namespace vantrel::group02::mtr3cmos02830kma
