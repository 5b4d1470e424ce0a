// MTR3CMOS08290KPB: a colour 3840 x 2160 sensor of 2.9 um pixels (chip
// 0x585A, binned 2 x 2 to 1920 x 1080) with a conversion-gain switch and a
// black level, on the I/O-line board whose sensor, lines, frame rates and
// I/O timing all run on a 24 MHz clock. Burst trigger, exposure sequencer,
// precise frame rate and line times from the bandwidth as on the 74.25 MHz
// board; the board's frame timing counts from the frame's end, the sensor's
// columns from the right, and the open reads the board's OEM identifier.
// Its long start program is known only by its ends: the camera runs
// against the simulator only.
#pragma once

#include <iterator>

#include "device/sim_profile.h"
#include "models/common/board_3840_24_desc.h"
#include "models/core/sim_boards.h"
#include "models/group03/model_names.h"

namespace vantrel::group03::mtr3cmos08290kpb {

using board3840at24::S;

// 216 records; the 210 between these are not known here.
inline constexpr BulkRecord kProgram2[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01), BulkUnknown(210),
                                           S(0x5222, 0x91), S(0x5224, 0x87), S(0x5226, 0x82)};

inline constexpr Board3840At24Desc kCamera = {{21, 11}, kProgram2, std::size(kProgram2), true, false};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS08290KPB", "mtr3cmos08290kpb")
    .Usb3(0x15C0, 0x15C1, u"MTR3CMOS08290KPB(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(board3840at24::kResolutions).IoLines(3).PixelSize(2.9f).Mosaic(kRGGB).Curve()
    .ConversionGain(1)
    .Colour({{454, 256, 479}, {1.01638, 0.032613, -0.048996, -0.323791, 1.55649, -0.232695, 0.034584, -0.511324,
             1.47674}})
    .MaxGain(5000).Exposure(30, 15000000, 10000).Factory(Board3840At24Factory<kCamera>).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{120, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS08290KPB: the same board with its I/O ticks at 24 MHz.
    SimProfile(0x15C0, 0x15C1).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
};
// clang-format on

}  // namespace vantrel::group03::mtr3cmos08290kpb
