// MTR3CMOS12290KPA's catalogue entry; its description is
// common/mtr3cmos12290kpa_desc.h.
#pragma once

#include "models/common/mtr3cmos12290kpa_desc.h"
#include "models/group08/model_names.h"

namespace vantrel::group08::mtr3cmos12290kpa {

namespace f = modelflag;
using mtr3cmos12290kpa_desc::kCamera;

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS12290KPA", "mtr3cmos12290kpa").Usb3(0x14B4, 0x14B5, u"MTR3CMOS12290KPA(USB2.0)")
        .Flags(mtr3cmos05010kpa_desc::kFlags)
        .Speed(9, 9).Resolutions(mtr3cmos12290kmb_desc::kResolutions).Stills(3).PixelSize(2.74f)
        .Mosaic(kRGGB).Curve()
        .Colour(mtr3cmos05010kpa_desc::kColour)
        .MaxGain(5000).Exposure(12, 15000000, 2000)
        .Factory(IoDesignFactory<kCamera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group08::mtr3cmos12290kpa
