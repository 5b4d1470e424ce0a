// MTR3CMOS25940KMB: the monochrome 6224 x 4168 sensor of MTR3CMOS25940KMA
// on MTR3CMOS20210KPB's I/O-line board (mtr3cmos25940kmb.cpp). Its entry:
// the camera runs against the simulator only.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group03/model_names.h"

namespace vantrel {
ICam* CreateMtr3cmos25940kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group03::mtr3cmos25940kmb {

inline constexpr ResolutionRow kResolutions[] = {
    {6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS25940KMB", "mtr3cmos25940kmb")
    .Usb3(0x154A, 0x154B, u"MTR3CMOS25940KMB(USB2.0)")
    .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kRaw16 | f::kCg | f::kPreciseFrameRate | f::kLowNoise)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(3.76f).Mosaic(kMono)
    .ConversionGain(1).MaxGain(10000).Exposure(150, 15000000, 10000).Factory(CreateMtr3cmos25940kmb)
    .SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{290, kEntry}};

}  // namespace vantrel::group03::mtr3cmos25940kmb
