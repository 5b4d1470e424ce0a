// The short-wave-infrared Sony sensor of 2560 x 2048 pixels (1280 x 1024
// binned by 2), the 2048 x 1536 sensor's larger sibling behind the same
// bridge and read by the same camera (swir_sony_camera.cpp): its size and
// frame, its set-up tables (known only in part) and what its four boards
// do otherwise than the 2048 x 1536 sensor's two. Description data only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "models/group04/swir_sony_sensor.h"

namespace vantrel::swirsony {

// The places of a table's rows, an unknown run counting its rows.
template <size_t N>
constexpr uint32_t PlacesOf(const RegRow (&rows)[N]) {
  uint32_t n = 0;
  for (const RegRow& r : rows) n += r.reg == kUnknownRegister ? r.value : 1;
  return n;
}

// The binned readout's frame is 1116 lines; before the first start the
// camera holds a 2592 x 2056 window, a line of 488 clocks, the shortest
// frame 2056 lines and the trigger frame 2140.
inline constexpr SensorSize k2560Sensor = {2560, 2048, 1116, 488, 2592, 2056, 2056, 2140};

// The sensor's set-up table: 87 rows on pages 0x02 to 0x1C in ascending
// order, its first eleven and last five known.
inline constexpr RegRow kSetUp2560[] = {
    Sen(0x02F7, 0x80), Sen(0x0444, 0x26), Sen(0x0448, 0x26), Sen(0x044C, 0x26), Sen(0x0462, 0xA5), Sen(0x0463, 0x00),
    Sen(0x04D0, 0xFF), Sen(0x04D1, 0x0F), Sen(0x0580, 0xFF), Sen(0x0581, 0x0F), Sen(0x0680, 0x20), Unknown(71),
    Sen(0x1C8E, 0xDE), Sen(0x1C8F, 0x00), Sen(0x1C92, 0xDE), Sen(0x1C93, 0x00), Sen(0x1CD1, 0xCC)};
static_assert(PlacesOf(kSetUp2560) == 87, "the set-up table's rows");

// The cooled record board's 70 rows of it: the table's rows 5 to 11 give
// way to the anti-shutter pair (0x0720 = 0x5F, 0x0740 = 0x00) and twelve of
// its unknown rows (0x074B, 0x0798, 0x0C6A, 0x0C6B, 0x0CE8, 0x0CE9, 0x0D8C,
// 0x0D8D, 0x1114, 0x1184, 0x13D0, 0x13D5) are left out; the rest keep their
// order.
inline constexpr RegRow kSetUp2560Short[] = {
    Sen(0x02F7, 0x80), Sen(0x0444, 0x26), Sen(0x0448, 0x26), Sen(0x044C, 0x26), Sen(0x0720, 0x5F), Sen(0x0740, 0x00),
    Unknown(59),       Sen(0x1C8E, 0xDE), Sen(0x1C8F, 0x00), Sen(0x1C92, 0xDE), Sen(0x1C93, 0x00), Sen(0x1CD1, 0xCC)};
static_assert(PlacesOf(kSetUp2560Short) == 70, "the short set-up table's rows");

// The identity the start-up reads: 992 in ten bits, or 0x7E0 in eleven on
// the cooled board of chip 0x992A.
constexpr uint16_t kSensorType = 992;

// The cooled record board's TEC block: the fan at 0x4900, the drive at
// 0x4400, the limit 50 at 0x4800, the TEC off at 0x4500, the fan off at
// 0x4A00, the target at 0x4300, the voltage at 0x4600; and its temperature
// told to 0x4000.
inline constexpr BoardTec kRecordTec = {0x4000, 0x4900, 0x4400, 0x4800, 50, 0x4500, 0x4A00, 0x4300, 0x4600};
constexpr uint16_t kRecordTemperatureEcho = 0x4000;

// The overclocked sensor's line clock and frame clock.
constexpr double kOverclockMHz = 86.13;
constexpr uint32_t kOverclockFrame10 = 861300000;

// What every board of this sensor does otherwise than the 2048 x 1536
// sensor's: the sensor, its identity, the fast link's full-resolution line
// at 8 bits, the start-up going on past its single writes.
constexpr Board Of2560(Board b, uint32_t narrowLine, uint32_t wideLine) {
  b.sensor = &k2560Sensor;
  b.setUp = kSetUp2560;
  b.setUpRows = static_cast<uint16_t>(std::size(kSetUp2560));
  b.checkValue = kSensorType;
  b.narrowLine = narrowLine;
  b.wideLine = wideLine;
  b.lenientStartUp = true;
  return b;
}

}  // namespace vantrel::swirsony
