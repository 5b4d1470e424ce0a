// ITCMOS02070KPA: the colour 1920 x 1080 sensor of 4 um pixels (chip
// 0x2210), read in full, 2 x 2 binned, on the I/O-line board with frame
// memory and the board's ISP. Its mode tables are known only in their
// first and last rows: the camera runs against the simulator only.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_2210_io_desc.h"
#include "models/core/sim_boards.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos02070kpa {

namespace s = sensor2210io;

// The mono camera's tables but for two rows each.
inline constexpr s::ModeTable kFull = s::Table(293, false, {279, 0x320B, 0x42}, {281, 0x3211, 0x01});
inline constexpr s::ModeTable kBinned = s::Table(290, false, {31, 0x3213, 0x02}, {34, 0x3222, 0x00});

// Clock (Hz), shortest frame, line at full bandwidth on the fast link, mode
// table; by form: full (also 8-bit video), binned. The board's window
// starts 3 rows lower at full resolution.
inline constexpr s::Desc kSensor = {{144000000.0, 1106, 2222, &kFull},
                                    {144000000.0, 1106, 2222, &kFull},
                                    {144000000.0, 560, 2114, &kBinned},
                                    false,
                                    s::RateLine::kBlanked,
                                    true,
                                    true,
                                    3,
                                    true,
                                    true,
                                    true,
                                    0xFFFF};

inline constexpr ResolutionRow kResolutions[] = {{1920, 1080, 105, 1, 1}, {960, 540, 105, 2, 1}};
inline constexpr ColourData kColour = {
    {465, 256, 498}, {1.636978, -0.326912, -0.310066, -0.427237, 1.981837, -0.554600, 0.145297, -0.739285, 1.593988}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS02070KPA", "itcmos02070kpa")
    .Usb3(0x14DB, 0x14DC, u"ITCMOS02070KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kPreciseFrameRate | f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(4.0f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(15000).Exposure(50, 300000000, 10000).Factory(Sensor2210IoFactory<kSensor>).SimulatorOnly();
// clang-format on

// The simulator's profile (device/sim_profile.h): the I/O-line board's unit
// holds the frames while its trigger operation 0xEC00 is on, and its
// software pulse lets the burst count through (I/O ticks of 27 MHz); its
// pause holds the frames while the re-arm runs the sensor free.
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    SimProfile(0x14DB, 0x14DC).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00).PauseHoldsFrames(),
};
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{160, kEntry}};

}  // namespace vantrel::group10::itcmos02070kpa
