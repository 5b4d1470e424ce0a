// ATR3CMOS10290KPA, second revision: the colour cooled camera of the 0x294A
// sensor's line (chip word in board register 0xFFFF, the board's version
// word from 0xFEFF) at 4128 x 2808, 4096 x 2160 and binned by 2 and by 3,
// with a heater, on the first board revision: its window forms and packets
// switch at board version 1024. Its start's analogue list is known only in
// part: the camera runs against the simulator only. Description data; the
// camera is common/sensor_294a.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/core/sim_boards.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos10290kpa_r2 {

namespace s294 = sensor294a;

inline constexpr Sensor294aDesc kSensor = {
    {s294::kOpenFirst, 0, 12, 2320},
    false,
    false,
    true,
    false,
    true,
    2808,
    {1392, 1080},
    Rows(s294::kStart),
    {{Rows(s294::kN8), Rows(s294::kN16)},
     {Rows(s294::kK1), Rows(s294::kK1)},
     {Rows(s294::kR2), Rows(s294::kR2)},
     {Rows(s294::kR3), Rows(s294::kR3)}},
    {&s294::k2808Form, &s294::k2160Form, &s294::kBinnedForm, &s294::kBinnedForm},
    {&s294::k2808OldForm, &s294::k2160OldForm, &s294::kBinnedOldForm, &s294::kBinnedOldForm}};

inline constexpr Model kEntry =
    Cmos4592(Model(u"ATR3CMOS10290KPA", "atr3cmos10290kpa_r2").Usb3(0x121A, 0x121B, u"ATR3CMOS10290KPA(USB2.0)"))
        .Flags((k4592 & ~f::kMono) | f::kHeat)
        .Resolutions(kRes4128x2808at32)
        .Mosaic(kRGGB)
        .Colour(kNeutral)
        .Factory(Sensor294aFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{200, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS10290KPA's second revision: its board at version 1023, below the later forms.
    Sensor294aProfile(0x121A, 0x121B, 0x03FF, false).Trailer(12).Cooled(Cooling::kFirstBoard).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos10290kpa_r2
