// U3CMOS18100KPB (u3cmos18100kpb): the 4912 x 3684 CMOS sensor, binned or
// skipped at 2:1 and 4:1, with a readable temperature, on USB 3.0 and, as
// its twin, on USB 2.0; colour, 1.25 um pixels. Its FPGA frames the picture
// from version 1281 on, else crops the sensor's window to the rows and
// columns it is told. The camera is in u3cmos18100kpb.cpp.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group21/model_names.h"

namespace vantrel::group21::u3cmos18100kpb {

ICam* NewU3cmos18100kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

inline constexpr ResolutionRow kResolutions[] = {{4912, 3684, 7, 1, 1}, {2456, 1842, 22, 2, 1}, {1228, 922, 60, 4, 1}};
inline constexpr ColourData kColour = {
    {153, 100, 171}, {1.191714, -0.237004, 0.04529, -0.451213, 1.499421, -0.048208, -0.160369, -0.515478, 1.675847}};

// clang-format off
inline constexpr Model kEntry = Model(u"U3CMOS18100KPB", "u3cmos18100kpb")
    .Usb3(0x3018, 0x4018, u"U3CMOS18100KPB(USB2.0)")
    .Flags(f::kVariant0 | f::kBinSkip | f::kUsb3 | f::kTemperature | f::kDdrAny | f::kRaw8).Speed(3, 3)
    .Resolutions(kResolutions).Stills(3).PixelSize(1.25f).Mosaic(kGBRG).Curve().Skipping().Colour(kColour).MaxGain(500)
    .Exposure(100, 2000000, 85000).Factory(NewU3cmos18100kpb);
// clang-format on

}  // namespace vantrel::group21::u3cmos18100kpb
