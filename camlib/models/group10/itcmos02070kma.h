// ITCMOS02070KMA: the monochrome 1920 x 1080 sensor of 4 um pixels (chip
// 0x2210), read in full, 2 x 2 binned, on the I/O-line board with frame
// memory; 8-bit video at full resolution takes the sensor's fast clock and
// longer frame. Its mode tables are known only in their first and last
// rows: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2210_io_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02070kma {

namespace s = sensor2210io;

inline constexpr s::ModeTable kFull = s::Table(293, false), kFast = s::Table(337, true), kBinned = s::Table(290, false);

// Clock (Hz), shortest frame, line at full bandwidth on the fast link, mode
// table; by form: full, 8-bit video at full resolution, binned.
inline constexpr s::Desc kSensor = {{144000000.0, 1106, 2222, &kFull},
                                    {237600000.0, 1196, 2100, &kFast},
                                    {144000000.0, 560, 2200, &kBinned},
                                    true,
                                    s::RateLine::kRounded,
                                    false,
                                    false,
                                    0,
                                    false,
                                    false,
                                    false,
                                    0xFFFE};

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 105, 1, 1}, {960, 540, 105, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02070KMA", "itcmos02070kma")
    .Usb3(0x14DD, 0x14DE, u"ITCMOS02070KMA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(4.0f).AeStep(4).Mosaic(kMono).MaxGain(15000)
    .Exposure(50, 300000000, 10000).Factory(Sensor2210IoFactory<kSensor>).SimulatorOnly();
// clang-format on

// The simulator's profile (device/sim_profile.h): the I/O-line board's unit
// holds the frames while its trigger operation 0xEC00 is on, and its
// software pulse lets the burst count through (I/O ticks of 27 MHz); its
// pause holds the frames while the re-arm runs the sensor free.
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    SimProfile(0x14DD, 0x14DE).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00).PauseHoldsFrames(),
};
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{150, kEntry}};

}  // namespace vantrel::group10::itcmos02070kma
