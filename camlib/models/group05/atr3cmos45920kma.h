// ATR3CMOS45920KMA: the monochrome cooled camera of the 8176 x 5616 Sony
// sensor (chip 0x294A in board register 0xFFFF, the board's version word
// from 0xFEFF) on the first board revision: every row at full resolution,
// pairs of rows at 4128 x 2808, binned by 2 and by 3; its board switches
// its window forms, packets, frame-memory flush and trailer at version
// 1024. Its start's analogue list is known only in part: the camera runs
// against the simulator only. Description data; the camera is
// common/sensor_294a.cpp.
#pragma once

#include "models/common/sensor_294a_desc.h"
#include "models/common/sensor_294a_lists.h"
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

}  // namespace vantrel::group05::atr3cmos45920kma
