// MTR3CMOS08290KMA: SCMOS08290KMB's monochrome 3840 x 2160 sensor and board
// with the camera's I/O lines (mtr3cmos08290kma.cpp). Its entry: the
// sensor's third start-up program is known only in part, so the camera runs
// against the simulator only.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/group02/model_names.h"
#include "models/group02/scmos08290kmb.h"

namespace vantrel {
ICam* CreateMtr3cmos08290kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::group02::mtr3cmos08290kma {

inline constexpr Model kEntry =
    Model(u"MTR3CMOS08290KMA", "MTR3CMOS08290KMA")
        .Usb3(0x15B4, 0x15B5, u"MTR3CMOS08290KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kRaw12 | f::kBlackLevel | f::kPreciseFrameRate)
        .Speed(9, 9)
        .Resolutions(scmos08290kmb::kResolutions)
        .Stills(2)
        .IoLines(4)
        .PixelSize(1.45f)
        .Mosaic(kMono)
        .BlackLevel(1)
        .MaxGain(15000)
        .Exposure(100, 1000000000, 10000)
        .Factory(CreateMtr3cmos08290kma)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{130, kEntry}};

}  // namespace vantrel::group02::mtr3cmos08290kma
