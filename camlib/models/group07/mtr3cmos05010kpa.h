// MTR3CMOS05010KPA's catalogue entry; its description is common/mtr3cmos05010kpa_desc.h.
#pragma once

#include "models/common/mtr3cmos05010kpa_desc.h"
#include "models/group07/model_names.h"

namespace vantrel::group07::mtr3cmos05010kpa {

using namespace mtr3cmos05010kpa_desc;

// clang-format off
inline constexpr Model kEntry =
    Model(u"MTR3CMOS05010KPA", "mtr3cmos05010kpa").Usb3(0x14B0, 0x14B1, u"MTR3CMOS05010KPA(USB2.0)")
        .Flags(kFlags)
        .Speed(9, 9).Resolutions(kResolutions).Stills(2).PixelSize(2.74f).Mosaic(kRGGB).Curve()
        .Colour(kColour)
        .MaxGain(5000).Exposure(12, 15000000, 2000)
        .Factory(IoDesignFactory<mtr3cmos05010kpa_tables::kCamera>).SimulatorOnly();
// clang-format on

}  // namespace vantrel::group07::mtr3cmos05010kpa
