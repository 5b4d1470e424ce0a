// MTR3CMOS02810KPA: the colour counterpart of MTR3CMOS02830KMA, a 1920 x
// 1464 sensor (chip 0x428A) on the same 74.25 MHz I/O-line board, whose
// 960 x 732 mode always bins (the board crops it, from the top), and whose
// board ISP also sends RGB888 frames as MTR3CMOS02000KPA's does. Into
// trigger mode its sensor switches only from video mode. Its start program
// is known only by its length and its ends: the camera runs against the
// simulator only.
#pragma once

#include <iterator>

#include "models/boards/board74.h"
#include "models/group02/model_names.h"

namespace vantrel::group02::mtr3cmos02810kpa {

// 87 records; the 85 between these (among them sensor 0x0400 = 0x24 and
// 0x0430 = 0x41, at places not known here) are not known.
inline constexpr RegRow kStartProgram[] = {Page(2, 0x10, 0x81), Unknown(85), Page(0x19, 0x28, 0x01)};

// The ISP demosaics with method 2.
inline constexpr IoBoard74Desc kBoard = [] {
  IoBoard74Desc d = {true,
                     board74::Sensor(0x428A),
                     1920,
                     1464,
                     401,
                     16,
                     64,
                     796,
                     64,
                     796,
                     {{401, 220}, {716, 354}},
                     {4256, 2078},
                     2,
                     16,
                     2,
                     24,
                     {{0x08, 0x08}, {0x10, 0x0C}},
                     kStartProgram,
                     static_cast<uint16_t>(std::size(kStartProgram))};
  d.pulseAsWrites = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.clockMHz = 74.25;
  d.floorInTest = true;
  d.rgbDemosaic = 2;
  d.firstMinFrame = 1524;
  return d;
}();

}  // namespace vantrel::group02::mtr3cmos02810kpa
