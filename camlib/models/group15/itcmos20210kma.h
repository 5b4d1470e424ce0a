// ITCMOS20210KMA: the square monochrome 4496 x 4496 sensor (chip 0x541A,
// 74.25 MHz) of MTR3CMOS20210KMA on the board's first generation: chip and
// version words in 0xFFFF and 0xFEFF, lists as register pairs, the readout
// mode in 0x2000 and the crop from 0xA200, the stream stopped and started
// around a trigger switch, a still that sends the camera's exposure and
// gain again. Full resolution, 2 x 2 and 4 x 4, each binned on the sensor
// or skipped (skipping by default), a line length that follows the
// bandwidth with the sensor's timing pair, a precise frame rate and an
// exposure sequencer. Its second program is known only by its length and
// some rows: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_4496_desc.h"
#include "models/group15/model_names.h"

namespace vantrel::group15::itcmos20210kma {

// The board crops 76 rows down at full resolution.
inline constexpr Sensor4496Desc kCamera = [] {
  Sensor4496Desc d = sensor4496::MonoCamera(76);
  d.board = sensor4496::Board4496::kFirst;
  return d;
}();

// What both boards' rows hold beside their names and product identifiers:
// a USB 3.0 row and its USB 2.0 twin.
constexpr Model SquareRows(const Model& named) {
  return named
      .Flags(kIoLineBoard | f::kMono | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny |
             f::kPreciseFrameRate)
      .Speed(9, 9)
      .Resolutions(sensor4496::kResolutions)
      .Stills(3)
      .IoLines(4)
      .PixelSize(2.74f)
      .Skipping()
      .Mosaic(kMono)
      .MaxGain(5000)
      .Exposure(30, 15000000, 2000)
      .SimulatorOnly();
}

inline constexpr Model kEntry =
    SquareRows(Model(u"ITCMOS20210KMA", "itcmos20210kma").Usb3(0x1351, 0x1352, u"ITCMOS20210KMA(USB2.0)"))
        .Factory(Sensor4496Factory<kCamera>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS20210KMA and ITCMOS20210KMB: the 4496 x 4496 sensor on the board's first and later generations.
    FirstSensor4496BoardProfile<kEntry>(),
};
// clang-format on

}  // namespace vantrel::group15::itcmos20210kma
