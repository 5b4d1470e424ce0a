// MTR3CMOS25010KPA: the colour 7072 x 3536 sensor of the 3536 family with a
// stacked and a dual-gain readout, on the I/O-line board
// (mtr3cmos25010kpa.cpp). Its entry: the camera runs against the simulator
// only.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/common/sensor_3536.h"
#include "models/group03/model_names.h"

namespace vantrel {
ICam* CreateMtr3cmos25010kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group03::mtr3cmos25010kpa {

inline constexpr ResolutionRow kResolutions[] = {
    {7072, 3536, 15, 1, 1}, {3536, 3536, 30, 1, 1}, {1760, 1760, 60, 2, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS25010KPA", "mtr3cmos25010kpa")
    .Usb3(0x153B, 0x153C, u"MTR3CMOS25010KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kRaw16 | f::kIsp | f::kBlackLevel | f::kCg | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(2.0f).Mosaic(kRGGB).Curve()
    .ConversionGain(1).HdrDefaults(1616, 0, 3000).BlackLevel(4)
    .Colour(sensor3536::kColour).MaxGain(5000).Exposure(13, 15000000, 10000)
    .Factory(CreateMtr3cmos25010kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

}  // namespace vantrel::group03::mtr3cmos25010kpa
