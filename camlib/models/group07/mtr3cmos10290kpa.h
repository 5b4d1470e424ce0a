// MTR3CMOS10290KPA: the colour 3704 x 2778 Sony sensor of 4.63 um pixels
// (chip 0x294A in board register 0xFFFF, the version word from 0xFEFF),
// the shorter sensor of MTR3CMOS10300KPA's line on its first board
// revision, where the sensor times the frame: the full frame, 4096 x 2160,
// a window of the full readout, binned by 2 and by 3 (cropped by the
// board). Boards of version 0x0500 to 0x0FFF place the window by other
// set-up values. Its start takes MTR3CMOS07840KPA's fixed configuration,
// known only in part: the camera runs against the simulator only.
// Description data; the camera is common/sensor_294a_list.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_list_desc.h"
#include "models/group07/model_names.h"
#include "models/group07/mtr3cmos07840kpa.h"

namespace vantrel::group07::mtr3cmos10290kpa {

inline constexpr ResolutionRow kResolutions[] = {{3704, 2778, 30, 1, 1},
                                                 {4096, 2160, 40, 1, 1},
                                                 {2760, 2072, 34, 1, 1},
                                                 {2048, 1080, 65, 2, 1},
                                                 {1360, 720, 85, 3, 1}};

inline constexpr Sensor294aListDesc kSensor = {{sensor294a::kOpenListed, 0, 4, 2320},
                                               false,
                                               {24, 24, 8, 8, 8, 8},
                                               120,
                                               {6, 9},
                                               {6, 9},
                                               {6, 9},
                                               0x20,
                                               0xA8,
                                               2,
                                               60,
                                               96.002,
                                               2778,
                                               Rows(mtr3cmos07840kpa::kConfiguration),
                                               {0x0500, 0x0FFF, {6, 15}, {3, 9}},
                                               true,
                                               736};

inline constexpr uint64_t kFlags =
    f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw8 | f::kRaw12 | f::kIsp | f::kDdrAny;
static_assert(kFlags == 0x81042449, "the product sheet's flags");

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS10290KPA", "mtr3cmos10290kpa")
    .Usb3(0x11E4, 0x11E5, u"MTR3CMOS10290KPA(USB2.0)")
    .Flags(kFlags)
    .Speed(2, 2).Resolutions(kResolutions).Stills(5).PixelSize(4.63f).Mosaic(kRGGB).Curve()
    .MaxGain(16000).Exposure(100, 15000000, 10000).Colour(mtr3cmos07840kpa::kColour)
    .SimulatorOnly()
    .Factory(Sensor294aListFactory<kSensor>);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{320, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // MTR3CMOS01310KMB: chip 0x1200 in board register 0xFF00, version word 256 in 0xFE00, the
    // 1280 x 1024 16-bit sensor behind the board, the window in 0xA200 (4 pixels a unit) and
    // 0xA400, frames through the gate 0x0A00, the frame memory's slots in 0x5000 to 0x5800.
    Sensor294aListProfile<kEntry, kSensor>().SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group07::mtr3cmos10290kpa
