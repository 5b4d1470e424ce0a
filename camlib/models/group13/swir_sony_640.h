// The 640 x 512 short-wave-infrared Sony sensor of 5 um pixels (model
// number 991; 320 x 256 binned by 2), as the camera of the Sony
// short-wave-infrared sensors (swir_sony_io_sensor.cpp) reads it on any of
// its boards: its lines, region geometry and sensor program, applied to a
// board description by With640Sensor. Its program is known only by its
// first eight and last seven pairs (never sent): cameras of this sensor run
// against the simulator only. Description data only.
#pragma once

#include <iterator>

#include "models/common/swir_sony_sensor.h"

namespace vantrel::swir640 {

// Its lines (a line of 516 clocks and a shortest frame of 562 lines before
// the first start; 46 lines beyond the window, 296 binned, 15 beyond the
// exposure), region 0's width 0x2E6, regions' bottom rows counted from row
// 512, the last region 100 columns wider.
inline constexpr swirsony::SensorSize kSensor = {640, 512, 296, 516, 640, 512, 562, 562, 15, 46, 0x02E6, 0, 512, 100};
// The same read by boards whose regions' left edges count 13 columns on.
inline constexpr swirsony::SensorSize kSensorLeft13 = {640, 512, 296, 516,    640, 512, 562,
                                                       562, 15,  46,  0x02E6, 13,  512, 100};

// The sensor program: 285 pairs on pages 0x02 to 0x19.
inline constexpr RegRow kProgram[] = {Sen(0x0206, 0x80), Sen(0x0207, 0x01), Sen(0x0240, 0x02), Sen(0x0254, 0x11),
                                      Sen(0x0256, 0x1B), Sen(0x0258, 0x21), Sen(0x02D0, 0xF0), Sen(0x02D1, 0x02),
                                      Unknown(270),      Sen(0x1988, 0xB6), Sen(0x1989, 0x00), Sen(0x198A, 0x2B),
                                      Sen(0x198B, 0x01), Sen(0x1998, 0x0A), Sen(0x19B8, 0x45), Sen(0x19C2, 0x46)};
static_assert(8 + 270 + 7 == 285, "the sensor program's 285 pairs");

constexpr uint16_t kModelNumber = 991;
// The slow link's line at 8 bits, binned or not.
constexpr uint32_t kSlowLine = 1363;

// `b` reading this sensor (`sensor`: kSensor or kSensorLeft13).
constexpr swirsony::Board With640Sensor(swirsony::Board b, const swirsony::SensorSize& sensor = kSensor) {
  b.sensor = &sensor;
  b.setUp = kProgram;
  b.setUpRows = static_cast<uint16_t>(std::size(kProgram));
  b.checkValue = kModelNumber;
  b.slowLine = b.slowBinnedLine = kSlowLine;
  return b;
}

}  // namespace vantrel::swir640
