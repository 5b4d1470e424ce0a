// MTR3ISPM08290KPE's second board (chip 0x678E too; its own product ids and
// colour calibration): the first board's description but for the start's
// 0x3020, which this board clears, and a sensor reset, a standby pulse of
// 10 ms. Simulator-only, as the first board.
#pragma once

#include "device/sim_profile.h"
#include "models/group07/mtr3ispm08290kpe.h"

namespace vantrel::group07::mtr3ispm08290kper2 {

namespace kpb = mtr3ispm08290kpe;
using namespace sonyi2c;

// Master and standby on, 10 ms, then off in the reverse order; the first
// failing write ends it.
inline constexpr RegRow kReset[] = {{kMaster, 1}, {kStandby, 1}, Pause(10), {kStandby, 0}, {kMaster, 0}};

inline constexpr SonySensor kSensor = [] {
  SonySensor s = kpb::Described<0>();
  s.reset = Sensor(ProgramEnd::kStops, kReset);
  return s;
}();

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM08290KPE", "mtr3ispm08290kpe_r2")
    .Usb3(0x14A9, 0x14AA, u"MTR3ISPM08290KPE(USB2.0)")
    .Flags(kpb::kFlags)
    .Speed(4, 2).Resolutions(mtr3ispm08290kpa::kResolutions).Stills(2).PixelSize(2.0f).Mosaic(kRGGB).Curve()
    .ConversionGain(1)
    .Colour({{454, 256, 479}, {1.371747, -0.237484, -0.134263, -0.215809, 1.295295, -0.079486, 0.066861, -0.456892,
             1.390031}})
    .MaxGain(5000).Exposure(13, 15000000, 10000)
    .Factory(SonyFactory<kSensor>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{300, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // Its second board, the same but for its product ids.
    SimProfile(0x14A9, 0x14AA).Endpoint(1).Chip(simchip::kBoard, 0xFFFF, 0x678E).Sensor(3840, 2160, false, 12)
        .WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4).SensorLines(74.25, 0x302C, 0x3028).SensorShutter(SonySimShutter(kSensor)),
};
// clang-format on

}  // namespace vantrel::group07::mtr3ispm08290kper2
