// MTR3ISPM20220KPA: MTR3CMOS20220KPA's colour 5200 x 3888 sensor (its
// readouts, exposure, gain, stop and still switch) on MTR3ISPM18150KPA's
// board: chip 0x1252 alone, the fast link's lines by sample width, the
// board ISP set up after the gate and the 60-byte trailer on every board.
// The board's windows are MTR3CMOS20220KPA's but for three offsets.
#pragma once

#include "device/sim_profile.h"
#include "models/core/sim_boards.h"
#include "models/group08/mtr3ispm18150kpa.h"

namespace vantrel::group08::mtr3ispm20220kpa {

namespace m08 = mtr3cmos20220kpa_desc;
namespace isp = mtr3ispm18150kpa;
using m08::kBinned2;
using m08::kBinned3;
using m08::kFull;

// From FPGA version 0x0500 to 0x0FFF the width in units of 4 columns; the
// other boards' in units of 10, 6 and 4.
inline constexpr SonySteps kNewReadouts[] = {kFull<1300, 3888, 30, 40>, kBinned2<648, 1944, 13, 14>,
                                             kBinned3<432, 1296, 11, 14>};
inline constexpr SonySteps kReadouts[] = {kFull<520, 3888, 12, 40>, kBinned2<432, 1944, 11, 13>,
                                          kBinned3<432, 1296, 11, 14>};

inline constexpr SonySensor kNewSensor = isp::Describe(kNewReadouts, 5200, 3888);
inline constexpr SonySensor kSensor =
    WithNewer(isp::Describe(kReadouts, 5200, 3888), kNewSensor, m08::kNewFrom, m08::kNewTo);

inline constexpr ResolutionRow kResolutions[] = {
    {5200, 3888, 17, 1, 1}, {2592, 1944, 40, 2, 1}, {1728, 1296, 50, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3ISPM20220KPA", "mtr3ispm20220kpa")
    .Usb3(0x1254, 0x1255, u"MTR3ISPM20220KPA(USB2.0)")
    .Flags(isp::kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(3).PixelSize(1.2f).Mosaic(kGRBG).Curve()
    .Colour({{485, 256, 400}, {1.00636, -0.38296, 0.3766, -0.163862, 1.082637, 0.081225, 0.033635, -0.434575,
             1.40094}})
    .MaxGain(1500).Exposure(100, 15000000, 50000)
    .Factory(SonyFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{90, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3ISPM20220KPA: the same board reading the whole 5200 x 3888 sensor.
    SonyBoardProfile(0x1254, 0x1255).Chip(simchip::kBoard, 0xFFFF, 0x1252).VersionWord(0xFEFF, 0x0500)
        .Sensor(5200, 3888, false, 12).Trailer(60).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).SensorShutter(SonySimShutter(kSensor)).Gate(0),
};
// clang-format on

}  // namespace vantrel::group08::mtr3ispm20220kpa
