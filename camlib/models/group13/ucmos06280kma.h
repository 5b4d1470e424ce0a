// UCMOS06280KMA: the monochrome 3072 x 2044 sensor of 2.4 um pixels behind the
// bridge chip, read in full and binned by 2, its board's FPGA holding the
// frame length, line length and window (and a black level).
#pragma once

#include "device/sim_profile.h"
#include "models/c2630/fpga_3072_desc.h"
#include "models/common/fpga_frame_camera.h"
#include "models/group13/model_names.h"

namespace vantrel::group13::ucmos06280kma {

inline constexpr ResolutionRow kResolutions[] = {{3072, 2044, 5, 1, 1}, {1536, 1022, 19, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"UCMOS06280KMA", "ucmos06280kma")
    .Usb(0x14A2)
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kRaw14 | f::kBlackLevel | f::kDdrAny | f::kRaw8)
    .Speed(2, 2).Resolutions(kResolutions).Stills(2).PixelSize(2.4f).Mosaic(kMono).BlackLevel(1).MaxGain(5000)
    .Exposure(244, 15000000, 10000).Factory(FpgaFrameFactory<fpga3072::kMono>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS06280KPA and UCMOS06280KMA: the same board, its FPGA (identifier 0x230B in its register
    // 0xFFFF, version word in 0xFEFF) holding the frame length (0x4000, 0x5000), line length (0x8000,
    // 30.857 MHz) and window, samples wide while 0x0200 is 1; the sensor's shutter in 0x3034 to
    // 0x3036, counted back from the frame's end.
    SimProfile(0x14A2).Revision(0x0002).Endpoint(1).Sensor(3072, 2044, true, 12).Trailer(0)
        .Chip(simchip::kFpga, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0102).WideSamplesAt(0x0200)
        .Timing(30857, 0x8000, 0x4000, 0x5000).FpgaWindow2630()
        .SensorShutter({sensorfpgaframe::kShutter, 3, {true, 0}, true}),
};
// clang-format on

}  // namespace vantrel::group13::ucmos06280kma
