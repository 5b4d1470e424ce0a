// ITCMOS12290KMB: the monochrome 4096 x 3000 sensor of chip 0x304B on the
// later revision of ITCMOS12300KMA's board, read in full, 2 x 2 and 4 x 4
// binned, with frame memory and packed 12-bit samples. The revision moved
// the gain code to the sensor's 0x0414/0x0415, and its slowest precise rate
// is 0.1 frames a second at every line.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_304b_desc.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos12290kmb {

inline constexpr Sensor304b kSensor = [] {
  Sensor304b s;
  s.gain = 0x0414;
  s.slowestOfLongestFrame = false;
  return s;
}();

inline constexpr ResolutionRow kResolutions[] = {
    {4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1008, 750, 100, 4, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS12290KMB", "itcmos12290kmb")
    .Usb3(0x14CC, 0x14CD, u"ITCMOS12290KMB(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts | f::kRaw12Pack)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(3.45f).Mosaic(kMono).MaxGain(5000)
    .Exposure(20, 15000000, 10000).Factory(Sensor304bFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{30, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ITCMOS12290KMB: the 0x304B sensor's later board.
    Board304bProfile(0x14CC, 0x14CD, true).SensorShutter(sensor304b::reg::kShutter, 3, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group10::itcmos12290kmb
