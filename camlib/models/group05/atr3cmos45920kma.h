// ATR3CMOS45920KMA: the monochrome cooled camera of the 8176 x 5616 Sony
// sensor (chip 0x294A in board register 0xFFFF, the board's version word
// from 0xFEFF) on the first board revision: every row at full resolution,
// pairs of rows at 4128 x 2808, binned by 2 and by 3; its board switches
// its window forms, packets, frame-memory flush and trailer at version
// 1024. Its start's analogue list is known only in part: the camera runs
// against the simulator only. Description data; the camera is
// common/sensor_294a.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/core/sim_boards.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos45920kma {

namespace s294 = sensor294a;

inline constexpr Sensor294aDesc kSensor = {
    {s294::kOpenFirst, 0, 12, 2320},
    true,
    false,
    false,
    true,
    true,
    2808,
    {1080, 64},
    Rows(s294::kStartEveryRow),
    {{Rows(s294::kM0), Rows(s294::kM0)},
     {Rows(s294::kN8), Rows(s294::kN16)},
     {Rows(s294::kR2), Rows(s294::kR2)},
     {Rows(s294::kR3), Rows(s294::kR3)}},
    {&s294::kFullRowsForm, &s294::k2808Form, &s294::kBinnedForm, &s294::kBinnedForm},
    {&s294::kFullRowsOldForm, &s294::k2808OldForm, &s294::kBinnedOldForm, &s294::kBinnedOldForm}};

inline constexpr Model kEntry =
    Cmos4592(Model(u"ATR3CMOS45920KMA", "atr3cmos45920kma").Usb3(0x12CF, 0x12D0, u"ATR3CMOS45920KMA(USB2.0)"))
        .Flags(k4592 | f::kHeat)
        .Resolutions(kRes8176x5616at8)
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(Sensor294aFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{170, kEntry}};

// ... its every-row readout (mode 1) in units of 8, the others of 4, from board version 1024.
constexpr uint8_t k294aUnits[4] = {4, 8, 4, 4};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS45920KMA: chip 0x294A in board register 0xFFFF, the version word 1024 in 0xFEFF, the
    // 8176 x 5616 sensor over I2C and pair lists, the crop at 0xA200/0xA400 in units of 8 in its
    // readout 1 (every row) and of 4 in the others, the 68-byte trailer; the sensor's lines of 60 MHz
    // in its own registers, the frame counted in thousands past 16 bits of lines.
    Sensor294aProfile(0x12CF, 0x12D0, 0x0400, true).Trailer(68).CropUnitsByMode(0x2000, k294aUnits).Cooled(Cooling::kFirstBoard).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos45920kma
