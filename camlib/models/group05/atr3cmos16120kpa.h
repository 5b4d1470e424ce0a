// ATR3CMOS16120KPA: the colour cooled camera of the 4944 x 3260 sensor,
// binned or skipped in its second resolution, with exposures past 5 s in
// the long readout. The description and the catalogue entry.
#pragma once

#include "models/common/sensor_071a_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos16120kpa {

// The chip 0x071A in 0xFFFF, tried every 30 ms for up to 3 s; 12 bytes
// after each frame; the line 3360 before the first speed.
inline constexpr Sensor071ADesc kSensor = {
    {{sensor071a::kChipRegister, sensor071a::kChipId, 0, 30, false, 0, false, false, 3000}, 0, 12, 3360}};

inline constexpr ResolutionRow kResolutions[] = {{4944, 3260, 10, 1, 1}, {1640, 1060, 20, 2, 1}};

inline constexpr Model kEntry =
    CooledCmos(Model(u"ATR3CMOS16120KPA", "atr3cmos16120kpa").Usb3(0x11E0, 0x11E1, u"ATR3CMOS16120KPA(USB2.0)"))
        .Flags((kCmosRow & ~f::kRoiHardware) | f::kBinSkip | f::kRaw14 | f::kDdr)
        .Speed(2, 2)
        .Resolutions(kResolutions)
        .PixelSize(4.78f)
        .FrameBytes(32567680)
        .Mosaic(kRGGB)
        .Skipping()
        .Colour(kNeutral)
        .MaxGain(2500)
        .Exposure(150, 3600000000, 10000)
        .Factory(Sensor071AFactory<kSensor>);

}  // namespace vantrel::group05::atr3cmos16120kpa
