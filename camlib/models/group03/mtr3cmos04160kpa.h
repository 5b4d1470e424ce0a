// MTR3CMOS04160KPA: the colour 2032 x 2046 sensor (chip 0x1200) on the
// earlier link-trained board (mtr3cmos04160kpa.cpp). Its entry, where the
// simulator reads the defaults that light its chart and that its processor
// sends its sums.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group03/model_names.h"

namespace vantrel {
ICam* CreateMtr3cmos04160kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group03::mtr3cmos04160kpa {

// Width, height, nominal frame rate, binning ratio.
inline constexpr ResolutionRow kResolutions[] = {{2032, 2046, 45, 1, 1}, {1008, 1022, 45, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS04160KPA", "MTR3CMOS04160KPA")
    .Usb3(0x156A, 0x156B, u"MTR3CMOS04160KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg | f::kVariantAny |
           f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(2).IoLines(4).PixelSize(6.5f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).Regions(2048)
    .Colour({{256, 256, 256}, {1.277592, -0.365244, 0.087652, -0.20856, 1.316861, -0.108301, -0.02804, -0.556305,
           1.584345}})
    .MaxGain(2100).Exposure(50, 3600000000, 10000).Factory(CreateMtr3cmos04160kpa);
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{210, kEntry}};

}  // namespace vantrel::group03::mtr3cmos04160kpa
