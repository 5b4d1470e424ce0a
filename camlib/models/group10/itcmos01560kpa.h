// ITCMOS01560KPA, first board revision: the colour 1440 x 1080 sensor of
// chip 0x273A, 3.45 um pixels, read in full or 2 x 2 binned, on the
// I/O-line board with frame memory (common/sensor_1440_desc.h).
// The board's ISP (Bayer 4, demosaic 2) is set up at each start-up's end.
#pragma once

#include "models/common/sensor_1440_desc.h"
#include "models/group10/model_names.h"

namespace vantrel::group10::itcmos01560kpa {

inline constexpr sensor1440::Desc kDesc = sensor1440::Describe(0x21, 0x30, 0x01, {424, 612, 242, 396}, 0, true);

inline constexpr ResolutionRow kResolutions[] = {{1440, 1080, 155, 1, 1}, {720, 540, 523, 2, 1}};
inline constexpr ColourData kColour = {
    {456, 256, 493}, {1.237851, -0.254440, 0.016588, -0.284764, 1.440001, -0.155237, 0.109099, -0.611869, 1.502770}};

// clang-format off
inline constexpr Model kEntry = Model(u"ITCMOS01560KPA", "itcmos01560kpa")
    .Usb3(0x13B1, 0x13B2, u"ITCMOS01560KPA(USB2.0)")
    .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kTriggerSoftware |
           f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
           f::kLensPorts)
    .Speed(9, 9).Resolutions(kResolutions).IoLines(4).PixelSize(3.45f).Mosaic(kRGGB).Curve().Colour(kColour)
    .MaxGain(5000).Exposure(15, 15000000, 2000).Factory(Sensor1440Factory<kDesc>);
// clang-format on

}  // namespace vantrel::group10::itcmos01560kpa
