// The short-wave-infrared Sony sensor of 2560 x 2048 pixels (1280 x 1024
// binned by 2), the 2048 x 1536 sensor's larger sibling behind the same
// bridge and read by the same sensor (swir_sony_io_sensor.cpp): its size and
// frame, its set-up tables (known only in part) and what its four boards
// do otherwise than the 2048 x 1536 sensor's two. Description data only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "models/common/swir_2560_sensor.h"
#include "models/common/swir_sony_sensor.h"
#include "models/core/entry_names.h"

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

// The cooled record board's 70 rows of the sensor's common table: its rows
// 5 to 11 give way to the anti-shutter pair (0x0720 = 0x5F, 0x0740 = 0x00)
// and twelve of its unknown rows (0x074B, 0x0798, 0x0C6A, 0x0C6B, 0x0CE8,
// 0x0CE9, 0x0D8C, 0x0D8D, 0x1114, 0x1184, 0x13D0, 0x13D5) are left out; the
// rest keep their order.
inline constexpr RegRow kSetUp2560Short[] = {swir2560::kCommonTable[0],
                                             swir2560::kCommonTable[1],
                                             swir2560::kCommonTable[2],
                                             swir2560::kCommonTable[3],
                                             Sen(0x0720, 0x5F),
                                             Sen(0x0740, 0x00),
                                             Unknown(59),
                                             swir2560::kCommonTable[12],
                                             swir2560::kCommonTable[13],
                                             swir2560::kCommonTable[14],
                                             swir2560::kCommonTable[15],
                                             swir2560::kCommonTable[16]};
static_assert(PlacesOf(swir2560::kCommonTable) == swir2560::kCommonRows, "the common table's rows");
static_assert(PlacesOf(kSetUp2560Short) == 70, "the short set-up table's rows");

// The identity the start-up reads: 992 in ten bits, or 0x7E0 in eleven on
// the cooled board of chip 0x992A.
constexpr uint16_t kSensorType = 992;

// The cooled record board's TEC block: the fan at 0x4900, the drive at
// 0x4400, the limit 50 at 0x4800, the TEC off at 0x4500, the fan off at
// 0x4A00, the target at 0x4300, the voltage at 0x4600; and its temperature
// told to 0x4000.
inline constexpr BoardTec kRecordTec = {0x4000, 0x4900, 0x4400, 0x4800, 50, 0x4500, 0x4A00, 0x4300, 0x4600};

// The overclocked sensor's line clock and frame clock.
constexpr double kOverclockMHz = 86.13;
constexpr uint32_t kOverclockFrame10 = 861300000;

// What every board of this sensor does otherwise than the 2048 x 1536
// sensor's: the sensor, its identity, the fast link's full-resolution line
// at 8 bits, the start-up going on past its single writes.
constexpr Board Of2560(Board b, uint32_t narrowLine, uint32_t wideLine) {
  b.sensor = &k2560Sensor;
  b.setUp = swir2560::kCommonTable;
  b.setUpRows = static_cast<uint16_t>(std::size(swir2560::kCommonTable));
  b.checkValue = kSensorType;
  b.narrowLine = narrowLine;
  b.wideLine = wideLine;
  b.lenientStartUp = true;
  return b;
}

// What the four cameras' entries share: nine speed levels, 3.45 um
// monochrome pixels, a black level of 6, up to eight regions, gains to 15 x
// and exposures of 15 us to 60 s (10 ms by default).
constexpr entrynames::Model Camera2560(const entrynames::Model& m) {
  return m.Speed(9, 9)
      .PixelSize(3.45f)
      .Mosaic(entrynames::kMono)
      .BlackLevel(6)
      .Regions(8)
      .MaxGain(1500)
      .Exposure(15, 60000000, 10000);
}

}  // namespace vantrel::swirsony
