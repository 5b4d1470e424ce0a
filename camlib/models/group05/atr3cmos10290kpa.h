// ATR3CMOS10290KPA: the colour cooled camera of the 0x294A sensor's line
// (chip word in board register 0xFFFF) at 3704 x 2778, 4096 x 2160 and
// binned by 2 and by 3, with four still resolutions, no heater, on the
// first board revision whose version is read only on request: it always
// takes the older forms, its board's set-up as one table. Its start's
// analogue list is known only in part: the camera runs against the
// simulator only. Description data; the camera is common/sensor_294a.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
#include "models/core/sim_boards.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos10290kpa {

namespace s294 = sensor294a;

inline constexpr Sensor294aDesc kSensor = {
    {s294::kOpenUnversioned, 0, 12, 2320},
    false,
    true,
    true,
    true,
    false,
    2778,
    {1392, 1080},
    Rows(s294::kStart),
    {{Rows(s294::kC8), Rows(s294::kC16)},
     {Rows(s294::kK1), Rows(s294::kK1)},
     {Rows(s294::kR2), Rows(s294::kR2)},
     {Rows(s294::kR3), Rows(s294::kR3)}},
    {&s294::k2778UnversionedForm, &s294::k2160UnversionedForm, &s294::kBinnedOldForm, &s294::kBinnedOldForm},
    {&s294::k2778UnversionedForm, &s294::k2160UnversionedForm, &s294::kBinnedOldForm, &s294::kBinnedOldForm}};

inline constexpr Model kEntry =
    Cmos4592(Model(u"ATR3CMOS10290KPA", "atr3cmos10290kpa").Usb3(0x11FD, 0x11FE, u"ATR3CMOS10290KPA(USB2.0)"))
        .Flags(k4592 & ~f::kMono)
        .Resolutions(kRes3704x2778at32)
        .Stills(4)
        .Mosaic(kRGGB)
        .Heat(0, 0)
        .ConversionGain(1)
        .Colour(kNeutral)
        .Factory(Sensor294aFactory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{190, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // ATR3CMOS10290KPA: the same chip word, a version word (0x0102) read only on request, the colour
    // 3704 x 2778 readout, the crop in units of 8, 12 bytes after each frame.
    Sensor294aProfile(0x11FD, 0x11FE, 0x0102, false).Trailer(12).Cooled(Cooling::kFirstBoard).SensorShutter(0x302C, 2, {true, 0}),
};
// clang-format on

}  // namespace vantrel::group05::atr3cmos10290kpa
